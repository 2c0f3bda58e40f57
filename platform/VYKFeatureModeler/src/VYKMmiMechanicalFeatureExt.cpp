// Every geometric feature ("HUXGeom") is a mechanical feature of the feature modeler, in the
// stand-in. A feature kind whose own extension answers the interface, registered on one of its
// types, is nearer and replaces this one.
#include "VYKFillDictionary.h"
#include "VYKIMmiMechanicalFeature.h"
#include "VYKMetaClass.h"

namespace {

class VYKMmiMechanicalFeatureExt : public VYKIMmiMechanicalFeature {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMmiMechanicalFeature>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKMmiMechanicalFeatureExt, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureModeler")

VYKFillDictionary g_mechanicalFeature(VYKMmiMechanicalFeatureExt::MetaObject(), VYKIMmiMechanicalFeature::MetaObject(),
                                      VYKCreateBOA<VYKMmiMechanicalFeatureExt>);

}  // namespace
