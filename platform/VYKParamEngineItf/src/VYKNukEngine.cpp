// The knowledge engine's relations and its parameter behaviour of features: just enough of
// the engine for a feature to be a parameter driven (or not) by a relation.
#include "VYKNukEngine.h"

#include <set>
#include <string>

#include "TIE_VYKINukParm.h"
#include "VYKFillDictionary.h"
#include "VYKINukNaming.h"
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKNukParmFeatureSimple.h"
#include "VYKNukParmInternals.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKINukNaming, VYKBaseUnknown)

namespace {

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

// The parameter of one feature: the engine's simple behaviour, an extension served through a
// tie, so it lives and dies with the feature.
VYKBaseUnknown* CreateFeatureParm(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(
      extended, VYKNukParmFeatureSimple::MetaObject(), iid,
      []() -> VYKBaseUnknown* { return new VYKNukParmFeatureSimple; },
      [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
        return new TIEVYKINukParm<VYKNukParmFeatureSimple>(static_cast<VYKNukParmFeatureSimple*>(impl));
      });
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
  VYKMetaClass* meta = fct_RetrieveMetaObject(className.c_str(), 2, VYKNukParmFeatureSimple::MetaObject(), lateType,
                                              "VYKParamEngineItf", sizeof(VYKNukParmFeatureSimple));
  VYKFillDictionary(meta, VYKINukParm::MetaObject(), CreateFeatureParm);
}
