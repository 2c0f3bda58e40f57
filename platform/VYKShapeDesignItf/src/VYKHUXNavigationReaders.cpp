// What the shape-design features answer of the objects the feature tree shows under them:
// thicknesses of 2D views, sketches of sweeps, results of symbolic groups, supports and
// working supports, inverse elements. Each reads the feature's own attributes.
#include "VYKFillDictionary.h"
#include "VYKIHUX2DViewThickness.h"
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIHUXInverseLocal.h"
#include "VYKIHUXSweepSketch.h"
#include "VYKIHUXSymbolicGroupResult.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKPlatformFeatureReads.h"

namespace {
// Answers navigation queries by reading attributes of the implementing feature through the
// vykreads helpers; Parameter turns an object read this way into a parameter handle. The readers
// keep no state, so each call reads the attributes again. Apart from GetThickness and
// GetInverseElem, those with a status return S_OK whatever the read gave, so a caller has to test
// the output and not the status.
VYKINukParm_var Parameter(VYKBaseUnknown* feature, const char* attribute, int index = 0) {
  return VYKINukParm_var(vykreads::Object(feature, attribute, index));
}
}  // namespace

HRESULT VYKIHUX2DViewThickness::GetThicknessCount(int& count) {
  VYKISpecAttrAccess_var access;
  VYKISpecAttrKey_var key = vykreads::KeyOf(GetImpl(), "Thicknesses", access);
  // A feature without the key counts as having no thicknesses; access is used only once the key
  // was found.
  count = key ? access->GetListSize(key) : 0;
  return S_OK;
}
HRESULT VYKIHUX2DViewThickness::GetCommonParameter(VYKINukParm_var& parameter) {
  parameter = Parameter(GetImpl(), "CommonThickness");
  return S_OK;
}
HRESULT VYKIHUX2DViewThickness::GetOptionalParameter(VYKINukParm_var& parameter) {
  parameter = Parameter(GetImpl(), "OptionalThickness");
  return S_OK;
}
HRESULT VYKIHUX2DViewThickness::GetThickness(int index, VYKISpecObject_var& element, VYKINukParm_var& parameter) {
  int count = 0;
  GetThicknessCount(count);
  element = nullptr;
  parameter = nullptr;
  // Positions start at 1 and are bounded by the Thicknesses list alone: with a count of 3, 1 to 3
  // pass while 0 and 4 fail. Both outputs were emptied before this test, so a refused call leaves
  // no old values with the caller.
  if (index < 1 || index > count) return E_FAIL;
  element = vykreads::Object(GetImpl(), "ThicknessElements", index);
  parameter = Parameter(GetImpl(), "Thicknesses", index);
  return S_OK;
}

HRESULT VYKIHUXSweepSketch::GetSketches(VYKISpecObject_var& first, VYKISpecObject_var& second) {
  first = vykreads::Object(GetImpl(), "Sketch");
  second = vykreads::Object(GetImpl(), "NearSketch");
  return S_OK;
}

HRESULT VYKIHUXSymbolicGroupResult::GetResults(VYKListValVYKISpecObject_var& results) {
  vykreads::Objects(GetImpl(), "Refs", results);
  return S_OK;
}

VYKISpecObject_var VYKIHUX3DFurtiveGrid::GetOffsetValueX() { return vykreads::Object(GetImpl(), "OffsetValueX"); }
VYKISpecObject_var VYKIHUX3DFurtiveGrid::GetOffsetValueY() { return vykreads::Object(GetImpl(), "OffsetValueY"); }
VYKISpecObject_var VYKIHUX3DFurtiveGrid::GetOffsetValueZ() { return vykreads::Object(GetImpl(), "OffsetValueZ"); }

// The list is allocated here and handed to the caller, who must delete it. It is empty, not null,
// when no component qualifies.
VYKListValVYKBaseUnknown_var* VYKIHUXWorkingSupportSet::GetWorkingSupports() {
  auto* supports = new VYKListValVYKBaseUnknown_var;
  VYKListValVYKISpecObject_var components;
  vykreads::Objects(GetImpl(), "Component", components);
  // Components that do not answer VYKIHUXWorkingSupport are dropped, so positions shift: if the
  // second of three is dropped, the third becomes entry 2.
  for (int i = 1; i <= components.Size(); ++i)
    if (VYKIHUXWorkingSupport_var(components[i])) supports->Append(VYKBaseUnknown_var(components[i]));
  return supports;
}

HRESULT VYKIHUXInverseLocal::GetInverseElem(VYKISpecObject_var& element) {
  element = vykreads::Object(GetImpl(), "InverseElem");
  return element ? S_OK : E_FAIL;
}
