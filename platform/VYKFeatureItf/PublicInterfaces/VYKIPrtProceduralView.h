#pragma once
// The procedural view of a part: where a feature takes its place in the part's history.
// Answered by the shape-feature extensions of the features that have such a place.
#include "VYKFillDictionary.h"
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtProceduralView;

class VYKExport VYKIPrtProceduralView : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtProceduralView);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIPrtProceduralView.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKIPrtProceduralView);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIPrtProceduralView : public VYKTie<VYKIPrtProceduralView, T> {
 public:
  using VYKTie<VYKIPrtProceduralView, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_OPERATION
#include "VYKIPrtProceduralView.def"
#undef VYK_OPERATION
};
