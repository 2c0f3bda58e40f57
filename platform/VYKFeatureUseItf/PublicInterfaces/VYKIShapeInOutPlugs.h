#pragma once
// The input and output plugs of a shape feature.
#include "VYKFillDictionary.h"
#include "VYKISpecAttribute.h"
#include "VYKISpecObject.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIShapeInOutPlugs;

class VYKExport VYKIShapeInOutPlugs : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeInOutPlugs);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIShapeInOutPlugs.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKIShapeInOutPlugs);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIShapeInOutPlugs : public VYKTie<VYKIShapeInOutPlugs, T> {
 public:
  using VYKTie<VYKIShapeInOutPlugs, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_OPERATION
#include "VYKIShapeInOutPlugs.def"
#undef VYK_OPERATION
};
