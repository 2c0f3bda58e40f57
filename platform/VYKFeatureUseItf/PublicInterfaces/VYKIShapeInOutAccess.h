#pragma once
// The inputs and outputs of a shape feature in the current context.
#include "VYKBody.h"
#include "VYKFillDictionary.h"
#include "VYKISpecAttribute.h"
#include "VYKISpecObject.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIShapeInOutAccess;

class VYKExport VYKIShapeInOutAccess : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeInOutAccess);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIShapeInOutAccess.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKIShapeInOutAccess);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIShapeInOutAccess : public VYKTie<VYKIShapeInOutAccess, T> {
 public:
  using VYKTie<VYKIShapeInOutAccess, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_OPERATION
#include "VYKIShapeInOutAccess.def"
#undef VYK_OPERATION
};
