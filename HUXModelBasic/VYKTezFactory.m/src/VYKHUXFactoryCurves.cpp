// The curve creators of the public factory: the spline, the polyline and the spine with their
// empty twins, the curve-point constraint, the conic, the two parallel curves, the rolling
// offset, the connect curve, the two corners, the curve smoothing, the combined curve, the
// reflect line and the 3D curve offset.
//
// None of these kinds is sub-typed. Each creator hands its inputs to its kind's setters in an
// order of its own, which is not always the order of its arguments, and places the tolerance,
// the activation, the configuration and the datum mark where its kind wants them: the order is
// what callers and the features' later behaviour rely on, so each creator spells it out.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIContainer.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The knowledge engine's bound modes: the rolling offset's length is above 0, with no upper
// bound.
constexpr int kNoBound = 0;
constexpr int kExcludedBound = 2;

// How an empty curve is configured: through its kind, so not when the feature does not answer
// it, or as a feature whether or not it does.
enum class Configured { ThroughTheKind, AsAFeature };

// The empty spline, polyline and spine: the new feature marked not a datum, then configured.
// Asking for the kind changes nothing of the feature, so it may come before the mark.
template <class Kind>
Kind CreateEmpty(VYKHUXFactory& factory, VYKBoolean& flag, const char* lateType, Configured configured) {
  Protocol::LoadKnowledgeFunctions(flag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = factory.InstanciateFeature(lateType);
    Kind kind(feature);
    Protocol::SetDatumMode(feature, 0);
    if (configured == Configured::ThroughTheKind)
      Protocol::InitConfiguration(kind);
    else
      Protocol::InitConfiguration(feature);
    return kind;
  });
}

// The two parallel curves: the curve and the support, then what `offsetAndOptions` sets (the
// offset, by a law or a length, and the options that differ), then the fourth option (1 only for
// 1) and the sixth; activated and configured through the kind, then marked not a datum.
template <class OffsetAndOptions>
VYKIHUXCurvePar_var CreateParallelCurve(VYKHUXFactory& factory, VYKBoolean& flag, const VYKISpecObject_var& curve,
                                        const VYKISpecObject_var& support, OffsetAndOptions&& offsetAndOptions,
                                        int fourthOption, int sixthOption) {
  return Protocol::CreateKind<VYKIHUXCurvePar_var>(
      flag, [&] { return Protocol::InstanciateTolerant(factory, charHUXCurvePar); },
      [&](const VYKIHUXCurvePar_var& parallel) {
        parallel->SetCurve(VYKISpecObject_var(curve));
        parallel->SetSupport(VYKISpecObject_var(support));
        offsetAndOptions(parallel);
        parallel->SetFourthOption(fourthOption == 1 ? 1 : 0);
        parallel->SetSixthOption(sixthOption);
        Protocol::Activate(parallel);
        Protocol::InitConfiguration(parallel);
      });
}

// The two corners: the corner type first, the elements and their orientations, then what
// `placement` sets (the support, or the direction), the radius and the trim flag; configured
// through the kind, then marked not a datum.
template <class Placement>
VYKIHUXCorner_var CreateCornerOfType(VYKHUXFactory& factory, VYKBoolean& flag, int cornerType,
                                     const VYKISpecObject_var& first, const VYKISpecObject_var& second,
                                     Placement&& placement, const VYKINukParm_var& radius, int firstOrientation,
                                     int secondOrientation, VYKBoolean trim) {
  return Protocol::CreateKind<VYKIHUXCorner_var>(
      flag, [&] { return factory.InstanciateFeature(charHUXCorner); },
      [&](const VYKIHUXCorner_var& corner) {
        corner->SetCornerType(cornerType);
        corner->SetElement1(VYKISpecObject_var(first));
        corner->SetElement2(VYKISpecObject_var(second));
        corner->SetOrientation1(firstOrientation);
        corner->SetOrientation2(secondOrientation);
        placement(corner);
        corner->SetRadius(VYKINukParm_var(radius));
        corner->SetTrim(trim);
        Protocol::InitConfiguration(corner);
      });
}

}  // namespace

// ===== The spline, the polyline and the spine.

// The tolerance comes after the points, and the configuration, through the kind, after the mark.
VYKIHUXSpline_var VYKHUXFactory::CreateSpline(const VYKListValVYKISpecObject_var& points) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCurve);
    VYKIHUXSpline_var spline(feature);
    if (!!spline)
      for (int i = 1; i <= points.Size(); ++i) spline->AddPoint(VYKISpecObject_var(points[i]));
    Protocol::StoreTolerance(feature);
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(spline);
    return spline;
  });
}

VYKIHUXSpline_var VYKHUXFactory::CreateSplineEmpty() {
  return CreateEmpty<VYKIHUXSpline_var>(*this, _fenrixFlag, charHUXCurve, Configured::ThroughTheKind);
}

VYKIHUXPolyline_var VYKHUXFactory::CreatePolylineEmpty() {
  return CreateEmpty<VYKIHUXPolyline_var>(*this, _fenrixFlag, charHUXLineCorner, Configured::AsAFeature);
}

VYKIHUXSpine_var VYKHUXFactory::CreateSpineEmpty() {
  return CreateEmpty<VYKIHUXSpine_var>(*this, _fenrixFlag, charHUXSpine, Configured::AsAFeature);
}

// The filled polyline and spine are their empty twin, made through the interface as a client
// would, so that it is marked and configured before it gets any element.

// Each point gets its 1-based position, and the radius of that position when there is one;
// radii beyond the points are not looked at.
VYKIHUXPolyline_var VYKHUXFactory::CreatePolyline(const VYKListValVYKISpecObject_var& points,
                                                  const VYKListValVYKBaseUnknown_var& radii) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXFactory* self = this;
    VYKIHUXPolyline_var polyline = self->CreatePolylineEmpty();
    if (!polyline) return polyline;
    const int pointCount = points.Size();
    const int radiusCount = radii.Size();
    for (int i = 1; i <= pointCount; ++i) {
      polyline->InsertPoint(VYKISpecObject_var(points[i]), i);
      if (i <= radiusCount) polyline->SetRadius(i, VYKINukParm_var(radii[i]));
    }
    return polyline;
  });
}

// Each element goes with the integer 1 and no second element; the last element is set once
// after them, also when there are none.
VYKIHUXSpine_var VYKHUXFactory::CreateSpine(const VYKListValVYKISpecObject_var& elements, VYKISpecObject_var element) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXFactory* self = this;
    VYKIHUXSpine_var spine = self->CreateSpineEmpty();
    if (!spine) return spine;
    for (int i = 1; i <= elements.Size(); ++i)
      spine->AddElement(VYKISpecObject_var(elements[i]), 1, VYKISpecObject_var());
    spine->SetElement(VYKISpecObject_var(element));
    return spine;
  });
}

// ===== The conic and its constraints.

// A constraint is not marked nor configured: it keeps the datum state of its start-up.
VYKIHUXCurveCst_var VYKHUXFactory::CreateCurvePt(VYKISpecObject_var point, VYKIHUXDirection_var tangentDirection,
                                                 VYKINukParm_var tangentNorm, VYKIHUXDirection_var radiusDirection,
                                                 VYKINukParm_var radius) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCurvePt);
    VYKIHUXCurveCst_var constraint(feature);
    if (!constraint) return constraint;
    constraint->SetPt(VYKISpecObject_var(point));
    constraint->SetTgtDir(VYKIHUXDirection_var(tangentDirection));
    constraint->SetTgtNorme(VYKINukParm_var(tangentNorm));
    constraint->SetRadiusDir(VYKIHUXDirection_var(radiusDirection));
    constraint->SetRadiusVal(VYKINukParm_var(radius));
    return constraint;
  });
}

// The inputs go on as they were given; the three passing constraints go to one setter by their
// index. A feature that does not answer the conic is left unmarked and unconfigured.
VYKIHUXConic_var VYKHUXFactory::CreateConic(const VYKISpecObject_var& support, const VYKISpecObject_var& start,
                                            const VYKISpecObject_var& end, const VYKISpecObject_var& firstPassing,
                                            const VYKISpecObject_var& secondPassing,
                                            const VYKISpecObject_var& thirdPassing,
                                            const VYKISpecObject_var& tangentIntersection,
                                            const VYKINukParm_var& conicParameter, VYKBoolean parabola) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXConic);
    VYKIHUXConic_var conic(feature);
    if (!conic) return conic;
    conic->SetSupport(support);
    conic->SetStartCst(start);
    conic->SetEndCst(end);
    conic->SetElement(firstPassing, 1);
    conic->SetElement(secondPassing, 2);
    conic->SetElement(thirdPassing, 3);
    conic->SetPointTgtInt(tangentIntersection);
    conic->SetConicParm(conicParameter);
    conic->SetDefParabol(parabola);
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(conic);
    return conic;
  });
}

// ===== The parallel curves and the rolling offset.

VYKIHUXCurvePar_var VYKHUXFactory::CreateCurvePar(VYKISpecObject_var curve, VYKISpecObject_var support,
                                                  VYKINukLaw_var law, VYKBoolean firstOption, int fourthOption,
                                                  VYKBoolean secondOption, VYKBoolean thirdOption, int sixthOption) {
  return CreateParallelCurve(
      *this, _fenrixFlag, curve, support,
      [&](const VYKIHUXCurvePar_var& parallel) {
        parallel->SetLengthLaw(VYKINukLaw_var(law));
        parallel->SetFirstOption(firstOption);
        parallel->SetSecondOption(secondOption);
        parallel->SetThirdOption(thirdOption);
      },
      fourthOption, sixthOption);
}

// At a length, the third option is off and the fifth 0.
VYKIHUXCurvePar_var VYKHUXFactory::CreateCurveParValue(VYKISpecObject_var curve, VYKISpecObject_var support,
                                                       VYKINukParm_var offset, VYKBoolean firstOption, int fourthOption,
                                                       VYKBoolean secondOption, int sixthOption) {
  return CreateParallelCurve(
      *this, _fenrixFlag, curve, support,
      [&](const VYKIHUXCurvePar_var& parallel) {
        parallel->SetLength(VYKINukParm_var(offset));
        parallel->SetFirstOption(firstOption);
        parallel->SetSecondOption(secondOption);
        parallel->SetThirdOption(0);
        parallel->SetFifthOption(0);
      },
      fourthOption, sixthOption);
}

// The offset is a length parameter "Offset" of 0, above 0 with no upper bound and no step, made
// once the feature is activated and configured. The kind is not asked for before its setter: a
// feature that does not answer it raises the null-pointer error there, the parameter made and
// left unattached.
VYKIHUXRollingOffset_var VYKHUXFactory::CreateRollingOffset() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXRollingOffset);
    VYKIHUXRollingOffset_var rollingOffset(feature);
    Protocol::Activate(feature);
    Protocol::InitConfiguration(feature);
    VYKIContainer_var container(static_cast<VYKBaseUnknown*>(this));
    VYKIHUXPrivateFactory_var privateFactory;
    VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
    VYKINukParm_var offset = privateFactory->CreateLengthParm(0.0, "Offset");
    if (!!offset) {
      offset->Valuate(0.0);
      VYKINukParmFactory_var parameters(container);
      VYKIParmManipulator_var manipulator = parameters->CreateParmManipulator();
      manipulator->SetRange(0.0, kExcludedBound, 0.0, kNoBound);
      offset->SetManipulator(manipulator);
      rollingOffset->SetLength(VYKINukParm_var(offset));
    }
    Protocol::SetDatumMode(feature, 0);
    return rollingOffset;
  });
}

// ===== The connect curve and the corners.

// All of the first side, then all of the second.
VYKIHUXConnect_var VYKHUXFactory::CreateConnect(VYKISpecObject_var firstCurve, VYKISpecObject_var firstPoint,
                                                int firstOrientation, int firstContinuity, VYKINukParm_var firstTension,
                                                VYKISpecObject_var secondCurve, VYKISpecObject_var secondPoint,
                                                int secondOrientation, int secondContinuity,
                                                VYKINukParm_var secondTension, VYKBoolean trim) {
  return Protocol::CreateKind<VYKIHUXConnect_var>(
      _fenrixFlag, [&] { return Protocol::InstanciateTolerant(*this, charHUXConnect); },
      [&](const VYKIHUXConnect_var& connect) {
        connect->SetCurve1(VYKISpecObject_var(firstCurve));
        connect->SetPoint1(VYKISpecObject_var(firstPoint));
        connect->SetOrientation1(firstOrientation);
        connect->SetContinuity1(firstContinuity);
        connect->SetTension1(VYKINukParm_var(firstTension));
        connect->SetCurve2(VYKISpecObject_var(secondCurve));
        connect->SetPoint2(VYKISpecObject_var(secondPoint));
        connect->SetOrientation2(secondOrientation);
        connect->SetContinuity2(secondContinuity);
        connect->SetTension2(VYKINukParm_var(secondTension));
        connect->SetTrim(trim);
        Protocol::InitConfiguration(connect);
      });
}

VYKIHUXCorner_var VYKHUXFactory::CreateCorner(VYKISpecObject_var first, VYKISpecObject_var second,
                                              VYKISpecObject_var support, VYKINukParm_var radius, int firstOrientation,
                                              int secondOrientation, VYKBoolean trim) {
  return CreateCornerOfType(
      *this, _fenrixFlag, 0, first, second,
      [&](const VYKIHUXCorner_var& corner) { corner->SetSupport(VYKISpecObject_var(support)); }, radius,
      firstOrientation, secondOrientation, trim);
}

// The direction goes on as it was given.
VYKIHUXCorner_var VYKHUXFactory::Create3DCorner(VYKISpecObject_var first, VYKISpecObject_var second,
                                                const VYKIHUXDirection_var& direction, VYKINukParm_var radius,
                                                int firstOrientation, int secondOrientation, VYKBoolean trim) {
  return CreateCornerOfType(
      *this, _fenrixFlag, 1, first, second, [&](const VYKIHUXCorner_var& corner) { corner->SetDirection(direction); },
      radius, firstOrientation, secondOrientation, trim);
}

// ===== The curves made from one or two curves.

// Activated as a feature, whether or not it answers its kind; configured after the mark.
VYKIHUXCurveSmooth_var VYKHUXFactory::CreateCurveSmooth(VYKISpecObject_var curve) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = Protocol::InstanciateTolerant(*this, charHUXCurveSmooth);
    VYKIHUXCurveSmooth_var smooth(feature);
    if (!!smooth) {
      smooth->SetCurveToSmooth(VYKISpecObject_var(curve));
      smooth->SetOption(1);
    }
    Protocol::Activate(feature);
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return smooth;
  });
}

// Curve and direction alternately, as the arguments come; configured after the mark.
VYKIHUXCombine_var VYKHUXFactory::CreateCombine(VYKISpecObject_var firstCurve, VYKIHUXDirection_var firstDirection,
                                                VYKISpecObject_var secondCurve, VYKIHUXDirection_var secondDirection,
                                                int solutionType, int combineType) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXCombine);
    VYKIHUXCombine_var combine(feature);
    if (!!combine) {
      combine->SetCurve1(VYKISpecObject_var(firstCurve));
      combine->SetDirection1(VYKIHUXDirection_var(firstDirection));
      combine->SetCurve2(VYKISpecObject_var(secondCurve));
      combine->SetDirection2(VYKIHUXDirection_var(secondDirection));
      combine->SetSolutionType(solutionType);
      combine->SetSolutionTypeCombine(combineType);
    }
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return combine;
  });
}

VYKIHUXReflectLine_var VYKHUXFactory::CreateReflectLine(VYKISpecObject_var support, VYKIHUXDirection_var direction,
                                                        VYKINukParm_var angle, int firstOption, int secondOption) {
  return Protocol::CreateKind<VYKIHUXReflectLine_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXReflectLine); },
      [&](const VYKIHUXReflectLine_var& reflectLine) {
        reflectLine->SetSupport(VYKISpecObject_var(support));
        reflectLine->SetDirection(VYKIHUXDirection_var(direction));
        reflectLine->SetAngle(VYKINukParm_var(angle));
        reflectLine->SetFirstOption(firstOption);
        reflectLine->SetSecondOption(secondOption);
        Protocol::InitConfiguration(reflectLine);
      });
}

// The inputs go on as they were given. Activated as a feature, whether or not it answers its
// kind; configured after the mark.
VYKIHUX3DCurveOffset_var VYKHUXFactory::Create3DCurveOffset(const VYKISpecObject_var& curve,
                                                            const VYKIHUXDirection_var& direction,
                                                            const VYKINukParm_var& offset,
                                                            const VYKINukParm_var& cornerRadius,
                                                            const VYKINukParm_var& cornerTension) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUX3DCurveOffset);
    VYKIHUX3DCurveOffset_var curveOffset(feature);
    if (!!curveOffset) {
      curveOffset->SetCurve(curve);
      curveOffset->SetDirection(direction);
      curveOffset->SetOffset(offset);
      curveOffset->SetCornerRadius(cornerRadius);
      curveOffset->SetCornerTension(cornerTension);
    }
    Protocol::Activate(feature);
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return curveOffset;
  });
}
