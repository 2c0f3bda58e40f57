/*
 * Forwards the body operations of a shape feature to the implementation that GetShapeFeatureImpl
 * supplies, passing along the extended feature so that the implementation knows whom it answers
 * for. The implementation's result code goes back to the caller unchanged.
 */
#include "VYKTezShapeFeatureBodyAdapter.h"

#include "VYKTezImplementationLookup.h"

VYKTezShapeFeatureBodyAdapter::VYKTezShapeFeatureBodyAdapter() = default;
VYKTezShapeFeatureBodyAdapter::~VYKTezShapeFeatureBodyAdapter() = default;

// The implementation is asked first, so that a missing one throws without touching the
// feature; the implementation then answers for the extended feature.
#define HUX_BODY_OPERATION(Name, Parameters, Arguments, Line)                             \
  HRESULT VYKTezShapeFeatureBodyAdapter::Name Parameters {                                \
    VYKITezShapeFeature* implementation = GetShapeFeatureImpl();                          \
    if (!implementation) VYKTezThrowInternalError("VYKTezShapeFeatureBodyAdapter", Line); \
    VYKBaseUnknown* feature = GetImpl();                                                  \
    return implementation->Name HUX_WITH_SELF(feature, Arguments);                        \
  }
// Parameters and arguments are parenthesised so that their commas stay inside one macro argument.
// The closing number is the line given to the internal error, a literal that does not follow the
// code when it moves: a missing implementation in GetShape is reported with 69.
HUX_BODY_OPERATION(GetResultOUT, (VYKIMmiMechanicalFeature_var & result), (result), 51)
HUX_BODY_OPERATION(GetBodyOUT, (const char* name, VYKListValVYKBaseUnknown_var& bodies), (name, bodies), 60)
HUX_BODY_OPERATION(GetShape, (const char* name, VYKListValVYKBaseUnknown_var& shapes), (name, shapes), 69)
HUX_BODY_OPERATION(GetBodyIN, (const char* name, VYKListValVYKBaseUnknown_var& bodies), (name, bodies), 78)
HUX_BODY_OPERATION(GetBodyINAttributes, (VYKListValVYKBaseUnknown_var & attributes), (attributes), 87)
HUX_BODY_OPERATION(GetNextShape, (VYKIShapeFeatureBody_var & next), (next), 96)
HUX_BODY_OPERATION(GetPreviousShape, (VYKIShapeFeatureBody_var & previous), (previous), 105)
HUX_BODY_OPERATION(ListPreviousShapeFeatures, (VYKListValVYKIMmiMechanicalFeature_var & features), (features), 114)
HUX_BODY_OPERATION(ListNextShapeFeatures, (VYKListValVYKIMmiMechanicalFeature_var & features), (features), 123)
#undef HUX_BODY_OPERATION
