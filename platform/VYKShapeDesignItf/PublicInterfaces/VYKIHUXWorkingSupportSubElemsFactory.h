#pragma once
// The grid sub-element factory of a part's feature container: turns a picked grid element into a
// persistent grid feature. It takes the transient grid element object itself, not owned.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

class VYKTezRepBRepAccessImpl;

extern VYKExport const IID IID_VYKIHUXWorkingSupportSubElemsFactory;

class VYKExport VYKIHUXWorkingSupportSubElemsFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupportSubElemsFactory);

 public:
  // The grid line through the picked point; empty when it cannot be made.
  virtual VYKISpecObject_var CreateGridTranslateElement(VYKTezRepBRepAccessImpl* element) = 0;
  // The grid point at the picked point.
  virtual VYKISpecObject_var CreateGridPoint(VYKTezRepBRepAccessImpl* element) = 0;
  // The grid plane through the picked line.
  virtual VYKISpecObject_var CreateGridPlane(VYKTezRepBRepAccessImpl* element) = 0;
};
VYKDeclareHandler(VYKIHUXWorkingSupportSubElemsFactory);
