// The feature modeler's geometric element of geometric features ("HUXGeom"): it keeps the
// feature's scope and the bodies given to it.
#include "VYKFillDictionary.h"
#include "VYKIGeometricalElement.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

class GeometricalElement : public VYKIGeometricalElement {
  VYKDeclareClass;

 public:
  HRESULT CreateScope() override {
    VYK_OBSERVE("VYKIGeometricalElement::CreateScope", NameOf(GetImpl()));
    _hasScope = true;
    _bodies.RemoveAll();
    return S_OK;
  }
  HRESULT SetBodyList(const VYKListValVYKBaseUnknown_var& bodies) override {
    VYK_OBSERVE("VYKIGeometricalElement::SetBodyList", NameOf(GetImpl()), std::to_string(bodies.Size()));
    if (!_hasScope) return E_FAIL;
    _bodies = bodies;
    return S_OK;
  }
  VYKBody* GetBodyResult() override {
    VYK_OBSERVE("VYKIGeometricalElement::GetBodyResult", NameOf(GetImpl()));
    for (int i = 1; i <= _bodies.Size(); ++i) {
      void* out = nullptr;
      if (_bodies[i] && SUCCEEDED(_bodies[i]->QueryInterface(IID_VYKBody, &out))) return static_cast<VYKBody*>(out);
    }
    return nullptr;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIGeometricalElement>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  bool _hasScope = false;
  VYKListValVYKBaseUnknown_var _bodies;
};
VYKImplementClass(GeometricalElement, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureItf")

VYKBaseUnknown* CreateGeometricalElement(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, GeometricalElement::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new GeometricalElement; });
}
VYKFillDictionary g_geometricalElement(GeometricalElement::MetaObject(), VYKIGeometricalElement::MetaObject(),
                                       CreateGeometricalElement);

}  // namespace
