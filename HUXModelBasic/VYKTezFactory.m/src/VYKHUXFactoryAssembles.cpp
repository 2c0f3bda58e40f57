// The assemble and healing creators of the public factory.
//
// Only the assemble made without inputs makes its own merge distance and angular tolerance,
// and fixes its options; it returns an empty result, silently, as soon as a piece it needs is
// missing (the kind, a parameter, the geometry factory, a manipulator), keeping what it did up
// to there. The two others hand over the caller's merge distance and connex flag. The healings
// hand over what they are given, the mode last; each leaves one knowledge parameter unused.
#include "VYKGeoFactory.h"
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The range modes of the assemble's parameters: a bound that is itself allowed, and one that
// is not.
constexpr int kIncludedBound = 1;
constexpr int kExcludedBound = 2;
// The merge distance is bounded by this share of the model's largest gap.
constexpr double kMergeShareOfLargestGap = 0.1;
// The angular tolerance, degrees.
constexpr double kAngularTolerance = 0.5;
constexpr double kAngularToleranceUpper = 180.0;
constexpr double kAngularToleranceStep = 1.0;
constexpr int kLengthResolution = 0;
// The options an assemble is made with.
constexpr VYKBoolean kConnex = 1;
constexpr VYKBoolean kManifold = 1;
constexpr int kOptionOff = 0;

// Each element of the list, from position 1, handed to `add`.
template <class Add>
void AddEach(const VYKListValVYKISpecObject_var& elements, Add&& add) {
  for (int i = 1; i <= elements.Size(); ++i) add(Protocol::Cast<VYKISpecObject_var>(elements[i]));
}

// The healing's road: the kind's setters, then the mark and the configuration, only on a
// healing that answers its kind.
template <class Setters>
VYKIHUXHealing_var MakeHealing(VYKHUXFactory& factory, VYKBoolean& flag, Setters&& setters) {
  Protocol::LoadKnowledgeFunctions(flag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = factory.InstanciateFeature(charHUXHealing);
    VYKIHUXHealing_var healing(feature);
    if (!healing) return healing;
    setters(healing);
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    Protocol::InitConfiguration(healing);
    return healing;
  });
}

}  // namespace

// ===== The assembles.

// Works on its own smart pointer: the caller gets the assemble only once every step is done.
VYKIHUXAssemble_var VYKHUXFactory::CreateAssemble() {
  return Protocol::CreateLate<VYKIHUXAssemble_var>(_fenrixFlag, [&]() -> VYKISpecObject_var {
    VYKISpecObject_var feature = InstanciateFeature(charHUXAssemble);
    VYKIHUXAssemble_var assemble(feature);
    if (!assemble) return nullptr;

    VYKIContainer_var container(static_cast<VYKBaseUnknown*>(this));
    VYKIHUXPrivateFactory_var privateFactory;
    VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
    VYKINukParm_var mergeDistance = privateFactory->CreateLengthParm(0.0, "MergeDist");
    if (!mergeDistance) return nullptr;
    VYKGeoFactory_var geo;
    VYKTezFactoryUtilities::GetGeoFactory(container, geo);
    if (!geo) return nullptr;
    const double resolution = geo->GetResolution(kLengthResolution);
    Protocol::StoreValue(mergeDistance, resolution);
    const double upper = kMergeShareOfLargestGap * geo->GetToleranceObject().GetLargestGap();
    if (!Protocol::AttachRange(mergeDistance, container, {0.0, kExcludedBound, upper, kIncludedBound, resolution}))
      return nullptr;
    assemble->SetMergeDistance(VYKINukParm_var(mergeDistance));

    VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
    VYKINukParm_var angularTolerance = privateFactory->CreateAngleParm(0.0, "AngularTolerance");
    if (!angularTolerance) return nullptr;
    Protocol::StoreValue(angularTolerance, kAngularTolerance);
    if (!Protocol::AttachRange(angularTolerance, container,
                               {0.0, kExcludedBound, kAngularToleranceUpper, kExcludedBound, kAngularToleranceStep}))
      return nullptr;
    angularTolerance->SetVisibility(1);
    assemble->SetAngularTolerance(VYKINukParm_var(angularTolerance));

    assemble->SetConnex(kConnex);
    assemble->SetManifold(kManifold);
    assemble->SetTangencyContinuity(kOptionOff);
    assemble->SetAngularToleranceMode(kOptionOff);
    assemble->SetSimplify(kOptionOff);
    assemble->SetLinksSimplify(kOptionOff);
    assemble->SetSuppressMode(kOptionOff);
    assemble->SetLastOption(kOptionOff);
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    Protocol::InitConfiguration(assemble);
    return feature;
  });
}

VYKIHUXAssemble_var VYKHUXFactory::CreateAssembleList(const VYKListValVYKISpecObject_var& elements,
                                                      VYKINukParm_var mergeDistance, VYKBoolean connex) {
  return Protocol::CreateKind<VYKIHUXAssemble_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXAssemble); },
      [&](const VYKIHUXAssemble_var& assemble) {
        AddEach(elements, [&](const VYKISpecObject_var& element) { assemble->AddElement(element); });
        assemble->SetMergeDistance(Protocol::Cast<VYKINukParm_var>(mergeDistance));
        assemble->SetConnex(connex);
        Protocol::InitConfiguration(assemble);
      });
}

VYKIHUXAssemble_var VYKHUXFactory::CreateAssembleEmpty(VYKINukParm_var mergeDistance, VYKBoolean connex) {
  return Protocol::CreateKind<VYKIHUXAssemble_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXAssemble); },
      [&](const VYKIHUXAssemble_var& assemble) {
        assemble->SetMergeDistance(Protocol::Cast<VYKINukParm_var>(mergeDistance));
        assemble->SetConnex(connex);
        Protocol::InitConfiguration(assemble);
      });
}

// ===== The healings.

VYKIHUXHealing_var VYKHUXFactory::CreateHealing(const VYKListValVYKISpecObject_var& bodies,
                                                const VYKListValVYKISpecObject_var& fixed,
                                                const VYKListValVYKISpecObject_var& edges,
                                                VYKINukParm_var mergeDistance, VYKINukParm_var tangencyAngle,
                                                VYKINukParm_var curvatureDeviation, int canonicFree, int continuity,
                                                VYKINukParm_var firstDeviation, VYKINukParm_var secondDeviation,
                                                VYKINukParm_var, VYKINukParm_var lastParameter, int mode) {
  return MakeHealing(*this, _fenrixFlag, [&](const VYKIHUXHealing_var& healing) {
    AddEach(bodies, [&](const VYKISpecObject_var& body) { healing->AddBodyToHeal(body); });
    AddEach(fixed, [&](const VYKISpecObject_var& element) { healing->AddFixElement(element); });
    AddEach(edges, [&](const VYKISpecObject_var& edge) { healing->AddVivEdge(edge); });
    healing->SetMergeDist(Protocol::Cast<VYKINukParm_var>(mergeDistance));
    healing->SetTangencyAngle(Protocol::Cast<VYKINukParm_var>(tangencyAngle));
    healing->SetCurvatureDev(Protocol::Cast<VYKINukParm_var>(curvatureDeviation));
    healing->SetCanonicFree(canonicFree);
    healing->SetContinuity(continuity);
    healing->SetDevUserG0(Protocol::Cast<VYKINukParm_var>(firstDeviation));
    healing->SetDevUserG1(Protocol::Cast<VYKINukParm_var>(secondDeviation));
    healing->SetLastParameter(Protocol::Cast<VYKINukParm_var>(lastParameter));
    healing->SetMode(mode);
  });
}

VYKIHUXHealing_var VYKHUXFactory::CreateHealingWithFixed(const VYKListValVYKISpecObject_var& bodies,
                                                         const VYKListValVYKISpecObject_var& fixed,
                                                         VYKINukParm_var mergeDistance, int canonicFree, int continuity,
                                                         VYKINukParm_var firstDeviation,
                                                         VYKINukParm_var secondDeviation, VYKINukParm_var) {
  return MakeHealing(*this, _fenrixFlag, [&](const VYKIHUXHealing_var& healing) {
    AddEach(bodies, [&](const VYKISpecObject_var& body) { healing->AddBodyToHeal(body); });
    AddEach(fixed, [&](const VYKISpecObject_var& element) { healing->AddFixElement(element); });
    healing->SetMergeDist(Protocol::Cast<VYKINukParm_var>(mergeDistance));
    healing->SetCanonicFree(canonicFree);
    healing->SetContinuity(continuity);
    healing->SetDevUserG0(Protocol::Cast<VYKINukParm_var>(firstDeviation));
    healing->SetDevUserG1(Protocol::Cast<VYKINukParm_var>(secondDeviation));
  });
}

VYKIHUXHealing_var VYKHUXFactory::CreateHealingBodies(const VYKListValVYKISpecObject_var& bodies) {
  return MakeHealing(*this, _fenrixFlag, [&](const VYKIHUXHealing_var& healing) {
    AddEach(bodies, [&](const VYKISpecObject_var& body) { healing->AddBodyToHeal(body); });
  });
}
