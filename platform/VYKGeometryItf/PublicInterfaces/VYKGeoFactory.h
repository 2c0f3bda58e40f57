#pragma once
// The geometry factory of a part: makes and owns its geometric objects, and the bodies that the
// topology operators build on it. An object stays in the factory until it is removed or the
// factory goes (with the part's document).
//
// The makers refuse geometry that cannot be made: they raise a VYKMathError ("NotFinite",
// "OutOfReach" for coordinates beyond VYKMathReach, "ZeroDirection" for an exact zero
// direction only, "CoincidentPoints") and make nothing. Creations and removals are journaled
// ("VYKGeoFactory::CreatePoint", ...; target "VYKGeoFactory").
//
// The operations past GetResolution have a default: a factory that does not override them
// makes no geometry (empty results, E_FAIL on removal) and has the platform's default
// tolerance.
#include "VYKLine.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKPlane.h"
#include "VYKPoint.h"
#include "VYKSmartPtr.h"
#include "VYKTolerance.h"

extern VYKExport const IID IID_VYKGeoFactory;

class VYKExport VYKGeoFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKGeoFactory);

 public:
  // Half the side of the square a new plane is limited to: u and v in [-100, 100].
  static constexpr double PlaneHalfSize = 100.0;

  // The model's resolution: lengths below it are treated as zero.
  virtual double GetResolution() = 0;
  // By kind: 0 the length resolution (GetResolution), 1 the angular resolution of the
  // tolerance object, in radians. Any other kind raises a VYKMathError "UnknownResolution".
  double GetResolution(int kind);
  virtual const VYKTolerance& GetToleranceObject();

  // A point at those coordinates.
  virtual VYKPoint_var CreatePoint(const VYKMathPoint& point);
  // The line from `first` to `second`: origin `first`, limits [0, distance]. Points closer than
  // the resolution raise "CoincidentPoints".
  virtual VYKLine_var CreateLinePtPt(const VYKMathPoint& first, const VYKMathPoint& second);
  // The line through `origin` along `direction` (its length does not matter): limits [0, 1],
  // from the origin to one unit along the direction. A zero direction raises "ZeroDirection".
  virtual VYKLine_var CreateLinePtDir(const VYKMathPoint& origin, const VYKMathVector& direction);
  // A plane on the math plane's frame, limited to the square of PlaneHalfSize around its origin.
  virtual VYKPlane_var CreatePlane(const VYKMathPlane& plane);

  // Takes the object out of the factory: S_OK, or E_FAIL when it is not in the factory. The
  // stand-in's objects depend on no other object, so every mode removes the object alone;
  // bodies built from it keep their own geometry.
  virtual HRESULT RemoveObject(VYKBaseUnknown* object, int mode);
  // 1 when the object (its geometry or a body built on the factory) is in the factory.
  virtual int HasObject(VYKBaseUnknown* object);
  virtual int GetObjectCount();
};
VYKDeclareHandler(VYKGeoFactory);

// A new geometry factory with that resolution (a new reference).
VYKExport VYKGeoFactory* VYKNewGeoFactory(double resolution);
