// The part the shape-design tests make their features in: the main catalog open in its
// container, features made straight from their start-ups.
#pragma once

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecObject.h"

namespace shape_design_test {

struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  Part() { VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "Tests")); }
  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* lateType) const {
    return VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(lateType, "VYKHybridShape.feat", ""));
  }
  VYKINukParm_var Length(const char* name, double value) const {
    return VYKINukParmFactory_var(cont)->CreateLength(name, value);
  }
};

}  // namespace shape_design_test
