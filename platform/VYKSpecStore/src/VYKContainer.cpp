/*
 * Keeps the features, opened catalogs, start-ups and part of one document, and makes new features
 * from start-ups. A catalog must be opened in the container before its start-ups can be reached;
 * InstanciateStartUp then finds the start-up and passes it to NewFeature, which names, makes and
 * stores the feature. Catalog and type definitions come from the process-wide store, while
 * start-ups belong to the container. Methods that hand an object to a client add a reference for
 * it, but the internal StartUp and NewFeature do not. Detach empties the container for good.
 */
#include <cstdio>
#include <string_view>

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
  // Borrowed from the process's store, which outlives the containers.
  const CatalogDef* _def;
  std::string _client;
};
}  // namespace

VYKImplementClass(Catalog, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")
VYKImplementClass(Container, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

Container::Container(const std::string& lateType, VYKIDocument* document)
    : _lateType(lateType), _document(document), _record(VYKGetLateTypeRecord({lateType})) {}

Container::~Container() { Detach(); }

HRESULT Container::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED((VYKAnswer<VYKIContainer, VYKICatalogManager, VYKIKRVFeatureFactory, VYKISpecScan, VYKILinkableObject,
                           VYKIPrtContainer>(this, iid, out))))
    return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// Can run twice, as the destructor calls it again after an explicit call: the second time the
// lists are empty. With the document gone, OpenCatalog and NewFeature raise, while GetPart and
// GetGeometryFactory return null.
void Container::Detach() {
  // Values first, so that features pointing at each other let go before they are released.
  // Both hold spec objects of this store only, as they were made here.
  for (auto& f : _features) static_cast<SpecObject*>(f.Get())->Detach();
  for (auto& [file, opened] : _catalogs)
    for (auto& [name, su] : opened.startUps) static_cast<SpecObject*>(su.Get())->Detach();
  _features.clear();
  _catalogs.clear();
  _geoFactory = nullptr;
  _part = nullptr;
  _document = nullptr;
}

VYKBaseUnknown* Container::GetGeometryFactory() {
  if (!_document) return nullptr;
  // A part models in millimetres; a thousandth of one is its resolution.
  if (!_geoFactory) _geoFactory = VYKBaseUnknown_var::Adopt(VYKNewGeoFactory(0.001));
  // This reference is the caller's; the container keeps its own until Detach.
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
    // The part is an ordinary feature too: it is listed by ListFeatures and, with no name given,
    // numbered like the others, as in MechanicalPart.1.
    _part = NewFeature(type, nullptr, "");
  }
  _part->AddRef();
  return _part;
}

// The client id counts only at the first opening: later calls for the same file return the same
// object, with the first id.
VYKICatalog* Container::OpenCatalog(const VYKUnicodeString& fileName, const VYKUnicodeString& clientId) {
  const std::string_view file = fileName.View();
  VYK_OBSERVE("VYKICatalogManager::OpenCatalog", _lateType, std::string(file), clientId.ToStdString());
  if (!_document) Raise("ClosedContainer", "cannot open " + std::string(file) + ": the container's document is closed");
  auto it = _catalogs.find(file);
  if (it == _catalogs.end()) {
    const CatalogDef* def = LoadCatalogFile(std::string(file));
    it = _catalogs
             .emplace(std::string(file),
                      OpenedCatalog{VYKICatalog_var::Adopt(new Catalog(def, clientId.ToStdString())), def, {}})
             .first;
  }
  it->second.catalog->AddRef();
  return it->second.catalog;
}

// Tells whether this container opened the file; one read for another container, or only through a
// "uses" line, does not count.
VYKBoolean Container::IsCatalogOpen(const VYKUnicodeString& fileName) {
  return _catalogs.find(fileName.View()) != _catalogs.end() ? 1 : 0;
}

// Returns a borrowed pointer, or null if the catalog is not open here or does not declare a
// start-up of that type. The start-up is made on first demand and then reused.
SpecObject* Container::StartUp(std::string_view type, std::string_view file) {
  auto cat = _catalogs.find(file);
  if (cat == _catalogs.end()) return nullptr;
  auto& byType = cat->second.startUps;
  auto it = byType.find(type);  // one made before is a start-up of the catalog
  if (it == byType.end()) {
    const CatalogDef* def = cat->second.def;
    auto known = def->startUps.find(type);
    if (known == def->startUps.end()) return nullptr;
    // Asked before the object is made, so a start-up reported missing is not created. The branch
    // below asks again for one that exists, as the answer may differ between calls.
    if (vykhooks::g_observing && vykhooks::StartUpMissing(std::string(type))) return nullptr;
    // Goes into the catalog's map and not into _features, so ListFeatures does not show start-ups.
    auto* su = SpecObject::New(FindType(*known), this, nullptr, *known);
    it = byType.emplace(*known, VYKISpecObject_var::Adopt(su)).first;
  } else if (vykhooks::g_observing && vykhooks::StartUpMissing(std::string(type))) {
    return nullptr;
  }
  return static_cast<SpecObject*>(it->second.Get());
}

VYKISpecObject* Container::GetStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile) {
  SpecObject* su = StartUp(type.View(), catalogFile.View());
  if (!su) return nullptr;
  su->AddRef();
  return su;
}

VYKISpecObject* Container::InstanciateStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile,
                                              const VYKUnicodeString& name) {
  VYK_OBSERVE("VYKIKRVFeatureFactory::InstanciateStartUp", _lateType, type.ToStdString(), catalogFile.ToStdString(),
              name.ToStdString());
  SpecObject* su = StartUp(type.View(), catalogFile.View());
  if (!su) return nullptr;
  SpecObject* f = NewFeature(su->Type(), su, name.ToStdString());
  f->AddRef();
  return f;
}

// The list owns the feature and the returned pointer is borrowed, so a caller passing it to a
// client must add a reference first.
SpecObject* Container::NewFeature(const TypeDef* type, SpecObject* startUp, const std::string& name, bool literal) {
  if (!_document) Raise("ClosedContainer", "cannot make a " + type->name + ": the container's document is closed");
  std::string n;
  if (name.empty()) {
    char number[16];
    // Each type has its own counter, which named features leave alone: unnamed, "Top", unnamed of
    // HUXPoint gives HUXPoint.1, Top, HUXPoint.2. A dot, ten digits and the NUL take 12 of the 16
    // bytes.
    const int length = std::snprintf(number, sizeof number, ".%d", ++_counters[type]);
    n.reserve(type->name.size() + static_cast<std::size_t>(length));
    n.append(type->name).append(number, static_cast<std::size_t>(length));
  } else {
    n = name;
  }
  auto* f = NewSpecObject(type, this, startUp, n, literal);
  _features.push_back(VYKISpecObject_var::Adopt(f));
  return f;
}

// Gives a new list in order of creation, empty rather than null when there are no features; the
// container does not keep it.
HRESULT Container::ListFeatures(VYKListValVYKISpecObject_var*& list) {
  list = new VYKListValVYKISpecObject_var(static_cast<int>(_features.size()));
  for (const auto& f : _features) list->Append(f);
  return S_OK;
}

}  // namespace vykspec
