// The parameter behaviour of features: the engine's simple one and the adapter with events.
#include <cstdlib>
#include <string>

#include "VYKISpecObject.h"
#include "VYKNukParmAdapter.h"
#include "VYKNukParmInternals.h"
#include "VYKParmNotification.h"
#include "VYKPlatformHooks.h"
#include "VYKStandInSwitches.h"

// Lets a feature act as a knowledge parameter that has a name and flags but no value. The simple
// class keeps relation, manipulator and flags in a State that it owns, and reads the name from the
// feature on each call; calls that would set a value are journaled and refused. The adapter adds
// events through one callback manager, made by GetCallbackManager when first needed, for instance
// by a subscription. The sending methods use that manager only if it already exists.
VYKImplementClass(VYKNukParmFeatureSimple, 2, VYKSpecObjectExt, "VYKNull", "VYKParameterFeatures")
VYKImplementClass(VYKNukParmAdapter, 2, VYKNukParmFeatureSimple, "VYKNull", "VYKParameterFeatures")

struct VYKNukParmFeatureSimple::State {
  VYKINukRelation_var relation;
  vyknuk::ManipulatorSlot manipulator;
  int userAccess = 1;
  VYKBoolean visible = 0;
  VYKBoolean hidden = 0;
};

VYKNukParmFeatureSimple::VYKNukParmFeatureSimple() : _state(new State) {}
VYKNukParmFeatureSimple::~VYKNukParmFeatureSimple() { delete _state; }

// GetImpl leads from this extension to the feature it extends; an object that does not answer
// VYKISpecObject gives an empty name rather than an error.
std::string VYKNukParmFeatureSimple::FeatureName() {
  VYKISpecObject_var spec(GetImpl());
  return spec ? spec->GetName().ToStdString() : std::string();
}

VYKINukRelation* VYKNukParmFeatureSimple::Relation() {
  VYK_OBSERVE("VYKINukParm::Relation", FeatureName());
  if (!_state->relation) return nullptr;
  // The caller gets a reference of its own and must release it; State keeps the one it holds.
  _state->relation->AddRef();
  return _state->relation;
}
HRESULT VYKNukParmFeatureSimple::SetRelation(VYKINukRelation* relation) {
  VYK_OBSERVE("VYKINukParm::SetRelation", FeatureName(), vyknuk::RelationName(relation));
  _state->relation = relation;
  return S_OK;
}
VYKUnicodeString VYKNukParmFeatureSimple::Name() { return VYKUnicodeString(FeatureName()); }
VYKUnicodeString VYKNukParmFeatureSimple::Type() { return VYKUnicodeString("Feature"); }
VYKINukInst_var VYKNukParmFeatureSimple::Value() { return {}; }
HRESULT VYKNukParmFeatureSimple::Valuate(double value) {
  VYK_OBSERVE("VYKINukParm::Valuate", FeatureName(), vyknuk::FormatValue(value));
  return E_FAIL;
}
int VYKNukParmFeatureSimple::UserAccess() { return _state->userAccess; }
HRESULT VYKNukParmFeatureSimple::SetUserAccess(int mode) {
  VYK_OBSERVE("VYKINukParm::SetUserAccess", FeatureName(), std::to_string(mode));
  _state->userAccess = mode;
  return S_OK;
}
VYKBoolean VYKNukParmFeatureSimple::Visibility() { return _state->visible; }
HRESULT VYKNukParmFeatureSimple::SetVisibility(VYKBoolean visible) {
  VYK_OBSERVE("VYKINukParm::SetVisibility", FeatureName(), std::to_string(visible ? 1 : 0));
  // A non-zero value is stored as 1, so readers see just 0 or 1; SetUserAccess, by contrast,
  // stores its number unchanged.
  _state->visible = visible ? 1 : 0;
  return S_OK;
}
VYKIParmManipulator_var VYKNukParmFeatureSimple::CreateManipulator() {
  return _state->manipulator.Create(FeatureName());
}
HRESULT VYKNukParmFeatureSimple::SetManipulator(const VYKIParmManipulator_var& manipulator) {
  return _state->manipulator.Set(FeatureName(), manipulator);
}
VYKIParmManipulator_var VYKNukParmFeatureSimple::Manipulator() { return _state->manipulator.manipulator; }
VYKBoolean VYKNukParmFeatureSimple::IsHidden() { return _state->hidden; }
HRESULT VYKNukParmFeatureSimple::SetHidden(VYKBoolean hidden) {
  VYK_OBSERVE("VYKINukParm::SetHidden", FeatureName(), std::to_string(hidden ? 1 : 0));
  _state->hidden = hidden ? 1 : 0;
  return S_OK;
}
HRESULT VYKNukParmFeatureSimple::Rename(const VYKUnicodeString& name) {
  // Observed before SetName, so the journal pairs the old name with the new one: renaming "A" to
  // "B" records "A" as the feature and "B" as the argument.
  VYK_OBSERVE("VYKINukParm::Rename", FeatureName(), name.ToStdString());
  VYKISpecObject_var spec(GetImpl());
  if (!spec) return E_FAIL;
  spec->SetName(name);
  return S_OK;
}
HRESULT VYKNukParmFeatureSimple::SetParmValue(const VYKUnicodeString& value) {
  VYK_OBSERVE("VYKINukParm::SetParmValue", FeatureName(), value.ToStdString());
  return E_FAIL;
}
HRESULT VYKNukParmFeatureSimple::ResetParm(int keepRelation, int notify) {
  VYK_OBSERVE("VYKINukParm::ResetParm", FeatureName(), std::to_string(keepRelation), std::to_string(notify));
  return S_OK;
}

// ===== The adapter.

namespace {
constexpr const char* kRenameEvent = "VYKParmRenameNotification";
constexpr const char* kChangeValueEvent = "VYKParmChangeValueNotification";
constexpr const char* kChangeVisuEvent = "VYKParmChangeVisuNotification";
}  // namespace

VYKNukParmAdapter::VYKNukParmAdapter() = default;
VYKNukParmAdapter::~VYKNukParmAdapter() {
  // Null when the manager was never needed; otherwise this gives up the reference held since its
  // creation.
  if (_manager) _manager->Release();
}

VYKCallbackManager* VYKNukParmAdapter::GetCallbackManager() {
  // Read on each call, so turning the switch on also hides a manager made earlier.
  if (vykswitch::Get().featureParmsWithoutManager) return nullptr;
  if (!_manager) _manager = new VYKCallbackManager(GetImpl());
  // Lent without an AddRef: the adapter keeps the reference and releases it in its destructor.
  return _manager;
}
void VYKNukParmAdapter::AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                                        VYKBaseUnknown* clientData) {
  if (VYKCallbackManager* m = GetCallbackManager()) m->AddSubscription(subscriber, event, method, clientData);
}
void VYKNukParmAdapter::RemoveSubscriptionsOn(VYKBaseUnknown* subscriber) {
  // Uses the field directly, since GetCallbackManager could make a manager just to remove nothing
  // from it.
  if (_manager) _manager->RemoveSubscriptionsOn(subscriber);
}
const char* VYKNukParmAdapter::GetRenameNotification() { return kRenameEvent; }
const char* VYKNukParmAdapter::GetChangeValueNotification() { return kChangeValueEvent; }
const char* VYKNukParmAdapter::GetChangeVisuNotification() { return kChangeVisuEvent; }
// Points into the switches' own string, so the pointer holds only until that string is changed.
const char* VYKNukParmAdapter::GetDeleteNotification() { return vykswitch::Get().featureDeleteEvent.c_str(); }
void VYKNukParmAdapter::SendChangeVisuNotification() {
  // Without a manager nobody can have subscribed, so no notification is built.
  if (!_manager) return;
  auto* notification = new VYKParmNotification(GetImpl());
  _manager->DispatchCallbacks(kChangeVisuEvent, notification, _manager);
  // Gives up the reference that came with new once the dispatch returns; a receiver that keeps the
  // notification needs its own.
  notification->Release();
}
void VYKNukParmAdapter::SendChangeValueNotification() {
  if (!_manager) return;
  auto* notification = new VYKParmNotification(GetImpl());
  _manager->DispatchCallbacks(kChangeValueEvent, notification, _manager);
  notification->Release();
}

int VYKNukParmAdapter::IsOutside() { return 0; }
int VYKNukParmAdapter::GetMKS() { return _mks; }
HRESULT VYKNukParmAdapter::SetMKS(int mks) {
  _mks = mks;
  return S_OK;
}
HRESULT VYKNukParmAdapter::ValuateStored(double value) {
  VYK_OBSERVE("VYKIParmAsStored::ValuateStored", FeatureName(), vyknuk::FormatValue(value));
  return E_FAIL;
}
// Zero stands for no stored value, in line with ValuateStored, which refuses what it is given.
double VYKNukParmAdapter::ValueStored() { return 0.0; }
VYKUnicodeString VYKNukParmAdapter::SelectedLiteral() { return {}; }
VYKUnicodeString VYKNukParmAdapter::IdentifyParameter() { return Name(); }
int VYKNukParmAdapter::IsVolatile() { return 0; }
VYKINukType_var VYKNukParmAdapter::GetKnowledgeType() { return {}; }
