// The knowledge engine's types and its type dictionary, the parameter dictionary's libraries,
// and the interfaces of the parameter side of features.
#include <cstring>
#include <map>
#include <string>

#include "VYKGlobalFunctions.h"
#include "VYKINukMKS.h"
#include "VYKIParmSelector.h"
#include "VYKIParmVariable.h"
#include "VYKIZubPerfo.h"
#include "VYKMetaClass.h"
#include "VYKNukValueServices.h"
#include "VYKParmDictionary.h"
#include "VYKPlatformHooks.h"
#include "VYKStandInSwitches.h"

// Keeps one process-wide table of knowledge types, looked up by name, and lets loading the
// functions library make more of them findable. GetTypeDictionary builds the table on its first
// call, with one object for each listed name, and later calls hand out the same table. FindType
// answers from it but treats a name in the switches' missingKnowledgeTypes as absent. LoadLibraryW
// takes names out of that set, so a lookup can fail before the load and succeed after it.
VYKImplementInterface(VYKINukType, VYKBaseUnknown)
VYKImplementInterface(VYKITypeDictionary, VYKBaseUnknown)
VYKImplementInterface(VYKIParmVariable, VYKBaseUnknown)
VYKImplementInterface(VYKINukMKS, VYKBaseUnknown)
VYKImplementInterface(VYKIParmSelector, VYKBaseUnknown)
VYKImplementInterface(VYKIZubPerfo, VYKBaseUnknown)

namespace {

constexpr const char* kFunctionsLibrary = "VYKHUXFenrixFunctions";

// The engine's own types, then those of the geometry, which the knowledge functions declare.
constexpr const char* kTypeNames[] = {"Length", "Angle", "Real",   "Boolean", "String",  "Feature",  "Point",
                                      "Line",   "Plane", "Circle", "Curve",   "Surface", "VolumeGeo"};

class NukType : public VYKINukType {
  VYKDeclareClass;

 public:
  // Keeps the pointer, not a copy, so the text must outlive the object; the names in kTypeNames
  // are literals and do.
  explicit NukType(const char* name) : _name(name) {}
  VYKUnicodeString Name() override { return VYKUnicodeString(_name); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukType>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  const char* _name;
};
VYKImplementClass(NukType, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

class TypeDictionary : public VYKITypeDictionary {
  VYKDeclareClass;

 public:
  TypeDictionary() {
    for (const char* name : kTypeNames) {
      auto* type = new NukType(name);
      vykhooks::MarkImmortal(type);
      _types.emplace(name, type);
    }
  }
  HRESULT FindType(const VYKUnicodeString& name, VYKINukType_var& type) override {
    const std::string text = name.ToStdString();
    VYK_OBSERVE("VYKITypeDictionary::FindType", "", text);
    // Cleared before the lookup, so a failure leaves the caller with an empty handler instead of
    // the type it held before.
    type = nullptr;
    auto it = _types.find(text);
    if (it == _types.end()) return E_FAIL;
    if (vykswitch::Get().missingKnowledgeTypes.count(text)) return E_FAIL;
    type = static_cast<VYKINukType*>(it->second);
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKITypeDictionary>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  std::map<std::string, NukType*> _types;
};
VYKImplementClass(TypeDictionary, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

}  // namespace

VYKITypeDictionary_var VYKGlobalFunctions::GetTypeDictionary() {
  // The initializer of the static runs once, even if several threads make the first call together.
  static TypeDictionary* dictionary = [] {
    auto* d = new TypeDictionary;
    vykhooks::MarkImmortal(d);
    return d;
  }();
  return VYKITypeDictionary_var(static_cast<VYKITypeDictionary*>(dictionary));
}

HRESULT VYKParmDictionary::LoadLibraryW(const char* libraryName) {
  VYK_OBSERVE("VYKParmDictionary::LoadLibraryW", "", libraryName ? libraryName : "(null)");
  // Null is tested first because strcmp must not receive it; the match is exact, case included.
  if (!libraryName || std::strcmp(libraryName, kFunctionsLibrary) != 0) return E_FAIL;
  vykswitch::Switches& s = vykswitch::Get();
  // With "Point" in both sets, FindType("Point") gives E_FAIL before this loop and S_OK after it.
  // The list is then emptied, so a second load still answers S_OK but changes nothing.
  for (const std::string& type : s.typesLoadedWithFunctions) s.missingKnowledgeTypes.erase(type);
  s.typesLoadedWithFunctions.clear();
  return S_OK;
}

int VYKParmDictionary::IsRelationFeatureFactoryInitialized() {
  return vykswitch::Get().relationFeatureFactoryInitialized ? 1 : 0;
}

bool VYKNukValueServices::AreZUBUIEventsEnabled() { return vykswitch::Get().zubUIEventsEnabled; }
