#pragma once
// A relation (formula) of the knowledge engine.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukRelation;

class VYKExport VYKINukRelation : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukRelation);
};
VYKDeclareHandler(VYKINukRelation);
