// The variable-offset interface of variable offsets, read from their attributes.
#include "VYKFillDictionary.h"
#include "VYKIQIBVariableOffset.h"
#include "VYKPlatformFeatureReads.h"

VYKImplementInterface(VYKIQIBVariableOffset, VYKBaseUnknown)

namespace {

class VariableOffsetExt : public VYKIQIBVariableOffset {
  VYKDeclareClass;

 public:
  // The codes parameter is unnamed because nothing is added to it: with three constraints,
  // `features` grows by three and the codes list by none, so the two cannot be indexed together.
  HRESULT GetOffsetLists(VYKListValVYKISpecObject_var& features, VYKListVal<int>&,
                         VYKListValVYKISpecObject_var& parameters) override {
    vykreads::Objects(GetImpl(), "ListOfConstraints", features);
    vykreads::Objects(GetImpl(), "OffsetParameters", parameters);
    // The status does not depend on what the two reads found, so callers must look at the lists
    // themselves.
    return S_OK;
  }
  VYK_READS_ANSWER(VYKIQIBVariableOffset)
};
VYKImplementClass(VariableOffsetExt, 2, VYKBaseUnknown, "QIBVariableOffset", "VYKShapeOptimizerItf")
VYKFillDictionary g_variableOffset(VariableOffsetExt::MetaObject(), VYKIQIBVariableOffset::MetaObject(),
                                   &VYKCreateBOA<VariableOffsetExt>);

}  // namespace
