// A feature's configuration is kept by an extension of the feature, so that it lives and goes
// with the feature.
#include "VYKMfAlgoConfigServices.h"

#include <string>

#include "VYKFillDictionary.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

// The holder's interface is the modeler's own business: not published.
extern const IID IID_VYKIMfConfigurationHolder;
// Owns one reference to its configuration, from Set until the next Set or the destructor.
class VYKIMfConfigurationHolder : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfConfigurationHolder);

 public:
  // No new reference; null when the feature holds none.
  VYKSoftwareConfiguration* Get() const { return _configuration; }
  void Set(VYKSoftwareConfiguration* configuration) {
    // The new configuration is referenced before the old one is released, so setting the one
    // already held cannot destroy it: a count of 1 goes to 2 and back to 1. Null just empties the
    // holder.
    if (configuration) configuration->AddRef();
    if (_configuration) _configuration->Release();
    _configuration = configuration;
  }

 protected:
  ~VYKIMfConfigurationHolder() override { Set(nullptr); }

 private:
  VYKSoftwareConfiguration* _configuration = nullptr;
};
VYKImplementInterface(VYKIMfConfigurationHolder, VYKBaseUnknown)

class VYKMfConfigurationHolderImpl : public VYKIMfConfigurationHolder {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMfConfigurationHolder>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKMfConfigurationHolderImpl, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureModeler")

VYKMetaClass* HolderMeta() {
  VYKMetaClass* meta = VYKMfConfigurationHolderImpl::MetaObject();
  // Runs while the arguments of g_configurationHolder are evaluated, so the metaclass already
  // names "HUXInternal" when it is registered.
  meta->SetExtensionOf("HUXInternal");
  return meta;
}
VYKBaseUnknown* CreateHolder(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKMfConfigurationHolderImpl::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new VYKMfConfigurationHolderImpl; });
}
VYKFillDictionary g_configurationHolder(HolderMeta(), VYKIMfConfigurationHolder::MetaObject(), CreateHolder);

}  // namespace

// On S_OK the caller owns a reference and must release it. The mode is journaled and has no effect
// on the result.
HRESULT VYKMfAlgoConfigServices::GetConfiguration(VYKBaseUnknown* feature, VYKSoftwareConfiguration*& configuration,
                                                  int mode) {
  VYK_OBSERVE("VYKMfAlgoConfigServices::GetConfiguration", NameOf(feature), std::to_string(mode));
  // Cleared first, so that a failure leaves the caller with null and not with an old pointer.
  configuration = nullptr;
  VYKSmartPtr<VYKIMfConfigurationHolder> holder(feature);
  // The same E_FAIL covers a feature without a holder and one whose holder is empty.
  if (!holder || !holder->Get()) return E_FAIL;
  configuration = holder->Get();
  // Get() counts nothing, so the caller's reference is added here.
  configuration->AddRef();
  return S_OK;
}

HRESULT VYKMfAlgoConfigServices::SetConfiguration(VYKBaseUnknown* feature, VYKSoftwareConfiguration* configuration) {
  VYK_OBSERVE("VYKMfAlgoConfigServices::SetConfiguration", NameOf(feature));
  VYKSmartPtr<VYKIMfConfigurationHolder> holder(feature);
  if (!holder) return E_FAIL;
  // Null is accepted and clears the configuration; GetConfiguration then returns E_FAIL. The
  // holder takes its own reference, so the caller keeps the one it had.
  holder->Set(configuration);
  return S_OK;
}
