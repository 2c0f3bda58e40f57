#pragma once
// A vertex: a cell of dimension 0 on a point.
#include "VYKCell.h"
#include "VYKPoint.h"

extern VYKExport const IID IID_VYKVertex;

class VYKExport VYKVertex : public VYKCell {
  VYKDeclareInterface(VYKVertex);

 public:
  virtual VYKPoint_var GetPoint() = 0;
};
VYKDeclareHandler(VYKVertex);
