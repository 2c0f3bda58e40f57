/*
 * Keeps a switch for contextual display on each extended feature, of late type HUXGeom or
 * PRTSketch. ActivateContextualVisu and DeactivateContextualVisu write `_visu`, and
 * GetContextualVisuStatus combines it with the session's WYD_CXT_VISU_OFF setting into one of
 * three answers.
 */
#include "VYKTezHUXContextualVisu.h"

#include "VYKFillDictionary.h"
#include "VYKSrmEnvValueManager.h"
#include "VYKTezLibrary.h"

const char* VYKTezHUXContextualVisu::ClassName() { return "VYKTezHUXContextualVisu"; }

// Built on its first call with "HUXGeom"; sketches are added then.
VYKMetaClass* VYKTezHUXContextualVisu::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 2, VYKIHUXContextualVisu::MetaObject(), "HUXGeom",
                                             VYKTezLibraryName, sizeof(VYKTezHUXContextualVisu));
    // Has to be done before the metaclass is returned, because the dictionary entry at the end
    // takes it from MetaObject.
    m->SetExtensionOf("PRTSketch");
    return m;
  }();
  return meta;
}

VYKTezHUXContextualVisu::VYKTezHUXContextualVisu() = default;
VYKTezHUXContextualVisu::~VYKTezHUXContextualVisu() = default;
VYKBaseUnknown* VYKTezHUXContextualVisu::CreateItself() { return new VYKTezHUXContextualVisu; }

HRESULT VYKTezHUXContextualVisu::QueryOwnInterface(const IID& iid, void** out) {
  // An identifier that is not this extension's interface falls through to the base class.
  if (SUCCEEDED(VYKAnswer<VYKIHUXContextualVisu>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKTezHUXContextualVisu::ActivateContextualVisu() {
  _visu = 1;
  return S_OK;
}

HRESULT VYKTezHUXContextualVisu::DeactivateContextualVisu() {
  _visu = 0;
  return S_OK;
}

// A deactivated feature and one never touched answer alike: only the session's switch decides.
HRESULT VYKTezHUXContextualVisu::GetContextualVisuStatus(int* status) {
  // Activation wins over the session: with `_visu` at 1 the answer is 1 and the setting is not
  // read. Otherwise it is 0 when WYD_CXT_VISU_OFF is true and -1 when it is false. As -1 is
  // non-zero too, a caller must compare with 1 to learn whether the feature is active.
  int result = _visu == 1 ? 1 : (VYKSrmEnvValueManager::WYD_CXT_VISU_OFF() ? 0 : -1);
  if (status) *status = result;
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIHUXContextualVisuVYKTezHUXContextualVisu(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezHUXContextualVisu::MetaObject(), iid,
                     VYKTezHUXContextualVisu::CreateItself);
}

static VYKFillDictionary g_registerContextualVisu(VYKTezHUXContextualVisu::MetaObject(),
                                                  VYKIHUXContextualVisu::MetaObject(),
                                                  CreateBOAVYKIHUXContextualVisuVYKTezHUXContextualVisu, nullptr, 1);
