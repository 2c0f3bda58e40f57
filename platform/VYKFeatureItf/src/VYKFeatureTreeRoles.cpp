// The feature modeler's roles in its tree, as the stand-in gives them: mechanical features,
// B-Rep features with their context check, imported features with their source.
#include "VYKFillDictionary.h"
#include "VYKIMechanicalFeature.h"
#include "VYKIMechanicalImportInternal.h"
#include "VYKIMfBRep.h"
#include "VYKISpecAttrAccess.h"

namespace {

// Gives an empty key both when the feature has no attribute access and when GetAttrKey returns
// null, so callers need a single test before they read.
VYKISpecAttrKey_var KeyOf(VYKISpecAttrAccess* access, const char* attribute) {
  return VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(attribute) : nullptr);
}

// The interface has no operations: a feature plays this role simply by answering the query for
// VYKIMechanicalFeature.
class MechanicalFeatureExt : public VYKIMechanicalFeature {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMechanicalFeature>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
const char* MechanicalFeatureExt::ClassName() { return "MechanicalFeatureExt"; }
VYKMetaClass* MechanicalFeatureExt::MetaObject() {
  // The lambda runs once, on the first call, and later calls get the same metaclass. A
  // function-local static is needed because the registration below already asks for it during
  // static initialisation.
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 2, VYKBaseUnknown::MetaObject(), "HUXGeom", "VYKFeatureItf",
                                             sizeof(MechanicalFeatureExt));
    // Adds a second type to "HUXGeom" above, so one class serves both geometric features and the
    // modeler's own.
    m->SetExtensionOf("MechanicalFeature");
    return m;
  }();
  return meta;
}
VYKFillDictionary g_registerMechanicalFeature(MechanicalFeatureExt::MetaObject(), VYKIMechanicalFeature::MetaObject(),
                                              &VYKCreateBOA<MechanicalFeatureExt>);

class BRepFeatureExt : public VYKIMfBRep {
  VYKDeclareClass;

 public:
  // The context passed in is ignored: the answer is the integer stored in the feature's own
  // "InContext" attribute. A stored 1 gives 1, and a feature without the attribute gives 0.
  int CheckInContext(const VYKISpecObject_var&) override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "InContext");
    return key ? access->GetInteger(key, 0) : 0;
  }

 protected:
  // The extension's own interface is tried first and anything else goes to the base class; without
  // that fallback the base's interfaces could not be reached from here.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMfBRep>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(BRepFeatureExt, 2, VYKBaseUnknown, "BRepFeature", "VYKFeatureItf")
VYKFillDictionary g_registerBRepFeature(BRepFeatureExt::MetaObject(), VYKIMfBRep::MetaObject(),
                                        &VYKCreateBOA<BRepFeatureExt>);

class ImportedFeatureExt : public VYKIMechanicalImportInternal {
  VYKDeclareClass;

 public:
  // A result of 0 is ambiguous: it is either the stored mode or the default for a feature without
  // "ImportMode".
  int GetImportMode() override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "ImportMode");
    return key ? access->GetInteger(key, 0) : 0;
  }
  // Returns an empty handler when the feature has no "ImportSource" attribute, so the caller must
  // test it before use. Adopt takes over the pointer GetSpecObject returns.
  VYKISpecObject_var GetImportSource() override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "ImportSource");
    return key ? VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0)) : nullptr;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMechanicalImportInternal>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(ImportedFeatureExt, 2, VYKBaseUnknown, "ImportedFeature", "VYKFeatureItf")
VYKFillDictionary g_registerImportedFeature(ImportedFeatureExt::MetaObject(),
                                            VYKIMechanicalImportInternal::MetaObject(),
                                            &VYKCreateBOA<ImportedFeatureExt>);

}  // namespace
