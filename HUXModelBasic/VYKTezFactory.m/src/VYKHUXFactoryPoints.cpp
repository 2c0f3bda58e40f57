// The point creators of the public factory: the sub-typed points of "HUXPoint", the two cutting
// points, and the datum points that the private factory makes.
//
// A sub-typed point is instantiated, stamped with its kind (C4), driven through its kind
// interface (C6) and marked not a datum (C9), in that order. None stores a tolerance or runs
// the algorithm configuration: the kind's type object is configured by the kind maker. The
// cutting points keep the datum mark their start-up carries, and the point made as a knowledge
// parameter is no geometry of its own to mark.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMathPoint.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The point kinds that the creators stamp.
enum PointKind {
  kCoord = 0,
  kOnSurface = 1,
  kOnCurve = 2,
  kOnPlane = 3,
  kCenter = 4,
  kTangent = 5,
  kBetween = 6,
  kParameter = 29,
  kExplicit = 30,
};

// C6 of the points by coordinates, plain or cutting.
VYKIHUXPointCoord_var SetCoordinatesOf(const VYKISpecObject_var& feature, const VYKINukParm_var& x,
                                       const VYKINukParm_var& y, const VYKINukParm_var& z) {
  VYKIHUXPointCoord_var point(feature);
  if (!!point) point->SetCoordinates(VYKINukParm_var(x), VYKINukParm_var(y), VYKINukParm_var(z));
  return point;
}

// C6 of the points on a curve, plain or cutting. The reference point is optional: without one
// the value is measured from the curve's own origin.
VYKIHUXPointOnCurve_var SetOnCurveOf(const VYKISpecObject_var& feature, const VYKISpecObject_var& curve,
                                     const VYKISpecObject_var& refPoint, const VYKINukParm_var& value, int mode,
                                     int secondMode) {
  VYKIHUXPointOnCurve_var point(feature);
  if (!point) return point;
  point->SetSupport(VYKISpecObject_var(curve));
  if (!!refPoint) point->SetRefPoint(VYKISpecObject_var(refPoint));
  point->SetValue(VYKINukParm_var(value));
  point->SetMode(mode);
  point->SetSecondMode(secondMode);
  return point;
}

// C3 and C4 of the sub-typed points.
VYKISpecObject_var MakePoint(VYKHUXFactory& factory, int kind) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXPoint);
  Protocol::StampPointKind(feature, kind);
  return feature;
}

}  // namespace

// ===== The sub-typed points.

VYKIHUXPointCoord_var VYKHUXFactory::CreatePointCoordNoRef(VYKINukParm_var x, VYKINukParm_var y, VYKINukParm_var z) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint(*this, kCoord);
    VYKIHUXPointCoord_var point = SetCoordinatesOf(feature, x, y, z);
    Protocol::SetDatumMode(feature, 0);
    return point;
  });
}

// The twin with a reference point: the point is made through the interface, as a client would,
// and then given its reference.
VYKIHUXPointCoord_var VYKHUXFactory::CreatePointCoord(VYKINukParm_var x, VYKINukParm_var y, VYKINukParm_var z,
                                                      VYKISpecObject_var refPoint) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXFactory* self = this;
    VYKIHUXPointCoord_var point = self->CreatePointCoordNoRef(x, y, z);
    if (!!refPoint && !!point) point->SetRefPoint(VYKISpecObject_var(refPoint));
    return point;
  });
}

VYKIHUXPointTangent_var VYKHUXFactory::CreatePointTangent(VYKISpecObject_var curve, VYKIHUXDirection_var direction) {
  return Protocol::CreateKind<VYKIHUXPointTangent_var>(
      _fenrixFlag, [&] { return MakePoint(*this, kTangent); },
      [&](const VYKIHUXPointTangent_var& point) {
        point->SetCurve(VYKISpecObject_var(curve));
        point->SetDirection(VYKIHUXDirection_var(direction));
      });
}

VYKIHUXPointCenter_var VYKHUXFactory::CreatePointCenter(VYKISpecObject_var curve) {
  return Protocol::CreateKind<VYKIHUXPointCenter_var>(
      _fenrixFlag, [&] { return MakePoint(*this, kCenter); },
      [&](const VYKIHUXPointCenter_var& point) {
        point->SetCurve(VYKISpecObject_var(curve));
      });
}

// The reference point is optional: without one the point lies where the direction through the
// surface's own origin meets it.
VYKIHUXPointOnSurface_var VYKHUXFactory::CreatePointOnSurface(VYKISpecObject_var surface, VYKISpecObject_var refPoint,
                                                              VYKIHUXDirection_var direction,
                                                              VYKINukParm_var distance) {
  return Protocol::CreateKind<VYKIHUXPointOnSurface_var>(
      _fenrixFlag, [&] { return MakePoint(*this, kOnSurface); },
      [&](const VYKIHUXPointOnSurface_var& point) {
        point->SetSupport(VYKISpecObject_var(surface));
        if (!!refPoint) point->SetRefPoint(VYKISpecObject_var(refPoint));
        point->SetDirection(VYKIHUXDirection_var(direction));
        point->SetDistance(VYKINukParm_var(distance));
      });
}

VYKIHUXPointOnPlane_var VYKHUXFactory::CreatePointOnPlane(VYKISpecObject_var plane, VYKISpecObject_var refPoint,
                                                          VYKINukParm_var first, VYKINukParm_var second) {
  return Protocol::CreateKind<VYKIHUXPointOnPlane_var>(
      _fenrixFlag, [&] { return MakePoint(*this, kOnPlane); },
      [&](const VYKIHUXPointOnPlane_var& point) {
        point->SetSupport(VYKISpecObject_var(plane));
        if (!!refPoint) point->SetRefPoint(VYKISpecObject_var(refPoint));
        point->SetCoordinates(VYKINukParm_var(first), VYKINukParm_var(second));
      });
}

VYKIHUXPointOnCurve_var VYKHUXFactory::CreatePointOnCurve(VYKISpecObject_var curve, VYKISpecObject_var refPoint,
                                                          VYKINukParm_var value, int mode, int secondMode) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint(*this, kOnCurve);
    VYKIHUXPointOnCurve_var point = SetOnCurveOf(feature, curve, refPoint, value, mode, secondMode);
    Protocol::SetDatumMode(feature, 0);
    return point;
  });
}

// The support is optional: without one the point lies on the segment between the two points.
VYKIHUXPointBetween_var VYKHUXFactory::CreatePointBetween(VYKISpecObject_var first, VYKISpecObject_var second,
                                                          VYKINukParm_var ratio, int orientation,
                                                          VYKISpecObject_var support) {
  return Protocol::CreateKind<VYKIHUXPointBetween_var>(
      _fenrixFlag, [&] { return MakePoint(*this, kBetween); },
      [&](const VYKIHUXPointBetween_var& point) {
        point->SetFirstPoint(VYKISpecObject_var(first));
        point->SetSecondPoint(VYKISpecObject_var(second));
        point->SetRatio(VYKINukParm_var(ratio));
        point->SetOrientation(orientation);
        if (!!support) point->SetSupport(VYKISpecObject_var(support));
      });
}

// The point as a knowledge parameter: its value is given by a formula later, so it has no
// setter here, and no datum mark.
VYKINukParm_var VYKHUXFactory::CreatePointParameter() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint(*this, kParameter);
    return VYKINukParm_var(feature);
  });
}

// The input-less point, a datum: marked before it is handed out.
VYKIHUXPoint_var VYKHUXFactory::CreatePointExplicit() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint(*this, kExplicit);
    Protocol::SetDatumMode(feature, 1);
    return VYKIHUXPoint_var(feature);
  });
}

// ===== The cutting points: points of the family, stamped with the point keys, that keep their
// start-up's datum mark.

VYKIHUXPointOnCurve_var VYKHUXFactory::CreateCuttingPointOnCurve(VYKISpecObject_var curve, VYKISpecObject_var refPoint,
                                                                 VYKINukParm_var value, int mode, int secondMode) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCuttingPoint);
    Protocol::StampPointKind(feature, kOnCurve);
    return SetOnCurveOf(feature, curve, refPoint, value, mode, secondMode);
  });
}

VYKIHUXPointCoord_var VYKHUXFactory::CreateCuttingPointCoord(VYKINukParm_var x, VYKINukParm_var y, VYKINukParm_var z) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCuttingPoint);
    Protocol::StampPointKind(feature, kCoord);
    return SetCoordinatesOf(feature, x, y, z);
  });
}

// ===== The datum points: made by the private factory of the same container, which builds
// their geometry. Neither has a try block: the private factory's errors reach the caller as
// raised.

// Without a private factory this raises the platform's null-pointer error, and so it does for
// a null coordinates pointer: the named datum has no default place.
VYKISpecObject_var VYKHUXFactory::CreatePointDatum(const double* coordinates, VYKUnicodeString name) {
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  return VYKHUXPrivateFactory::CallCreatePointDatum(privateFactory, coordinates, name);
}

// Without a private factory this makes nothing, quietly. No coordinates stand for the origin.
VYKISpecObject_var VYKHUXFactory::CreatePointDatumCoord(const double* coordinates) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  const VYKMathPoint point =
      coordinates ? VYKMathPoint(coordinates[0], coordinates[1], coordinates[2]) : VYKMathPoint(0.0, 0.0, 0.0);
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  if (!privateFactory) return nullptr;
  return VYKISpecObject_var(privateFactory->CreatePointDatum(point, VYKUnicodeString("")));
}
