#pragma once
// A line of the geometry modeler: origin + t direction, direction of length 1, so that the
// parameter t is the length from the origin.
#include "VYKCurve.h"
#include "VYKMathDirection.h"
#include "VYKMathVector.h"

extern VYKExport const IID IID_VYKLine;

class VYKExport VYKLine : public VYKCurve {
  VYKDeclareInterface(VYKLine);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKLine.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKLine);
