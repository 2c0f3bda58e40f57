#pragma once
// A marker: the parameter takes part in the engine's fast evaluation.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIZubPerfo;

class VYKExport VYKIZubPerfo : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIZubPerfo);
};
VYKDeclareHandler(VYKIZubPerfo);
