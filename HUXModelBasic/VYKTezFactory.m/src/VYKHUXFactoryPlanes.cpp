// The plane creators of the public factory: the twelve plane kinds, the explicit plane, and the
// two datum planes that the private factory makes from plain geometry.
#include <cmath>

#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The first steps of every plane kind, of the kind handed out as Kind: configured as soon as it
// is made, before its kind is stamped. No tolerance is stored on a plane.
template <class Kind>
VYKISpecObject_var MakePlane(VYKHUXFactory& factory, bool configure = true) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXPlane);
  if (configure) Protocol::InitConfiguration(feature);
  Protocol::StampPlaneKind<Kind>(feature);
  return feature;
}

// The orientation of the offset and angle planes is the plane family's.
auto Oriented(int orientation) { return Protocol::Oriented<VYKIHUXPlane_var>(orientation); }

}  // namespace

// ===== The plane kinds.

VYKIHUXPlaneEquation_var VYKHUXFactory::CreatePlaneEquation(VYKINukParm_var a, VYKINukParm_var b, VYKINukParm_var c,
                                                            VYKINukParm_var d) {
  return Protocol::CreateKind<VYKIHUXPlaneEquation_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneEquation>(*this); },
      [&](const VYKIHUXPlaneEquation_var& plane) {
        plane->SetCoefficients(Protocol::Cast<VYKINukParm_var>(a), Protocol::Cast<VYKINukParm_var>(b),
                               Protocol::Cast<VYKINukParm_var>(c), Protocol::Cast<VYKINukParm_var>(d));
      });
}

VYKIHUXPlane3Points_var VYKHUXFactory::CreatePlane3Points(VYKISpecObject_var first, VYKISpecObject_var second,
                                                          VYKISpecObject_var third) {
  return Protocol::CreateKind<VYKIHUXPlane3Points_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlane3Points>(*this); },
      [&](const VYKIHUXPlane3Points_var& plane) {
        plane->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        plane->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        plane->SetElement3(Protocol::Cast<VYKISpecObject_var>(third));
      });
}

// Only the mode 1 is handed on, as the constant; every other value leaves the kind's default.
VYKIHUXPlane2Lines_var VYKHUXFactory::CreatePlane2Lines(VYKISpecObject_var first, VYKISpecObject_var second, int mode) {
  return Protocol::CreateKind<VYKIHUXPlane2Lines_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlane2Lines>(*this); },
      [&](const VYKIHUXPlane2Lines_var& plane) {
        plane->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        plane->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        if (mode == 1) plane->SetMode(1);
      });
}

VYKIHUXPlane1Line1Pt_var VYKHUXFactory::CreatePlane1Line1Pt(VYKISpecObject_var point, VYKISpecObject_var line) {
  return Protocol::CreateKind<VYKIHUXPlane1Line1Pt_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlane1Line1Pt>(*this); },
      [&](const VYKIHUXPlane1Line1Pt_var& plane) {
        plane->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(point));
        plane->SetLine(Protocol::Cast<VYKISpecObject_var>(line));
      });
}

VYKIHUXPlane1Curve_var VYKHUXFactory::CreatePlane1Curve(VYKISpecObject_var curve) {
  return Protocol::CreateKind<VYKIHUXPlane1Curve_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlane1Curve>(*this); },
      [&](const VYKIHUXPlane1Curve_var& plane) { plane->SetElement1(Protocol::Cast<VYKISpecObject_var>(curve)); });
}

VYKIHUXPlaneTangent_var VYKHUXFactory::CreatePlaneTangent(VYKISpecObject_var surface, VYKISpecObject_var point) {
  return Protocol::CreateKind<VYKIHUXPlaneTangent_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneTangent>(*this); },
      [&](const VYKIHUXPlaneTangent_var& plane) {
        plane->SetSupport(Protocol::Cast<VYKISpecObject_var>(surface));
        plane->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(point));
      });
}

VYKIHUXPlaneNormal_var VYKHUXFactory::CreatePlaneNormal(VYKISpecObject_var curve, VYKISpecObject_var point) {
  return Protocol::CreateKind<VYKIHUXPlaneNormal_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneNormal>(*this); },
      [&](const VYKIHUXPlaneNormal_var& plane) {
        plane->SetCurve(Protocol::Cast<VYKISpecObject_var>(curve));
        plane->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(point));
      });
}

VYKIHUXPlaneOffset_var VYKHUXFactory::CreatePlaneOffset(VYKISpecObject_var refPlane, VYKINukParm_var distance,
                                                        int orientation) {
  return Protocol::CreateKind<VYKIHUXPlaneOffset_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneOffset>(*this); },
      [&](const VYKIHUXPlaneOffset_var& plane) {
        plane->SetRefPlane(Protocol::Cast<VYKISpecObject_var>(refPlane));
        plane->SetDistance(Protocol::Cast<VYKINukParm_var>(distance));
      },
      Oriented(orientation));
}

VYKIHUXPlaneOffsetPt_var VYKHUXFactory::CreatePlaneOffsetPt(VYKISpecObject_var refPlane, VYKISpecObject_var point) {
  return Protocol::CreateKind<VYKIHUXPlaneOffsetPt_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneOffsetPt>(*this); },
      [&](const VYKIHUXPlaneOffsetPt_var& plane) {
        plane->SetRefPlane(Protocol::Cast<VYKISpecObject_var>(refPlane));
        plane->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(point));
      });
}

VYKIHUXPlaneAngle_var VYKHUXFactory::CreatePlaneAngle(VYKISpecObject_var refPlane, VYKISpecObject_var axis,
                                                      VYKINukParm_var angle, int orientation) {
  return Protocol::CreateKind<VYKIHUXPlaneAngle_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneAngle>(*this); },
      [&](const VYKIHUXPlaneAngle_var& plane) {
        plane->SetRefPlane(Protocol::Cast<VYKISpecObject_var>(refPlane));
        plane->SetDirection(Protocol::Cast<VYKISpecObject_var>(axis));
        plane->SetAngle(Protocol::Cast<VYKINukParm_var>(angle));
      },
      Oriented(orientation));
}

VYKIHUXPlaneMean_var VYKHUXFactory::CreatePlaneMean(const VYKListValVYKISpecObject_var& elements) {
  return Protocol::CreateKind<VYKIHUXPlaneMean_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneMean>(*this); },
      [&](const VYKIHUXPlaneMean_var& plane) {
        for (int i = 1; i <= elements.Size(); ++i) plane->AddElement(Protocol::Cast<VYKISpecObject_var>(elements[i]));
      });
}

// Not configured; the inputs go to the setters as they are, the orientation to the kind's own
// setter.
VYKIHUXPlaneBetween_var VYKHUXFactory::CreatePlaneBetween(VYKISpecObject_var first, VYKISpecObject_var second,
                                                          VYKINukParm_var ratio, int orientation) {
  return Protocol::CreateKind<VYKIHUXPlaneBetween_var>(
      _fenrixFlag, [&] { return MakePlane<VYKIHUXPlaneBetween>(*this, /*configure=*/false); },
      [&](const VYKIHUXPlaneBetween_var& plane) {
        plane->SetElement1(first);
        plane->SetElement2(second);
        plane->SetRatio(ratio);
        plane->SetOrientation(orientation);
      });
}

// ===== The explicit plane and the datum planes.

// Marked a datum before its kind is stamped; the result is the family interface.
VYKIHUXPlane_var VYKHUXFactory::CreatePlaneExplicit() {
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXPlane);
    Protocol::InitConfiguration(feature);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
    Protocol::StampPlaneKind<VYKIHUXPlane>(feature);
    return VYKIHUXPlane_var(feature);
  });
}

// The private factory makes the plane (through CreatePlaneExplicit), its geometry and its name;
// without one, the null-pointer error.
VYKIHUXPlane_var VYKHUXFactory::CreatePlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) {
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  return privateFactory->CreatePlaneDatum(plane, name);
}

// A null origin is (0, 0, 0) and a null direction the zero one; the directions are
// normalised. Without a private factory the result is empty.
VYKIHUXPlane_var VYKHUXFactory::CreatePlaneDatumCoord(const double* origin, const double* firstDirection,
                                                      const double* secondDirection) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  const VYKMathPoint from = origin ? VYKMathPoint(origin) : VYKMathPoint();
  const VYKMathPlane plane(from, Protocol::NormalizedDirection(firstDirection),
                           Protocol::NormalizedDirection(secondDirection));
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  if (!privateFactory) return nullptr;
  return privateFactory->CreatePlaneDatum(plane, VYKUnicodeString(""));
}
