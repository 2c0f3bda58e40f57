#pragma once
// Makes the operator that builds a wire body from `count` curves of `factory`: the edge of
// curve i runs over limits[i], along the curve for orientations[i] = 1, against it for -1. Each
// edge must start where the one before ends (within the resolution). The three arrays are
// copied. A new reference, which the caller releases. A null factory, record or array, or a null
// curve, raises the platform's null-pointer error; a count below 1 raises a VYKMathError
// "NoCurve".
#include "VYKCrvLimits.h"
#include "VYKCurve.h"
#include "VYKGeoFactory.h"
#include "VYKIPGMTopWire.h"
#include "VYKTopData.h"

VYKExport VYKIPGMTopWire* VYKPGMCreateTopWire(VYKGeoFactory* factory, VYKTopData* data, int count,
                                              VYKCurve* const* curves, const VYKCrvLimits* limits,
                                              const short* orientations);
