// The parameters and laws that a container's parameter factory makes: spec objects of the
// container (catalog "VYKKnowledgeParms.feat"), so that they are listed with its features and a
// tree printer shows them, and so that a feature's attribute can hold them. The value and the
// flags of a parameter are the object's attributes; the value is kept as the model stores it
// and converted for the engine's units.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "VYKFillDictionary.h"
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKIParmEvents.h"
#include "VYKMetaClass.h"
#include "VYKNukParmInternals.h"
#include "VYKParmNotification.h"
#include "VYKPlatformHooks.h"
#include "VYKPlatformMarkers.h"
#include "VYKSpecStoreInternals.h"

VYKImplementInterface(VYKINukInst, VYKBaseUnknown)
VYKImplementInterface(VYKIParmManipulator, VYKBaseUnknown)
VYKImplementInterface(VYKIParmAsStored, VYKBaseUnknown)
VYKImplementInterface(VYKINukParmFactory, VYKBaseUnknown)

namespace vyknuk {

std::string FormatValue(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

VYKImplementClass(Manipulator, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

HRESULT Manipulator::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIParmManipulator>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT Manipulator::SetRange(double lower, int lowerMode, double upper, int upperMode) {
  VYK_OBSERVE("VYKIParmManipulator::SetRange", _owner, FormatValue(lower), std::to_string(lowerMode),
              FormatValue(upper), std::to_string(upperMode));
  _hasRange = true;
  _lower = lower;
  _lowerMode = lowerMode;
  _upper = upper;
  _upperMode = upperMode;
  return S_OK;
}

HRESULT Manipulator::GetRange(double& lower, int& lowerMode, double& upper, int& upperMode) {
  lower = _lower;
  lowerMode = _lowerMode;
  upper = _upper;
  upperMode = _upperMode;
  return _hasRange ? S_OK : S_FALSE;
}

HRESULT Manipulator::SetStep(double step) {
  VYK_OBSERVE("VYKIParmManipulator::SetStep", _owner, FormatValue(step));
  _hasStep = true;
  _step = step;
  return S_OK;
}

HRESULT Manipulator::GetStep(double& step) {
  step = _step;
  return _hasStep ? S_OK : S_FALSE;
}

HRESULT ManipulatorSlot::Set(const std::string& owner, const VYKIParmManipulator_var& m) {
  VYK_OBSERVE("VYKINukParm::SetManipulator", owner, m ? std::string("manipulator") : std::string("(null)"));
  manipulator = m;
  if (auto* own = dynamic_cast<Manipulator*>(m.Get())) own->SetOwnerName(owner);
  return S_OK;
}

VYKIParmManipulator_var ManipulatorSlot::Create(const std::string& owner) {
  VYK_OBSERVE("VYKINukParm::CreateManipulator", owner);
  auto* made = new Manipulator;
  made->SetOwnerName(owner);
  manipulator = VYKIParmManipulator_var::Adopt(made);
  return manipulator;
}

}  // namespace vyknuk

namespace {

using vyknuk::FormatValue;

constexpr const char* kCatalogFile = "VYKKnowledgeParms.feat";
constexpr double kPi = 3.14159265358979323846;

// How a kind of parameter is stored: the late type, the knowledge type's name, and how many
// stored units make one unit of the engine (millimetres per metre, degrees per radian).
struct ParmKind {
  const char* lateType;
  const char* typeName;
  double storedPerEngineUnit;
};
constexpr ParmKind kLength{"VYKParmLength", "Length", 1000.0};
constexpr ParmKind kAngle{"VYKParmAngle", "Angle", 180.0 / kPi};
constexpr ParmKind kReal{"VYKParmReal", "Real", 1.0};
constexpr const ParmKind* kKinds[] = {&kLength, &kAngle, &kReal};
constexpr const char* kLawType = "VYKLaw";

const ParmKind& KindOf(const std::string& lateType) {
  for (const ParmKind* k : kKinds)
    if (lateType == k->lateType) return *k;
  return kReal;
}

// The parameter's own bookkeeping in its attributes is not a call that anyone makes of the
// platform: it is kept out of the journal and out of the fault plan.
class Unobserved {
 public:
  Unobserved() : _was(vykhooks::g_observing) { vykhooks::g_observing = false; }
  ~Unobserved() { vykhooks::g_observing = _was; }
  Unobserved(const Unobserved&) = delete;
  Unobserved& operator=(const Unobserved&) = delete;

 private:
  bool _was;
};

class VYKNukInstImpl : public VYKINukInst {
  VYKDeclareClass;

 public:
  explicit VYKNukInstImpl(double value) : _value(value) {}
  double AsReal() override { return _value; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukInst>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  double _value;
};
VYKImplementClass(VYKNukInstImpl, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

constexpr const char* kRenameEvent = "VYKParmRenameNotification";
constexpr const char* kChangeValueEvent = "VYKParmChangeValueNotification";
constexpr const char* kChangeVisuEvent = "VYKParmChangeVisuNotification";
constexpr const char* kDeleteEvent = "VYKParmDeleteNotification";

// VYKINukParm, VYKIParmAsStored and VYKIParmEvents of a parameter object ("VYKParm" and its
// sub-types). A new value, however given, sends the change-value event.
class VYKNukParmValue : public VYKINukParm, public VYKIParmAsStored, public VYKIParmEvents {
  VYKDeclareClass;

 public:
  ~VYKNukParmValue() override {
    if (_manager) _manager->Release();
  }
  HRESULT Rename(const VYKUnicodeString& name) override {
    VYK_OBSERVE("VYKINukParm::Rename", OwnName(), name.ToStdString());
    vykspec::SpecObject* self = Self();
    if (!self) return E_FAIL;
    self->SetName(name);
    return S_OK;
  }
  HRESULT SetParmValue(const VYKUnicodeString& value) override {
    const std::string text = value.ToStdString();
    VYK_OBSERVE("VYKINukParm::SetParmValue", OwnName(), text);
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0') return E_FAIL;
    return Store(number * Kind().storedPerEngineUnit);
  }
  HRESULT ResetParm() override {
    VYK_OBSERVE("VYKINukParm::ResetParm", OwnName());
    return Store(_first);
  }

  // VYKIParmEvents
  void AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                       VYKBaseUnknown* clientData) override {
    GetCallbackManager()->AddSubscription(subscriber, event, method, clientData);
  }
  void RemoveSubscriptionsOn(VYKBaseUnknown* subscriber) override {
    if (_manager) _manager->RemoveSubscriptionsOn(subscriber);
  }
  VYKCallbackManager* GetCallbackManager() override {
    if (!_manager) _manager = new VYKCallbackManager(GetImpl());
    return _manager;
  }
  const char* GetRenameNotification() override { return kRenameEvent; }
  const char* GetChangeValueNotification() override { return kChangeValueEvent; }
  const char* GetChangeVisuNotification() override { return kChangeVisuEvent; }
  const char* GetDeleteNotification() override { return kDeleteEvent; }
  void SendChangeVisuNotification() override { Send(kChangeVisuEvent); }
  void SendChangeValueNotification() override { Send(kChangeValueEvent); }

  VYKUnicodeString Name() override { return VYKUnicodeString(OwnName()); }
  VYKUnicodeString Type() override { return VYKUnicodeString(Kind().typeName); }

  VYKINukInst_var Value() override {
    vykspec::SpecObject* self = Self();
    if (!self) return {};
    return VYKINukInst_var::Adopt(new VYKNukInstImpl(Stored() / Kind().storedPerEngineUnit));
  }
  HRESULT Valuate(double value) override {
    VYK_OBSERVE("VYKINukParm::Valuate", OwnName(), FormatValue(value));
    return Store(value * Kind().storedPerEngineUnit);
  }
  HRESULT ValuateStored(double value) override {
    VYK_OBSERVE("VYKIParmAsStored::ValuateStored", OwnName(), FormatValue(value));
    return Store(value);
  }
  double ValueStored() override { return Stored(); }

  int UserAccess() override { return ReadInteger(kUserAccess); }
  HRESULT SetUserAccess(int mode) override {
    VYK_OBSERVE("VYKINukParm::SetUserAccess", OwnName(), std::to_string(mode));
    return WriteInteger(kUserAccess, mode);
  }
  VYKBoolean Visibility() override { return ReadBoolean(kVisible); }
  HRESULT SetVisibility(VYKBoolean visible) override {
    VYK_OBSERVE("VYKINukParm::SetVisibility", OwnName(), std::to_string(visible ? 1 : 0));
    return WriteBoolean(kVisible, visible);
  }
  VYKBoolean IsHidden() override { return ReadBoolean(kHidden); }
  HRESULT SetHidden(VYKBoolean hidden) override {
    VYK_OBSERVE("VYKINukParm::SetHidden", OwnName(), std::to_string(hidden ? 1 : 0));
    return WriteBoolean(kHidden, hidden);
  }

  VYKIParmManipulator_var CreateManipulator() override { return _manipulator.Create(OwnName()); }
  HRESULT SetManipulator(const VYKIParmManipulator_var& manipulator) override {
    return _manipulator.Set(OwnName(), manipulator);
  }
  VYKIParmManipulator_var Manipulator() override { return _manipulator.manipulator; }

  VYKINukRelation* Relation() override {
    VYK_OBSERVE("VYKINukParm::Relation", OwnName());
    if (!_relation) return nullptr;
    _relation->AddRef();
    return _relation;
  }
  HRESULT SetRelation(VYKINukRelation* relation) override {
    VYK_OBSERVE("VYKINukParm::SetRelation", OwnName(), vyknuk::RelationName(relation));
    _relation = relation;
    return S_OK;
  }

  // The first value and flags, given by the factory when it makes the parameter.
  void Initialise(double engineValue) {
    _first = engineValue * Kind().storedPerEngineUnit;
    Store(_first);
    WriteInteger(kUserAccess, 1);
    WriteBoolean(kVisible, 0);
    WriteBoolean(kHidden, 0);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKINukParm, VYKIParmAsStored, VYKIParmEvents>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // The parameter object and its kind, found once: the extension lives as long as its object.
  vykspec::SpecObject* Self() {
    if (!_resolved) {
      _resolved = true;
      _self = dynamic_cast<vykspec::SpecObject*>(GetImpl());
      _kind = &KindOf(_self && _self->Type() ? _self->Type()->name : std::string());
    }
    return _self;
  }
  std::string OwnName() {
    vykspec::SpecObject* self = Self();
    return self ? self->GetName().ToStdString() : std::string();
  }
  const ParmKind& Kind() {
    Self();
    return *_kind;
  }
  // The key of one of the parameter's own attributes; every parameter type is of one catalog,
  // so one key per attribute serves them all. Keys live for the process.
  enum Attribute { kValue, kUserAccess, kVisible, kHidden, kAttributes };
  static VYKISpecAttrKey* Key(vykspec::SpecObject* self, Attribute attribute) {
    static const char* const names[kAttributes] = {"Value", "UserAccess", "Visible", "Hidden"};
    static VYKISpecAttrKey* keys[kAttributes] = {};
    if (!keys[attribute]) {
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(self->GetAttrKey(names[attribute]));
      keys[attribute] = key.Get();
    }
    return keys[attribute];
  }
  double Stored() {
    vykspec::SpecObject* self = Self();
    if (!self) return 0.0;
    return self->GetDouble(Key(self, kValue), 0);
  }
  HRESULT Store(double stored) {
    vykspec::SpecObject* self = Self();
    if (!self) return E_FAIL;
    {
      Unobserved quiet;
      self->SetDouble(Key(self, kValue), stored, 0);
    }
    Send(kChangeValueEvent);
    return S_OK;
  }
  // Only a parameter that someone subscribed to has a manager to send with.
  void Send(const char* event) {
    if (!_manager) return;
    auto* notification = new VYKParmNotification(GetImpl());
    _manager->DispatchCallbacks(event, notification, _manager);
    notification->Release();
  }
  int ReadInteger(Attribute name) {
    vykspec::SpecObject* self = Self();
    return self ? self->GetInteger(Key(self, name), 0) : 0;
  }
  HRESULT WriteInteger(Attribute name, int value) {
    vykspec::SpecObject* self = Self();
    if (!self) return E_FAIL;
    Unobserved quiet;
    self->SetInteger(Key(self, name), value, 0);
    return S_OK;
  }
  VYKBoolean ReadBoolean(Attribute name) {
    vykspec::SpecObject* self = Self();
    return self && self->GetBoolean(Key(self, name), 0) ? 1 : 0;
  }
  HRESULT WriteBoolean(Attribute name, VYKBoolean value) {
    vykspec::SpecObject* self = Self();
    if (!self) return E_FAIL;
    Unobserved quiet;
    self->SetBoolean(Key(self, name), value ? 1 : 0, 0);
    return S_OK;
  }

  bool _resolved = false;
  vykspec::SpecObject* _self = nullptr;
  const ParmKind* _kind = nullptr;
  vyknuk::ManipulatorSlot _manipulator;
  VYKINukRelation_var _relation;
  VYKCallbackManager* _manager = nullptr;
  double _first = 0.0;
};
VYKImplementClass(VYKNukParmValue, 2, VYKBaseUnknown, "VYKParm", "VYKParamEngineItf")

VYKFillDictionary g_parmValue(VYKNukParmValue::MetaObject(), VYKINukParm::MetaObject(), &VYKCreateBOA<VYKNukParmValue>);
VYKFillDictionary g_parmValueAsStored(VYKNukParmValue::MetaObject(), VYKIParmAsStored::MetaObject(),
                                      &VYKCreateBOA<VYKNukParmValue>);
VYKFillDictionary g_parmValueEvents(VYKNukParmValue::MetaObject(), VYKIParmEvents::MetaObject(),
                                    &VYKCreateBOA<VYKNukParmValue>);

// VYKINukLaw of a law object ("VYKLaw"): a law holds nothing the library reads; it only has to
// be one, and a spec object that an attribute can hold.
VYK_PLATFORM_MARKER(VYKNukLawImpl, VYKINukLaw, "VYKLaw", "VYKParamEngineItf")

// The parameter factory of a feature container.
class VYKNukParmFactoryExt : public VYKINukParmFactory {
  VYKDeclareClass;

 public:
  VYKINukParm_var CreateLength(const VYKUnicodeString& name, double value) override {
    VYK_OBSERVE("VYKINukParmFactory::CreateLength", ContainerType(), name.ToStdString(), FormatValue(value));
    return Make(kLength, name, value);
  }
  VYKINukParm_var CreateAngle(const VYKUnicodeString& name, double value) override {
    VYK_OBSERVE("VYKINukParmFactory::CreateAngle", ContainerType(), name.ToStdString(), FormatValue(value));
    return Make(kAngle, name, value);
  }
  VYKINukParm_var CreateReal(const VYKUnicodeString& name, double value) override {
    VYK_OBSERVE("VYKINukParmFactory::CreateReal", ContainerType(), name.ToStdString(), FormatValue(value));
    return Make(kReal, name, value);
  }
  VYKINukLaw_var CreateLaw(const VYKUnicodeString& name) override {
    VYK_OBSERVE("VYKINukParmFactory::CreateLaw", ContainerType(), name.ToStdString());
    return VYKINukLaw_var(static_cast<VYKISpecObject*>(New(kLawType, name)));
  }
  // A failure the fault plan holds for this call makes no manipulator.
  VYKIParmManipulator_var CreateParmManipulator() override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKINukParmFactory::CreateParmManipulator", ContainerType());
    if (FAILED(status)) return nullptr;
    return VYKIParmManipulator_var::Adopt(new vyknuk::Manipulator);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukParmFactory>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  vykspec::Container* Container() {
    if (!_containerResolved) {  // once: the extension lives as long as its container
      _containerResolved = true;
      _container = dynamic_cast<vykspec::Container*>(GetImpl());
    }
    return _container;
  }
  bool _containerResolved = false;
  vykspec::Container* _container = nullptr;
  std::string ContainerType() {
    vykspec::Container* c = Container();
    return c ? c->GetContainerType().ToStdString() : std::string();
  }

  // A new object of the catalog's `lateType` in the container; null without either. `cache`
  // keeps the late type once found, for the makers called on every parameter.
  vykspec::SpecObject* New(const char* lateType, const VYKUnicodeString& name, const vykspec::TypeDef** cache = nullptr,
                           bool literal = false) {
    vykspec::Container* container = Container();
    if (!container) return nullptr;
    const vykspec::TypeDef* type = cache ? *cache : nullptr;
    if (!type) {
      vykspec::LoadCatalogFile(kCatalogFile);  // read once for the process; its types live as long
      type = vykspec::FindType(lateType);
      if (cache) *cache = type;
    }
    if (!type) return nullptr;
    return container->NewFeature(type, nullptr, name.ToStdString(), literal);
  }

  VYKINukParm_var Make(const ParmKind& kind, const VYKUnicodeString& name, double value) {
    static const vykspec::TypeDef* types[std::size(kKinds)] = {};
    const std::size_t k = static_cast<std::size_t>(&kind == &kLength ? 0 : &kind == &kAngle ? 1 : 2);
    vykspec::SpecObject* made = New(kind.lateType, name, &types[k], true);
    VYKINukParm_var parm(static_cast<VYKISpecObject*>(made));
    if (auto* value_ = dynamic_cast<VYKNukParmValue*>(parm.Get())) value_->Initialise(value);
    return parm;
  }
};
VYKImplementClass(VYKNukParmFactoryExt, 2, VYKBaseUnknown, "VYKFeatCont", "VYKParamEngineItf")

VYKFillDictionary g_parmFactory(VYKNukParmFactoryExt::MetaObject(), VYKINukParmFactory::MetaObject(),
                                &VYKCreateBOA<VYKNukParmFactoryExt>);

}  // namespace
