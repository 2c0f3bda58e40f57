/*
 * Holds the objects of a path and builds the path that leads down to a feature. The extension
 * climbs from the object it serves through its fathers, then fills a new path in the opposite
 * order. One dictionary entry registers it, after a second late type has been added to its
 * metaclass.
 */
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKIPathAccess.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIPathAccess, VYKBaseUnknown)
VYKImplementClass(VYKPathElement, 1, VYKBaseUnknown, "VYKNull", "VYKVisualizationItf")

VYKPathElement::VYKPathElement(VYKBaseUnknown* root) {
  if (root) _objects.emplace_back(root);
}

void VYKPathElement::AddChildElement(VYKBaseUnknown* child, VYKBaseUnknown*) {
  if (child) _objects.emplace_back(child);
}

VYKBaseUnknown* VYKPathElement::operator[](int index) const {
  // The range test precedes the cast, since a negative index would become a huge unsigned one.
  return index >= 0 && index < GetSize() ? _objects[static_cast<std::size_t>(index)].Get() : nullptr;
}

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj ? obj->GetImpl()->IsA() : "(null)");
}

class PathAccessExt : public VYKIPathAccess {
  VYKDeclareClass;

 public:
  VYKPathElement* GetPathElement() override {
    VYK_OBSERVE("VYKIPathAccess::GetPathElement", NameOf(GetImpl()));
    std::vector<VYKBaseUnknown_var> chain;
    VYKISpecObject_var feature(GetImpl());
    // An object that is no spec object has no fathers to climb, so its path is itself alone.
    if (!feature) chain.emplace_back(GetImpl());
    while (feature) {
      chain.emplace_back(feature);
      // Adopt takes over the reference GetFather returns; adding another would leak one per level.
      feature = VYKISpecObject_var::Adopt(feature->GetFather());
    }
    auto* path = new VYKPathElement;
    // The chain runs feature, father, root; reading it backwards puts the root at index 0.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path->AddChildElement(*it);
    return path;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPathAccess>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(PathAccessExt, 2, VYKBaseUnknown, "HUXGeom", "VYKVisualizationItf")
VYKMetaClass* PathAccessMeta() {
  VYKMetaClass* meta = PathAccessExt::MetaObject();
  meta->SetExtensionOf("VYKFeatCont");
  return meta;
}
VYKFillDictionary g_registerPathAccess(PathAccessMeta(), VYKIPathAccess::MetaObject(), &VYKCreateBOA<PathAccessExt>);

}  // namespace
