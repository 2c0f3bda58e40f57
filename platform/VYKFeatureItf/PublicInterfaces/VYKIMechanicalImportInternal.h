#pragma once
// A feature imported from another part: its geometry comes from outside this part.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalImportInternal;

class VYKExport VYKIMechanicalImportInternal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalImportInternal);
};
VYKDeclareHandler(VYKIMechanicalImportInternal);
