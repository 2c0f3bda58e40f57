#pragma once
// A shape feature of a body: a feature that shapes the solid of the body it belongs to. It
// reads its bodies and its neighbours in the body's chain of shape features.
#include "VYKIMmiMechanicalFeature.h"
#include "VYKListVal.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIShapeFeatureBody;

class VYKIShapeFeatureBody;
VYKDeclareHandler(VYKIShapeFeatureBody);

class VYKExport VYKIShapeFeatureBody : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeFeatureBody);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKIShapeFeatureBody.def"
#undef VYK_OPERATION
};

// The platform's base implementation: every operation answers E_NOTIMPL, with its outputs
// left as they came, and is journaled as "VYKEShapeFeatureBody::<operation>".
class VYKExport VYKEShapeFeatureBody : public VYKIShapeFeatureBody {
 public:
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) Result Name Parameters Qualifier override;
#include "VYKIShapeFeatureBody.def"
#undef VYK_OPERATION

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
