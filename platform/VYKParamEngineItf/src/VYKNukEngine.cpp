// The knowledge engine's relations and its parameter behaviour of features: just enough of
// the engine for a feature to be a parameter driven (or not) by a relation.
#include "VYKNukEngine.h"

#include <set>
#include <string>

#include "VYKFillDictionary.h"
#include "VYKINukNaming.h"
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKNukParmInternals.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKINukNaming, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

class VYKNukRelationImpl : public VYKINukRelation {
  VYKDeclareClass;

 public:
  explicit VYKNukRelationImpl(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukRelation>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  std::string _name;
};
VYKImplementClass(VYKNukRelationImpl, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

class VYKNukNamingRelationImpl : public VYKNukRelationImpl, public VYKINukNaming {
  VYKDeclareClass;

 public:
  using VYKNukRelationImpl::VYKNukRelationImpl;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukNaming>(this, iid, out))) return S_OK;
    return VYKNukRelationImpl::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKNukNamingRelationImpl, 1, VYKNukRelationImpl, "VYKNull", "VYKParamEngineItf")

}  // namespace

std::string vyknuk::RelationName(VYKINukRelation* relation) {
  if (!relation) return "(null)";
  auto* r = dynamic_cast<VYKNukRelationImpl*>(relation);
  return r ? r->Name() : std::string("(foreign)");
}

namespace {
using vyknuk::RelationName;

// The parameter of one feature: an extension, so it lives and dies with the feature. It has
// no value of its own (the feature stands for itself); its flags are the extension's.
class VYKNukParmFeature : public VYKINukParm {
  VYKDeclareClass;

 public:
  VYKUnicodeString Name() override { return VYKUnicodeString(NameOf(GetImpl())); }
  VYKUnicodeString Type() override { return VYKUnicodeString("Feature"); }
  VYKINukInst_var Value() override { return {}; }
  HRESULT Valuate(double value) override {
    VYK_OBSERVE("VYKINukParm::Valuate", NameOf(GetImpl()), vyknuk::FormatValue(value));
    return E_FAIL;
  }
  int UserAccess() override { return _userAccess; }
  HRESULT SetUserAccess(int mode) override {
    VYK_OBSERVE("VYKINukParm::SetUserAccess", NameOf(GetImpl()), std::to_string(mode));
    _userAccess = mode;
    return S_OK;
  }
  VYKBoolean Visibility() override { return _visible; }
  HRESULT SetVisibility(VYKBoolean visible) override {
    VYK_OBSERVE("VYKINukParm::SetVisibility", NameOf(GetImpl()), std::to_string(visible ? 1 : 0));
    _visible = visible ? 1 : 0;
    return S_OK;
  }
  VYKIParmManipulator_var CreateManipulator() override { return _manipulator.Create(NameOf(GetImpl())); }
  HRESULT SetManipulator(const VYKIParmManipulator_var& manipulator) override {
    return _manipulator.Set(NameOf(GetImpl()), manipulator);
  }
  VYKIParmManipulator_var Manipulator() override { return _manipulator.manipulator; }
  VYKBoolean IsHidden() override { return _hidden; }
  HRESULT SetHidden(VYKBoolean hidden) override {
    VYK_OBSERVE("VYKINukParm::SetHidden", NameOf(GetImpl()), std::to_string(hidden ? 1 : 0));
    _hidden = hidden ? 1 : 0;
    return S_OK;
  }

  VYKINukRelation* Relation() override {
    VYK_OBSERVE("VYKINukParm::Relation", NameOf(GetImpl()));
    if (!_relation) return nullptr;
    _relation->AddRef();
    return _relation;
  }
  HRESULT SetRelation(VYKINukRelation* relation) override {
    VYK_OBSERVE("VYKINukParm::SetRelation", NameOf(GetImpl()), RelationName(relation));
    _relation = relation;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukParm>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKINukRelation_var _relation;
  vyknuk::ManipulatorSlot _manipulator;
  int _userAccess = 1;
  VYKBoolean _visible = 0;
  VYKBoolean _hidden = 0;
};
VYKImplementClass(VYKNukParmFeature, 2, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

VYKBaseUnknown* CreateFeatureParm(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKNukParmFeature::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new VYKNukParmFeature; });
}

}  // namespace

VYKINukRelation* VYKNukEngine::NewRelation(const char* name, int naming) {
  std::string n = name ? name : "";
  if (naming) return new VYKNukNamingRelationImpl(n);
  return new VYKNukRelationImpl(n);
}

void VYKNukEngine::DeclareParameterType(const char* lateType) {
  if (!lateType || !*lateType) return;
  static auto* declared = new std::set<std::string>;  // registrations are never undone
  if (!declared->insert(lateType).second) return;
  // One metaclass per declared type, so that each registration names its own late type; the
  // extension itself is the same class for all of them.
  std::string className = std::string("VYKNukParmFeature_") + lateType;
  VYKMetaClass* meta = fct_RetrieveMetaObject(className.c_str(), 2, VYKNukParmFeature::MetaObject(), lateType,
                                              "VYKParamEngineItf", sizeof(VYKNukParmFeature));
  VYKFillDictionary(meta, VYKINukParm::MetaObject(), CreateFeatureParm);
}
