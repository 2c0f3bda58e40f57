#pragma once
// The working-support factory of a part's feature container: the part's working-support set,
// working supports, cartesian grids and the 3D working support.
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportSet.h"

extern VYKExport const IID IID_VYKIHUXWorkingSupportFactory;

class VYKExport VYKIHUXWorkingSupportFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupportFactory);

 public:
  virtual VYKIHUXWorkingSupportSet_var GetWorkingSupportSet(int iCreateIfNone) = 0;
  virtual VYKIHUXWorkingSupport_var CreateWorkingSupport(const VYKISpecObject_var& support, int activeGrid) = 0;
  virtual VYKIHUXCartesianGrid_var CreateCartesianGrid() = 0;
  virtual VYKIHUX3DFurtiveGrid_var Create3DWorkingSupport() = 0;
};
VYKDeclareHandler(VYKIHUXWorkingSupportFactory);
