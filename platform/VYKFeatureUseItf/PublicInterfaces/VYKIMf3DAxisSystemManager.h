#pragma once
// The axis-system manager of a part's feature container ("VYKFeatCont"): the part's current
// axis system.
#include "VYKIMf3DAxisSystem.h"

extern VYKExport const IID IID_VYKIMf3DAxisSystemManager;

class VYKExport VYKIMf3DAxisSystemManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMf3DAxisSystemManager);

 public:
  // Journaled.
  virtual HRESULT SetAxisSystem(const VYKIMf3DAxisSystem_var& axisSystem) = 0;
  virtual VYKIMf3DAxisSystem_var GetAxisSystem() = 0;
};
VYKDeclareHandler(VYKIMf3DAxisSystemManager);
