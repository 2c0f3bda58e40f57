/*
 * Declares the point interface; its operations come from VYKPoint.def, expanded through a macro
 * that is undefined again right after.
 */
#pragma once
// A point of the geometry modeler.
#include "VYKGeometry.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKPoint;

class VYKExport VYKPoint : public virtual VYKGeometry {
  VYKDeclareInterface(VYKPoint);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKPoint.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKPoint);
