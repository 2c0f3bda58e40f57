#pragma once
// Access to the geometric scope of a feature.
#include "VYKFillDictionary.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfScopeAccess;

class VYKExport VYKIMfScopeAccess : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfScopeAccess);
};
VYKDeclareHandler(VYKIMfScopeAccess);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKIMfScopeAccess = VYKTie<VYKIMfScopeAccess, T>;
