/*
 * Abstract factory that hands out the mask set and creates masks of two types, each either from
 * plain coordinates or from existing features; results come back as smart pointers, not HRESULTs.
 */
#pragma once
// The mask factory of a part's feature container: the part's mask set and its masks.
#include "VYKIHUXMask.h"
#include "VYKIHUXMaskSet.h"

extern VYKExport const IID IID_VYKIHUXMaskFactory;

class VYKExport VYKIHUXMaskFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMaskFactory);

 public:
  virtual VYKIHUXMaskSet_var GetMaskSet(int iCreateIfNone) = 0;
  // Type 1 is given by two positions, here as six coordinates.
  virtual VYKIHUXMask_var CreateMaskType1ByValues(const double& x1, const double& y1, const double& z1,
                                                  const double& x2, const double& y2, const double& z2,
                                                  const VYKISpecObject_var& axis) = 0;
  // Same two positions, but taken from features instead of numbers.
  virtual VYKIHUXMask_var CreateMaskType1ByRefs(const VYKISpecObject_var& point1, const VYKISpecObject_var& point2,
                                                const VYKISpecObject_var& axis) = 0;
  // Type 2 replaces the second position with a size along X, Y and Z.
  virtual VYKIHUXMask_var CreateMaskType2ByValues(const double& x, const double& y, const double& z,
                                                  const double& sizeX, const double& sizeY, const double& sizeZ,
                                                  const VYKISpecObject_var& axis) = 0;
  // Only the position is a feature here; the sizes remain plain values.
  virtual VYKIHUXMask_var CreateMaskType2ByRef(const VYKISpecObject_var& point, const double& sizeX,
                                               const double& sizeY, const double& sizeZ,
                                               const VYKISpecObject_var& axis) = 0;
};
VYKDeclareHandler(VYKIHUXMaskFactory);
