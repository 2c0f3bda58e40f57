#pragma once
// The topology operator that builds a skin body: one face on a plane of the factory over the given limits, bounded by
// four edges. Made by VYKPGMCreateTopSkin; the caller runs it, takes its result and releases it.
#include "VYKBody.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPGMTopSkin;

class VYKExport VYKIPGMTopSkin : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPGMTopSkin);

 public:
  // Builds the body on the factory (which then holds it) and returns S_OK; a second run keeps
  // the first body and returns S_FALSE. Input it cannot build from raises a VYKMathError and
  // builds nothing. Journaled ("VYKIPGMTopSkin::Run").
  virtual HRESULT Run() = 0;
  // The body; empty until the operator has run.
  virtual VYKBody_var GetResult() = 0;
};
VYKDeclareHandler(VYKIPGMTopSkin);
