#pragma once
// The writers of a shape feature's bodies and attributes.
#include "VYKFillDictionary.h"
#include "VYKISpecAttribute.h"
#include "VYKISpecObject.h"
#include "VYKListVal.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIShapeFeatureBodyPro;

class VYKExport VYKIShapeFeatureBodyPro : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeFeatureBodyPro);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIShapeFeatureBodyPro.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKIShapeFeatureBodyPro);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIShapeFeatureBodyPro : public VYKTie<VYKIShapeFeatureBodyPro, T> {
 public:
  using VYKTie<VYKIShapeFeatureBodyPro, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_OPERATION
#include "VYKIShapeFeatureBodyPro.def"
#undef VYK_OPERATION
};
