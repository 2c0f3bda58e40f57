// The fixtures the mechanical-modeler tests share: a part that opens the main catalog beside
// one of the test's own kinds, and the making of a feature from the catalog of its kind.
#pragma once

#include <string>

#include "../common/hux_test_part.h"
#include "VYKIKRVFeatureFactory.h"

namespace mecmod_test {

inline constexpr const char* kMain = "VYKHybridShape.feat";

// A part with the main catalog opened and the test's own catalog of kinds written and opened
// after it, so that those kinds may derive from the main ones.
struct KindsPart : hux_test::CatalogPart {
  const char* kinds;
  KindsPart(const char* kindsFile, const char* catalog) : kinds(kindsFile) {
    dir.Write(kinds, catalog);
    Open(kMain);
    Open(kinds);
  }
  // A feature from its start-up: the test's own kinds ("Test…") from their catalog, the rest
  // from the main one.
  VYKISpecObject_var Make(const char* type) {
    const char* file = std::string(type).rfind("Test", 0) == 0 ? kinds : kMain;
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
};

}  // namespace mecmod_test
