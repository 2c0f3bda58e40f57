// libFuzzer target of the catalog reader. Each input is the text of a catalog file, read into
// a fresh set of definitions that already holds a small base catalog, with the tree's catalogs
// on the search path for its "uses" lines. Besides the sanitizers' findings, the oracle checks:
// - a refused file raises an error that names it and its line, and leaves the set as it was;
// - an accepted file is whole: its types, super types, start-ups and attribute names agree.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "VYKCatalogReader.h"
#include "VYKError.h"

namespace {

constexpr const char* kInput = "FuzzInput.feat";
constexpr const char* kBase = "FuzzBase.feat";

// A directory of its own for the input and the base catalog, in front of the tree's catalogs.
struct Place {
  std::string dir;
  std::vector<std::string> directories;
  Place() {
    std::string templ = (std::filesystem::temp_directory_path() / "vykfuzz.XXXXXX").string();
    if (!mkdtemp(templ.data())) std::abort();
    dir = templ;
    directories = {dir, HUX_FUZZ_CATALOG_DIR};
    Write(kBase, "catalog FuzzBase\ntype FuzzBaseT\n  integer Count\n  list specobject Items\nstartup FuzzBaseT\n");
  }
  ~Place() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Write(const char* name, std::string_view text) const {
    int fd = open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < text.size();) {
      ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n <= 0) std::abort();
      done += static_cast<size_t>(n);
    }
    close(fd);
  }
};

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "catalog reader oracle: %s\n", what.c_str());
  std::abort();
}

// Everything a set holds, by identity: a refused request must leave it the same.
struct Snapshot {
  std::map<std::string, const void*> files, names, types;
  bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const vykspec::CatalogSet& set) {
  Snapshot s;
  for (const auto& [file, def] : set.byFile) s.files.emplace(file, def.get());
  for (const auto& [name, def] : set.byName) s.names.emplace(name, def);
  for (const auto& [name, def] : set.types) s.types.emplace(name, def.get());
  return s;
}

bool StartsWithFileAndLine(const std::string& text) {
  const std::string prefix = std::string(kInput) + ":";
  if (text.compare(0, prefix.size(), prefix) != 0) return false;
  size_t i = prefix.size(), digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  return digits > 0 && i < text.size() && text[i] == ':';
}

void CheckAccepted(vykspec::CatalogSet& set, const std::vector<std::string>& directories,
                   const vykspec::CatalogDef* catalog) {
  auto file = set.byFile.find(kInput);
  if (!catalog || file == set.byFile.end() || file->second.get() != catalog)
    Finding("the file is not where it was put");
  auto name = set.byName.find(catalog->name);
  if (name == set.byName.end() || name->second != catalog) Finding("the catalog name finds another catalog");
  if (!std::is_sorted(catalog->attributeNames.begin(), catalog->attributeNames.end()) ||
      std::adjacent_find(catalog->attributeNames.begin(), catalog->attributeNames.end()) !=
          catalog->attributeNames.end())
    Finding("the attribute names are not sorted and single");
  std::vector<std::string> declared;
  for (const std::string& typeName : catalog->types) {
    auto it = set.types.find(typeName);
    if (it == set.types.end()) Finding("type " + typeName + " is listed but not known");
    const vykspec::TypeDef& type = *it->second;
    if (type.catalogName != catalog->name || type.fileName != kInput) Finding("type " + typeName + " has another home");
    size_t depth = 0;
    for (const vykspec::TypeDef* t = &type; !t->super.empty(); ++depth) {
      auto super = set.types.find(t->super);
      if (super == set.types.end()) Finding("the super type " + t->super + " is not known");
      if (depth > set.types.size()) Finding("the super types of " + typeName + " go round");
      for (const vykspec::AttrDef& mine : type.attributes)
        for (const vykspec::AttrDef& theirs : super->second->attributes)
          if (mine.name == theirs.name && (mine.kind != theirs.kind || mine.list != theirs.list))
            Finding(typeName + " redeclares " + mine.name + " with another kind");
      t = super->second.get();
    }
    for (size_t i = 0; i < type.attributes.size(); ++i) {
      if (!VYKAttrKindName(type.attributes[i].kind)) Finding("an attribute without a kind");
      for (size_t j = 0; j < i; ++j)
        if (type.attributes[i].name == type.attributes[j].name) Finding(typeName + " has an attribute twice");
      declared.push_back(type.attributes[i].name);
    }
  }
  std::sort(declared.begin(), declared.end());
  declared.erase(std::unique(declared.begin(), declared.end()), declared.end());
  if (declared != catalog->attributeNames) Finding("the attribute names are not those of the types");
  for (const std::string& startUp : catalog->startUps)
    if (std::find(catalog->types.begin(), catalog->types.end(), startUp) == catalog->types.end())
      Finding("start-up of a type the catalog does not declare: " + startUp);
  if (vykspec::ReadCatalog(set, directories, kInput) != catalog) Finding("a second request read the file again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Place place;
  place.Write(kInput, std::string_view(reinterpret_cast<const char*>(data), size));
  vykspec::CatalogSet set;
  vykspec::ReadCatalog(set, place.directories, kBase);
  const Snapshot before = Take(set);
  VYKTry {
    const vykspec::CatalogDef* catalog = vykspec::ReadCatalog(set, place.directories, kInput);
    CheckAccepted(set, place.directories, catalog);
  }
  VYKCatch(VYKError, err) {
    const std::string text = err->GetMessageText();
    err->Flush();
    if (!StartsWithFileAndLine(text)) Finding("the error does not name the file and line: " + text);
    if (!(Take(set) == before)) Finding("a refused file left something loaded: " + text);
  }
  VYKEndTry;
  return 0;
}
