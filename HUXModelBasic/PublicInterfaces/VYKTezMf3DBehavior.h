#pragma once
// The 3D behaviour of geometric features ("HUXGeom"): a feature is a datum as the datum
// services judge it (without storing the judgement).
#include "VYKMetaClass.h"
#include "VYKMf3DBehaviorAdapter.h"

class VYKExport VYKTezMf3DBehavior : public VYKMf3DBehaviorAdapter {
  VYKDeclareClass;

 public:
  VYKTezMf3DBehavior();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // S_OK.
  HRESULT AnswerOk() override;
  // S_OK for a datum, E_FAIL otherwise.
  HRESULT IsADatum() override;

 protected:
  ~VYKTezMf3DBehavior() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehavior(VYKBaseUnknown* extended, const IID& iid);
