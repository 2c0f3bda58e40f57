// Catalog files: a small line format of our own.
//
//   # comment
//   catalog VYKHybridShape          the catalog name, first
//   uses VYKOther.feat              a catalog whose types this one builds on (read first)
//   type HUXPoint : HUXZeroDim      a late type and its super type (none for a root type)
//     integer Type                  its attributes: [list] kind name
//     list specobject Elements
//   startup HUXPoint                the catalog has a start-up of that type
//
// Kinds: integer boolean double string octet specobject component external.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "VYKCatalogSettings.h"
#include "VYKError.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecGetCatalogKey.h"
#include "VYKSpecStoreInternals.h"

namespace vykspec {
namespace {

struct Store {
  std::map<std::string, std::unique_ptr<CatalogDef>> byFile;
  std::map<std::string, CatalogDef*> byName;
  std::map<std::string, std::unique_ptr<TypeDef>> types;
  std::map<std::pair<std::string, std::string>, VYKISpecAttrKey*> keys;
  std::vector<std::string> addedDirs;
  std::set<std::string> loading;  // files being read, against "uses" cycles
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

const struct {
  const char* name;
  VYKAttrKind kind;
} kKinds[] = {{"integer", tk_integer},     {"boolean", tk_boolean},     {"double", tk_double},
              {"string", tk_string},       {"octet", tk_octet},         {"specobject", tk_specobject},
              {"component", tk_component}, {"external", tk_external}};

VYKAttrKind KindOf(const std::string& word) {
  for (const auto& k : kKinds)
    if (word == k.name) return k.kind;
  return tk_none;
}

bool SafeFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::string FindFile(const std::string& fileName) {
  for (const std::string& dir : VYKGetCatalogSearchPath()) {
    std::string path = dir + "/" + fileName;
    std::ifstream probe(path);
    if (probe.good()) return path;
  }
  return {};
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

VYKImplementClass(Key, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

void Raise(const std::string& key, const std::string& text) {
  auto* err = new VYKInternalError(key.c_str(), "VYKSpecStore");
  err->SetMessageText(text);
  VYKError::Throw(err, __FILE__, __LINE__);
}

const CatalogDef* LoadCatalogFile(const std::string& fileName) {
  Store& s = S();
  if (auto it = s.byFile.find(fileName); it != s.byFile.end()) return it->second.get();
  if (!SafeFileName(fileName)) Raise("CatalogRefused", "catalog file name refused: \"" + fileName + "\"");
  if (s.loading.count(fileName)) Raise("CatalogCycle", fileName + ": catalog uses itself through \"uses\"");
  std::string path = FindFile(fileName);
  if (path.empty()) Raise("CatalogNotFound", "catalog file " + fileName + " not found in the catalog search path");

  s.loading.insert(fileName);
  struct Guard {
    Store& s;
    const std::string& f;
    ~Guard() { s.loading.erase(f); }
  } guard{s, fileName};

  // Everything is read into local definitions first: a fault anywhere keeps none of them.
  auto cat = std::make_unique<CatalogDef>();
  cat->file = fileName;
  std::vector<std::unique_ptr<TypeDef>> types;
  std::vector<std::pair<std::string, int>> startUps;
  std::ifstream in(path);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    Raise("CatalogSyntax", fileName + ":" + std::to_string(lineNo) + ": " + what);
  };
  auto declared = [&](const std::string& name) -> bool {
    for (const auto& t : types)
      if (t->name == name) return true;
    return s.types.count(name) != 0;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    bool indented = line[0] == ' ' || line[0] == '\t';
    if (cat->name.empty() && (indented || w[0] != "catalog")) fail("the first line must be \"catalog <name>\"");
    if (indented) {
      if (types.empty()) fail("attribute outside a type");
      bool list = w[0] == "list";
      size_t k = list ? 1 : 0;
      if (w.size() != k + 2) fail("an attribute is \"[list] <kind> <name>\"");
      VYKAttrKind kind = KindOf(w[k]);
      if (kind == tk_none) fail("unknown attribute kind \"" + w[k] + "\"");
      for (const AttrDef& a : types.back()->attributes)
        if (a.name == w[k + 1]) fail("attribute \"" + w[k + 1] + "\" declared twice");
      types.back()->attributes.push_back({w[k + 1], kind, list});
      cat->attributeNames.insert(w[k + 1]);
    } else if (w[0] == "catalog") {
      if (!cat->name.empty()) fail("a second \"catalog\" line");
      if (w.size() != 2) fail("\"catalog\" takes one name");
      if (s.byName.count(w[1])) fail("catalog name \"" + w[1] + "\" is already used by another file");
      cat->name = w[1];
    } else if (w[0] == "uses") {
      if (w.size() != 2) fail("\"uses\" takes one file name");
      LoadCatalogFile(w[1]);
      // What that file brought in cannot be checked by the tests above, made before it.
      if (s.byName.count(cat->name)) fail("catalog name \"" + cat->name + "\" is also used by " + w[1]);
      for (const auto& t : types)
        if (s.types.count(t->name)) fail("type \"" + t->name + "\" is also declared through " + w[1]);
    } else if (w[0] == "type") {
      if (!(w.size() == 2 || (w.size() == 4 && w[2] == ":"))) fail("a type is \"type <name> [: <super type>]\"");
      if (declared(w[1])) fail("type \"" + w[1] + "\" is already declared");
      auto t = std::make_unique<TypeDef>();
      t->name = w[1];
      if (w.size() == 4) {
        if (!declared(w[3])) fail("unknown super type \"" + w[3] + "\"");
        t->super = w[3];
      }
      t->catalogName = cat->name;
      t->fileName = fileName;
      types.push_back(std::move(t));
    } else if (w[0] == "startup") {
      if (w.size() != 2) fail("\"startup\" takes one type name");
      startUps.emplace_back(w[1], lineNo);
    } else {
      fail("unknown line \"" + w[0] + "\"");
    }
  }
  if (cat->name.empty()) fail("empty catalog");
  for (const auto& [name, at] : startUps) {
    bool own = false;
    for (const auto& t : types) own = own || t->name == name;
    if (!own) {
      lineNo = at;
      fail("start-up of a type this catalog does not declare: \"" + name + "\"");
    }
    cat->startUps.insert(name);
  }
  for (auto& t : types) {
    cat->types.push_back(t->name);
    std::string name = t->name;
    TypeDef& def = *s.types.emplace(name, std::move(t)).first->second;
    BuildLayout(def);  // its super type came before it, here or in a catalog read earlier
  }
  CatalogDef* raw = cat.get();
  s.byName.emplace(raw->name, raw);
  s.byFile.emplace(fileName, std::move(cat));
  return raw;
}

const CatalogDef* FindCatalogByName(const std::string& catalogName) {
  auto it = S().byName.find(catalogName);
  return it == S().byName.end() ? nullptr : it->second;
}

const TypeDef* FindType(const std::string& lateType) {
  auto it = S().types.find(lateType);
  return it == S().types.end() ? nullptr : it->second.get();
}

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

const char* VYKAttrKindName(VYKAttrKind kind) {
  for (const auto& k : vykspec::kKinds)
    if (k.kind == kind) return k.name;
  return nullptr;
}

void VYKSpecGetCatalogKey(VYKISpecAttrAccess*, const char* catalogName, const char* attributeName,
                          VYKISpecAttrKey** slot) {
  if (!slot || !catalogName || !attributeName) return;
  const vykspec::CatalogDef* cat = vykspec::FindCatalogByName(catalogName);
  if (!cat || !cat->attributeNames.count(attributeName)) return;
  *slot = vykspec::InternKey(catalogName, attributeName);
}

void VYKAddCatalogDirectory(const char* dir) {
  if (dir && *dir) vykspec::S().addedDirs.insert(vykspec::S().addedDirs.begin(), dir);
}

void VYKRemoveCatalogDirectory(const char* dir) {
  auto& dirs = vykspec::S().addedDirs;
  for (auto it = dirs.begin(); it != dirs.end(); ++it)
    if (dir && *it == dir) {
      dirs.erase(it);
      return;
    }
}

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

std::string VYKGetLateSuperType(const char* lateType) {
  const vykspec::TypeDef* t = lateType ? vykspec::FindType(lateType) : nullptr;
  return t ? t->super : std::string();
}
