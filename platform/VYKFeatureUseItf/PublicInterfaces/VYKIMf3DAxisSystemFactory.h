#pragma once
// The axis-system factory of a part's feature container ("VYKFeatCont").
#include "VYKIMf3DAxisSystem.h"
#include "VYKMathAxis.h"

extern VYKExport const IID IID_VYKIMf3DAxisSystemFactory;

class VYKExport VYKIMf3DAxisSystemFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMf3DAxisSystemFactory);

 public:
  // A new axis system ("AxisSystem") of the container on `axis`, in `axisSystem`; S_OK.
  // Journaled.
  virtual HRESULT CreateAxisSystem(const VYKMathAxis& axis, VYKIMf3DAxisSystem_var& axisSystem) = 0;
};
VYKDeclareHandler(VYKIMf3DAxisSystemFactory);
