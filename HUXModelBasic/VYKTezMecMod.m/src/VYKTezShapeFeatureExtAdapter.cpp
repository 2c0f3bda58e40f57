#include "VYKTezShapeFeatureExtAdapter.h"

#include "VYKTezImplementationLookup.h"

VYKTezShapeFeatureExtAdapter::VYKTezShapeFeatureExtAdapter() = default;
VYKTezShapeFeatureExtAdapter::~VYKTezShapeFeatureExtAdapter() = default;

// The adapter's const operations ask the implementation on behalf of the same object: the
// getter and the object in front are those of the extension itself.
#define HUX_SHAPE_OPERATION(Row, Result, Name, Parameters, Arguments, Qualifier, Line, Serves) \
  Result VYKTezShapeFeatureExtAdapter::Name Parameters Qualifier {                             \
    auto* self = const_cast<VYKTezShapeFeatureExtAdapter*>(this);                              \
    VYKITezShapeFeature* implementation = self->GetShapeFeatureImpl();                         \
    if (!implementation) VYKTezThrowInternalError("VYKTezShapeFeatureExtAdapter", Line);       \
    return implementation->Name HUX_WITH_SELF(self, Arguments);                                \
  }
#include "VYKTezShapeFeatureOperations.def"
