#pragma once
// A feature imported from another part: its geometry comes from outside this part.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalImportInternal;

class VYKExport VYKIMechanicalImportInternal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalImportInternal);

 public:
  // An implementation that says nothing is not imported (0) and has no source. The stand-in's
  // imported feature ("ImportedFeature") answers its "ImportMode" (1: imported
  // with a link to its source) and its "ImportSource".
  virtual int GetImportMode() { return 0; }
  virtual VYKISpecObject_var GetImportSource() { return nullptr; }
};
VYKDeclareHandler(VYKIMechanicalImportInternal);
