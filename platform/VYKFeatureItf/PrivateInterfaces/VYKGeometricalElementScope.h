#pragma once
// The geometric element's scope of a feature: made by CreateScope, given its bodies by
// SetBodyList. Shared by the geometric element of "HUXGeom" and the feature modeler's 3D
// geometrical element, which answer VYKIGeometricalElement alike (same journal lines).
#include "VYKBody.h"
#include "VYKListVal.h"

class VYKGeometricalElementScope {
 public:
  // `feature` names the journal's target.
  HRESULT CreateScope(VYKBaseUnknown* feature);
  HRESULT SetBodyList(VYKBaseUnknown* feature, const VYKListValVYKBaseUnknown_var& bodies);
  VYKBody* GetBodyResult(VYKBaseUnknown* feature);

 private:
  bool _hasScope = false;
  VYKListValVYKBaseUnknown_var _bodies;
};
