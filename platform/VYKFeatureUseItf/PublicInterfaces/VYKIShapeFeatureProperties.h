#pragma once
// The shape properties of a shape feature.
#include "VYKFillDictionary.h"
#include "VYKIMmiMechanicalFeature.h"
#include "VYKIMmiUseMfBRep.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIShapeFeatureProperties;

class VYKExport VYKIShapeFeatureProperties : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeFeatureProperties);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIShapeFeatureProperties.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKIShapeFeatureProperties);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIShapeFeatureProperties : public VYKTie<VYKIShapeFeatureProperties, T> {
 public:
  using VYKTie<VYKIShapeFeatureProperties, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_OPERATION
#include "VYKIShapeFeatureProperties.def"
#undef VYK_OPERATION
};
