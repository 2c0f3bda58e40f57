#pragma once
// An edge selected on a feature's result.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfRedge;

class VYKExport VYKIMfRedge : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfRedge);
};
VYKDeclareHandler(VYKIMfRedge);
