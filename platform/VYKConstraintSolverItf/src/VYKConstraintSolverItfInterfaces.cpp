// Identifiers and metaclasses of the interfaces of VYKConstraintSolverItf.
#include "VYKIBloc.h"
#include "VYKICst.h"
#include "VYKICstInternal.h"
#include "VYKIStCst.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIBloc, VYKBaseUnknown)
VYKImplementInterface(VYKICst, VYKBaseUnknown)
VYKImplementInterface(VYKICstInternal, VYKBaseUnknown)
VYKImplementInterface(VYKIStCst, VYKBaseUnknown)
