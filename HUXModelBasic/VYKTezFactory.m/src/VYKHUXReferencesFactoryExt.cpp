#include "VYKHUXReferencesFactoryExt.h"

#include <memory>

#include "VYKFillDictionary.h"
#include "VYKGlobalFunctions2.h"
#include "VYKHUXSettings.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKIPrtContainer.h"
#include "VYKIPrtPart.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKHUXReferencesFactoryExt, 4, VYKIHUXReferencesFactory, "VYKFeatCont", VYKTezLibraryName)

namespace {

// The settings hand over a new array of three new labels: owned from receipt, so that every
// way out (an early return, a platform error) frees each label and the array.
class OwnedLabels {
 public:
  explicit OwnedLabels(VYKUnicodeString** labels) : _labels(labels) {}
  ~OwnedLabels() {
    if (!_labels) return;
    for (int i = 0; i < 3; ++i) delete _labels[i];
    delete[] _labels;
  }
  OwnedLabels(const OwnedLabels&) = delete;
  OwnedLabels& operator=(const OwnedLabels&) = delete;
  bool operator!() const { return _labels == nullptr; }
  // Axis 0, 1, 2 for X, Y, Z; an empty label where the settings gave none.
  VYKUnicodeString operator[](int axis) const { return _labels[axis] ? *_labels[axis] : VYKUnicodeString(); }

 private:
  VYKUnicodeString** _labels;
};

// The reference planes that the grids lie on, the first three of the part's list.
constexpr int kPlanes = 3;

VYKListValVYKISpecObject_var ReferencePlanesOf(VYKBaseUnknown* factory) {
  VYKListValVYKISpecObject_var planes;
  VYKIPrtContainer_var container(factory->GetImpl());
  if (!container) return planes;
  VYKIPrtPart_var part = VYKISpecObject_var::Adopt(container->GetPart());
  if (!!part) part->GetReferencePlanes(planes);
  return planes;
}

VYKINukParm_var StepParameter(const VYKIHUXPrivateFactory_var& parms, const char* name) {
  return parms->CreateStoredLengthParm(0.0, name);
}
VYKINukParm_var StepParameter(const VYKIHUXPrivateFactory_var& parms, const char* name, double spacing) {
  VYKINukParm_var parm = StepParameter(parms, name);
  VYKIParmAsStored_var stored(parm);
  if (!!stored) stored->ValuateStored(spacing);
  return parm;
}

}  // namespace

VYKHUXReferencesFactoryExt::VYKHUXReferencesFactoryExt() = default;
VYKHUXReferencesFactoryExt::~VYKHUXReferencesFactoryExt() = default;

VYKBaseUnknown* VYKHUXReferencesFactoryExt::CreateItself() { return new VYKHUXReferencesFactoryExt; }

HRESULT VYKHUXReferencesFactoryExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXReferencesFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKIHUX3DFurtiveGrid_var VYKHUXReferencesFactoryExt::CreateReferences() {
  VYKIHUXWorkingSupportFactory_var workingSupports(static_cast<VYKBaseUnknown*>(this));
  if (!workingSupports) return nullptr;
  VYKIHUX3DFurtiveGrid_var result = workingSupports->Create3DWorkingSupport();
  if (!result) return result;

  // Without three reference planes the planes could not be given their supports: the 3D
  // working support stays as it was made, and nothing is read or made for it.
  const VYKListValVYKISpecObject_var referencePlanes = ReferencePlanesOf(this);
  if (referencePlanes.Size() < kPlanes) return result;

  VYKHUXSettings* settings = VYKHUXSettings::GetHUXSettings();
  if (!settings) return result;
  VYKINukScalesServices* scales = VYKGlobalFunctions2::GetScalesServices();
  if (!scales) return result;
  const std::unique_ptr<double[]> spacings(settings->GetWorkOnSupport3DPrimarySpacings(scales->GetScale()));
  const OwnedLabels labels(settings->GetWorkOnSupport3DLabels());
  if (!spacings || !labels) return result;

  VYKIHUXPrivateFactory_var parms(static_cast<VYKBaseUnknown*>(this));
  if (!parms) return result;
  const VYKINukParm_var stepBid1 = StepParameter(parms, "Stepbid1");
  const VYKINukParm_var stepBid2 = StepParameter(parms, "Stepbid2");
  const VYKINukParm_var steps[3] = {StepParameter(parms, "3DWS_XStep", spacings[0]),
                                    StepParameter(parms, "3DWS_YStep", spacings[1]),
                                    StepParameter(parms, "3DWS_ZStep", spacings[2])};

  VYKIHUXWorkingSupport_var whole(result);
  if (!whole) return result;
  whole->SetGridIn(VYKISpecObject_var());

  for (int i = 1; i <= kPlanes; ++i) {
    VYKIHUXWorkingSupport_var plane = result->GetPlane(i);
    if (!plane) continue;
    VYKIHUXGrid_var grid = plane->GetActiveGrid();
    VYKIHUXCartesianGrid_var cartesian(grid);
    if (!grid || !cartesian) continue;
    plane->SetSupport(referencePlanes[i]);
    // Plane i spans axes i and i + 1 (X-Y, Y-Z, Z-X).
    const int first = i - 1, second = i % kPlanes;
    cartesian->SetLabels(1, labels[first], labels[second]);
    if (i == 3) {
      VYKIHUXDirection_var direction = cartesian->GetFirstDirection();
      if (!!direction) direction->SetComponents(0.0, 0.0, 1.0);
    }
    cartesian->SetStepParameter1(steps[first]);
    cartesian->SetStepParameter2(stepBid1);
    cartesian->SetStepParameter3(steps[second]);
    cartesian->SetStepParameter4(stepBid2);
  }

  VYKISpecObject_var feature(result);
  if (!!feature) VYKISpecAttrKey_var::Adopt(feature->AddAttribute("NO_MODIFY", tk_integer, 0));
  return result;
}

VYKBaseUnknown* CreateBOAVYKIHUXReferencesFactoryVYKHUXReferencesFactoryExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXReferencesFactoryExt::MetaObject(), iid,
                     VYKHUXReferencesFactoryExt::CreateItself);
}
