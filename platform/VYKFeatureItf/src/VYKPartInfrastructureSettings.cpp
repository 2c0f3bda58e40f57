// The part-infrastructure settings component: its two settings answer the host's state.
#include "VYKIMmiPartInfrastructureSettingAtt.h"
#include "VYKInstantiateComponent.h"
#include "VYKMetaClass.h"
#include "VYKStandInSwitches.h"

VYKImplementInterface(VYKIMmiPartInfrastructureSettingAtt, VYKBaseUnknown)

namespace {

// Holds no state of its own: both getters read the switches on every call, so a change there shows
// at once in settings objects already handed out.
class PartInfrastructureSettings : public VYKIMmiPartInfrastructureSettingAtt {
  VYKDeclareClass;

 public:
  // The value is written even when the status is a failure, so callers must check the status
  // before they use `create`.
  HRESULT GetAxisSystemCreation(int& create) override {
    const vykswitch::Switches& s = vykswitch::Get();
    create = s.axisSystemCreation;
    return s.axisSystemCreationStatus;
  }
  HRESULT GetWorkingSupportCreation(int& create) override {
    const vykswitch::Switches& s = vykswitch::Get();
    create = s.workingSupportCreation;
    return s.workingSupportCreationStatus;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMmiPartInfrastructureSettingAtt>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(PartInfrastructureSettings, 1, VYKBaseUnknown, "VYKNull", "VYKFeatureItf")

VYKBaseUnknown* MakeSettings() {
  // Checked at each creation, so the component can be made to disappear after it was registered.
  if (vykswitch::Get().settingsComponentMissing) return nullptr;
  return new PartInfrastructureSettings;
}

// The comma expression registers the factory during static initialisation and yields 0; the
// constant exists only to make that call run.
const int g_registered = (VYKRegisterComponent("VYKMmuPartInfrastructureSettingCtrl", MakeSettings), 0);

}  // namespace
