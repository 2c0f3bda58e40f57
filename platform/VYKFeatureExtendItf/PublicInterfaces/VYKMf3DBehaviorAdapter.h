#pragma once
// The feature modeler's base of 3D behaviours: every answer is "no" (E_FAIL) until a feature
// kind's own behaviour says otherwise.
#include "VYKIMf3DBehavior.h"
#include "VYKMetaClass.h"

class VYKExport VYKMf3DBehaviorAdapter : public VYKIMf3DBehavior {
  VYKDeclareClass;

 public:
  VYKMf3DBehaviorAdapter();
  HRESULT IsASolid() override;
  HRESULT AnswerOk() override;
  HRESULT IsADatum() override;
  HRESULT IsAVolume() override;

 protected:
  ~VYKMf3DBehaviorAdapter() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
