#pragma once
// The stand-in's geometric objects, for the platform's own sources: the geometry factory makes
// them, and the topology operators make the geometry their cells carry (owned by the body, not
// listed in the factory).
#include <string>

#include "VYKCrvLimits.h"
#include "VYKGeoFactory.h"
#include "VYKLine.h"
#include "VYKMathPlane.h"
#include "VYKPlane.h"
#include "VYKPoint.h"
#include "VYKSurLimits.h"

namespace vykgeo {

// `direction` must have length 1, the plane's frame comes from a VYKMathPlane: callers check.
VYKPoint_var NewPoint(const VYKMathPoint& point, const std::string& tag);
VYKLine_var NewLine(const VYKMathPoint& origin, const VYKMathVector& direction, const VYKCrvLimits& limits,
                    const std::string& tag);
VYKPlane_var NewPlane(const VYKMathPlane& plane, const VYKSurLimits& limits, const std::string& tag);

// The tag a geometric object or a body was given in its factory ("Point.1"), "" for the
// geometry of a cell, "?" for an object that the stand-in did not make.
std::string TagOf(VYKBaseUnknown* object);

// Lists `object` in the stand-in factory under a new tag of that kind ("Body") and returns the
// tag; "" for a factory of another implementation, which keeps nothing.
std::string AddToFactory(VYKGeoFactory* factory, VYKBaseUnknown* object, const char* kind);

// "(1, 2, 3)": coordinates as the journal writes them.
std::string Text(const VYKMathPoint& point);
std::string Text(const VYKMathVector& vector);
std::string Text(double value);

}  // namespace vykgeo
