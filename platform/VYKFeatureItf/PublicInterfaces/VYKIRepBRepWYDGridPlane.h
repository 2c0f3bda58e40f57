#pragma once
// A grid plane picked in the viewer: a linkable object with its dimension.
#include "VYKILinkableObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIRepBRepWYDGridPlane;

class VYKExport VYKIRepBRepWYDGridPlane : public VYKILinkableObject {
  VYKDeclareInterface(VYKIRepBRepWYDGridPlane);

 public:
  virtual int GetDimension() = 0;
};
VYKDeclareHandler(VYKIRepBRepWYDGridPlane);
