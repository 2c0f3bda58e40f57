/*
 * Provides the 3D behaviour extension for features: one answer comes from a shared function, the
 * other from the datum services. The static object at the end registers it in the class
 * dictionary.
 */
#include "VYKTezMf3DBehavior.h"

#include "VYKFillDictionary.h"
#include "VYKTez3DBehaviorAnswerOk.h"
#include "VYKTezDatumServices.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTezMf3DBehavior, 4, VYKIMf3DBehavior, "HUXGeom", VYKTezLibraryName)

VYKTezMf3DBehavior::VYKTezMf3DBehavior() = default;
VYKTezMf3DBehavior::~VYKTezMf3DBehavior() = default;
VYKBaseUnknown* VYKTezMf3DBehavior::CreateItself() { return new VYKTezMf3DBehavior; }

HRESULT VYKTezMf3DBehavior::AnswerOk() { return VYKTez3DBehaviorAnswerOk(); }

// Turns a yes or no into a result code: E_FAIL here means that the feature is not a datum, so
// callers should test for success.
HRESULT VYKTezMf3DBehavior::IsADatum() { return VYKTezDatumServices::IsADatum(GetImpl(), 0) != 0 ? S_OK : E_FAIL; }

VYKBaseUnknown* CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehavior(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezMf3DBehavior::MetaObject(), iid, VYKTezMf3DBehavior::CreateItself);
}

static VYKFillDictionary g_register3DBehavior(VYKTezMf3DBehavior::MetaObject(), VYKIMf3DBehavior::MetaObject(),
                                              CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehavior, nullptr, 1);
