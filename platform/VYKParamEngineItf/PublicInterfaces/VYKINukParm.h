#pragma once
// A knowledge parameter: a length, angle, real or boolean with a magnitude.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukParm;

class VYKExport VYKINukParm : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukParm);
};
VYKDeclareHandler(VYKINukParm);
