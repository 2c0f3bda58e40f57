// Features answer the alias interface with their display name. Registered on the root types
// of the stand-in's catalogs, so every feature has it.
#include "VYKFillDictionary.h"
#include "VYKIAlias.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

// Holds no name of its own: each call goes through GetImpl() to the feature being extended, where
// the display name lives.
class FeatureAlias : public VYKIAlias {
  VYKDeclareClass;

 public:
  void SetAlias(const VYKUnicodeString& alias) override {
    VYKISpecObject_var feature(GetImpl());
    // Recorded before the change and even without a feature, whose name is then logged as empty.
    VYK_OBSERVE("VYKIAlias::SetAlias", feature ? feature->GetName().ToStdString() : std::string(), alias.ToStdString());
    if (feature) feature->SetDisplayName(alias);
  }
  VYKUnicodeString GetAlias() override {
    VYKISpecObject_var feature(GetImpl());
    return feature ? feature->GetDisplayName() : VYKUnicodeString();
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The alias interface is answered here; other identifiers go on to the base.
    if (SUCCEEDED(VYKAnswer<VYKIAlias>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(FeatureAlias, 2, VYKBaseUnknown, "HUXGeom", "VYKObjectServices")

VYKMetaClass* Meta() {
  VYKMetaClass* meta = FeatureAlias::MetaObject();
  for (const char* root : {"HUXInternal", "HUXMultiSel", "HUXGridSet", "HUXGridSubset", "HUX3DWSupport",
                           "HUXPointsRepetition", "MechanicalFeature", "BodyShapeFeature", "AxisSystem"})
    meta->SetExtensionOf(root);
  return meta;
}

// Made during static initialization. Meta() runs as an argument, so the extended types are
// declared before the dictionary entry is constructed.
VYKFillDictionary g_featureAlias(Meta(), VYKIAlias::MetaObject(), &VYKCreateBOA<FeatureAlias>);

}  // namespace
