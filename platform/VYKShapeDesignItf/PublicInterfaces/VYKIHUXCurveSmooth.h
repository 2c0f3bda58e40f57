/*
 * Declares one pure HRESULT setter per table row; implementers must override each.
 */
#pragma once
// A smoothed curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCurveSmooth : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCurveSmooth);

 public:
  VYK_HUX_SETTERS_VYKIHUXCurveSmooth(VYK_HUX_PURE_SETTER)
};
