// A container's component is an extension of the feature container ("VYKFeatCont"): it lives
// as long as the container and carries the generation of the container's data.
#include "VYKOmbObjectNavigation.h"

#include <string>

#include "VYKFillDictionary.h"
#include "VYKIContainer.h"
#include "VYKMetaClass.h"
#include "VYKOmbIsGen1INGen2Data.h"
#include "VYKPlatformHooks.h"

namespace {

// The component's interface is the document base's own business: not published.
extern const IID IID_VYKIOmbComponent;
class VYKIOmbComponent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIOmbComponent);

 public:
  // A new component counts as not older until VYKOmbSetGen1INGen2Data says otherwise.
  bool older = false;
};
VYKImplementInterface(VYKIOmbComponent, VYKBaseUnknown)

class VYKOmbComponentImpl : public VYKIOmbComponent {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIOmbComponent>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKOmbComponentImpl, 2, VYKBaseUnknown, "VYKFeatCont", "VYKDocumentBase")

VYKBaseUnknown* CreateComponent(VYKBaseUnknown* extended, const IID& iid) {
  // The lambda leaves the making of the component to ToCreateBOA, which also receives the extended
  // object and the interface asked for.
  return ToCreateBOA(extended, nullptr, VYKOmbComponentImpl::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new VYKOmbComponentImpl; });
}
// This entry links the component's interface to CreateComponent, so GetComponent can use a plain
// QueryInterface on the container.
VYKFillDictionary g_component(VYKOmbComponentImpl::MetaObject(), VYKIOmbComponent::MetaObject(), CreateComponent);

// Gives an empty string when the object is null or no container, so a journal line can be written
// before the argument is checked.
std::string ContainerType(VYKBaseUnknown* obj) {
  VYKIContainer_var container(obj);
  return container ? container->GetContainerType().ToStdString() : std::string();
}

}  // namespace

VYKOmbObjectNavigation::VYKOmbObjectNavigation(VYKBaseUnknown* container) : _container(container) {}

VYKBaseUnknown* VYKOmbObjectNavigation::GetComponent() {
  VYK_OBSERVE("VYKOmbObjectNavigation::GetComponent", ContainerType(_container));
  // Tested before the query below, so a null _container is never dereferenced.
  if (!VYKIContainer_var(_container)) return nullptr;
  void* out = nullptr;
  if (FAILED(_container->QueryInterface(IID_VYKIOmbComponent, &out))) return nullptr;
  // The untyped pointer is cast back to the interface that was queried and then converts to
  // VYKBaseUnknown. As that base is virtual, a direct cast to it could give a wrong address. The
  // reference from QueryInterface passes to the caller.
  return static_cast<VYKIOmbComponent*>(out);
}

HRESULT VYKOmbIsGen1INGen2Data(VYKBaseUnknown* component) {
  VYKSmartPtr<VYKIOmbComponent> c(component);
  VYK_OBSERVE("VYKOmbIsGen1INGen2Data", c ? ContainerType(c->GetImpl()) : std::string());
  if (!c) return E_FAIL;
  // Both values are success codes, so SUCCEEDED can't tell them apart; compare with S_OK.
  return c->older ? S_OK : S_FALSE;
}

HRESULT VYKOmbSetGen1INGen2Data(VYKBaseUnknown* component, int older) {
  VYKSmartPtr<VYKIOmbComponent> c(component);
  if (!c) return E_FAIL;
  // Any nonzero value, even a negative one, marks the data as older, and a later call with 0 takes
  // the mark back.
  c->older = older != 0;
  return S_OK;
}
