#pragma once
// What kind of 3D element a feature is, as the feature modeler asks it. Each answer is S_OK for
// yes and E_FAIL for no.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMf3DBehavior;

class VYKExport VYKIMf3DBehavior : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMf3DBehavior);

 public:
  virtual HRESULT IsASolid() = 0;
  virtual HRESULT AnswerOk() = 0;
  virtual HRESULT IsADatum() = 0;
  virtual HRESULT IsAVolume() = 0;
};
VYKDeclareHandler(VYKIMf3DBehavior);
