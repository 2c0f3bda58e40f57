// The feature modeler's services on the feature tree, and the identifiers it is asked for by name.
#include "VYKFillDictionary.h"
#include "VYKIMfBRep.h"
#include "VYKIMmiContextualManager.h"
#include "VYKIMove.h"
#include "VYKISpecObject.h"
#include "VYKMecModServices.h"
#include "VYKMfBRepServices.h"

VYKImplementInterface(VYKIMove, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiContextualManager, VYKBaseUnknown)

int VYKMfBRepServices::IsInsideBRepFeature(VYKBaseUnknown* feature) {
  // The search starts at the father, so a feature that answers VYKIMfBRep itself but has no such
  // ancestor gives 0. An object that is not a VYKISpecObject gives 0 as well.
  VYKISpecObject_var spec(feature);
  VYKISpecObject_var father = spec ? VYKISpecObject_var::Adopt(spec->GetFather()) : nullptr;
  // Each step adopts the reference that GetFather hands over, so no ancestor leaks. The bound of
  // 4096 ends the walk with 0 even if the father links form a ring.
  for (int depth = 0; father && depth < 4096; ++depth) {
    if (VYKIMfBRep_var(father)) return 1;
    father = VYKISpecObject_var::Adopt(father->GetFather());
  }
  return 0;
}

// Both integers are ignored: the result is the plain display name, or an empty string for an
// object that is not a feature.
VYKUnicodeString VYKMecModServices::GetRelativeDisplayName(VYKBaseUnknown* object, int, int) {
  VYKISpecObject_var spec(object);
  return spec ? spec->GetDisplayName() : VYKUnicodeString();
}

namespace {

class MoveExt : public VYKIMove {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMove>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(MoveExt, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureModeler")
VYKFillDictionary g_registerMove(MoveExt::MetaObject(), VYKIMove::MetaObject(), &VYKCreateBOA<MoveExt>);

}  // namespace
