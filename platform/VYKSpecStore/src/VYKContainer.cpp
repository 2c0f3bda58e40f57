#include "VYKError.h"
#include "VYKGeoFactory.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreInternals.h"

namespace vykspec {

namespace {
class Catalog : public VYKICatalog {
  VYKDeclareClass;

 public:
  Catalog(const CatalogDef* def, const std::string& clientId) : _def(def), _client(clientId) {}
  VYKUnicodeString GetCatalogName() override { return VYKUnicodeString(_def->name); }
  VYKUnicodeString GetFileName() override { return VYKUnicodeString(_def->file); }
  VYKUnicodeString GetClientId() override { return VYKUnicodeString(_client); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKICatalog>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  const CatalogDef* _def;
  std::string _client;
};
}  // namespace

VYKImplementClass(Catalog, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")
VYKImplementClass(Container, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

Container::Container(const std::string& lateType, VYKIDocument* document) : _lateType(lateType), _document(document) {}

Container::~Container() { Detach(); }

HRESULT Container::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED((VYKAnswer<VYKIContainer, VYKICatalogManager, VYKIKRVFeatureFactory, VYKISpecScan,
                           VYKILinkableObject, VYKIPrtContainer>(this, iid, out))))
    return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

void Container::Detach() {
  // Values first, so that features pointing at each other let go before they are released.
  for (auto& f : _features)
    if (auto* so = dynamic_cast<SpecObject*>(f->GetImpl())) so->Detach();
  for (auto& [name, su] : _startUps)
    if (auto* so = dynamic_cast<SpecObject*>(su->GetImpl())) so->Detach();
  _features.clear();
  _startUps.clear();
  _catalogs.clear();
  _geoFactory = nullptr;
  _part = nullptr;
  _document = nullptr;
}

VYKBaseUnknown* Container::GetGeometryFactory() {
  if (!_document) return nullptr;
  // A part models in millimetres; a thousandth of one is its resolution.
  if (!_geoFactory) _geoFactory = VYKBaseUnknown_var::Adopt(VYKNewGeoFactory(0.001));
  _geoFactory->AddRef();
  return _geoFactory;
}

VYKISpecObject* Container::GetPart() {
  VYK_OBSERVE("VYKIPrtContainer::GetPart", _lateType);
  if (!_document) return nullptr;
  if (!_part) {
    // The part belongs to the feature modeler's catalog, whether or not a client opened it here.
    const CatalogDef* catalog = LoadCatalogFile("VYKMechMod.feat");
    const TypeDef* type = catalog ? FindType("MechanicalPart") : nullptr;
    if (!type) Raise("NoPartType", "the catalog VYKMechMod.feat declares no MechanicalPart");
    _part = NewFeature(type, nullptr, "");
  }
  _part->AddRef();
  return _part;
}

VYKICatalog* Container::OpenCatalog(const VYKUnicodeString& fileName, const VYKUnicodeString& clientId) {
  std::string file = fileName.ToStdString();
  VYK_OBSERVE("VYKICatalogManager::OpenCatalog", _lateType, file, clientId.ToStdString());
  if (!_document) Raise("ClosedContainer", "cannot open " + file + ": the container's document is closed");
  auto it = _catalogs.find(file);
  if (it == _catalogs.end()) {
    const CatalogDef* def = LoadCatalogFile(file);
    it = _catalogs.emplace(file, VYKICatalog_var::Adopt(new Catalog(def, clientId.ToStdString()))).first;
  }
  it->second->AddRef();
  return it->second;
}

VYKBoolean Container::IsCatalogOpen(const VYKUnicodeString& fileName) {
  return _catalogs.count(fileName.ToStdString()) ? 1 : 0;
}

SpecObject* Container::StartUp(const std::string& type, const std::string& file) {
  auto cat = _catalogs.find(file);
  if (cat == _catalogs.end()) return nullptr;
  const CatalogDef* def = FindCatalogByName(cat->second->GetCatalogName().ToStdString());
  if (!def || !def->startUps.count(type) || vykhooks::StartUpMissing(type)) return nullptr;
  auto it = _startUps.find(file + "/" + type);
  if (it == _startUps.end()) {
    auto* su = new SpecObject(FindType(type), this, nullptr, type);
    it = _startUps.emplace(file + "/" + type, VYKISpecObject_var::Adopt(su)).first;
  }
  return dynamic_cast<SpecObject*>(it->second->GetImpl());
}

VYKISpecObject* Container::GetStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile) {
  SpecObject* su = StartUp(type.ToStdString(), catalogFile.ToStdString());
  if (!su) return nullptr;
  su->AddRef();
  return su;
}

VYKISpecObject* Container::InstanciateStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile,
                                              const VYKUnicodeString& name) {
  VYK_OBSERVE("VYKIKRVFeatureFactory::InstanciateStartUp", _lateType, type.ToStdString(),
              catalogFile.ToStdString(), name.ToStdString());
  SpecObject* su = StartUp(type.ToStdString(), catalogFile.ToStdString());
  if (!su) return nullptr;
  SpecObject* f = NewFeature(su->Type(), su, name.ToStdString());
  f->AddRef();
  return f;
}

SpecObject* Container::NewFeature(const TypeDef* type, SpecObject* startUp, const std::string& name) {
  if (!_document) Raise("ClosedContainer", "cannot make a " + type->name + ": the container's document is closed");
  std::string n = name.empty() ? type->name + "." + std::to_string(++_counters[type->name]) : name;
  auto* f = NewSpecObject(type, this, startUp, n);
  _features.push_back(VYKISpecObject_var::Adopt(f));
  return f;
}

HRESULT Container::ListFeatures(VYKListValVYKISpecObject_var*& list) {
  list = new VYKListValVYKISpecObject_var(static_cast<int>(_features.size()));
  for (const auto& f : _features) list->Append(f);
  return S_OK;
}

}  // namespace vykspec
