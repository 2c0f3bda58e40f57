// The process's catalogs and keys, and the catalog settings.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "VYKCatalogReader.h"
#include "VYKCatalogSettings.h"
#include "VYKError.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecGetCatalogKey.h"
#include "VYKSpecStoreInternals.h"

namespace vykspec {
namespace {

struct Store {
  CatalogSet catalogs;
  // One key for each pair of catalog and attribute name. Nothing here removes an entry, so asking
  // again for a pair gives the same pointer.
  std::map<std::pair<std::string, std::string>, VYKISpecAttrKey*> keys;
  std::vector<std::string> addedDirs;
};
Store& S() {
  static auto* s = new Store;  // lives for the process: keys and types must stay valid
  return *s;
}

class Key : public VYKISpecAttrKey {
  VYKDeclareClass;

 public:
  Key(std::string catalog, std::string name) : _catalog(std::move(catalog)), _name(std::move(name)) {}
  const char* GetName() override { return _name.c_str(); }
  const char* GetCatalogName() override { return _catalog.c_str(); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKISpecAttrKey>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  std::string _catalog, _name;
};

}  // namespace

VYKImplementClass(Key, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

void Raise(const std::string& key, const std::string& text) {
  auto* err = new VYKInternalError(key.c_str(), "VYKSpecStore");
  err->SetMessageText(text);
  VYKError::Throw(err, __FILE__, __LINE__);
}

// The set is looked up before the search path is built, so a file already read is answered from
// memory even if the directories have changed since.
const CatalogDef* LoadCatalogFile(const std::string& fileName) {
  CatalogSet& set = S().catalogs;
  if (auto it = set.byFile.find(fileName); it != set.byFile.end()) return it->second.get();
  return ReadCatalog(set, VYKGetCatalogSearchPath(), fileName);
}

const CatalogDef* FindCatalogByName(const std::string& catalogName) {
  const auto& byName = S().catalogs.byName;
  auto it = byName.find(catalogName);
  return it == byName.end() ? nullptr : it->second;
}

// Sees a type only once the request that read it has been committed: a file that fails halfway
// leaves none of its types here.
const TypeDef* FindType(const std::string& lateType) {
  const auto& types = S().catalogs.types;
  auto it = types.find(lateType);
  return it == types.end() ? nullptr : it->second.get();
}

// Tries the type itself, then its super types, nearest first, so a sub type's own declaration wins
// over an inherited one. The out parameter declaring is set only on success, and the walk stops
// after 256 types.
const AttrDef* FindAttribute(const TypeDef* type, const std::string& name, const TypeDef** declaring) {
  for (int depth = 0; type && depth < 256; ++depth) {
    for (const AttrDef& a : type->attributes)
      if (a.name == name) {
        if (declaring) *declaring = type;
        return &a;
      }
    type = type->super.empty() ? nullptr : FindType(type->super);
  }
  return nullptr;
}

VYKISpecAttrKey* InternKey(const std::string& catalogName, const std::string& attributeName) {
  auto& keys = S().keys;
  auto k = std::make_pair(catalogName, attributeName);
  if (auto it = keys.find(k); it != keys.end()) return it->second;
  auto* key = new Key(catalogName, attributeName);
  vykhooks::MarkImmortal(key);
  keys.emplace(k, key);
  return key;
}

}  // namespace vykspec

void VYKSpecGetCatalogKey(VYKISpecAttrAccess*, const char* catalogName, const char* attributeName,
                          VYKISpecAttrKey** slot) {
  if (!slot || !catalogName || !attributeName) return;
  const vykspec::CatalogDef* cat = vykspec::FindCatalogByName(catalogName);
  // The search relies on attributeNames being sorted, as the reader leaves it. For an unknown
  // catalog or attribute the slot keeps what the caller put there.
  if (!cat || !std::binary_search(cat->attributeNames.begin(), cat->attributeNames.end(),
                                  std::string_view(attributeName), std::less<>()))
    return;
  *slot = vykspec::InternKey(catalogName, attributeName);
}

void VYKAddCatalogDirectory(const char* dir) {
  if (dir && *dir) vykspec::S().addedDirs.insert(vykspec::S().addedDirs.begin(), dir);
}

// Erases only the first match, which is the latest added: adding A, B, then A gives A, B, A, and
// removing A leaves B, A.
void VYKRemoveCatalogDirectory(const char* dir) {
  auto& dirs = vykspec::S().addedDirs;
  for (auto it = dirs.begin(); it != dirs.end(); ++it)
    if (dir && *it == dir) {
      dirs.erase(it);
      return;
    }
}

// The reader takes the first match, so order decides: the environment's directories, then the
// added ones, latest first, then the platform's. Empty parts are dropped: "a::b" gives a and b.
std::vector<std::string> VYKGetCatalogSearchPath() {
  std::vector<std::string> path;
  if (const char* env = std::getenv("VYK_CATALOG_PATH")) {
    std::stringstream in(env);
    for (std::string dir; std::getline(in, dir, ':');)
      if (!dir.empty()) path.push_back(dir);
  }
  for (const auto& d : vykspec::S().addedDirs) path.push_back(d);
  path.push_back(vykhooks::PlatformLibraryFolder() + "/../share/VYKPlatform/catalogs");
  return path;
}

bool VYKIsLateTypeKnown(const char* lateType) { return lateType && vykspec::FindType(lateType); }

// Empty for a root type as well as for an unknown or null one; VYKIsLateTypeKnown tells them
// apart.
std::string VYKGetLateSuperType(const char* lateType) {
  const vykspec::TypeDef* t = lateType ? vykspec::FindType(lateType) : nullptr;
  return t ? t->super : std::string();
}
