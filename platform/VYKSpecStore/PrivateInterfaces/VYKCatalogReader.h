#pragma once
// The catalog reader: catalog files found in a list of directories become catalog and type
// definitions (the line format is described at the top of VYKCatalogReader.cpp).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VYKSpecStoreInternals.h"

namespace vykspec {

// The definitions read so far. The process keeps one for good (LoadCatalogFile); a fuzz run
// makes its own for each input.
struct CatalogSet {
  std::map<std::string, std::unique_ptr<CatalogDef>, std::less<>> byFile;
  std::map<std::string, CatalogDef*, std::less<>> byName;
  std::map<std::string, std::unique_ptr<TypeDef>, std::less<>> types;
};

// The catalog of `fileName`, read with every file it uses from the first of `directories`
// that holds it, unless `set` has it already. A missing, refused or malformed file raises a
// platform error that names it (and the line); `set` then stays as it was: a request keeps
// all it read or nothing.
const CatalogDef* ReadCatalog(CatalogSet& set, const std::vector<std::string>& directories, std::string_view fileName);

}  // namespace vykspec
