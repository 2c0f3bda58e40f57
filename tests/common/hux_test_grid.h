// The axis of a cartesian grid as a test sets it: the nine values of its "GridParams" (origin,
// first direction, second direction). Header-only, shared by the module folders.
#pragma once

#include "VYKISpecAttrAccess.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"

namespace hux_test {

inline void SetGridAxis(VYKBaseUnknown* grid, const VYKMathPoint& o, const VYKMathVector& d1, const VYKMathVector& d2) {
  VYKISpecAttrAccess_var access(grid);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("GridParams"));
  access->UnsetValue(key);
  for (const VYKMathTriple* t : {static_cast<const VYKMathTriple*>(&o), static_cast<const VYKMathTriple*>(&d1),
                                 static_cast<const VYKMathTriple*>(&d2)})
    for (double c : {t->GetX(), t->GetY(), t->GetZ()}) access->SetDouble(key, c, 0);
}

}  // namespace hux_test
