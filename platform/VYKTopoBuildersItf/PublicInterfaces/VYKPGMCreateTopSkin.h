#pragma once
// Makes the operator that builds a skin body on `surface` (a plane of `factory`) over `limits`;
// a new reference, which the caller releases. A null factory, record, surface or limits raises
// the platform's null-pointer error.
#include "VYKGeoFactory.h"
#include "VYKIPGMTopSkin.h"
#include "VYKSurLimits.h"
#include "VYKSurface.h"
#include "VYKTopData.h"

VYKExport VYKIPGMTopSkin* VYKPGMCreateTopSkin(VYKGeoFactory* factory, VYKTopData* data, VYKSurface* surface,
                                              const VYKSurLimits* limits);
