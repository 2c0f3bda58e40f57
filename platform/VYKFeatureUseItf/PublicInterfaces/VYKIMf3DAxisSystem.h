#pragma once
// An axis system feature: its three planes and its origin.
#include "VYKISpecObject.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMf3DAxisSystem;

class VYKExport VYKIMf3DAxisSystem : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMf3DAxisSystem);

 public:
  // Plane `index` (1 to 3) of the axis system; E_FAIL for another index. Journaled.
  virtual HRESULT SetPlane(int index, const VYKISpecObject_var& plane) = 0;
  // Empty while the plane is not given.
  virtual VYKISpecObject_var GetPlane(int index) = 0;
  // Fills `origin` with the axis system's origin.
  virtual HRESULT GetOrigin(VYKMathPoint& origin) = 0;
};
VYKDeclareHandler(VYKIMf3DAxisSystem);
