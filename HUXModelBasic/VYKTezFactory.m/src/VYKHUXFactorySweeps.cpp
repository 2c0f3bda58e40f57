// The sweep and loft creators of the public factory.
//
// A sweep is instantiated from "HUXSweep", configured, stamped with its kind and driven through
// its kind interface; it is marked not a datum whether or not it answered. Without the start-up
// the kind stamp finds no private factory and raises the null-pointer error, as every sweep
// creator has. The explicit sweeps hand every input on, empty or not; the segment, circle and
// conic sweeps leave out an empty guide, numbering the others by their argument's place.
//
// A loft is made by the form without inputs, which the two others call through the interface:
// it alone instantiates, marks, tolerates and configures, and makes the two hidden smoothing
// parameters. The middle form adds the sections and guides, the full form the orientations,
// points, tangents and spine.
#include "VYKGeoFactory.h"
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMathConstants.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The option of the positioning transformation an explicit sweep asks for.
constexpr int kPositioningOption = 0;
// The index of a value handed to the explicit sweep.
constexpr int kValueIndex = 1;
// The guide numbers of the guides after the first.
constexpr int kFirstGuide = 1;
constexpr int kSecondGuide = 2;
constexpr int kThirdGuide = 3;

// What the loft hands with each section and guide, and its activities at the start.
constexpr int kLoftElementMode = 1;
constexpr int kSmoothingOff = 0;
// A section orientation other than reversed counts as the same orientation.
constexpr int kReversed = -1;
constexpr int kSameOrientation = 1;
// The integer the tangent setters are given, the first time and, as they leave it, the second.
constexpr int kTangentMode = 1;

// The resolution kinds of the geometry factory.
constexpr int kLengthResolution = 0;
constexpr int kAngularResolution = 1;
constexpr double kDegreesPerRadian = 180.0 / VYKPI;

// The range mode of the smoothing parameters' bounds.
constexpr int kIncludedBound = 1;

// The start-up, its configuration, then its kind stamp (the kind handed out as Kind).
template <class Kind>
VYKISpecObject_var MakeSweep(VYKHUXFactory& factory) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXSweep);
  Protocol::InitConfiguration(feature);
  Protocol::StampSweepKind<Kind>(feature);
  return feature;
}

// The positioning transformation of an explicit sweep, from the private factory of the sweep's
// container, before any other setter.
void Position(const VYKISpecObject_var& feature, const VYKIHUXSweepUnspec_var& sweep, VYKBoolean positioning) {
  if (!positioning) return;
  VYKIHUXPrivateFactory_var privateFactory;
  VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
  VYKIHUXPositionTransfo_var transfo = privateFactory->CreatePositionTransfo(kPositioningOption);
  sweep->SetPositionTransfo(VYKISpecObject_var(transfo));
}

// The explicit sweep: the cast, the positioning and the setters on a sweep that answers, and
// the mark "not a datum" whether or not it did.
template <class Setters>
VYKIHUXSweepUnspec_var DriveExplicitSweep(const VYKISpecObject_var& feature, VYKBoolean positioning,
                                          Setters&& setters) {
  return Protocol::DriveKind<VYKIHUXSweepUnspec_var>(feature, [&](const VYKIHUXSweepUnspec_var& sweep) {
    Position(feature, sweep, positioning);
    setters(sweep);
  });
}

// A guide of the segment, circle or conic sweep: left out when empty.
template <class Sweep>
void SetGuide(const Sweep& sweep, const VYKISpecObject_var& guide, int number) {
  if (!!guide) sweep->SetGuide(Protocol::Cast<VYKISpecObject_var>(guide), number);
}
template <class Sweep>
void SetFirstGuide(const Sweep& sweep, const VYKISpecObject_var& guide) {
  if (!!guide) sweep->SetFirstGuide(Protocol::Cast<VYKISpecObject_var>(guide));
}

// A hidden smoothing parameter of the loft: made by the private factory when the container has
// a geometry factory, stored at `stored` with its range when it answers the stored value, then
// handed over. `handOver` is the loft's setter.
template <class HandOver>
void MakeSmoothing(VYKHUXFactory& factory, const VYKISpecObject_var& feature, bool angle, HandOver&& handOver) {
  VYKIContainer_var container(static_cast<VYKBaseUnknown*>(&factory));
  VYKGeoFactory_var geo;
  VYKTezFactoryUtilities::GetGeoFactory(container, geo);
  if (!geo) return;
  const double resolution =
      angle ? geo->GetResolution(kAngularResolution) * kDegreesPerRadian : geo->GetResolution(kLengthResolution);
  VYKIHUXPrivateFactory_var privateFactory;
  VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
  VYKINukParm_var parameter = angle ? privateFactory->CreateAngleParm(0.0, "HUXSmoothAngleThreshold")
                                    : privateFactory->CreateLengthParm(0.0, "HUXSmoothDeviation");
  if (!parameter) return;
  const Protocol::Range range =
      angle ? Protocol::Range{resolution, kIncludedBound, 10.0 * resolution, kIncludedBound, 0.1}
            : Protocol::Range{resolution, kIncludedBound, 100.0 * resolution, kIncludedBound, 10.0 * resolution};
  if (Protocol::StoreValue(parameter, resolution)) Protocol::AttachRange(parameter, container, range);
  handOver(parameter);
  parameter->SetHidden(1);
}

}  // namespace

// ===== The explicit sweep.

VYKIHUXSweepUnspec_var VYKHUXFactory::CreateSweepUnspec(VYKISpecObject_var firstGuide, VYKISpecObject_var secondGuide,
                                                        VYKISpecObject_var firstElement,
                                                        VYKISpecObject_var secondElement, VYKBoolean positioning) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakeSweep<VYKIHUXSweepUnspec>(*this);
    return DriveExplicitSweep(feature, positioning, [&](const VYKIHUXSweepUnspec_var& sweep) {
      sweep->SetFirstElement(Protocol::Cast<VYKISpecObject_var>(firstElement));
      sweep->SetFirstGuide(Protocol::Cast<VYKISpecObject_var>(firstGuide));
      sweep->SetGuide(Protocol::Cast<VYKISpecObject_var>(secondGuide), kSecondGuide);
      sweep->SetSecondElement(Protocol::Cast<VYKISpecObject_var>(secondElement));
    });
  });
}

// The only sweep that stores the lay-down tolerance, before its kind is asked for.
VYKIHUXSweepUnspec_var VYKHUXFactory::CreateSweepUnspecWithValue(VYKISpecObject_var firstGuide,
                                                                 VYKISpecObject_var firstElement,
                                                                 VYKISpecObject_var secondElement,
                                                                 VYKISpecObject_var thirdElement, VYKINukParm_var value,
                                                                 VYKBoolean positioning) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = MakeSweep<VYKIHUXSweepUnspec>(*this);
    Protocol::StoreTolerance(feature);
    return DriveExplicitSweep(feature, positioning, [&](const VYKIHUXSweepUnspec_var& sweep) {
      sweep->SetFirstGuide(Protocol::Cast<VYKISpecObject_var>(firstGuide));
      sweep->SetFirstElement(Protocol::Cast<VYKISpecObject_var>(firstElement));
      sweep->SetSecondElement(Protocol::Cast<VYKISpecObject_var>(secondElement));
      sweep->SetThirdElement(Protocol::Cast<VYKISpecObject_var>(thirdElement));
      sweep->SetValue(Protocol::Cast<VYKINukParm_var>(value), kValueIndex);
    });
  });
}

// The form with value, without the second and third elements and the value; no try block of
// its own.
VYKIHUXSweepUnspec_var VYKHUXFactory::CreateSweepUnspecTwoInputs(VYKISpecObject_var firstGuide,
                                                                 VYKISpecObject_var firstElement,
                                                                 VYKBoolean positioning) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  VYKIHUXFactory& factory = *this;
  return factory.CreateSweepUnspecWithValue(firstGuide, firstElement, VYKISpecObject_var(), VYKISpecObject_var(),
                                            VYKINukParm_var(), positioning);
}

// ===== The segment, circle and conic sweeps.

VYKIHUXSweepSegment_var VYKHUXFactory::CreateSweepSegment(VYKISpecObject_var firstGuide,
                                                          VYKISpecObject_var secondGuide) {
  return Protocol::CreateKind<VYKIHUXSweepSegment_var>(
      _fenrixFlag, [&] { return MakeSweep<VYKIHUXSweepSegment>(*this); },
      [&](const VYKIHUXSweepSegment_var& sweep) {
        SetFirstGuide(sweep, firstGuide);
        SetGuide(sweep, secondGuide, kSecondGuide);
      });
}

VYKIHUXSweepCircle_var VYKHUXFactory::CreateSweepCircle(VYKISpecObject_var firstGuide, VYKISpecObject_var secondGuide,
                                                        VYKISpecObject_var thirdGuide) {
  return Protocol::CreateKind<VYKIHUXSweepCircle_var>(
      _fenrixFlag, [&] { return MakeSweep<VYKIHUXSweepCircle>(*this); },
      [&](const VYKIHUXSweepCircle_var& sweep) {
        SetFirstGuide(sweep, firstGuide);
        SetGuide(sweep, secondGuide, kSecondGuide);
        SetGuide(sweep, thirdGuide, kThirdGuide);
      });
}

// No first-guide setter: both guides are numbered.
VYKIHUXSweepConic_var VYKHUXFactory::CreateSweepConic(VYKISpecObject_var firstGuide, VYKISpecObject_var secondGuide) {
  return Protocol::CreateKind<VYKIHUXSweepConic_var>(
      _fenrixFlag, [&] { return MakeSweep<VYKIHUXSweepConic>(*this); },
      [&](const VYKIHUXSweepConic_var& sweep) {
        SetGuide(sweep, firstGuide, kFirstGuide);
        SetGuide(sweep, secondGuide, kSecondGuide);
      });
}

// ===== The loft chain.

VYKIHUXLoft_var VYKHUXFactory::CreateLoft(const VYKListValVYKISpecObject_var& sections,
                                          const VYKRawCollint& orientations,
                                          const VYKListValVYKISpecObject_var& sectionPoints,
                                          VYKISpecObject_var startTangent, VYKISpecObject_var endTangent,
                                          const VYKListValVYKISpecObject_var& guides, int spineOption,
                                          VYKISpecObject_var spine) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXFactory& factory = *this;
    VYKIHUXLoft_var loft = factory.CreateLoftSectionsGuides(sections, guides);
    if (!loft) return loft;
    const int n = sections.Size();
    // Orientations and points past the last section are not used.
    for (int i = 1; i <= orientations.Size() && i <= n; ++i)
      loft->SetSectionOrientation(sections[i], orientations[i] == kReversed ? kReversed : kSameOrientation);
    for (int i = 1; i <= sectionPoints.Size() && i <= n; ++i) loft->SetSectionPoint(sections[i], sectionPoints[i]);
    // The same integer goes to both tangents: the kind may change it between them.
    int tangentMode = kTangentMode;
    if (n >= 1 && !!startTangent) loft->SetSectionTangent(sections[1], startTangent, tangentMode);
    if (n >= 2 && !!endTangent) loft->SetSectionTangent(sections[n], endTangent, tangentMode);
    loft->SetSpine(spineOption, Protocol::Cast<VYKISpecObject_var>(spine));
    return loft;
  });
}

VYKIHUXLoft_var VYKHUXFactory::CreateLoftSectionsGuides(const VYKListValVYKISpecObject_var& sections,
                                                        const VYKListValVYKISpecObject_var& guides) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXFactory& factory = *this;
    VYKIHUXLoft_var loft = factory.CreateLoftEmpty();
    if (!loft) return loft;
    for (int i = 1; i <= sections.Size(); ++i) loft->AddSection(sections[i], kLoftElementMode, VYKISpecObject_var());
    for (int i = 1; i <= guides.Size(); ++i) loft->AddGuide(guides[i], kLoftElementMode, VYKISpecObject_var());
    return loft;
  });
}

// Marked before its kind is asked for; the smoothing parameters only on a loft that answers,
// the configuration on the feature in any case.
VYKIHUXLoft_var VYKHUXFactory::CreateLoftEmpty() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXLoft);
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    VYKIHUXLoft_var loft(feature);
    Protocol::StoreTolerance(feature);
    if (!!loft) {
      loft->SetSmoothDeviationActivity(kSmoothingOff);
      MakeSmoothing(*this, feature, false, [&](const VYKINukParm_var& p) { loft->SetSmoothDeviation(p); });
      loft->SetSmoothAngleThresholdActivity(kSmoothingOff);
      MakeSmoothing(*this, feature, true, [&](const VYKINukParm_var& p) { loft->SetSmoothAngleThreshold(p); });
    }
    Protocol::InitConfiguration(feature);
    return loft;
  });
}
