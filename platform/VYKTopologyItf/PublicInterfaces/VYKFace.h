#pragma once
// A face: a cell of dimension 2, the part of a surface inside its limits, bounded by a loop of
// edges.
#include "VYKCell.h"
#include "VYKEdge.h"
#include "VYKSurLimits.h"
#include "VYKSurface.h"

extern VYKExport const IID IID_VYKFace;

class VYKExport VYKFace : public VYKCell {
  VYKDeclareInterface(VYKFace);

 public:
  virtual VYKSurface_var GetSurface() = 0;
  virtual void GetLimits(VYKSurLimits& limits) = 0;
  // The boundary, one edge after the other (1-based); empty outside 1 to GetNbEdges.
  virtual int GetNbEdges() = 0;
  virtual VYKEdge_var GetEdge(int index) = 0;
};
VYKDeclareHandler(VYKFace);
