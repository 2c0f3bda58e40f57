/*
 * Leads from a HUXInverseLocal feature to the mechanical feature behind it. The method asks the
 * extended object for its inverse element and then asks that element for VYKIMmiMechanicalFeature;
 * the dictionary entry at the end binds the extension to VYKIMmiGhostFeature.
 */
#include "VYKTezGhostFeatureHUXInverseLocal.h"

#include "VYKFillDictionary.h"
#include "VYKIHUXInverseLocal.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTezGhostFeatureHUXInverseLocal, 4, VYKIMmiGhostFeature, "HUXInverseLocal", VYKTezLibraryName)

VYKTezGhostFeatureHUXInverseLocal::VYKTezGhostFeatureHUXInverseLocal() = default;
VYKTezGhostFeatureHUXInverseLocal::~VYKTezGhostFeatureHUXInverseLocal() = default;
VYKBaseUnknown* VYKTezGhostFeatureHUXInverseLocal::CreateItself() { return new VYKTezGhostFeatureHUXInverseLocal; }

HRESULT VYKTezGhostFeatureHUXInverseLocal::GetReferencedFeature(VYKIMmiMechanicalFeature_var& feature) {
  VYKIHUXInverseLocal_var inverse(GetImpl());
  // Not a local inverse: a failure, and the caller's value stays, rather than a success that
  // would hand back whatever the caller held.
  if (!inverse) return E_FAIL;
  // The handle starts null and is the only thing examined after the call, so an element that is
  // not delivered ends as a failure below.
  VYKISpecObject_var element;
  inverse->GetInverseElem(element);
  // From here on the caller's value is replaced: an element without the mechanical-feature
  // interface leaves `feature` null, and the return turns that into E_FAIL.
  feature = VYKIMmiMechanicalFeature_var(element);
  return feature ? S_OK : E_FAIL;
}

VYKBaseUnknown* CreateBOAVYKIMmiGhostFeatureVYKTezGhostFeatureHUXInverseLocal(VYKBaseUnknown* extended,
                                                                              const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezGhostFeatureHUXInverseLocal::MetaObject(), iid,
                     VYKTezGhostFeatureHUXInverseLocal::CreateItself);
}

static VYKFillDictionary g_registerGhostFeatureHUXInverseLocal(
    VYKTezGhostFeatureHUXInverseLocal::MetaObject(), VYKIMmiGhostFeature::MetaObject(),
    CreateBOAVYKIMmiGhostFeatureVYKTezGhostFeatureHUXInverseLocal, nullptr, 1);
