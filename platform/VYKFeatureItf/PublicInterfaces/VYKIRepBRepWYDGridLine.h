#pragma once
// A grid line picked in the viewer: a linkable object with its dimension.
#include "VYKILinkableObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIRepBRepWYDGridLine;

class VYKExport VYKIRepBRepWYDGridLine : public VYKILinkableObject {
  VYKDeclareInterface(VYKIRepBRepWYDGridLine);

 public:
  virtual int GetDimension() = 0;
};
VYKDeclareHandler(VYKIRepBRepWYDGridLine);
