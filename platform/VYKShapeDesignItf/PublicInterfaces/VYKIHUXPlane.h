#pragma once
// The plane family: what every plane ("HUXPlane") answers, whatever its kind: the kind index
// with its type object, the orientation, the stored position and whether it may be modified.
// Served by the library's plane extension.
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXPlane;

class VYKExport VYKIHUXPlane : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlane);

 public:
  // The kind index ("Type"); `type` is left as it was when the plane has none.
  virtual HRESULT GetPlaneType(int& type) = 0;
  // Changes the kind: a new type object, into which the given inputs move. `placements` has
  // one entry per input; entry j receives the input (1-based) placed at input position j, or 0.
  virtual HRESULT SetPlaneType(int type, VYKListValVYKISpecObject_var* inputs, int* placements) = 0;
  // 1, or -1 for an inverted plane.
  virtual HRESULT GetOrientation(int& orientation) = 0;
  // -1 inverts the plane; any other value makes it not inverted.
  virtual HRESULT SetOrientation(int orientation) = 0;
  virtual HRESULT InvertOrientation() = 0;
  // The stored position, projected onto the plane's built geometry.
  virtual HRESULT GetPosition(double& x, double& y, double& z) = 0;
  virtual HRESULT SetPosition(double x, double y, double z) = 0;
  virtual HRESULT RemovePosition() = 0;
  // 1 when the plane may be modified, else 0.
  virtual int IsModifiable() = 0;
  // The stored position as it is stored.
  virtual HRESULT GetStoredPosition(double& x, double& y, double& z) = 0;
};
VYKDeclareHandler(VYKIHUXPlane);
