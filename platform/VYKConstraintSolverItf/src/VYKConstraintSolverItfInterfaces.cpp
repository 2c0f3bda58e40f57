// Identifiers and metaclasses of the interfaces of VYKConstraintSolverItf, and the journal
// note of the bloc tie.
#include <string>

#include "TIE_VYKIBloc.h"
#include "VYKIBloc.h"
#include "VYKICst.h"
#include "VYKICstInternal.h"
#include "VYKISpecObject.h"
#include "VYKIStCst.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIBloc, VYKBaseUnknown)
VYKImplementInterface(VYKICst, VYKBaseUnknown)
VYKImplementInterface(VYKICstInternal, VYKBaseUnknown)
VYKImplementInterface(VYKIStCst, VYKBaseUnknown)

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

void VYKTieObserveSetFixStatus(VYKBaseUnknown* extended, int status) {
  VYK_OBSERVE("VYKIBloc::SetFixStatus", NameOf(extended), std::to_string(status));
}
