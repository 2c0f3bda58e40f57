/*
 * Answers whether a child of a feature is shown, through three extensions of VYKISpecVisibleChild
 * registered for different late types. The general class leaves the answer to its adapter, the 3D
 * working support starts from that answer and may change it, and the 2D view section works out its
 * own. A status of 0 means shown and 1 means hidden. Children are recognised by comparing
 * implementation objects, and the static dictionary entries at the end tie each class to its
 * creation function.
 */
#include "VYKTezSpecVisibleChild.h"

#include "VYKFillDictionary.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKISpecObject.h"
#include "VYKTezLibrary.h"

namespace {
// Two interface pointers to the same object can differ, so the implementation objects behind them
// are compared. A null on either side is no match, which lets callers pass a getter's result
// untested. The const_cast is there only to call GetImpl.
bool Same(VYKBaseUnknown* a, const VYKBaseUnknown* b) {
  return a && b && a->GetImpl() == const_cast<VYKBaseUnknown*>(b)->GetImpl();
}
}  // namespace

// ----- The general geometric types: the adapter's answer stands.

const char* VYKTezSpecVisibleChild::ClassName() { return "VYKTezSpecVisibleChild"; }

// One class extends six late types: HUXGeom is named when the metaobject is made, and the loop
// adds the other five. The static local runs the lambda once, at the first call, so the late types
// are not added again later.
VYKMetaClass* VYKTezSpecVisibleChild::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKISpecVisibleChild::MetaObject(), "HUXGeom",
                                             VYKTezLibraryName, sizeof(VYKTezSpecVisibleChild));
    for (const char* lateType : {"HUXInternal", "HUXGridSet", "HUXGridSubset", "HUXMultiSel", "HUXPointsRepetition"})
      m->SetExtensionOf(lateType);
    return m;
  }();
  return meta;
}

VYKTezSpecVisibleChild::VYKTezSpecVisibleChild() = default;
VYKTezSpecVisibleChild::~VYKTezSpecVisibleChild() = default;
VYKBaseUnknown* VYKTezSpecVisibleChild::CreateItself() { return new VYKTezSpecVisibleChild; }

VYKBaseUnknown* CreateBOAVYKISpecVisibleChildVYKTezSpecVisibleChild(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezSpecVisibleChild::MetaObject(), iid,
                     VYKTezSpecVisibleChild::CreateItself);
}

// ----- The 3D working support.

VYKImplementClass(VYKTez3DWorkingSupportVisibleChild, 4, VYKTezSpecVisibleChild, "HUX3DWSupport", VYKTezLibraryName)

VYKTez3DWorkingSupportVisibleChild::VYKTez3DWorkingSupportVisibleChild() = default;
VYKTez3DWorkingSupportVisibleChild::~VYKTez3DWorkingSupportVisibleChild() = default;
VYKBaseUnknown* VYKTez3DWorkingSupportVisibleChild::CreateItself() { return new VYKTez3DWorkingSupportVisibleChild; }

// Works in layers, each of which may overwrite the one before: the adapter's status, then the
// grid, then the working support. A grid plane that is also one of the support's geometric data is
// set to 0 by the grid step and ends at 1.
HRESULT VYKTez3DWorkingSupportVisibleChild::VisibilityChildStatus(VYKSpecVisibility visibility,
                                                                  const VYKBaseUnknown* child, int* status) {
  if (!status || !child) return E_FAIL;
  const HRESULT result = VYKTezSpecVisibleChild::VisibilityChildStatus(visibility, child, status);
  // Only what the adapter shows is looked at further.
  if (FAILED(result) || *status != 0) return result;
  // The grid's local axis is hidden and its planes 1 to 3 are shown. The planes are tested after
  // the axis, so an object that is both leaves this step as shown.
  if (VYKIHUX3DFurtiveGrid_var grid(GetImpl()); grid) {
    if (Same(grid->GetLocalAxis(), child)) *status = 1;
    for (int i = 1; i <= 3; ++i)
      if (Same(grid->GetPlane(i), child)) {
        *status = 0;
        break;
      }
  }
  // The support's geometric data 1 to 6 and its input grid are hidden. A position whose data
  // cannot be read is passed over and the search goes on.
  if (VYKIHUXWorkingSupport_var support(GetImpl()); support) {
    for (int i = 1; i <= 6; ++i) {
      VYKISpecObject_var data;
      if (SUCCEEDED(support->GetGeometricData(i, data)) && Same(data, child)) {
        *status = 1;
        break;
      }
    }
    if (Same(support->GetGridIn(), child)) *status = 1;
  }
  return result;
}

VYKBaseUnknown* CreateBOAVYKISpecVisibleChildVYKTez3DWorkingSupportVisibleChild(VYKBaseUnknown* extended,
                                                                                const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTez3DWorkingSupportVisibleChild::MetaObject(), iid,
                     VYKTez3DWorkingSupportVisibleChild::CreateItself);
}

// ----- The 2D view section: its own answer, without the adapter.

VYKImplementClass(VYKTezSpecVisibleChild2DViewSection, 4, VYKISpecVisibleChild, "HUX2DViewSection", VYKTezLibraryName)

VYKTezSpecVisibleChild2DViewSection::VYKTezSpecVisibleChild2DViewSection() = default;
VYKTezSpecVisibleChild2DViewSection::~VYKTezSpecVisibleChild2DViewSection() = default;
VYKBaseUnknown* VYKTezSpecVisibleChild2DViewSection::CreateItself() { return new VYKTezSpecVisibleChild2DViewSection; }

HRESULT VYKTezSpecVisibleChild2DViewSection::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKISpecVisibleChild>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// The visibility argument plays no part in the answer.
HRESULT VYKTezSpecVisibleChild2DViewSection::VisibilityChildStatus(VYKSpecVisibility, const VYKBaseUnknown* child,
                                                                   int* status) {
  if (!status || !child) return E_FAIL;
  VYKISpecObject_var spec(const_cast<VYKBaseUnknown*>(child)->GetImpl());
  // For a child that is no spec object the call succeeds without writing the status, so the
  // caller's starting value stands.
  if (!spec) return S_OK;
  *status = 0;
  // A child is shown unless it is one of the three inner sections the view returns. If the
  // extended object does not answer as a view section, the child stays shown.
  if (VYKIHUX2DViewSection_var view(GetImpl()); view) {
    if (Same(view->GetAxisToAxis2DViewSection(), spec) || Same(view->GetIntersect2DViewSection(), spec) ||
        Same(view->GetAssemble2DViewSection(), spec))
      *status = 1;
  }
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKISpecVisibleChildVYKTezSpecVisibleChild2DViewSection(VYKBaseUnknown* extended,
                                                                                 const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezSpecVisibleChild2DViewSection::MetaObject(), iid,
                     VYKTezSpecVisibleChild2DViewSection::CreateItself);
}

// These static objects are built when the library is loaded, before any feature asks for the
// interface. Each names the class, the interface and the creation function; a class without its
// entry would not be found through the dictionary.
static VYKFillDictionary g_registerSpecVisibleChild(VYKTezSpecVisibleChild::MetaObject(),
                                                    VYKISpecVisibleChild::MetaObject(),
                                                    CreateBOAVYKISpecVisibleChildVYKTezSpecVisibleChild, nullptr, 1);
static VYKFillDictionary g_register3DWorkingSupportVisibleChild(
    VYKTez3DWorkingSupportVisibleChild::MetaObject(), VYKISpecVisibleChild::MetaObject(),
    CreateBOAVYKISpecVisibleChildVYKTez3DWorkingSupportVisibleChild, nullptr, 1);
static VYKFillDictionary g_registerSpecVisibleChild2DViewSection(
    VYKTezSpecVisibleChild2DViewSection::MetaObject(), VYKISpecVisibleChild::MetaObject(),
    CreateBOAVYKISpecVisibleChildVYKTezSpecVisibleChild2DViewSection, nullptr, 1);
