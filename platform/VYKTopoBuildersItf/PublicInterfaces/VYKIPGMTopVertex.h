#pragma once
// The topology operator that builds a vertex body: one vertex on a point of the factory.
// Made by VYKPGMCreateTopVertex; the caller runs it, takes its result and releases it.
#include "VYKBody.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPGMTopVertex;

class VYKExport VYKIPGMTopVertex : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPGMTopVertex);

 public:
  // Builds the body on the factory (which then holds it) and returns S_OK; a second run keeps
  // the first body and returns S_FALSE. Input it cannot build from raises a VYKMathError and
  // builds nothing. Journaled ("VYKIPGMTopVertex::Run").
  virtual HRESULT Run() = 0;
  // The body; empty until the operator has run.
  virtual VYKBody_var GetResult() = 0;
};
VYKDeclareHandler(VYKIPGMTopVertex);
