// The feature modeler's geometric element of geometric features ("HUXGeom"): it keeps the
// feature's scope and the bodies given to it.
#include "VYKFillDictionary.h"
#include "VYKGeometricalElementScope.h"
#include "VYKIGeometricalElement.h"
#include "VYKMetaClass.h"

namespace {

// A thin shell over VYKGeometricalElementScope: each operation passes GetImpl(), so the journal
// names the extended feature and not this extension.
class GeometricalElement : public VYKIGeometricalElement {
  VYKDeclareClass;

 public:
  HRESULT CreateScope() override { return _scope.CreateScope(GetImpl()); }
  HRESULT SetBodyList(const VYKListValVYKBaseUnknown_var& bodies) override {
    return _scope.SetBodyList(GetImpl(), bodies);
  }
  // Null until a list holding a VYKBody has been set, and null again after CreateScope, which
  // empties the list.
  VYKBody* GetBodyResult() override { return _scope.GetBodyResult(GetImpl()); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIGeometricalElement>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // Holds the scope flag and the body list between calls. CreateScope, SetBodyList and
  // GetBodyResult must therefore reach the same extension object; a fresh one starts without what
  // was set on another.
  VYKGeometricalElementScope _scope;
};
VYKImplementClass(GeometricalElement, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureItf")

VYKBaseUnknown* CreateGeometricalElement(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, GeometricalElement::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new GeometricalElement; });
}
VYKFillDictionary g_geometricalElement(GeometricalElement::MetaObject(), VYKIGeometricalElement::MetaObject(),
                                       CreateGeometricalElement);

}  // namespace
