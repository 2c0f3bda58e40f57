// The graphic material of unfold features and the activity management of geometric features.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIHUXActivityManagement.h"
#include "VYKIHUXGraphicMaterial.h"
#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"
#include "VYKPlatformJournaledOperation.h"

VYKImplementInterface(VYKIHUXGraphicMaterial, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXActivityManagement, VYKBaseUnknown)

namespace {

// The journal's label for a feature: the object is queried for VYKISpecObject, and one that does
// not answer it gives an empty text instead of a null dereference.
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

VYK_PLATFORM_JOURNALED_OPERATION(GraphicMaterial, VYKIHUXGraphicMaterial, RemoveGraphicMaterial, "HUXUnfold",
                                 "VYKShapeModelItf")

class ActivityManagement : public VYKIHUXActivityManagement {
  VYKDeclareClass;

 public:
  // The class has no field for the activity, so the value goes into the journal entry and is not
  // kept here.
  HRESULT SetActivity(VYKBoolean active) override {
    VYK_OBSERVE("VYKIHUXActivityManagement::SetActivity", NameOf(GetImpl()), active ? "true" : "false");
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // Its own interface is tried first; any other identifier falls through to the base class, so
    // the usual queries still work.
    if (SUCCEEDED(VYKAnswer<VYKIHUXActivityManagement>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
// Ties the extension to the late type "HUXGeom"; the dictionary entry below pairs it with the
// interface and the function that creates it.
VYKImplementClass(ActivityManagement, 2, VYKBaseUnknown, "HUXGeom", "VYKShapeModelItf")
VYKFillDictionary g_registerActivityManagement(ActivityManagement::MetaObject(),
                                               VYKIHUXActivityManagement::MetaObject(),
                                               &VYKCreateBOA<ActivityManagement>);

}  // namespace
