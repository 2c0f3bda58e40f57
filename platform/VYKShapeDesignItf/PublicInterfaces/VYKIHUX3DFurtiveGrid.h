#pragma once
// The 3D working support ("HUX3DWSupport"): a furtive grid of three planes, each a working
// support.
#include "VYKIHUXWorkingSupport.h"

extern VYKExport const IID IID_VYKIHUX3DFurtiveGrid;

class VYKExport VYKIHUX3DFurtiveGrid : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX3DFurtiveGrid);

 public:
  // Makes the working support plane `index` (1 to 3) of the grid, which becomes its father
  // (position `index` of its "Planes"). E_INVALIDARG for another index or an empty working
  // support. Journaled.
  virtual HRESULT SetPlane(const VYKIHUXWorkingSupport_var& plane, int index) = 0;
  // Plane `index`, or empty when it is not set.
  virtual VYKIHUXWorkingSupport_var GetPlane(int index) = 0;
  // Its "LocalAxis"; empty when not set.
  virtual VYKISpecObject_var GetLocalAxis() = 0;
  // Its offset parameters along X, Y and Z ("OffsetValueX", ...); empty when not set.
  VYKISpecObject_var GetOffsetValueX();
  VYKISpecObject_var GetOffsetValueY();
  VYKISpecObject_var GetOffsetValueZ();
};
VYKDeclareHandler(VYKIHUX3DFurtiveGrid);
