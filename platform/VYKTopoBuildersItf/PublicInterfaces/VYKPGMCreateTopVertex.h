#pragma once
// Makes the operator that builds a vertex body on `point` (a point of `factory`); a new
// reference, which the caller releases. A null factory, record or point raises the platform's
// null-pointer error.
#include "VYKGeoFactory.h"
#include "VYKIPGMTopVertex.h"
#include "VYKPoint.h"
#include "VYKTopData.h"

VYKExport VYKIPGMTopVertex* VYKPGMCreateTopVertex(VYKGeoFactory* factory, VYKTopData* data, VYKPoint* point);
