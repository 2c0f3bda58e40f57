/*
 * Brings one feature up to date in a single phase of a model upgrade, choosing the work by its
 * type names. Upgrade first adjusts flags on the feature, then picks a target, either the feature
 * or an inner child, and upgrades the configurations of certain components before the target's
 * own. Modification levels are read through a short-lived holder ahead of the target's upgrade.
 * The dimension display is refreshed near the end.
 */
#include "VYKTezUpgradeExt.h"

#include <initializer_list>
#include <memory>

#include "TIE_VYKIUpgrade.h"
#include "VYKError.h"
#include "VYKGetFunctionAddress.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIContainer.h"
#include "VYKIDescendants.h"
#include "VYKIDimVisualization.h"
#include "VYKIHUX2DViewThickness.h"
#include "VYKIHUXApproxManager.h"
#include "VYKIHUXConnect.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIHUXSplit.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIModelEvents.h"
#include "VYKIQIBBlendCorner.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKMfAlgoConfigServices.h"
#include "VYKMuiRemoveConstraint.h"
#include "VYKShapeTopoModifs.h"
#include "VYKTezConnectServices.h"
#include "VYKTezLibrary.h"
#include "VYKTezUtilitiesBody.h"
#include "VYKTezUtilitiesServices.h"

const VYKSoftwareModification VYKTezConnectServices::ModifHUXTopStableSpline("{0bfcb929-0d18-4182-a7d2-2042761a9222}",
                                                                             2);

namespace {

// A software configuration held for one step: released on every way out.
class HeldConfiguration {
 public:
  // When GetConfiguration sets nothing, _c stays null and there is nothing to release, so test the
  // holder before using the arrow.
  explicit HeldConfiguration(VYKBaseUnknown* feature) { VYKMfAlgoConfigServices::GetConfiguration(feature, _c, 0); }
  ~HeldConfiguration() {
    if (_c) _c->Release();
  }
  // A copy would release the same pointer a second time.
  HeldConfiguration(const HeldConfiguration&) = delete;
  HeldConfiguration& operator=(const HeldConfiguration&) = delete;
  VYKSoftwareConfiguration* operator->() const { return _c; }
  explicit operator bool() const { return _c != nullptr; }

 private:
  VYKSoftwareConfiguration* _c = nullptr;
};

// The feature must not be null, as it is dereferenced untested.
bool IsAnyOf(const VYKISpecObject_var& feature, std::initializer_list<const char*> types) {
  for (const char* type : types)
    if (feature->IsSubTypeOf(VYKUnicodeString(type))) return true;
  return false;
}

// Compares implementations, since two interface pointers to one object may differ; two nulls do
// not count as the same object.
bool SameObject(VYKBaseUnknown* a, VYKBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

// Whether the element the split cuts is a volume.
bool CutsAVolume(const VYKIHUXSplit_var& split) {
  VYKISpecObject_var toCut;
  if (FAILED(split->GetToCut(toCut)) || !toCut) return false;
  VYKBaseUnknown_var body = VYKTezUtilitiesBody::GetFirstBody(toCut);
  return body && VYKTezUtilitiesBody::GetHigherDimFromBody(body) == 3;
}

using WarningEntry = void (*)();

}  // namespace

// A null feature fails with level untouched; a feature without a configuration also fails, but
// leaves level at -1.
HRESULT VYKTezConnectServices::GetConnectLevelModif(const VYKISpecObject_var& feature, short& level) {
  if (!feature) return E_FAIL;
  HeldConfiguration configuration(feature);
  level = -1;
  if (!configuration) return E_FAIL;
  level = static_cast<short>(configuration->GetModificationLevel(ModifHUXTopStableSpline));
  return S_OK;
}

VYKImplementClass(VYKTezUpgradeExt, 3, VYKBaseUnknown, "HUXGeom", VYKTezLibraryName)

VYKTezUpgradeExt::VYKTezUpgradeExt() = default;
VYKTezUpgradeExt::~VYKTezUpgradeExt() = default;
VYKBaseUnknown* VYKTezUpgradeExt::CreateItself() { return new VYKTezUpgradeExt; }

void VYKTezUpgradeExt::Upgrade(VYKMmUpgradeContext* context) {
  if (!context) return;
  int phase = 0;
  context->GetUpgradePhase(phase);
  if (phase != 2) return;
  VYKISpecObject_var feature(GetImpl());
  if (!feature) ThrowErrorNullVar();

  if (IsAnyOf(feature, {"HUXLoft", "HUXTransfo"})) {
    VYKIHUXFeatureType_var featureType(feature);
    // Only a zero field is filled in: 2 when the feature is also a shape feature body, 1
    // otherwise. Other values are kept.
    if (featureType && featureType->GetVisuGraphField16() == 0)
      featureType->SetVisuGraphField16(VYKIShapeFeatureBody_var(feature) ? 2 : 1);
  }

  if (IsAnyOf(feature, {"HUXSplit"})) {
    VYKIHUXSplit_var split(feature);
    if (split) {
      int level = 0;
      {
        // The inner block releases the configuration before the split is queried and changed.
        // Without a configuration level stays 0 and so passes the test for being below 10.
        HeldConfiguration configuration(feature);
        if (configuration) level = configuration->GetModificationLevel(ModifHUXSplit);
      }
      if (level < 10 && CutsAVolume(split)) {
        int flag = 0;
        split->GetSplitFlag(flag);
        if (flag == 0) split->SetSplitFlag(1);
      }
    }
  }

  if (IsAnyOf(feature, {"HUX2DViewThickness"})) {
    VYKIHUX2DViewThickness_var thickness(feature);
    if (thickness) {
      RefreshDimensionVisualization(this);
      thickness->RefreshThicknesses();
    }
  }

  if (IsAnyOf(feature, {"QIBBlendCorner"})) {
    VYKIQIBBlendCorner_var blendCorner(feature);
    if (blendCorner) {
      HeldConfiguration configuration(feature);
      // Unlike the split, a blend corner without a configuration is left alone. At level 15 a flag
      // of 1 becomes 0; at level 16 it stays.
      if (configuration && configuration->GetModificationLevel(ModifHUXBaseOperator) < 16) {
        int flag = 0;
        blendCorner->GetBlendCornerFlag(flag);
        if (flag == 1) blendCorner->SetBlendCornerFlag(0);
      }
    }
  }

  // The feature's own inner kind, when it has one, is what gets upgraded; the last wins.
  VYKISpecObject_var target = feature;
  if (IsAnyOf(feature, {"HUXPoint", "HUXLine", "HUXCircle", "HUXPlane", "HUXSweep", "HUXFillet"})) {
    VYKIDescendants_var descendants(feature);
    if (descendants) {
      VYKListValVYKISpecObject_var children;
      descendants->GetAllChildren("VYKISpecObject", children);
      // Only a HUXInternal whose direct father is this feature qualifies; one nested under another
      // child is passed over. Without a match target remains the feature.
      for (int i = 1; i <= children.Size(); ++i) {
        const VYKISpecObject_var& child = children[i];
        if (!child || !child->IsSubTypeOf(VYKUnicodeString("HUXInternal"))) continue;
        VYKISpecObject_var father = VYKISpecObject_var::Adopt(child->GetFather());
        if (SameObject(father, feature)) target = child;
      }
    }
  }

  // This initialisation works on the feature, not on target, and must stay ahead of the target's
  // upgrade if the present order is to hold; InitSpecificConfiguration further down runs after it.
  if (IsAnyOf(feature, {"HUXLine", "HUXPlane", "HUXSweep"})) {
    VYKIAlgorithmConfiguration_var configuration(feature);
    if (configuration) configuration->InitConfiguration();
  }

  {
    // Takes ownership of the list once the call has returned. If the call raises an error,
    // components stays empty, the error is discarded and the loop is skipped, so the rest of the
    // upgrade still runs.
    std::unique_ptr<VYKListValVYKISpecObject_var> components;
    VYKTry {
      VYKListValVYKISpecObject_var* listed = nullptr;
      VYKTezUtilitiesServices::GetAllComponents(target, listed);
      components.reset(listed);
    }
    VYKCatch(VYKError, error) { error->Flush(); }
    VYKEndTry;
    for (int i = 1; components && i <= components->Size(); ++i) {
      VYKISpecObject_var component((*components)[i]);
      if (!component ||
          !IsAnyOf(component, {"HUXDirection", "HUXPositionTransfo", "HUXDevelopPosInputs", "HUXIntegratedLaw",
                               "BIWTriangleBeadReference", "BIWRidgeReference", "HUXInverseLocal"}))
        continue;
      UpgradeAlgorithmConfiguration(component);
      component->SetUpToDate(0);
    }
  }

  if (IsAnyOf(feature, {"HUXConnect"})) {
    VYKIHUXConnect_var connect(target);
    if (connect) {
      short level = -1;
      // The result is not checked: a connect without a configuration yields -1, which is below 2
      // and takes the swap. An orientation of 1 becomes -1, and -1 becomes 1.
      VYKTezConnectServices::GetConnectLevelModif(target, level);
      if (level < 2) {
        int orientation = 1;
        if (connect->GetOrientation2(orientation) == S_OK) connect->SetOrientation2(orientation == 1 ? -1 : 1);
      }
    }
  }

  UpgradeAlgorithmConfiguration(target);

  if (IsAnyOf(feature, {"HUXIntersect", "HUXNear", "HUXExtremum"})) {
    VYKIAlgorithmConfiguration_var configuration(feature);
    if (configuration) configuration->InitSpecificConfiguration();
  }

  if (!IsAnyOf(feature, {"HUXInverse"})) {
    VYKIMechanicalProperties_var properties(feature);
    if (properties && properties->IsInactive() != 0) {
      // Looked up once, on the first inactive feature met, and kept for later ones. With a null
      // address no warning is shown and the upgrade goes on.
      static const LibraryHandler warning =
          VYKGetFunctionAddress("VYKQadComponents", "DisplayWarningForUpgradeOfDeactivatedFeature", nullptr, -1, 1, 0);
      if (warning.address) reinterpret_cast<WarningEntry>(warning.address)();
    }
  }

  RefreshDimensionVisualization(this);

  VYKIHUXApproxManager_var approximations(feature);
  if (approximations) {
    // target is reused for the approximation, so past this line it no longer stands for the
    // feature or its inner child.
    approximations->GetApproximation(target);
    if (target) UpgradeAlgorithmConfiguration(target);
  }
}

// The returned code tells only whether the provider was set; once the feature is found, the
// notification goes out in either case if the feature has model events.
HRESULT VYKTezUpgradeExt::RefreshDimensionVisualization(VYKBaseUnknown* object) {
  HRESULT result = E_FAIL;
  VYKISpecObject_var feature(object ? object->GetImpl() : nullptr);
  if (!feature) return E_FAIL;
  VYKIDimProvider_var provider = VYKIContainer_var::Adopt(feature->GetFeatContainer());
  VYKIDimVisualization_var visualization(feature);
  if (provider && visualization) {
    visualization->SetDimProvider(provider);
    result = S_OK;
  }
  // Released on every way out, a dispatch error included.
  struct Held {
    VYKMuiRemoveConstraint* notification;
    ~Held() { notification->Release(); }
  } held{new VYKMuiRemoveConstraint(feature->GetImpl())};
  VYKIModelEvents_var events(feature);
  if (events) events->Dispatch(held.notification);
  return result;
}

// CreateItself supplies the implementation, and the lambda wraps it in the tie that the dictionary
// entry below offers for VYKIUpgrade.
VYKBaseUnknown* CreateTIEVYKIUpgradeVYKTezUpgradeExt(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(extended, VYKTezUpgradeExt::MetaObject(), iid, VYKTezUpgradeExt::CreateItself,
                       [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
                         return new TIEVYKIUpgrade<VYKTezUpgradeExt>(static_cast<VYKTezUpgradeExt*>(impl));
                       });
}

static VYKFillDictionary g_registerUpgrade(VYKTezUpgradeExt::MetaObject(), VYKIUpgrade::MetaObject(),
                                           CreateTIEVYKIUpgradeVYKTezUpgradeExt, nullptr, 1);
