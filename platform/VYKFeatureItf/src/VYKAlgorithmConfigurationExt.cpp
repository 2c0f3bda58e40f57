// The algorithm configuration of geometric features ("HUXGeom"), of their inner features
// ("HUXInternal", the type objects among them), of grid subsets, of point repetitions and of
// multi-selections (roots of their own). The fault plan can make a configuration answer a
// failure: nothing is then configured.
#include "VYKFillDictionary.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIAlgorithmConfiguration, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

class AlgorithmConfiguration : public VYKIAlgorithmConfiguration {
  VYKDeclareClass;

 public:
  HRESULT InitConfiguration() override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIAlgorithmConfiguration::InitConfiguration", NameOf(GetImpl()));
    if (FAILED(status)) return status;
    ++_configured;
    return S_OK;
  }
  HRESULT InitSpecificConfiguration() override {
    VYK_OBSERVE("VYKIAlgorithmConfiguration::InitSpecificConfiguration", NameOf(GetImpl()));
    ++_specific;
    return S_OK;
  }
  int GetConfigurationCount() override { return _configured; }
  int GetSpecificConfigurationCount() override { return _specific; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIAlgorithmConfiguration>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  int _configured = 0, _specific = 0;
};
VYKImplementClass(AlgorithmConfiguration, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureItf")

VYKMetaClass* Meta() {
  VYKMetaClass* meta = AlgorithmConfiguration::MetaObject();
  meta->SetExtensionOf("HUXInternal");
  // Roots of their own that are configured like geometric features.
  meta->SetExtensionOf("HUXGridSubset");
  meta->SetExtensionOf("HUXPointsRepetition");
  meta->SetExtensionOf("HUXMultiSel");
  return meta;
}

VYKBaseUnknown* CreateAlgorithmConfiguration(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, AlgorithmConfiguration::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new AlgorithmConfiguration; });
}
VYKFillDictionary g_algorithmConfiguration(Meta(), VYKIAlgorithmConfiguration::MetaObject(),
                                           CreateAlgorithmConfiguration);

}  // namespace
