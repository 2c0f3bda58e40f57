#pragma once
// A topological body: the geometric result of a feature. It is read by its domains (its
// connected pieces) and by its cells of each dimension (vertices 0, edges 1, faces 2).
//
// The readers have a default, an empty body (no domain, no cell), for bodies that only stand
// for a result, such as a coordinate system.
#include "VYKCell.h"
#include "VYKDomain.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKBody;

class VYKExport VYKBody : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKBody);

 public:
  virtual int GetNbDomains();
  // 1-based; empty outside 1 to GetNbDomains.
  virtual VYKDomain_var GetDomain(int index);
  // Every cell of that dimension, the boundary of faces and edges included.
  virtual int GetNbCells(int dimension);
  virtual VYKCell_var GetCell(int dimension, int index);
};
VYKDeclareHandler(VYKBody);
