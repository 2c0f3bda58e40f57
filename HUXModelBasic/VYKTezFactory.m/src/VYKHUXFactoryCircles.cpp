// The circle creators of the public factory: one per circle kind, and the explicit circle.
//
// A circle is instantiated from "HUXCircle", stamped with its kind, driven through its kind
// interface, given its limitation (and, for the two kinds around a center, its start and end
// angles) through the family interface, and marked not a datum. The family step and
// the datum mark run whether or not the kind interface answered. None stores a tolerance or
// runs the algorithm configuration.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The limitations the creators hand the family interface, which interprets them: the kinds
// around a center with their start and end angles, the center-tangent and center-axis kinds,
// and the kinds whose inputs bound the circle.
constexpr int kLimitedByAngles = 0;
constexpr int kLimitedByKind = 1;
constexpr int kLimitedByInputs = 2;

// The tangency kinds start untrimmed.
constexpr int kNoTrim = 0;

// The family step: silently nothing on a feature that does not answer the family interface.
void SetLimitation(const VYKISpecObject_var& feature, int limitation) {
  VYKIHUXCircle_var circle(feature);
  if (!!circle) circle->SetLimitation(limitation);
}

void SetLimitationAndAngles(const VYKISpecObject_var& feature, const VYKINukParm_var& start,
                            const VYKINukParm_var& end) {
  VYKIHUXCircle_var circle(feature);
  if (!circle) return;
  circle->SetLimitation(kLimitedByAngles);
  circle->SetStartAndEndAngles(Protocol::Cast<VYKINukParm_var>(start), Protocol::Cast<VYKINukParm_var>(end));
}

// The start-up and the kind stamp of the circles stamped whatever their type object: the kind
// handed out as Kind.
template <class Kind>
VYKISpecObject_var MakeCircle(VYKHUXFactory& factory) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXCircle);
  Protocol::StampCircleKind<Kind>(feature);
  return feature;
}

// The kind stamp of the kinds that are nothing without their type object: false, the feature
// left as instantiated, when there is no feature or no type object.
template <class Kind>
bool StampTypedCircle(const VYKISpecObject_var& feature) {
  constexpr int kind = Protocol::KindIndex<VYKTezKindFamily::Circle, Kind>;
  VYKISpecObject_var typeObject = Protocol::MakeTypeObject(Protocol::Circles, feature, kind);
  if (!feature || !typeObject) return false;
  Protocol::WriteKind(Protocol::Circles, feature, kind, typeObject);
  return true;
}

// The family steps handed to DriveKind.
auto LimitedByAngles(const VYKINukParm_var& start, const VYKINukParm_var& end) {
  return [&start, &end](const VYKISpecObject_var& feature) { SetLimitationAndAngles(feature, start, end); };
}
auto Limited(int limitation) {
  return [limitation](const VYKISpecObject_var& feature) { SetLimitation(feature, limitation); };
}

}  // namespace

VYKIHUXCircleCtrRad_var VYKHUXFactory::CreateCircleCtrRad(VYKISpecObject_var center, VYKISpecObject_var support,
                                                          VYKBoolean geodesic, VYKINukParm_var radius,
                                                          VYKINukParm_var startAngle, VYKINukParm_var endAngle) {
  return Protocol::CreateKind<VYKIHUXCircleCtrRad_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircleCtrRad>(*this); },
      [&](const VYKIHUXCircleCtrRad_var& circle) {
        circle->SetCenter(Protocol::Cast<VYKISpecObject_var>(center));
        circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        circle->SetRadius(Protocol::Cast<VYKINukParm_var>(radius));
        if (geodesic) circle->SetGeodesic();
      },
      LimitedByAngles(startAngle, endAngle));
}

// The point on the circle comes before the support here, unlike the interface's order.
VYKIHUXCircleCtrPt_var VYKHUXFactory::CreateCircleCtrPt(VYKISpecObject_var center, VYKISpecObject_var point,
                                                        VYKISpecObject_var support, VYKBoolean geodesic,
                                                        VYKINukParm_var startAngle, VYKINukParm_var endAngle) {
  return Protocol::CreateKind<VYKIHUXCircleCtrPt_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircleCtrPt>(*this); },
      [&](const VYKIHUXCircleCtrPt_var& circle) {
        circle->SetCenter(Protocol::Cast<VYKISpecObject_var>(center));
        circle->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(point));
        circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        if (geodesic) circle->SetGeodesic();
      },
      LimitedByAngles(startAngle, endAngle));
}

// The geodesic choice comes after the radius and before the orientation.
VYKIHUXCircle2PointsRad_var VYKHUXFactory::CreateCircle2PointsRad(VYKISpecObject_var first, VYKISpecObject_var second,
                                                                  VYKISpecObject_var support, VYKBoolean geodesic,
                                                                  VYKINukParm_var radius, int orientation) {
  return Protocol::CreateKind<VYKIHUXCircle2PointsRad_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircle2PointsRad>(*this); },
      [&](const VYKIHUXCircle2PointsRad_var& circle) {
        circle->SetFirstPoint(Protocol::Cast<VYKISpecObject_var>(first));
        circle->SetSecondPoint(Protocol::Cast<VYKISpecObject_var>(second));
        circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        circle->SetRadius(Protocol::Cast<VYKINukParm_var>(radius));
        if (geodesic) circle->SetGeodesic();
        circle->SetOrientation(orientation);
      },
      Limited(kLimitedByInputs));
}

// Three points span their own plane: no support.
VYKIHUXCircle3Points_var VYKHUXFactory::CreateCircle3Points(VYKISpecObject_var first, VYKISpecObject_var second,
                                                            VYKISpecObject_var third) {
  return Protocol::CreateKind<VYKIHUXCircle3Points_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircle3Points>(*this); },
      [&](const VYKIHUXCircle3Points_var& circle) {
        circle->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        circle->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        circle->SetElement3(Protocol::Cast<VYKISpecObject_var>(third));
      },
      Limited(kLimitedByInputs));
}

VYKIHUXCircleBitangentRadius_var VYKHUXFactory::CreateCircleBitangentRadius(
    VYKISpecObject_var first, VYKISpecObject_var second, VYKISpecObject_var support, VYKINukParm_var radius,
    int firstOrientation, int secondOrientation) {
  return Protocol::CreateKind<VYKIHUXCircleBitangentRadius_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircleBitangentRadius>(*this); },
      [&](const VYKIHUXCircleBitangentRadius_var& circle) {
        circle->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        circle->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        circle->SetRadius(Protocol::Cast<VYKINukParm_var>(radius));
        circle->SetOrientation(firstOrientation);
        circle->SetOrientation2(secondOrientation);
        circle->SetTrim(kNoTrim);
      },
      Limited(kLimitedByInputs));
}

VYKIHUXCircleBitangentPoint_var VYKHUXFactory::CreateCircleBitangentPoint(VYKISpecObject_var first,
                                                                          VYKISpecObject_var second,
                                                                          VYKISpecObject_var point,
                                                                          VYKISpecObject_var support,
                                                                          int firstOrientation, int secondOrientation) {
  return Protocol::CreateKind<VYKIHUXCircleBitangentPoint_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircleBitangentPoint>(*this); },
      [&](const VYKIHUXCircleBitangentPoint_var& circle) {
        circle->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        circle->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        circle->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(point));
        circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        circle->SetOrientation(firstOrientation);
        circle->SetOrientation2(secondOrientation);
        circle->SetTrim(kNoTrim);
      },
      Limited(kLimitedByInputs));
}

VYKIHUXCircleTritangent_var VYKHUXFactory::CreateCircleTritangent(VYKISpecObject_var first, VYKISpecObject_var second,
                                                                  VYKISpecObject_var third, VYKISpecObject_var support,
                                                                  int firstOrientation, int secondOrientation,
                                                                  int thirdOrientation) {
  return Protocol::CreateKind<VYKIHUXCircleTritangent_var>(
      _fenrixFlag, [&] { return MakeCircle<VYKIHUXCircleTritangent>(*this); },
      [&](const VYKIHUXCircleTritangent_var& circle) {
        circle->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        circle->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        circle->SetElement3(Protocol::Cast<VYKISpecObject_var>(third));
        circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        circle->SetOrientation(firstOrientation);
        circle->SetOrientation2(secondOrientation);
        circle->SetOrientation3(thirdOrientation);
        circle->SetTrim(kNoTrim);
      },
      Limited(kLimitedByInputs));
}

// A circle of this kind without its type object would be a circle of no kind: the feature is
// left as instantiated and nothing is handed out.
VYKIHUXCircleCenterTangent_var VYKHUXFactory::CreateCircleCenterTangent(VYKISpecObject_var center,
                                                                        VYKISpecObject_var tangent,
                                                                        VYKISpecObject_var support,
                                                                        VYKINukParm_var radius) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCircle);
    if (!StampTypedCircle<VYKIHUXCircleCenterTangent>(feature)) return VYKIHUXCircleCenterTangent_var();
    return Protocol::DriveKind<VYKIHUXCircleCenterTangent_var>(
        feature,
        [&](const VYKIHUXCircleCenterTangent_var& circle) {
          circle->SetElement1(Protocol::Cast<VYKISpecObject_var>(center));
          circle->SetElement2(Protocol::Cast<VYKISpecObject_var>(tangent));
          circle->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
          circle->SetRadius(Protocol::Cast<VYKINukParm_var>(radius));
        },
        Limited(kLimitedByKind));
  });
}

// As the center-tangent circle, nothing without a type object. The setters follow the
// arguments, axis then point, although the interface lists the point first; the projection flag
// is passed as it is.
VYKIHUXCircleCenterAxis_var VYKHUXFactory::CreateCircleCenterAxis(VYKISpecObject_var axis, VYKISpecObject_var point,
                                                                  VYKINukParm_var radius, VYKBoolean projection) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCircle);
    if (!StampTypedCircle<VYKIHUXCircleCenterAxis>(feature)) return VYKIHUXCircleCenterAxis_var();
    return Protocol::DriveKind<VYKIHUXCircleCenterAxis_var>(
        feature,
        [&](const VYKIHUXCircleCenterAxis_var& circle) {
          circle->SetAxis(Protocol::Cast<VYKISpecObject_var>(axis));
          circle->SetPoint(Protocol::Cast<VYKISpecObject_var>(point));
          circle->SetRadius(Protocol::Cast<VYKINukParm_var>(radius));
          circle->SetProjectionMode(projection);
        },
        Limited(kLimitedByKind));
  });
}

// The input-less circle, a datum: marked before it is handed out, through the family interface.
VYKIHUXCircle_var VYKHUXFactory::CreateCircleExplicit() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakeCircle<VYKIHUXCircle>(*this);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
    return VYKIHUXCircle_var(feature);
  });
}
