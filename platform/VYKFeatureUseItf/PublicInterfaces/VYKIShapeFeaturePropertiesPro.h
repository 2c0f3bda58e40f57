#pragma once
// Further shape properties of a shape feature.
#include "VYKFillDictionary.h"
#include "VYKMathPlane.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIShapeFeaturePropertiesPro;

class VYKExport VYKIShapeFeaturePropertiesPro : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeFeaturePropertiesPro);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIShapeFeaturePropertiesPro.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKIShapeFeaturePropertiesPro);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIShapeFeaturePropertiesPro : public VYKTie<VYKIShapeFeaturePropertiesPro, T> {
 public:
  using VYKTie<VYKIShapeFeaturePropertiesPro, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_OPERATION
#include "VYKIShapeFeaturePropertiesPro.def"
#undef VYK_OPERATION
};
