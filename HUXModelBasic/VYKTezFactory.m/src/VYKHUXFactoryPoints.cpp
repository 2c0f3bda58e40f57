// The point creators of the public factory: the sub-typed points of "HUXPoint", the two cutting
// points, and the datum points that the private factory makes.
//
// A sub-typed point is instantiated, stamped with its kind, driven through its kind interface
// and marked not a datum, in that order. None stores a tolerance or runs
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

// The setters of the points by coordinates, plain or cutting.
VYKIHUXPointCoord_var SetCoordinatesOf(const VYKISpecObject_var& feature, const VYKINukParm_var& x,
                                       const VYKINukParm_var& y, const VYKINukParm_var& z) {
  VYKIHUXPointCoord_var point(feature);
  if (!!point)
    point->SetCoordinates(Protocol::Cast<VYKINukParm_var>(x), Protocol::Cast<VYKINukParm_var>(y),
                          Protocol::Cast<VYKINukParm_var>(z));
  return point;
}

// The setters of the points on a curve, plain or cutting. The reference point is optional: without one
// the value is measured from the curve's own origin.
VYKIHUXPointOnCurve_var SetOnCurveOf(const VYKISpecObject_var& feature, const VYKISpecObject_var& curve,
                                     const VYKISpecObject_var& refPoint, const VYKINukParm_var& value, int mode,
                                     int secondMode) {
  VYKIHUXPointOnCurve_var point(feature);
  if (!point) return point;
  point->SetSupport(Protocol::Cast<VYKISpecObject_var>(curve));
  if (!!refPoint) point->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
  point->SetValue(Protocol::Cast<VYKINukParm_var>(value));
  point->SetMode(mode);
  point->SetSecondMode(secondMode);
  return point;
}

// The start-up and the kind stamp of the sub-typed points: the kind handed out as Kind.
template <class Kind>
VYKISpecObject_var MakePoint(VYKHUXFactory& factory) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXPoint);
  Protocol::StampPointKind<Kind>(feature);
  return feature;
}

}  // namespace

// ===== The sub-typed points.

VYKIHUXPointCoord_var VYKHUXFactory::CreatePointCoordNoRef(VYKINukParm_var x, VYKINukParm_var y, VYKINukParm_var z) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint<VYKIHUXPointCoord>(*this);
    VYKIHUXPointCoord_var point = SetCoordinatesOf(feature, x, y, z);
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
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
    if (!!refPoint && !!point) point->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
    return point;
  });
}

VYKIHUXPointTangent_var VYKHUXFactory::CreatePointTangent(VYKISpecObject_var curve, VYKIHUXDirection_var direction) {
  return Protocol::CreateKind<VYKIHUXPointTangent_var>(
      _fenrixFlag, [&] { return MakePoint<VYKIHUXPointTangent>(*this); },
      [&](const VYKIHUXPointTangent_var& point) {
        point->SetCurve(Protocol::Cast<VYKISpecObject_var>(curve));
        point->SetDirection(Protocol::Cast<VYKIHUXDirection_var>(direction));
      });
}

VYKIHUXPointCenter_var VYKHUXFactory::CreatePointCenter(VYKISpecObject_var curve) {
  return Protocol::CreateKind<VYKIHUXPointCenter_var>(
      _fenrixFlag, [&] { return MakePoint<VYKIHUXPointCenter>(*this); },
      [&](const VYKIHUXPointCenter_var& point) { point->SetCurve(Protocol::Cast<VYKISpecObject_var>(curve)); });
}

// The reference point is optional: without one the point lies where the direction through the
// surface's own origin meets it.
VYKIHUXPointOnSurface_var VYKHUXFactory::CreatePointOnSurface(VYKISpecObject_var surface, VYKISpecObject_var refPoint,
                                                              VYKIHUXDirection_var direction,
                                                              VYKINukParm_var distance) {
  return Protocol::CreateKind<VYKIHUXPointOnSurface_var>(
      _fenrixFlag, [&] { return MakePoint<VYKIHUXPointOnSurface>(*this); },
      [&](const VYKIHUXPointOnSurface_var& point) {
        point->SetSupport(Protocol::Cast<VYKISpecObject_var>(surface));
        if (!!refPoint) point->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
        point->SetDirection(Protocol::Cast<VYKIHUXDirection_var>(direction));
        point->SetDistance(Protocol::Cast<VYKINukParm_var>(distance));
      });
}

VYKIHUXPointOnPlane_var VYKHUXFactory::CreatePointOnPlane(VYKISpecObject_var plane, VYKISpecObject_var refPoint,
                                                          VYKINukParm_var first, VYKINukParm_var second) {
  return Protocol::CreateKind<VYKIHUXPointOnPlane_var>(
      _fenrixFlag, [&] { return MakePoint<VYKIHUXPointOnPlane>(*this); },
      [&](const VYKIHUXPointOnPlane_var& point) {
        point->SetSupport(Protocol::Cast<VYKISpecObject_var>(plane));
        if (!!refPoint) point->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
        point->SetCoordinates(Protocol::Cast<VYKINukParm_var>(first), Protocol::Cast<VYKINukParm_var>(second));
      });
}

VYKIHUXPointOnCurve_var VYKHUXFactory::CreatePointOnCurve(VYKISpecObject_var curve, VYKISpecObject_var refPoint,
                                                          VYKINukParm_var value, int mode, int secondMode) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint<VYKIHUXPointOnCurve>(*this);
    VYKIHUXPointOnCurve_var point = SetOnCurveOf(feature, curve, refPoint, value, mode, secondMode);
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    return point;
  });
}

// The support is optional: without one the point lies on the segment between the two points.
VYKIHUXPointBetween_var VYKHUXFactory::CreatePointBetween(VYKISpecObject_var first, VYKISpecObject_var second,
                                                          VYKINukParm_var ratio, int orientation,
                                                          VYKISpecObject_var support) {
  return Protocol::CreateKind<VYKIHUXPointBetween_var>(
      _fenrixFlag, [&] { return MakePoint<VYKIHUXPointBetween>(*this); },
      [&](const VYKIHUXPointBetween_var& point) {
        point->SetFirstPoint(Protocol::Cast<VYKISpecObject_var>(first));
        point->SetSecondPoint(Protocol::Cast<VYKISpecObject_var>(second));
        point->SetRatio(Protocol::Cast<VYKINukParm_var>(ratio));
        point->SetOrientation(orientation);
        if (!!support) point->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      });
}

// The point as a knowledge parameter: its value is given by a formula later, so it has no
// setter here, and no datum mark.
VYKINukParm_var VYKHUXFactory::CreatePointParameter() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint<VYKINukParm>(*this);
    return VYKINukParm_var(feature);
  });
}

// The input-less point, a datum: marked before it is handed out.
VYKIHUXPoint_var VYKHUXFactory::CreatePointExplicit() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakePoint<VYKIHUXPoint>(*this);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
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
    Protocol::StampPointKind<VYKIHUXPointOnCurve>(feature);
    return SetOnCurveOf(feature, curve, refPoint, value, mode, secondMode);
  });
}

VYKIHUXPointCoord_var VYKHUXFactory::CreateCuttingPointCoord(VYKINukParm_var x, VYKINukParm_var y, VYKINukParm_var z) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCuttingPoint);
    Protocol::StampPointKind<VYKIHUXPointCoord>(feature);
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
