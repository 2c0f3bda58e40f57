#pragma once
// A grid point picked in the viewer: a linkable object with its dimension.
#include "VYKILinkableObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIRepBRepWYDGridPoint;

class VYKExport VYKIRepBRepWYDGridPoint : public VYKILinkableObject {
  VYKDeclareInterface(VYKIRepBRepWYDGridPoint);

 public:
  virtual int GetDimension() = 0;
};
VYKDeclareHandler(VYKIRepBRepWYDGridPoint);
