// The delegating geometric extensions of this file's rows of the table.
#include "VYKTezDelegatingExtensionBody.h"

#define HUX_DELEGATION(Itf, Type, SourceFile, Line) HUX_DELEGATION_IN_##SourceFile(Itf, Type, SourceFile, Line)
#define HUX_DELEGATION_IN_VYKTezPlaneDelegExt HUX_DELEGATION_DEFINE
#define HUX_DELEGATION_IN_VYKTezLineDelegExt(...)
#define HUX_DELEGATION_IN_VYKTezPointDelegExt(...)
#include "VYKTezDelegatingExtensions.def"
