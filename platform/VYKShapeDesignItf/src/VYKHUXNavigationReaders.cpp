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

VYKImplementInterface(VYKIHUX2DViewThickness, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXSweepSketch, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXSymbolicGroupResult, VYKBaseUnknown)

namespace {

VYKINukParm_var Parameter(VYKBaseUnknown* feature, const char* attribute, int index = 0) {
  return VYKINukParm_var(vykreads::Object(feature, attribute, index));
}

class ViewThicknessExt : public VYKIHUX2DViewThickness {
  VYKDeclareClass;

 public:
  HRESULT GetThicknessCount(int& count) override {
    VYKISpecAttrAccess_var access;
    VYKISpecAttrKey_var key = vykreads::KeyOf(GetImpl(), "Thicknesses", access);
    count = key ? access->GetListSize(key) : 0;
    return S_OK;
  }
  HRESULT GetCommonParameter(VYKINukParm_var& parameter) override {
    parameter = Parameter(GetImpl(), "CommonThickness");
    return S_OK;
  }
  HRESULT GetOptionalParameter(VYKINukParm_var& parameter) override {
    parameter = Parameter(GetImpl(), "OptionalThickness");
    return S_OK;
  }
  HRESULT GetThickness(int index, VYKISpecObject_var& element, VYKINukParm_var& parameter) override {
    int count = 0;
    GetThicknessCount(count);
    element = nullptr;
    parameter = nullptr;
    if (index < 1 || index > count) return E_FAIL;
    element = vykreads::Object(GetImpl(), "ThicknessElements", index);
    parameter = Parameter(GetImpl(), "Thicknesses", index);
    return S_OK;
  }
  VYK_READS_ANSWER(VYKIHUX2DViewThickness)
};
VYKImplementClass(ViewThicknessExt, 2, VYKBaseUnknown, "HUX2DViewThickness", "VYKShapeDesignItf")
VYKFillDictionary g_viewThickness(ViewThicknessExt::MetaObject(), VYKIHUX2DViewThickness::MetaObject(),
                                  &VYKCreateBOA<ViewThicknessExt>);

class SweepSketchExt : public VYKIHUXSweepSketch {
  VYKDeclareClass;

 public:
  HRESULT GetSketches(VYKISpecObject_var& first, VYKISpecObject_var& second) override {
    first = vykreads::Object(GetImpl(), "Sketch");
    second = vykreads::Object(GetImpl(), "NearSketch");
    return S_OK;
  }
  VYK_READS_ANSWER(VYKIHUXSweepSketch)
};
VYKImplementClass(SweepSketchExt, 2, VYKBaseUnknown, "HUXSweepSketch", "VYKShapeDesignItf")
VYKFillDictionary g_sweepSketch(SweepSketchExt::MetaObject(), VYKIHUXSweepSketch::MetaObject(),
                                &VYKCreateBOA<SweepSketchExt>);

class SymbolicGroupResultExt : public VYKIHUXSymbolicGroupResult {
  VYKDeclareClass;

 public:
  HRESULT GetResults(VYKListValVYKISpecObject_var& results) override {
    vykreads::Objects(GetImpl(), "Refs", results);
    return S_OK;
  }
  VYK_READS_ANSWER(VYKIHUXSymbolicGroupResult)
};
VYKImplementClass(SymbolicGroupResultExt, 2, VYKBaseUnknown, "HUXSymbolicGroupResult", "VYKShapeDesignItf")
VYKFillDictionary g_symbolicGroupResult(SymbolicGroupResultExt::MetaObject(), VYKIHUXSymbolicGroupResult::MetaObject(),
                                        &VYKCreateBOA<SymbolicGroupResultExt>);

}  // namespace

VYKISpecObject_var VYKIHUX3DFurtiveGrid::GetOffsetValueX() { return vykreads::Object(GetImpl(), "OffsetValueX"); }
VYKISpecObject_var VYKIHUX3DFurtiveGrid::GetOffsetValueY() { return vykreads::Object(GetImpl(), "OffsetValueY"); }
VYKISpecObject_var VYKIHUX3DFurtiveGrid::GetOffsetValueZ() { return vykreads::Object(GetImpl(), "OffsetValueZ"); }

VYKISpecObject_var VYKIHUXWorkingSupport::GetSupport() { return vykreads::Object(GetImpl(), "Support"); }

VYKListValVYKBaseUnknown_var* VYKIHUXWorkingSupportSet::GetWorkingSupports() {
  auto* supports = new VYKListValVYKBaseUnknown_var;
  VYKListValVYKISpecObject_var components;
  vykreads::Objects(GetImpl(), "Component", components);
  for (int i = 1; i <= components.Size(); ++i)
    if (VYKIHUXWorkingSupport_var(components[i])) supports->Append(VYKBaseUnknown_var(components[i]));
  return supports;
}

HRESULT VYKIHUXInverseLocal::GetInverseElem(VYKISpecObject_var& element) {
  element = vykreads::Object(GetImpl(), "InverseElem");
  return element ? S_OK : E_FAIL;
}
