#pragma once
// An edge: a cell of dimension 1, the part of a curve between two parameters, run along the
// curve (orientation 1) or against it (-1), from its start vertex to its end vertex.
#include "VYKCell.h"
#include "VYKCrvLimits.h"
#include "VYKCurve.h"
#include "VYKVertex.h"

extern VYKExport const IID IID_VYKEdge;

class VYKExport VYKEdge : public VYKCell {
  VYKDeclareInterface(VYKEdge);

 public:
  virtual VYKCurve_var GetCurve() = 0;
  virtual void GetLimits(VYKCrvLimits& limits) = 0;
  virtual int GetOrientation() = 0;
  // 1 the start vertex, 2 the end vertex (in the edge's own direction); empty for any other.
  virtual VYKVertex_var GetVertex(int end) = 0;
};
VYKDeclareHandler(VYKEdge);
