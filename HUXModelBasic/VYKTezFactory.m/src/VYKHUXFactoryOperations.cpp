// The operation creators of the public factory: intersection, projection, split, trim, the two
// fillet kinds, extrapolation, boundary, inverse, extraction, grid set, the multiple extraction
// (which the private factory's multiple extraction is made through) and the two forwarding
// operations.
//
// None reads its inputs but the grid set, which leaves out an empty origin or direction. Each
// places the tolerance, the activation, the configuration and the datum mark where its kind
// wants them, so each spells its order out; the fixed values it hands over are its own.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The options the intersection fixes; the projection's third option.
constexpr int kIntersectFixedOption = 0;
constexpr int kProjectThirdOption = 0;
// The split computes no intersections; the trim does not simplify.
constexpr int kNoIntersectionsComputation = 0;
constexpr int kNoSimplification = 0;
// The extrapolation keeps one element, at position 1, limited by a length or by an element.
constexpr int kExtrapolPosition = 1;
constexpr int kLimitedByLength = 0;
constexpr int kLimitedByElement = 1;
// The inverse reverses; the extraction takes the element itself, not its complement.
constexpr int kReversed = -1;
constexpr int kNotComplementary = 0;

// The start-up "HUXFillet" and its kind stamp, the kind handed out as Kind.
template <class Kind>
VYKISpecObject_var MakeFillet(VYKHUXFactory& factory) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXFillet);
  Protocol::StampFilletKind<Kind>(feature);
  return feature;
}

// The extrapolation's inputs after the element's position, the limit told by `limitType` and
// the one of `length` and `until` it is given; then its activation and configuration.
void DriveExtrapol(const VYKIHUXExtrapol_var& extrapol, const VYKISpecObject_var& element,
                   const VYKISpecObject_var& support, int limitType, const VYKINukParm_var& length,
                   const VYKISpecObject_var& until, int continuityType, int transitionType, VYKBoolean assemble,
                   int propagationMode) {
  const int position = kExtrapolPosition;
  extrapol->SetToExtrapol(position, Protocol::Cast<VYKISpecObject_var>(element));
  extrapol->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
  extrapol->SetLimitType(position, limitType);
  extrapol->SetLength(position, Protocol::Cast<VYKINukParm_var>(length));
  extrapol->SetUntil(position, Protocol::Cast<VYKISpecObject_var>(until));
  extrapol->SetContinuityType(position, continuityType);
  extrapol->SetTransitionType(transitionType);
  extrapol->SetAssemble(assemble);
  extrapol->SetInternalEdges(VYKISpecObject_var());
  extrapol->SetPropagationMode(propagationMode);
  Protocol::Activate(extrapol);
  Protocol::InitConfiguration(extrapol);
}

}  // namespace

// ===== Intersection and projection.

// Both configurations, only on an intersection that answers its kind.
VYKIHUXIntersect_var VYKHUXFactory::CreateIntersect(VYKISpecObject_var first, VYKISpecObject_var second,
                                                    VYKBoolean thirdOption, int fourthOption) {
  return Protocol::CreateKind<VYKIHUXIntersect_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXIntersect); },
      [&](const VYKIHUXIntersect_var& intersect) {
        intersect->SetFirstElement(Protocol::Cast<VYKISpecObject_var>(first));
        intersect->SetSecondElement(Protocol::Cast<VYKISpecObject_var>(second));
        intersect->SetFirstOption(kIntersectFixedOption);
        intersect->SetSecondOption(kIntersectFixedOption);
        intersect->SetThirdOption(thirdOption);
        intersect->SetFourthOption(fourthOption);
        Protocol::InitConfiguration(intersect);
        Protocol::InitSpecificConfiguration(intersect);
      });
}

// The support before the direction. Marked, then a temporary datum whether or not it answered
// its kind, then configured.
VYKIHUXProject_var VYKHUXFactory::CreateProject(VYKISpecObject_var element, VYKISpecObject_var support,
                                                VYKIHUXDirection_var direction, VYKBoolean firstOption,
                                                int secondOption) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXProject);
    VYKIHUXProject_var project = Protocol::DriveKind<VYKIHUXProject_var>(feature, [&](const VYKIHUXProject_var& p) {
      p->SetElementToProject(Protocol::Cast<VYKISpecObject_var>(element));
      p->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      p->SetDirection(Protocol::Cast<VYKIHUXDirection_var>(direction));
      p->SetFirstOption(firstOption);
      p->SetSecondOption(secondOption);
      const int thirdOption = kProjectThirdOption;
      p->SetThirdOption(thirdOption);
    });
    Protocol::SetTempoMode(feature);
    Protocol::InitConfiguration(project);
    return project;
  });
}

// ===== Split and trim.

VYKIHUXSplit_var VYKHUXFactory::CreateSplit(VYKISpecObject_var toCut, VYKISpecObject_var cutting, int orientation) {
  return Protocol::CreateKind<VYKIHUXSplit_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXSplit); },
      [&](const VYKIHUXSplit_var& split) {
        split->SetToCut(Protocol::Cast<VYKISpecObject_var>(toCut));
        split->SetCutting(Protocol::Cast<VYKISpecObject_var>(cutting));
        split->SetOrientation(orientation);
        split->SetSupport(VYKISpecObject_var());
        split->SetIntersectionsComputation(kNoIntersectionsComputation);
        Protocol::Activate(split);
        Protocol::InitConfiguration(split);
      });
}

// Activated, then tolerated and marked (the feature, whether or not it answered), then
// configured.
VYKIHUXSplit_var VYKHUXFactory::CreateSplitEmpty() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXSplit);
    VYKIHUXSplit_var split(feature);
    Protocol::Activate(split);
    Protocol::StoreTolerance(feature);
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    Protocol::InitConfiguration(split);
    return split;
  });
}

// The first orientation between the two elements; configured after the mark.
VYKIHUXTrim_var VYKHUXFactory::CreateTrim(VYKISpecObject_var first, int firstOrientation, VYKISpecObject_var second,
                                          int secondOrientation) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = Protocol::InstanciateTolerant(*this, charHUXTrim);
    VYKIHUXTrim_var trim = Protocol::DriveKind<VYKIHUXTrim_var>(feature, [&](const VYKIHUXTrim_var& t) {
      t->SetFirstElement(Protocol::Cast<VYKISpecObject_var>(first));
      t->SetFirstOrientation(firstOrientation);
      t->SetSecondElement(Protocol::Cast<VYKISpecObject_var>(second));
      t->SetSecondOrientation(secondOrientation);
      t->SetSimplify(kNoSimplification);
      t->SetSupport(VYKISpecObject_var());
    });
    Protocol::InitConfiguration(trim);
    return trim;
  });
}

// ===== The fillets: stamped, driven and marked; not configured.

VYKIHUXFilletBiTangent_var VYKHUXFactory::CreateFilletBiTangent(VYKISpecObject_var first, VYKISpecObject_var second,
                                                                int firstOrientation, int secondOrientation,
                                                                VYKINukParm_var radius, int supportsTrim,
                                                                int ribbonRelimitation) {
  return Protocol::CreateKind<VYKIHUXFilletBiTangent_var>(
      _fenrixFlag, [&] { return MakeFillet<VYKIHUXFilletBiTangent>(*this); },
      [&](const VYKIHUXFilletBiTangent_var& fillet) {
        fillet->SetFirstElement(Protocol::Cast<VYKISpecObject_var>(first));
        fillet->SetSecondElement(Protocol::Cast<VYKISpecObject_var>(second));
        fillet->SetFirstOrientation(firstOrientation);
        fillet->SetSecondOrientation(secondOrientation);
        fillet->SetRadius(Protocol::Cast<VYKINukParm_var>(radius));
        fillet->SetSupportsTrim(supportsTrim);
        fillet->SetRibbonRelimitation(ribbonRelimitation);
      });
}

VYKIHUXFilletTriTangent_var VYKHUXFactory::CreateFilletTriTangent(VYKISpecObject_var first, VYKISpecObject_var second,
                                                                  VYKISpecObject_var toRemove, int firstOrientation,
                                                                  int secondOrientation, int thirdOrientation,
                                                                  int supportsTrim, int ribbonRelimitation) {
  return Protocol::CreateKind<VYKIHUXFilletTriTangent_var>(
      _fenrixFlag, [&] { return MakeFillet<VYKIHUXFilletTriTangent>(*this); },
      [&](const VYKIHUXFilletTriTangent_var& fillet) {
        fillet->SetFirstElement(Protocol::Cast<VYKISpecObject_var>(first));
        fillet->SetSecondElement(Protocol::Cast<VYKISpecObject_var>(second));
        fillet->SetRemoveElement(Protocol::Cast<VYKISpecObject_var>(toRemove));
        fillet->SetFirstOrientation(firstOrientation);
        fillet->SetSecondOrientation(secondOrientation);
        fillet->SetThirdOrientation(thirdOrientation);
        fillet->SetSupportsTrim(supportsTrim);
        fillet->SetRibbonRelimitation(ribbonRelimitation);
      });
}

// ===== The extrapolations: by a length, or up to an element.

VYKIHUXExtrapol_var VYKHUXFactory::CreateExtrapol(VYKISpecObject_var element, VYKISpecObject_var support,
                                                  VYKINukParm_var length, int continuityType, int transitionType,
                                                  VYKBoolean assemble, int propagationMode) {
  return Protocol::CreateKind<VYKIHUXExtrapol_var>(
      _fenrixFlag, [&] { return Protocol::InstanciateTolerant(*this, charHUXExtrapol); },
      [&](const VYKIHUXExtrapol_var& extrapol) {
        DriveExtrapol(extrapol, element, support, kLimitedByLength, length, VYKISpecObject_var(), continuityType,
                      transitionType, assemble, propagationMode);
      });
}

// Its "Length" parameter is made before the tolerance and the kind cast, so a feature that
// does not answer its kind has it too. Without the start-up there is no private factory to make
// it: the null-pointer error.
VYKIHUXExtrapol_var VYKHUXFactory::CreateExtrapolUntil(VYKISpecObject_var element, VYKISpecObject_var support,
                                                       VYKISpecObject_var until, int continuityType, int transitionType,
                                                       VYKBoolean assemble, int propagationMode) {
  VYKINukParm_var length;
  return Protocol::CreateKind<VYKIHUXExtrapol_var>(
      _fenrixFlag,
      [&] {
        VYKISpecObject_var feature = InstanciateFeature(charHUXExtrapol);
        VYKIHUXPrivateFactory_var privateFactory;
        VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
        length = privateFactory->CreateLengthParm(0.0, "Length");
        Protocol::StoreTolerance(feature);
        return feature;
      },
      [&](const VYKIHUXExtrapol_var& extrapol) {
        DriveExtrapol(extrapol, element, support, kLimitedByElement, length, until, continuityType, transitionType,
                      assemble, propagationMode);
      });
}

// ===== Boundary, inverse, extraction.

// The fourth argument is the limit of SetLimit2 and the fifth that of SetLimit1, as callers
// have always passed them. Marked only when it answered its kind.
VYKIHUXBoundary_var VYKHUXFactory::CreateBoundary(VYKISpecObject_var edge, VYKISpecObject_var support,
                                                  int propagationType, VYKISpecObject_var limit2,
                                                  VYKISpecObject_var limit1, int limitOrientation1,
                                                  int limitOrientation2) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXBoundary_var boundary(InstanciateFeature(charHUXBoundary));
    if (!!boundary) {
      boundary->SetBoundary(Protocol::Cast<VYKISpecObject_var>(edge));
      boundary->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      boundary->SetPropagationType(propagationType);
      boundary->SetLimit2(Protocol::Cast<VYKISpecObject_var>(limit2));
      boundary->SetLimit1(Protocol::Cast<VYKISpecObject_var>(limit1));
      boundary->SetLimitOrientation1(limitOrientation1);
      boundary->SetLimitOrientation2(limitOrientation2);
      Protocol::InitConfiguration(boundary);
    }
    Protocol::SetDatumMode(VYKISpecObject_var(boundary), Protocol::kNotADatum);
    return boundary;
  });
}

// Configured before it is activated; marked only when it answered its kind.
VYKIHUXInverse_var VYKHUXFactory::CreateInverse(VYKISpecObject_var element) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKIHUXInverse_var inverse(InstanciateFeature(charHUXInverse));
    if (!!inverse) {
      inverse->SetElement(Protocol::Cast<VYKISpecObject_var>(element));
      inverse->SetOrientation(kReversed);
      Protocol::InitConfiguration(inverse);
      Protocol::Activate(inverse);
    }
    Protocol::SetDatumMode(VYKISpecObject_var(inverse), Protocol::kNotADatum);
    return inverse;
  });
}

// Configured on the feature, whether or not it answered its kind.
VYKIHUXExtractSolide_var VYKHUXFactory::CreateExtract(VYKISpecObject_var element, int type) {
  return Protocol::CreateKind<VYKIHUXExtractSolide_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXExtract); },
      [&](const VYKIHUXExtractSolide_var& extract) {
        extract->SetExtractElem(Protocol::Cast<VYKISpecObject_var>(element));
        extract->SetExtractType(type);
        extract->SetComplementary(kNotComplementary);
      },
      [](const VYKISpecObject_var& feature) { Protocol::InitConfiguration(feature); });
}

// ===== Grid set and multiple extraction.

// The one creator that reads its inputs: an empty origin or direction is left out, and the
// caller's own smart pointers are handed over. A tool of its working support: neither marked
// nor configured. Without the start-up, nothing at all.
VYKIHUXGridSet_var VYKHUXFactory::CreateGridSet(const VYKISpecObject_var& origin, const VYKIHUXDirection_var& direction,
                                                VYKBoolean inversion) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXGridSet);
    VYKIHUXGridSet_var gridSet(feature);
    if (!feature) return gridSet;
    if (!!gridSet) {
      if (!!origin) gridSet->SetOrigin(origin);
      if (!!direction) gridSet->SetDirection(direction);
      gridSet->SetInversion(inversion);
    }
    Protocol::MarkTool(feature);
    return gridSet;
  });
}

// No knowledge-function hook, and the argument is not read. Only an extraction that answers its
// kind is activated, marked and configured, in that order.
VYKIHUXExtractMulti_var VYKHUXFactory::CreateExtractMulti(VYKISpecObject_var) {
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXMultiExtract);
    VYKIHUXExtractMulti_var result(feature);
    if (!!result) {
      Protocol::Activate(result);
      Protocol::SetDatumMode(feature, Protocol::kNotADatum);
      Protocol::InitConfiguration(result);
    }
    return result;
  });
}

// ===== The private factory's creations: no hook; its errors reach the caller as it raised them.

VYKIHUXSurfaceSimplification_var VYKHUXFactory::CreateSurfaceSimplification() {
  VYKIHUXSurfaceSimplification_var result;
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  if (!!privateFactory) result = privateFactory->CreateSurfaceSimplification();
  return result;
}

// E_FAIL, the out argument left as given, on a factory without the private one.
HRESULT VYKHUXFactory::CreateMidSurface(VYKIHUXMidSurface_var& midSurface) {
  HRESULT status = E_FAIL;
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  Protocol::Guarded([&] {
    if (!!privateFactory) status = privateFactory->CreateMidSurface(midSurface);
  });
  return status;
}
