// A host program against the installed package. It links the library as a host does but names
// none of its symbols: it asks the part's feature container for the public feature factory,
// creates a point by coordinates and reads the point's "Type" and type object through the
// interfaces alone. It also tells whether the library was in the process before the first
// query (the link kept it) or came with that query (the platform loaded it).
#include <dlfcn.h>

#include <cstdio>

#include "VYKError.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"

static_assert(__cplusplus >= 202002L, "the package's targets give their users C++20");

namespace {

bool LibraryInProcess() { return dlopen("libHUXModel.so", RTLD_NOW | RTLD_NOLOAD) != nullptr; }

int Run() {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  int status = 1;
  VYKIHUXFactory_var factory(cont);
  VYKINukParmFactory_var parms(cont);
  if (!factory || !parms) {
    std::printf("no feature factory on the container\n");
  } else {
    VYKISpecObject_var point(factory->CreatePointCoordNoRef(
        parms->CreateLength("X", 0.01), parms->CreateLength("Y", 0.02), parms->CreateLength("Z", 0.0)));
    VYKISpecAttrAccess_var access(point);
    if (access) {
      VYKISpecAttrKey_var type = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Type"));
      VYKISpecAttrKey_var typeObject = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
      VYKISpecObject_var kind = VYKISpecObject_var::Adopt(access->GetSpecObject(typeObject, 0));
      std::printf("%s Type %d TypeObject %s\n", point->GetName().ConvertToChar(), access->GetInteger(type, 0),
                  kind ? kind->GetType().ConvertToChar() : "(none)");
      status = 0;
    } else {
      std::printf("no point made\n");
    }
  }
  doc->Close();
  return status;
}

}  // namespace

int main() {
  const bool atStart = LibraryInProcess();
  int status = 1;
  VYKTry { status = Run(); }
  VYKCatch(VYKError, err) {
    std::printf("platform error: %s\n", err->GetMessageText());
    err->Flush();
  }
  VYKEndTry;
  std::printf("library at start: %s; after the queries: %s\n", atStart ? "linked" : "absent",
              LibraryInProcess() ? "present" : "absent");
  return status;
}
