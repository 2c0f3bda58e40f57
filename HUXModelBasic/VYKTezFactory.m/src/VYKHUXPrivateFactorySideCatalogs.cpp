// The private factory's features of the side catalogs: drafts, cross lofts, beads and symbolic
// group results. Each is instantiated in the factory's container through the spec modeler's
// start-up handler, which opens the side catalog there when it is not open yet.
//
// Drafts, cross lofts and beads pass platform errors on, and a failed one stays in the
// container. The symbolic group results turn platform errors into E_FAIL and remove the
// feature they made when they fail after making it; on every failure their caller's plain
// interface pointer is null and holds no reference.
#include "LifeCycleObject.h"
#include "VYKError.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIDescendants.h"
#include "VYKIHUXBead.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIHUXProceduralView.h"
#include "VYKIHUXSymbolicGroupResult.h"
#include "VYKIHUXXLoft.h"
#include "VYKIPrtDraft.h"
#include "VYKIPrtProceduralView.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKInstanciateLitteral.h"
#include "VYKMathConstants.h"
#include "VYKMsgCatalog.h"
#include "VYKOsmSUHandler.h"
#include "VYKTezDatumServices.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

constexpr char kDraftCatalog[] = "VYKHUXDraft.feat";
constexpr char kXLoftCatalog[] = "VYKHUXXLoft.feat";
constexpr char kBeadCatalog[] = "VYKHUXBead.feat";
constexpr char kSymbolicGroupResultCatalog[] = "VYKHUXSymbolicGroupResult.feat";
// The side catalogs' own late types that the name constants do not hold.
constexpr char kDraft[] = "HUXDraft";
constexpr char kPullingDirection[] = "HUXPullDir";
constexpr char kSymbolicGroupResult[] = "HUXSymbolicGroupResult";

// A new feature of `lateType` of the side catalog in the container, with no name of its own;
// the handler's status.
HRESULT InstanciateSideStartUp(const char* lateType, const char* catalog, const VYKIContainer_var& container,
                               VYKISpecObject_var& feature) {
  const VYKOsmSUHandler handler(Protocol::ConstantName(lateType), VYKUnicodeString(), Protocol::ConstantName(catalog));
  return handler.Instanciate(feature, container, VYKUnicodeString());
}

// "Not a datum", on a feature that has a datum behaviour.
void UnsetDatum(VYKBaseUnknown* feature) {
  VYKISurfacicDatumBehavior_var datum(feature);
  if (!!datum) datum->UnsetDatum();
}

// A cross loft or a bead: in a try block that throws every platform error on, the feature of
// the side catalog cast to its interface into `out`, configured and made no datum, then `more`
// on it. E_FAIL when the start-up gave nothing of the interface.
template <class Kind, class More>
HRESULT MakeSideFeature(const VYKIContainer_var& container, const char* lateType, const char* catalog, Kind& out,
                        More&& more) {
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature;
    InstanciateSideStartUp(lateType, catalog, container, feature);
    out = feature;
    if (!out) return E_FAIL;
    Protocol::InitConfiguration(out);
    UnsetDatum(out);
    more(out);
    return S_OK;
  });
}

// ----- Drafts.

// The draft modes that decide field 16 of "VisuGraph" and the insertion.
constexpr int kDraftModeShapeFeature = 0;
constexpr int kDraftModesInSet[] = {1, 4};
// The variant that sets both sides.
constexpr int kTwoSidedVariant = 1;

void InsertByMode(const VYKIPrtDraft_var& draft, int mode) {
  VYKIHUXFeatureType_var type(draft);
  if (mode == kDraftModesInSet[0] || mode == kDraftModesInSet[1]) {
    if (!!type) type->SetVisuGraphField16(1);
    VYKIHUXProceduralView_var view(draft);
    if (!!view) view->InsertInProceduralView(VYKIDescendants_var(), 1, VYKISpecObject_var());
  } else if (mode == kDraftModeShapeFeature) {
    if (!!type) type->SetVisuGraphField16(2);
    VYKIPrtProceduralView_var view(draft);
    if (!!view) view->InsertInProceduralView(VYKISpecObject_var());
  }
}

void ApplyVariant(const VYKIPrtDraft_var& draft, int variant) {
  constexpr double kAngle = 5.0;
  constexpr double kRealOption = 0.1;
  if (variant != kTwoSidedVariant) {
    draft->SetSideOption(0, 1);
    draft->SetFirstOption(0);
    draft->SetIndexedOption(0, 1);
    draft->SetAngle(kAngle, 1);
    draft->SetRealOption(kRealOption);
    return;
  }
  draft->SetSideOption(1, 1);
  draft->SetSideOption(1, 2);
  draft->SetSecondOption(3);
  draft->SetThirdOption(1);
  draft->SetAngle(kAngle, 1);
  draft->SetAngle(kAngle, 2);
  draft->SetRealOption(kRealOption);
  // The element is only asked for; the reference that comes back is let go at once.
  void* element = nullptr;
  if (SUCCEEDED(draft->QueryElement(IID_VYKISpecObject, &element)) && element)
    static_cast<VYKISpecObject*>(element)->Release();
}

// ----- Beads.

struct BeadParameter {
  const char* titleKey;
  const char* magnitude;
  double value;
  bool ranged;  // a range set through its manipulator
};
constexpr char kLength[] = "Longueur";
constexpr char kAngleMagnitude[] = "Angle";
constexpr double kBeadAngle = 15 * VYKDegreeToRadian;
// H, W, R1, R2, A1, A2, then the fillet radius.
constexpr BeadParameter kBeadParameters[] = {
    {"HTitle", kLength, 0.005, true},
    {"WTitle", kLength, 0.005, true},
    {"R1Title", kLength, 0.005, true},
    {"R2Title", kLength, 0.006, true},
    {"A1Title", kAngleMagnitude, kBeadAngle, false},
    {"A2Title", kAngleMagnitude, kBeadAngle, false},
    {"FilletRadiusTitle", kLength, 0.002, true},
};
enum BeadSlot { kH, kW, kR1, kR2, kA1, kA2, kFilletRadius, kBeadSlots };

VYKINukParm_var MakeBeadParameter(const BeadParameter& row, const VYKIContainer_var& container) {
  const VYKUnicodeString name =
      VYKMsgCatalog::BuildMessage("VYKHUXBeadNLS", row.titleKey, nullptr, 0, VYKUnicodeString());
  VYKINukParm_var parm = InstanciateLitteral(row.value, Protocol::ConstantName(row.magnitude), container, name);
  if (row.ranged && !!parm) {
    VYKIParmManipulator_var manipulator = parm->CreateManipulator();
    if (!!manipulator) manipulator->SetRange(0.0, 1, 0.0, 0);
  }
  return parm;
}

// ----- Symbolic group results.

// The symbolic group result's modes: the plain one, and the one made for an input or names.
constexpr int kPlainGroupMode = 4;
constexpr int kGivenGroupMode = 0;

// Removes a failed feature through its life cycle; an error of the removal is discarded.
void RemoveFailed(const VYKISpecObject_var& feature) {
  LifeCycleObject_var lifeCycle(feature);
  if (!lifeCycle) return;
  VYKTry { lifeCycle->remove(0); }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
}

// The road of the two operations with a plain out pointer: E_INVALIDARG without their
// arguments, E_FAIL without a container; then instantiate, configure (going on only when that
// succeeds), make it no datum (going on only with a datum behaviour), and `finish` on the
// feature, whose status is the operation's. A caught platform error is discarded and gives
// E_FAIL. On a failure the feature made is removed and `*out` emptied.
template <class Finish>
HRESULT MakeGroupResult(VYKBaseUnknown* factory, bool argumentsGiven, VYKIHUXSymbolicGroupResult** out,
                        Finish&& finish) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  if (!argumentsGiven || !out) return E_INVALIDARG;
  *out = nullptr;
  VYKIContainer_var container(factory);
  if (!container) return E_FAIL;
  HRESULT status = E_FAIL;
  VYKISpecObject_var feature;
  VYKTry {
    VYKISpecObject_var made;
    if (SUCCEEDED(InstanciateSideStartUp(kSymbolicGroupResult, kSymbolicGroupResultCatalog, container, made)) &&
        !!made) {
      feature = made;
      VYKIAlgorithmConfiguration_var configuration(made);
      if (!!configuration && SUCCEEDED(configuration->InitConfiguration())) {
        VYKISurfacicDatumBehavior_var datum(made);
        if (!!datum) {
          datum->UnsetDatum();
          status = finish(made);
        }
      }
    }
  }
  VYKCatch(VYKError, err) {
    err->Flush();
    status = E_FAIL;
  }
  VYKEndTry;
  if (FAILED(status)) {
    // Whatever was handed to the caller before the failure is taken back.
    if (VYKIHUXSymbolicGroupResult* handed = *out) {
      *out = nullptr;
      handed->Release();
    }
    if (!!feature) RemoveFailed(feature);
  }
  return status;
}

}  // namespace

HRESULT VYKHUXPrivateFactory::CreateDraft(VYKIPrtDraft_var& out, int mode, int variant) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  VYKIContainer_var container = Container();
  VYKISpecObject_var draft;
  InstanciateSideStartUp(kDraft, kDraftCatalog, container, draft);
  out = draft;
  if (!out) return E_FAIL;
  out->SetMode(mode);
  Protocol::InitConfiguration(out);
  InsertByMode(out, mode);
  VYKISpecObject_var pullingDirection;
  InstanciateSideStartUp(kPullingDirection, kDraftCatalog, container, pullingDirection);
  if (!!pullingDirection) {
    out->SetPullingDirection(pullingDirection, 1);
    out->SetPullingDirectionOption(0, 1);
  }
  ApplyVariant(out, variant);
  return S_OK;
}

HRESULT VYKHUXPrivateFactory::CreateXLoft(VYKIHUXXLoft_var& out) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  return MakeSideFeature(Container(), charHUXXLoft, kXLoftCatalog, out, [](const VYKIHUXXLoft_var&) {});
}

// Without the public factory the bead keeps its options only: no directions, no parameters.
HRESULT VYKHUXPrivateFactory::CreateBead(VYKIHUXBead_var& out) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  VYKIContainer_var container = Container();
  return MakeSideFeature(container, charHUXBead, kBeadCatalog, out, [&](const VYKIHUXBead_var& bead) {
    const int option = 1;
    const VYKBoolean first = 1, second = 0;
    bead->SetIntegerOption(option);
    bead->SetFirstBooleanOption(first);
    bead->SetSecondBooleanOption(second);
    VYKIHUXFactory_var factory(static_cast<VYKBaseUnknown*>(this));
    if (!factory) return;
    for (auto setDirection : {&VYKIHUXBead::SetFirstDirection, &VYKIHUXBead::SetSecondDirection}) {
      VYKIHUXDirection_var direction = factory->CreateDirectionElement(VYKISpecObject_var());
      if (!!direction) ((*bead).*setDirection)(direction);
    }
    VYKINukParm_var parameters[kBeadSlots];
    for (int slot = kH; slot <= kA2; ++slot) parameters[slot] = MakeBeadParameter(kBeadParameters[slot], container);
    bead->SetDimensions(parameters[kH], parameters[kW], parameters[kR1], parameters[kR2], parameters[kA1],
                        parameters[kA2]);
    parameters[kFilletRadius] = MakeBeadParameter(kBeadParameters[kFilletRadius], container);
    bead->SetFilletRadius(parameters[kFilletRadius]);
  });
}

HRESULT VYKHUXPrivateFactory::CreateSymbolicGroupResult(VYKIHUXSymbolicGroupResult** out) {
  return MakeGroupResult(this, true, out, [out](const VYKISpecObject_var& feature) {
    const HRESULT status = feature->QueryInterface(IID_VYKIHUXSymbolicGroupResult, reinterpret_cast<void**>(out));
    // The mode's status is not looked at.
    if (SUCCEEDED(status) && *out) (*out)->SetMode(kPlainGroupMode);
    return status;
  });
}

HRESULT VYKHUXPrivateFactory::CreateSymbolicGroupResultForInput(VYKBaseUnknown* input,
                                                                VYKIHUXSymbolicGroupResult** out) {
  return MakeGroupResult(this, input != nullptr, out, [input, out](const VYKISpecObject_var& feature) {
    // Held here, and handed to the caller only once input and mode are set.
    VYKIHUXSymbolicGroupResult_var held(feature);
    if (!held || FAILED(held->SetInput(input)) || FAILED(held->SetMode(kGivenGroupMode))) return E_FAIL;
    held->AddRef();
    *out = held.Get();
    return S_OK;
  });
}

// A failure removes the feature but leaves it in `out`, and a feature without the interface
// gives the instantiation's success with an empty `out`: callers look at `out`.
HRESULT VYKHUXPrivateFactory::CreateSymbolicGroupResultWithNames(const VYKListValVYKUnicodeString& names,
                                                                 VYKIHUXSymbolicGroupResult_var& out) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  VYKIContainer_var container(GetImpl());
  HRESULT status = E_FAIL;
  VYKISpecObject_var feature;
  VYKTry {
    status = InstanciateSideStartUp(kSymbolicGroupResult, kSymbolicGroupResultCatalog, container, feature);
    out = feature;
    if (SUCCEEDED(status) && !!out) {
      Protocol::InitConfiguration(out);
      UnsetDatum(out);
      bool namesFailed = false;
      if (names.Size() > 0) {
        status = out->SetNames(names);
        namesFailed = FAILED(status);
      }
      if (!namesFailed) status = out->SetMode(kGivenGroupMode);
    }
  }
  VYKCatch(VYKError, err) {
    err->Flush();
    status = E_FAIL;
  }
  VYKEndTry;
  if (FAILED(status) && !!feature) RemoveFailed(feature);
  return status;
}
