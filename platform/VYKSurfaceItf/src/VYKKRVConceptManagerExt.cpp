// The design designConcept of the part feature ("MechanicalPart") and of geometric features
// ("HUXGeom"). The designConcept lives with the extension, that is as long as the object.
#include "VYKFillDictionary.h"
#include "VYKIKRVConceptManager.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIKRVConceptManager, VYKBaseUnknown)

namespace {

// Gives the journal a label for whatever it is handed: "(null)" for no object, the feature name
// for a spec object, and otherwise the class name, since a concept need not be a feature.
std::string NameOf(VYKBaseUnknown* obj) {
  if (!obj) return "(null)";
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj->IsA());
}

class KRVConceptManager : public VYKIKRVConceptManager {
  VYKDeclareClass;

 public:
  HRESULT GetConcept(VYKBaseUnknown_var& designConcept, int flag) override {
    VYK_OBSERVE("VYKIKRVConceptManager::GetConcept", NameOf(GetImpl()), std::to_string(flag));
    // The output is overwritten even when no concept is set, so S_FALSE comes with an empty
    // pointer. The flag only reaches the journal.
    designConcept = _concept;
    return _concept ? S_OK : S_FALSE;
  }
  HRESULT SetConcept(const VYKBaseUnknown_var& designConcept, int flag) override {
    VYK_OBSERVE("VYKIKRVConceptManager::SetConcept", NameOf(GetImpl()), NameOf(designConcept), std::to_string(flag));
    _concept = designConcept;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIKRVConceptManager>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKBaseUnknown_var _concept;
};
VYKImplementClass(KRVConceptManager, 2, VYKBaseUnknown, "MechanicalPart", "VYKSurfaceItf")

VYKMetaClass* Meta() {
  // The class macro names "MechanicalPart" alone; the second extended type is added here. Calling
  // this from the initializer below makes the addition before the dictionary entry is constructed.
  VYKMetaClass* meta = KRVConceptManager::MetaObject();
  meta->SetExtensionOf("HUXGeom");
  return meta;
}

VYKFillDictionary g_conceptManager(Meta(), VYKIKRVConceptManager::MetaObject(), VYKCreateBOA<KRVConceptManager>);

}  // namespace
