// A host program against the installed package: it finds the installed catalogs too.
#include <cstdio>

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKTezLibrary.h"

int main() {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKICatalogManager_var manager(cont);
  VYKICatalog_var cat = VYKICatalog_var::Adopt(manager->OpenCatalog("VYKHybridShape.feat", "consumer"));
  VYKIKRVFeatureFactory_var factory(cont);
  VYKISpecObject_var point =
      VYKISpecObject_var::Adopt(factory->InstanciateStartUp("HUXPoint", "VYKHybridShape.feat", ""));
  if (!point) return 1;
  std::printf("%s %s\n", VYKTezGetLibraryName(), point->GetName().ConvertToChar());
  doc->Close();
  return 0;
}
