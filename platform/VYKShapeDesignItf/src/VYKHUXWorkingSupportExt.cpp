// The stand-in's working supports, grids, 3D working supports and mask sets: each operation
// is journaled (and can be made to fail by the fault plan) and writes the feature's attribute
// where its type has one. The features these make of their own (a working support's grid, a
// grid's direction) come straight from the spec store, not from a start-up: they are the
// platform's doing, not a client's.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXGrid.h"
#include "VYKIHUXMaskSet.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"
#include "VYKPlatformMarkers.h"
#include "VYKSpecStoreInternals.h"

// Carries out operations on working supports, grids and mask sets, mostly as reads and writes of
// the extended feature's attributes. Setters report to the observation hook first, and those that
// take a status from it stop on a failure before any attribute is touched. Many then skip an
// attribute the type lacks and still return S_OK. SetActiveGrid and GetFirstDirection make a
// dependent feature the first time it is needed, through MakeOwnFeature. The working support set
// differs: its list and active support live in the extension object, not in attributes.
VYKImplementInterface(VYKIHUXWorkingSupportSet, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXWorkingSupport, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGrid, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXCartesianGrid, VYKBaseUnknown)
VYKImplementInterface(VYKIHUX3DFurtiveGrid, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXMaskSet, VYKBaseUnknown)

namespace {

// An object that is not a spec object is also written as "(null)", so that text in the journal
// does not prove a null argument.
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string("(null)");
}

// The key of the feature's attribute of that name, or empty when its type has none.
VYKISpecAttrKey_var KeyOf(VYKISpecAttrAccess* access, const char* attribute) {
  return VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(attribute) : nullptr);
}

// A new feature of `lateType` in the container of `owner`, or null once the container is closed.
VYKISpecObject_var MakeOwnFeature(VYKBaseUnknown* owner, const char* lateType) {
  VYKISpecObject_var spec(owner);
  VYKIContainer_var container = VYKIContainer_var::Adopt(spec ? spec->GetFeatContainer() : nullptr);
  // Features are made by the store class behind the container interface, hence the cast; a
  // container implemented by another class ends in an empty result, as does an unknown late type.
  auto* store = container ? dynamic_cast<vykspec::Container*>(container->GetImpl()) : nullptr;
  const vykspec::TypeDef* type = vykspec::FindType(lateType);
  if (!store || !type) return nullptr;
  // The handle is constructed here and not adopted, unlike the container above: the pointer from
  // NewFeature is not treated as a reference handed over to this function.
  return VYKISpecObject_var(static_cast<VYKISpecObject*>(store->NewFeature(type, nullptr, "")));
}

// The object at `position` of the list `key`, null entries filling the gap before it.
void SetAtPosition(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, VYKISpecObject* value, int position) {
  while (access->GetListSize(key) < position - 1) access->SetSpecObject(key, nullptr, 0, 0);
  // For position 3 in an empty list, the loop adds two nulls, the size reaches 2, and this write
  // names the next position. A list that already has two or more entries skips the loop. The loop
  // ends only because a write at index 0 lengthens the list.
  access->SetSpecObject(key, value, position, 0);
}

VYKISpecObject_var GetAtPosition(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, int position) {
  // KeyOf gives no key when access is null, so the key test also guards the access calls after it.
  // A null entry left by SetAtPosition comes back empty too, so an empty result does not tell a
  // gap from a position out of range.
  if (!key || position < 1 || position > access->GetListSize(key)) return nullptr;
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, position));
}

// The value of a single-valued attribute; empty when it has none.
VYKISpecObject_var GetSingle(VYKISpecAttrAccess* access, VYKISpecAttrKey* key) {
  // The key test comes first because, as in GetAtPosition, it also covers a null access.
  if (!key || !access->IsValuated(key)) return nullptr;
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
}

// The class is left in protected access after this macro, so anything public has to come before
// it.
#define VYK_ANSWER_ONLY(Itf)                                       \
 protected:                                                        \
  HRESULT QueryOwnInterface(const IID& iid, void** out) override { \
    if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;    \
    return VYKBaseUnknown::QueryOwnInterface(iid, out);            \
  }

// Because the state is held in members, it lasts as long as the extension object. It is separate
// from the Component attribute that GetWorkingSupports reads.
class WorkingSupportSetExt : public VYKIHUXWorkingSupportSet {
  VYKDeclareClass;

 public:
  HRESULT AddWorkingSupport(const VYKIHUXWorkingSupport_var& workingSupport, int mode) override {
    VYK_OBSERVE("VYKIHUXWorkingSupportSet::AddWorkingSupport", NameOf(GetImpl()), NameOf(workingSupport),
                std::to_string(mode));
    // The refusal comes after the report, so an attempt with a null support is still journaled.
    // There is no test for duplicates: adding one support twice lists it twice. The mode is
    // journaled but not kept.
    if (!workingSupport) return E_FAIL;
    _added.Append(workingSupport);
    return S_OK;
  }
  HRESULT SetActiveWorkingSupport(const VYKIHUXWorkingSupport_var& workingSupport) override {
    VYK_OBSERVE("VYKIHUXWorkingSupportSet::SetActiveWorkingSupport", NameOf(GetImpl()), NameOf(workingSupport));
    // The support need not have been added to the set first. A null handle is accepted and leaves
    // the set with no active support.
    _active = workingSupport;
    return S_OK;
  }
  VYKIHUXWorkingSupport_var GetActiveWorkingSupport() override { return _active; }
  VYKListVal<VYKIHUXWorkingSupport_var> ListWorkingSupports() override { return _added; }

  VYK_ANSWER_ONLY(VYKIHUXWorkingSupportSet)

 private:
  // Features of the same part, which do not hold the set: no cycle.
  VYKListVal<VYKIHUXWorkingSupport_var> _added;
  VYKIHUXWorkingSupport_var _active;
};
VYKImplementClass(WorkingSupportSetExt, 2, VYKBaseUnknown, "HUXWSupportSet", "VYKShapeDesignItf")
VYKFillDictionary g_registerWorkingSupportSetExt(WorkingSupportSetExt::MetaObject(),
                                                 VYKIHUXWorkingSupportSet::MetaObject(),
                                                 &VYKCreateBOA<WorkingSupportSetExt>);

// Registered for both HUXWSupport and HUX3DWSupport, whose attributes may differ, so each access
// looks up its key and allows for its absence.
class WorkingSupportExt : public VYKIHUXWorkingSupport {
  VYKDeclareClass;

 public:
  HRESULT SetSupport(const VYKISpecObject_var& support) override {
    return SetObject("VYKIHUXWorkingSupport::SetSupport", "Support", support);
  }
  HRESULT SetActiveGrid(int activeGrid) override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUXWorkingSupport::SetActiveGrid", NameOf(GetImpl()), std::to_string(activeGrid));
    // Leaving here keeps a failed call free of side effects: neither the number is stored nor a
    // grid made.
    if (FAILED(status)) return status;
    VYKISpecAttrAccess_var access(GetImpl());
    if (VYKISpecAttrKey_var key = KeyOf(access, "ActiveGrid")) access->SetInteger(key, activeGrid, 0);
    VYKISpecAttrKey_var gridKey = KeyOf(access, "Grid");
    // The grid is made once; later calls find the attribute valuated and keep the same grid. The
    // value of activeGrid plays no part, so a first call with 0 makes a grid as well.
    if (gridKey && !access->IsValuated(gridKey)) {
      VYKISpecObject_var grid = MakeOwnFeature(GetImpl(), "HUXCartGrid");
      // When no grid could be made, the attribute stays unset and the call still returns S_OK;
      // GetActiveGrid then answers empty.
      if (grid) access->SetSpecObject(gridKey, grid, 0, 0);
    }
    return S_OK;
  }
  // Reads the Grid attribute, not the ActiveGrid number, and makes nothing itself: it stays empty
  // until SetActiveGrid or another writer has filled Grid.
  VYKIHUXGrid_var GetActiveGrid() override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "Grid");
    if (!key || !access->IsValuated(key)) return nullptr;
    return VYKIHUXGrid_var(VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0)));
  }
  HRESULT SetGridIn(const VYKISpecObject_var& gridIn) override {
    return SetObject("VYKIHUXWorkingSupport::SetGridIn", "GridIn", gridIn);
  }
  HRESULT GetGeometricData(int index, VYKISpecObject_var& element) override {
    // Emptied before the hook can end the call, so every failing path leaves the output empty.
    element = nullptr;
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUXWorkingSupport::GetGeometricData", NameOf(GetImpl()), std::to_string(index));
    if (FAILED(status)) return status;
    VYKISpecAttrAccess_var access(GetImpl());
    // The key handle is a temporary that lives to the end of this statement, which keeps the raw
    // pointer valid during the call.
    element = GetAtPosition(access, KeyOf(access, "GeometricData"), index);
    // A null entry within the list's range fails in the same way as an index outside it.
    return element ? S_OK : E_FAIL;
  }
  VYKISpecObject_var GetSupport() override { return Held("Support"); }
  VYKISpecObject_var GetGridIn() override { return Held("GridIn"); }

 private:
  VYKISpecObject_var Held(const char* attribute) {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, attribute);
    if (!key || !access->IsValuated(key)) return nullptr;
    return VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  }
  // Shared by SetSupport and SetGridIn: operation is the name written to the journal, attribute
  // the one written on the feature. A type without that attribute still gives S_OK, so success
  // does not prove that anything was stored.
  HRESULT SetObject(const char* operation, const char* attribute, const VYKISpecObject_var& value) {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, operation, NameOf(GetImpl()), NameOf(value));
    if (FAILED(status)) return status;
    VYKISpecAttrAccess_var access(GetImpl());
    if (VYKISpecAttrKey_var key = KeyOf(access, attribute)) access->SetSpecObject(key, value, 0, 0);
    return S_OK;
  }
  VYK_ANSWER_ONLY(VYKIHUXWorkingSupport)
};
VYKImplementClass(WorkingSupportExt, 2, VYKBaseUnknown, "HUXWSupport", "VYKShapeDesignItf")
VYKMetaClass* WorkingSupportMeta() {
  VYKMetaClass* meta = WorkingSupportExt::MetaObject();
  // HUX3DWSupport features thus answer this interface as well as the one FurtiveGridExt gives
  // them. The type has to be added before the metaclass is passed to the dictionary entry below.
  meta->SetExtensionOf("HUX3DWSupport");
  return meta;
}
VYKFillDictionary g_registerWorkingSupportExt(WorkingSupportMeta(), VYKIHUXWorkingSupport::MetaObject(),
                                              &VYKCreateBOA<WorkingSupportExt>);

class GridExt : public VYKIHUXGrid {
  VYKDeclareClass;

 public:
  HRESULT SetGridOption1(int value) override { return Option("VYKIHUXGrid::SetGridOption1", value); }
  HRESULT SetGridOption2(int value) override { return Option("VYKIHUXGrid::SetGridOption2", value); }
  HRESULT SetGridOption3(int value) override { return Option("VYKIHUXGrid::SetGridOption3", value); }

 private:
  // The value goes to the journal only; the hook's status is the whole result.
  HRESULT Option(const char* operation, int value) {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, operation, NameOf(GetImpl()), std::to_string(value));
    return status;
  }
  VYK_ANSWER_ONLY(VYKIHUXGrid)
};
VYKImplementClass(GridExt, 2, VYKBaseUnknown, "HUXGrid", "VYKShapeDesignItf")
VYKFillDictionary g_registerGridExt(GridExt::MetaObject(), VYKIHUXGrid::MetaObject(), &VYKCreateBOA<GridExt>);

class CartesianGridExt : public VYKIHUXCartesianGrid {
  VYKDeclareClass;

 public:
  HRESULT SetGridType(int type) override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUXCartesianGrid::SetGridType", NameOf(GetImpl()), std::to_string(type));
    if (FAILED(status)) return status;
    VYKISpecAttrAccess_var access(GetImpl());
    if (VYKISpecAttrKey_var key = KeyOf(access, "Type")) access->SetInteger(key, type, 0);
    return S_OK;
  }
  HRESULT SetLabels(int position, const VYKUnicodeString& first, const VYKUnicodeString& second) override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUXCartesianGrid::SetLabels", NameOf(GetImpl()), std::to_string(position),
                       first.ToStdString(), second.ToStdString());
    if (FAILED(status)) return status;
    VYKISpecAttrAccess_var access(GetImpl());
    // The three attributes are written independently, so a type that has only some of them gets
    // those and the call still succeeds.
    if (VYKISpecAttrKey_var key = KeyOf(access, "LabelPosition")) access->SetInteger(key, position, 0);
    if (VYKISpecAttrKey_var key = KeyOf(access, "LabelFirstDir")) access->SetString(key, first, 0);
    if (VYKISpecAttrKey_var key = KeyOf(access, "LabelSecondDir")) access->SetString(key, second, 0);
    return S_OK;
  }
  // The number of each setter is its position in the Steps list, and order of calls does not
  // matter: setting step 3 first leaves entries 1 and 2 null, and GetStepParameter1 answers empty
  // until step 1 is set.
  HRESULT SetStepParameter1(const VYKINukParm_var& step) override { return Step("SetStepParameter1", 1, step); }
  HRESULT SetStepParameter2(const VYKINukParm_var& step) override { return Step("SetStepParameter2", 2, step); }
  HRESULT SetStepParameter3(const VYKINukParm_var& step) override { return Step("SetStepParameter3", 3, step); }
  HRESULT SetStepParameter4(const VYKINukParm_var& step) override { return Step("SetStepParameter4", 4, step); }
  // A getter that can change the model: the first call on a grid with an unset Direction makes the
  // feature and stores it, and later calls return that one. It is not journaled.
  VYKIHUXDirection_var GetFirstDirection() override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "Direction");
    if (!key) return nullptr;
    if (!access->IsValuated(key)) {
      VYKISpecObject_var direction = MakeOwnFeature(GetImpl(), "HUXDirection");
      if (!direction) return nullptr;
      access->SetSpecObject(key, direction, 0, 0);
    }
    // Read back from the attribute in both cases, so a direction just made and an existing one
    // take the same path.
    return VYKIHUXDirection_var(VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0)));
  }
  HRESULT GetAxis(VYKMathPoint& origin, VYKMathVector& first, VYKMathVector& second) override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "GridParams");
    // S_FALSE passes a SUCCEEDED test, yet the three outputs are left untouched here. Callers must
    // compare with S_OK before using them.
    if (!key || access->GetListSize(key) < 9) return S_FALSE;
    double v[9];
    // List positions start at 1 and the array at 0: positions 1 to 3 give the origin, 4 to 6 the
    // first vector and 7 to 9 the second, so v[3] comes from position 4.
    for (int i = 0; i < 9; ++i) v[i] = access->GetDouble(key, i + 1);
    origin.SetCoord(v[0], v[1], v[2]);
    first.SetCoord(v[3], v[4], v[5]);
    second.SetCoord(v[6], v[7], v[8]);
    return S_OK;
  }
  VYKINukParm_var GetStepParameter1() override { return StepAt(1); }
  VYKINukParm_var GetStepParameter3() override { return StepAt(3); }

 private:
  VYKINukParm_var StepAt(int position) {
    VYKISpecAttrAccess_var access(GetImpl());
    return VYKINukParm_var(GetAtPosition(access, KeyOf(access, "Steps"), position));
  }
  HRESULT Step(const char* setter, int position, const VYKINukParm_var& step) {
    const std::string operation = std::string("VYKIHUXCartesianGrid::") + setter;
    // The step is used through two interfaces: as a parameter for its name in the journal, and
    // below as a spec object, the form in which the list stores it.
    VYKINukParm_var parm(step);
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, operation.c_str(), NameOf(GetImpl()),
                       parm ? parm->Name().ToStdString() : std::string("(null)"));
    if (FAILED(status)) return status;
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecObject_var object(step);
    if (VYKISpecAttrKey_var key = KeyOf(access, "Steps")) SetAtPosition(access, key, object, position);
    return S_OK;
  }
  VYK_ANSWER_ONLY(VYKIHUXCartesianGrid)
};
VYKImplementClass(CartesianGridExt, 2, VYKBaseUnknown, "HUXCartGrid", "VYKShapeDesignItf")
VYKFillDictionary g_registerCartesianGridExt(CartesianGridExt::MetaObject(), VYKIHUXCartesianGrid::MetaObject(),
                                             &VYKCreateBOA<CartesianGridExt>);

class FurtiveGridExt : public VYKIHUX3DFurtiveGrid {
  VYKDeclareClass;

 public:
  HRESULT SetPlane(const VYKIHUXWorkingSupport_var& plane, int index) override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUX3DFurtiveGrid::SetPlane", NameOf(GetImpl()), NameOf(plane),
                       std::to_string(index));
    if (FAILED(status)) return status;
    VYKISpecObject_var feature(plane);
    // Arguments are checked after the report, so refused calls are journaled too. Only positions 1
    // to 3 exist; 0 and 4 are refused before SetAtPosition could lengthen the list.
    if (!feature || index < 1 || index > 3) return E_INVALIDARG;
    VYKISpecObject_var father = VYKISpecObject_var::Adopt(feature->GetFather());
    // A plane without a father, or one already under this grid, is accepted; one that belongs to
    // another feature is refused. Implementations are compared because two interface handles on
    // one object may hold different pointers.
    if (father && father->GetImpl() != GetImpl()) return E_INVALIDARG;
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "Planes");
    if (!key) return E_FAIL;
    // Planes can be set in any order: setting plane 3 first leaves nulls at 1 and 2, for which
    // GetPlane answers empty.
    SetAtPosition(access, key, feature, index);
    return S_OK;
  }
  VYKIHUXWorkingSupport_var GetPlane(int index) override {
    VYKISpecAttrAccess_var access(GetImpl());
    return VYKIHUXWorkingSupport_var(GetAtPosition(access, KeyOf(access, "Planes"), index));
  }
  VYKISpecObject_var GetLocalAxis() override {
    VYKISpecAttrAccess_var access(GetImpl());
    return GetSingle(access, KeyOf(access, "LocalAxis"));
  }
  VYK_ANSWER_ONLY(VYKIHUX3DFurtiveGrid)
};
VYKImplementClass(FurtiveGridExt, 2, VYKBaseUnknown, "HUX3DWSupport", "VYKShapeDesignItf")
VYKFillDictionary g_registerFurtiveGridExt(FurtiveGridExt::MetaObject(), VYKIHUX3DFurtiveGrid::MetaObject(),
                                           &VYKCreateBOA<FurtiveGridExt>);

class MaskSetExt : public VYKIHUXMaskSet {
  VYKDeclareClass;

 public:
  HRESULT AddMask(const VYKIHUXMask_var& mask, int mode) override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUXMaskSet::AddMask", NameOf(GetImpl()), NameOf(mask), std::to_string(mode));
    if (FAILED(status)) return status;
    VYKISpecObject_var feature(mask);
    if (!feature) return E_INVALIDARG;
    // Stricter than SetPlane: any father refuses the mask, even this set itself.
    if (VYKISpecObject_var::Adopt(feature->GetFather())) return E_INVALIDARG;
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = KeyOf(access, "Masks");
    // Unlike the setters that skip a missing attribute, this one fails, so S_OK means the write
    // was made.
    if (!key) return E_FAIL;
    // Index 0 adds at the end of the list, as in the filling loop of SetAtPosition. The mode has
    // no effect on the place; it is only journaled.
    access->SetSpecObject(key, feature, 0, 0);
    return S_OK;
  }
  VYK_ANSWER_ONLY(VYKIHUXMaskSet)
};
VYKImplementClass(MaskSetExt, 2, VYKBaseUnknown, "HUXMaskSet", "VYKShapeDesignItf")
VYKFillDictionary g_registerMaskSetExt(MaskSetExt::MetaObject(), VYKIHUXMaskSet::MetaObject(),
                                       &VYKCreateBOA<MaskSetExt>);

}  // namespace
