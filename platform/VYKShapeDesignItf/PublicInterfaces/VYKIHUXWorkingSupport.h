#pragma once
// A working support ("HUXWSupport"; the 3D working support "HUX3DWSupport" answers it too).
#include "VYKIHUXGrid.h"
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUXWorkingSupport;

class VYKExport VYKIHUXWorkingSupport : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupport);

 public:
  // Each setter is journaled and writes the attribute of that name where the feature's type
  // has it ("Support", "ActiveGrid", "GridIn"). Given an active-grid value, a working
  // support without a grid aggregates a new "HUXCartGrid" (its "Grid"): the grid's father is
  // the working support.
  virtual HRESULT SetSupport(const VYKISpecObject_var& support) = 0;
  virtual HRESULT SetActiveGrid(int activeGrid) = 0;
  virtual VYKIHUXGrid_var GetActiveGrid() = 0;
  virtual HRESULT SetGridIn(const VYKISpecObject_var& gridIn) = 0;
  // Item `index` (1 to 6) of "GeometricData": E_FAIL, `data` empty, for another index or an
  // item not set.
  virtual HRESULT GetGeometricData(int index, VYKISpecObject_var& data) = 0;
  // Its "GridIn"; empty when not set.
  virtual VYKISpecObject_var GetGridIn() = 0;
  // Its "Support"; empty when not set.
  VYKISpecObject_var GetSupport();
};
VYKDeclareHandler(VYKIHUXWorkingSupport);
