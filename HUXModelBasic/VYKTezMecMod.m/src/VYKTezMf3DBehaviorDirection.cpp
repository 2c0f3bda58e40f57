/*
 * Gives five HUX late types one common answer to the 3D behaviour question: AnswerOk hands the
 * call to the shared function VYKTez3DBehaviorAnswerOk. Control starts at the static dictionary
 * entry at the end, which asks MetaObject for the metaclass and records the creation function
 * under the behaviour interface. That function later wraps an extended object in a BOA whose
 * implementation comes from CreateItself.
 */
#include "VYKTezMf3DBehaviorDirection.h"

#include "VYKFillDictionary.h"
#include "VYKTez3DBehaviorAnswerOk.h"
#include "VYKTezLibrary.h"

const char* VYKTezMf3DBehaviorDirection::ClassName() { return "VYKTezMf3DBehaviorDirection"; }

// Built on its first call with the first late type; the others are added then, so that the
// registration below enters all five.
VYKMetaClass* VYKTezMf3DBehaviorDirection::MetaObject() {
  // Local to the function, so the metaclass exists at the first request, even one made by a static
  // initializer that runs before this file's own registration.
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKIMf3DBehavior::MetaObject(), "HUXDirection",
                                             VYKTezLibraryName, sizeof(VYKTezMf3DBehaviorDirection));
    for (const char* lateType : {"HUXTransferedZeroDim", "HUXTransferedMonoDim", "HUXSectionContainer", "HUXAxisLine"})
      m->SetExtensionOf(lateType);
    return m;
  }();
  return meta;
}

VYKTezMf3DBehaviorDirection::VYKTezMf3DBehaviorDirection() = default;
VYKTezMf3DBehaviorDirection::~VYKTezMf3DBehaviorDirection() = default;
VYKBaseUnknown* VYKTezMf3DBehaviorDirection::CreateItself() { return new VYKTezMf3DBehaviorDirection; }

HRESULT VYKTezMf3DBehaviorDirection::AnswerOk() { return VYKTez3DBehaviorAnswerOk(); }

VYKBaseUnknown* CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezMf3DBehaviorDirection::MetaObject(), iid,
                     VYKTezMf3DBehaviorDirection::CreateItself);
}

static VYKFillDictionary g_register3DBehaviorDirection(VYKTezMf3DBehaviorDirection::MetaObject(),
                                                       VYKIMf3DBehavior::MetaObject(),
                                                       CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection, nullptr,
                                                       1);
