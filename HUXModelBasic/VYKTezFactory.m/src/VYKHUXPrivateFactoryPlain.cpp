// The private factory's plain creators: a feature of the main catalog made from its start-up in
// the factory's container, with the settings of its kind. Those set up in a fixed way come from
// VYKHUXPrivateFactoryPlain.def; those that hand the kind inputs of their own follow it. None
// gives the new feature a father, and a feature made before an error stays in the container.
#include <vector>

#include "VYKHUXFactoryProtocol.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXTool.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

enum class Road { Guarded, Unguarded, Bare };
enum class When { Always, WithFeature, WithResult };
enum Step : unsigned {
  kNothing = 0,
  kTool = 1u << 0,
  kActivate = 1u << 1,
  kConfigure = 1u << 2,
  kUnsetDatum = 1u << 3,
  kNotADatumMode = 1u << 4,
};

struct Recipe {
  const char* lateType;
  Road road;
  When when;
  unsigned steps;
};

// The recipe's settings, when its moment holds; a grid subset or face is marked a tool of the
// grid that holds it.
template <class Result>
void Settle(const VYKISpecObject_var& feature, const Result& result, const Recipe& recipe) {
  const bool run = recipe.when == When::Always || (recipe.when == When::WithFeature ? !!feature : !!result);
  if (!run) return;
  if (recipe.steps & kTool) Protocol::MarkTool(feature);
  if (recipe.steps & kActivate) Protocol::Activate(result);
  if (recipe.steps & kConfigure) Protocol::InitConfiguration(feature);
  if (recipe.steps & kUnsetDatum) Protocol::UnsetDatum(feature);
  if (recipe.steps & kNotADatumMode) Protocol::SetDatumMode(feature, Protocol::kNotADatum);
}

// The feature of the recipe, in `result` as the result's type (empty when none was made or it
// does not answer that type), set up as the recipe says.
template <class Result>
void MakePlain(VYKHUXPrivateFactory& factory, const Recipe& recipe, Result& result) {
  auto make = [&] {
    VYKISpecObject_var feature = factory.InstanciateFeature(VYKUnicodeString(recipe.lateType));
    result = Result(feature);
    Settle(feature, result, recipe);
  };
  if (recipe.road != Road::Bare) Protocol::LoadKnowledgeFunctions();
  if (recipe.road == Road::Guarded)
    Protocol::Guarded(make);
  else
    make();
}

}  // namespace

#define HUX_PF_RECIPE(lateType, road, when, steps) \
  Recipe { lateType, Road::road, When::when, steps }
#define HUX_PF_PLAIN_SPEC(Operation, lateType, road, when, steps)         \
  VYKISpecObject_var VYKHUXPrivateFactory::Operation() {                  \
    VYKISpecObject_var result;                                            \
    MakePlain(*this, HUX_PF_RECIPE(lateType, road, when, steps), result); \
    return result;                                                        \
  }
#define HUX_PF_PLAIN_CAST(Operation, Interface, lateType, road, when, steps) \
  Interface##_var VYKHUXPrivateFactory::Operation() {                        \
    Interface##_var result;                                                  \
    MakePlain(*this, HUX_PF_RECIPE(lateType, road, when, steps), result);    \
    return result;                                                           \
  }
#define HUX_PF_PLAIN_STATUS(Operation, lateType, road, when, steps)    \
  HRESULT VYKHUXPrivateFactory::Operation(VYKISpecObject_var& out) {   \
    MakePlain(*this, HUX_PF_RECIPE(lateType, road, when, steps), out); \
    return !!out ? S_OK : E_FAIL;                                      \
  }
#define HUX_PF_PLAIN_OUT(Operation, Interface, lateType, road, when, steps) \
  void VYKHUXPrivateFactory::Operation(Interface##_var& out) {              \
    MakePlain(*this, HUX_PF_RECIPE(lateType, road, when, steps), out);      \
  }
#include "VYKHUXPrivateFactoryPlain.def"
#undef HUX_PF_RECIPE

// ===== The creators that hand their kind inputs of their own.

namespace {

// The sweep of sketches: the mode, behaviour and behaviour value its sketches are swept with.
constexpr int kSweepSketchMode = 2;
constexpr int kSweepSketchBehaviour = 730;
constexpr double kSweepSketchBehaviourValue = 1.0;
// The tweaked face's option.
constexpr int kTweakFaceOption = 4;
// The options of the private side of a multiple extraction.
constexpr unsigned char kExtractMultiFlag = 1;
constexpr int kExtractMultiOption = 1;
// The tool path's option.
constexpr unsigned char kToolPathFlag = 1;

}  // namespace

// The feature is marked not a datum even when it does not answer the silhouette.
VYKIHUXSilhouette_var VYKHUXPrivateFactory::CreateSilhouette(VYKISpecObject_var element, VYKIHUXDirection_var direction,
                                                             int option) {
  Protocol::LoadKnowledgeFunctions();
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(VYKUnicodeString(charHUXSilhouette));
    VYKIHUXSilhouette_var result(feature);
    if (!!result) {
      result->SetSupport(Protocol::Cast<VYKISpecObject_var>(element));
      result->SetDirection(Protocol::Cast<VYKIHUXDirection_var>(direction));
      result->SetIntegerOption(option);
      Protocol::InitConfiguration(feature);
    }
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    return result;
  });
}

// The option goes to the result untested: a feature that does not answer it raises the
// null-pointer error, thrown on like any other, so the caller never gets an empty result.
VYKIHUXPositionTransfo_var VYKHUXPrivateFactory::CreatePositionTransfo(int option) {
  Protocol::LoadKnowledgeFunctions();
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(VYKUnicodeString(charHUXPositionTransfo));
    Protocol::InitConfiguration(feature);
    VYKIHUXPositionTransfo_var result(feature);
    result->SetIntegerOption(option);
    return result;
  });
}

// The inputs are read in their order, each at its position from 1; the feature is configured
// whether or not it answered the sweep.
VYKIHUXSweepSketch_var VYKHUXPrivateFactory::CreateSweepSketch(const std::vector<VYKBaseUnknown*>& inputs) {
  Protocol::LoadKnowledgeFunctions();
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(VYKUnicodeString(charHUXSweepSketch));
    VYKIHUXSweepSketch_var result(feature);
    if (!!result) {
      result->SetMode(kSweepSketchMode);
      result->SetBehaviour(kSweepSketchBehaviour);
      result->SetBehaviourValue(kSweepSketchBehaviourValue);
      int position = 0;
      for (VYKBaseUnknown* input : inputs) result->SetSketch(VYKBaseUnknown_var(input), ++position);
    }
    Protocol::InitConfiguration(feature);
    return result;
  });
}

VYKIHUXContour_var VYKHUXPrivateFactory::CreateContour(VYKISpecObject_var baseSurface,
                                                       VYKListValVYKISpecObject_var wires,
                                                       VYKINukParm_var extrapolationLength) {
  Protocol::LoadKnowledgeFunctions();
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(VYKUnicodeString(charHUXContour));
    VYKIHUXContour_var result(feature);
    if (!!result) {
      result->SetBaseSurface(Protocol::Cast<VYKISpecObject_var>(baseSurface));
      for (int i = 1; i <= wires.Size(); ++i) result->AddWire(VYKISpecObject_var(wires[i]));
      result->SetExtrapolLength(extrapolationLength);
      Protocol::InitConfiguration(result);
    }
    return result;
  });
}

HRESULT VYKHUXPrivateFactory::CreateTweakFace(VYKIHUXTweakFace_var& out) {
  return Protocol::CreateConfigured(
      out, [&] { return InstanciateFeature(VYKUnicodeString(charHUXTweakFace)); },
      [](const VYKIHUXTweakFace_var& face) { face->SetIntegerOption(kTweakFaceOption); });
}

// The tool axis is a new direction of the public factory, along z and on no element; without a
// public factory the tool path has no axis direction but is still set up.
HRESULT VYKHUXPrivateFactory::CreateToolPath(VYKIHUXToolPath_var& out) {
  return Protocol::CreateConfigured(
      out, [&] { return InstanciateFeature(VYKUnicodeString(charHUXToolPath)); },
      [&](const VYKIHUXToolPath_var& path) {
        VYKIHUXFactory_var publicFactory(static_cast<VYKBaseUnknown*>(this));
        if (!!publicFactory) {
          VYKIHUXDirection_var axis = publicFactory->CreateDirectionElement(VYKISpecObject_var());
          if (!!axis) path->SetToolAxisDirection(axis);
        }
        path->SetBooleanOption(kToolPathFlag);
      });
}

// Made through the public factory, which activates, marks and configures it; the argument is
// not read, and nothing is made without a public factory.
VYKISpecObject_var VYKHUXPrivateFactory::CreateMultiExtractPrivate(VYKBaseUnknown*) {
  VYKISpecObject_var result;
  VYKIHUXFactory_var publicFactory(static_cast<VYKBaseUnknown*>(this));
  if (!publicFactory) return result;
  VYKIHUXExtractMulti_var extract = publicFactory->CreateExtractMulti(VYKISpecObject_var());
  if (!extract) return result;
  result = extract;
  VYKIHUXExtractMultiPrivate_var options(result);
  if (!!options) {
    options->SetBooleanOption(kExtractMultiFlag);
    options->SetIntegerOption(kExtractMultiOption);
  }
  return result;
}
