/*
 * Makes an object that answers both as a coordinate system and as a body, with no geometry behind
 * it; requests for other interfaces go on to the base class.
 */
#include "VYKCoordinateSystem.h"

#include "VYKBody.h"
#include "VYKMetaClass.h"

namespace {

class CoordinateSystem : public VYKCoordinateSystem, public VYKBody {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKCoordinateSystem, VYKBody>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(CoordinateSystem, 1, VYKBaseUnknown, "VYKNull", "VYKTopoBuildersItf")

}  // namespace

VYKCoordinateSystem* VYKCreateCoordinateSystem() { return new CoordinateSystem; }
