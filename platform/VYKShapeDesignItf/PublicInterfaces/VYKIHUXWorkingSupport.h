#pragma once
// A working support ("HUXWSupport"; the 3D working support "HUX3DWSupport" answers it too).
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUXWorkingSupport;

class VYKExport VYKIHUXWorkingSupport : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupport);

 public:
  // Item `index` (1 to 6) of "GeometricData": E_FAIL, `data` empty, for another index or an
  // item not set.
  virtual HRESULT GetGeometricData(int index, VYKISpecObject_var& data) = 0;
  // Its "GridIn"; empty when not set.
  virtual VYKISpecObject_var GetGridIn() = 0;
};
VYKDeclareHandler(VYKIHUXWorkingSupport);
