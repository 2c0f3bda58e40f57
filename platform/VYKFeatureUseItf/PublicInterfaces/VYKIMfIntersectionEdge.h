#pragma once
// An edge that is the intersection of two features' results.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfIntersectionEdge;

class VYKExport VYKIMfIntersectionEdge : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfIntersectionEdge);
};
VYKDeclareHandler(VYKIMfIntersectionEdge);
