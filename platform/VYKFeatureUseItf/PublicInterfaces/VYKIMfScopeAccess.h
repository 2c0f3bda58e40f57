#pragma once
// Access to the geometric scope of a feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfScopeAccess;

class VYKExport VYKIMfScopeAccess : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfScopeAccess);
};
VYKDeclareHandler(VYKIMfScopeAccess);
