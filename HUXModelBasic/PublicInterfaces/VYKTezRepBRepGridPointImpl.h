#pragma once
// A point picked on a cartesian grid of a working support (element type 0): a geometric point
// at the picked point itself, not moved onto a grid node. It serves its interfaces through ties
// on the object itself; featurizing it makes a persistent grid point.
#include "VYKTezRepBRepAccessImpl.h"
#include "VYKUnicodeString.h"

class VYKExport VYKTezRepBRepGridPointImpl : public VYKTezRepBRepAccessImpl {
  VYKDeclareClass;

 public:
  VYKTezRepBRepGridPointImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                             VYKMfRepBRepAccessElementType elementType);
  // Null: the pick-path factory makes the objects; ties are only made on an existing one.
  static VYKBaseUnknown* CreateItself();

  // The readers go through GetMathPoint (), so that a derived class that replaces it changes
  // all of them.
  virtual void GetCoord(double& x, double& y, double& z);
  virtual double GetX();
  virtual double GetY();
  virtual double GetZ();
  virtual void GetMathPoint(VYKMathPoint& point);
  // The picked point.
  virtual VYKMathPoint GetMathPoint();
  // 0.
  virtual int GetDimension();

  // 1 for the codes 1 and 0x4000002 (a point); 0 otherwise.
  int IsATypeOf(int typeCode) const override;

  // The catalog text of "HUXGridPoint"; setting an alias changes nothing.
  VYKUnicodeString GetAlias();
  void SetAlias(const VYKUnicodeString& alias);

 protected:
  ~VYKTezRepBRepGridPointImpl() override;
};

// The interfaces the grid point serves, in the order it registers them.
// clang-format off
#define HUX_TEZ_GRID_POINT_INTERFACES(X) \
  X(VYKIAlias, VYKTezRepBRepGridPointImpl) \
  X(VYKIConnector, VYKTezRepBRepGridPointImpl) \
  X(VYKIFeaturize, VYKTezRepBRepGridPointImpl) \
  X(VYKILinkableObject, VYKTezRepBRepGridPointImpl) \
  X(VYKIOrientation, VYKTezRepBRepGridPointImpl) \
  X(VYKIPathAccess, VYKTezRepBRepGridPointImpl) \
  X(VYKIRepBRepWYDGridPoint, VYKTezRepBRepGridPointImpl) \
  X(VYKPoint, VYKTezRepBRepGridPointImpl)
// clang-format on

HUX_TEZ_GRID_POINT_INTERFACES(HUX_TEZ_DECLARE_GRID_TIE)
