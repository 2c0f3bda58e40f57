/*
 * Works out whether a feature is a context element of its father, and keeps a status that callers
 * can store on it. The two halves are independent: ComputeContextualStatus derives its answer from
 * the father on each call and neither reads nor writes the stored status, which only
 * SetContextualStatus changes here and GetContextualStatus hands back. A caller that wants the
 * computed value kept must therefore pass it to SetContextualStatus itself.
 */
#include "VYKTezHUXContextualManager.h"

#include "VYKFillDictionary.h"
#include "VYKIDescendants.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXGridSet.h"
#include "VYKIHUXInverseLocal.h"
#include "VYKIHUXMultiSel.h"
#include "VYKIHUXSection.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetMechMod.h"
#include "VYKMfRoot.h"
#include "VYKSpecObjectListIterator.h"
#include "VYKTezLibrary.h"

const char* VYKTezHUXContextualManager::ClassName() { return "VYKTezHUXContextualManager"; }

// Built on its first call with "HUXGeom"; the other two late types are added then.
VYKMetaClass* VYKTezHUXContextualManager::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 2, VYKIMmiContextualManager::MetaObject(), "HUXGeom",
                                             VYKTezLibraryName, sizeof(VYKTezHUXContextualManager));
    m->SetExtensionOf("HUXMultiSel");
    m->SetExtensionOf("HUXPointsRepetition");
    return m;
  }();
  return meta;
}

VYKTezHUXContextualManager::VYKTezHUXContextualManager() = default;
VYKTezHUXContextualManager::~VYKTezHUXContextualManager() = default;
VYKBaseUnknown* VYKTezHUXContextualManager::CreateItself() { return new VYKTezHUXContextualManager; }

HRESULT VYKTezHUXContextualManager::QueryOwnInterface(const IID& iid, void** out) {
  // The extension's own interface is tried first; any other identifier is left to the base class.
  if (SUCCEEDED(VYKAnswer<VYKIMmiContextualManager>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKTezHUXContextualManager::GetContextualStatus(int* status) {
  // The stored value is copied out even when none has been set, and E_FAIL then marks it as
  // meaningless. A null pointer is accepted and asks only whether a status was set.
  if (status) *status = _status;
  return _statusSet ? S_OK : E_FAIL;
}

HRESULT VYKTezHUXContextualManager::SetContextualStatus(int status) {
  _status = status;
  _statusSet = 1;
  return S_OK;
}

namespace {
// Compares implementations and not handles, since two handles on one object may be different
// interface pointers. A null on either side never matches, so a missing reference element is not
// taken for the feature.
bool Same(VYKBaseUnknown* a, VYKBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }
}  // namespace

HRESULT VYKTezHUXContextualManager::ComputeContextualStatus(int* status) {
  int result = 0;
  VYKBaseUnknown* feature = GetImpl();
  VYKISpecObject_var spec(feature);
  // A local inverse is given no father, so it passes by all the branches below and gets 0.
  VYKISpecObject_var father =
      spec && !VYKIHUXInverseLocal_var(feature) ? VYKISpecObject_var::Adopt(spec->GetFather()) : nullptr;
  // Tested before the others, so the later branches see only fathers of the root class.
  if (father && !father->GetImpl()->IsAKindOf(MfRoot)) {
    // A father outside the modeler's root class: context elements are its feature list.
    VYKISpecAttrAccess_var access(father);
    VYKISpecAttrKey* key = access ? VYKKeySetMechMod::GetKeyMechanicalFeature_FtrList(access) : nullptr;
    if (key && access->GetAttrKind(key) != tk_none) {
      VYKSpecObjectListIterator members(access, key);
      // Stops at the first match or at the null handle that ends the list.
      for (VYKISpecObject_var member = members.Next(); member && !result; member = members.Next())
        if (Same(member, feature)) result = 1;
    }
  } else if (father && father->IsSubTypeOf("HUXMultiSel")) {
    VYKIDescendants_var descendants(father);
    VYKIHUXMultiSel_var multiSel(father);
    // The limit itself still belongs to the ordinary children: with a limit of 3, position 3 gives
    // 0 and position 4 gives 1.
    if (descendants && multiSel && descendants->GetPosition(spec) > multiSel->GetChildLimit()) result = 1;
  } else if (father) {
    if (VYKIHUXSection_var section(father); section) {
      if (Same(section->GetReferenceElement(), feature)) result = 1;
    } else if (VYKIHUX2DViewSection_var view(father); view) {
      if (Same(view->GetCuttingPlane(), feature)) result = 1;
    }
    // Not an else: a father already examined as a section or a view is asked for a grid set too.
    // This step can raise the result to 1 but never takes it back to 0.
    if (VYKIHUXGridSet_var gridSet(father); gridSet) {
      if (Same(gridSet->GetOrigin(), feature) || Same(VYKISpecObject_var(gridSet->GetDirection()), feature)) result = 1;
    }
  }
  // A feature with no father arrives here with 0 and S_OK, so the HRESULT does not tell it from
  // one that is simply no context element.
  if (status) *status = result;
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIMmiContextualManagerVYKTezHUXContextualManager(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezHUXContextualManager::MetaObject(), iid,
                     VYKTezHUXContextualManager::CreateItself);
}

static VYKFillDictionary g_registerContextualManager(VYKTezHUXContextualManager::MetaObject(),
                                                     VYKIMmiContextualManager::MetaObject(),
                                                     CreateBOAVYKIMmiContextualManagerVYKTezHUXContextualManager,
                                                     nullptr, 1);
