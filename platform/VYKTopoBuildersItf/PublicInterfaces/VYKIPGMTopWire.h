#pragma once
// The topology operator that builds a wire body: one edge per curve, each over its limits and orientation, one after
// the other. Made by VYKPGMCreateTopWire; the caller runs it, takes its result and releases it.
#include "VYKBody.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPGMTopWire;

class VYKExport VYKIPGMTopWire : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPGMTopWire);

 public:
  // Builds the body on the factory (which then holds it) and returns S_OK; a second run keeps
  // the first body and returns S_FALSE. Input it cannot build from raises a VYKMathError and
  // builds nothing. Journaled ("VYKIPGMTopWire::Run").
  virtual HRESULT Run() = 0;
  // The body; empty until the operator has run.
  virtual VYKBody_var GetResult() = 0;
};
VYKDeclareHandler(VYKIPGMTopWire);
