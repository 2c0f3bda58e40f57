#pragma once
// What the test support sets of the feature modeler's set services: the answer of
// CheckFeature for one feature (S_OK for every other), and a failing creation. Never used by
// the platform's clients.
#include "VYKBaseUnknown.h"

namespace vykmmi {

// `identity` is the feature's own identity object (GetImpl).
VYKExport void PlanCheckAnswer(VYKBaseUnknown* identity, HRESULT answer);
// CreateMmiSetServices answers `status` and makes nothing; S_OK restores the creation.
VYKExport void PlanCreationStatus(HRESULT status);
VYKExport void ResetSetServicesPlan();

}  // namespace vykmmi
