#pragma once
// A domain of a body: one connected piece of it, of one dimension (0 a vertex, 1 a wire, 2 a
// shell), made of cells of that dimension.
#include "VYKCell.h"

extern VYKExport const IID IID_VYKDomain;

class VYKExport VYKDomain : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKDomain);

 public:
  virtual int GetLowDimension() = 0;
  virtual int GetNbCells() = 0;
  // 1-based; empty outside 1 to GetNbCells.
  virtual VYKCell_var GetCell(int index) = 0;
};
VYKDeclareHandler(VYKDomain);
