/*
 * Gives trimmed corners of a 2D view section their 3D behavior answers, and registers them under
 * VYKIMf3DBehavior at load time.
 */
#include "VYKTez3DBehaviorTrimmedCorners.h"

#include "VYKFillDictionary.h"
#include "VYKTez3DBehaviorAnswerOk.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTez3DBehaviorTrimmedCorners, 4, VYKIMf3DBehavior, "HUX2DViewSectionTrimmedCorners",
                  VYKTezLibraryName)

VYKTez3DBehaviorTrimmedCorners::VYKTez3DBehaviorTrimmedCorners() = default;
VYKTez3DBehaviorTrimmedCorners::~VYKTez3DBehaviorTrimmedCorners() = default;
VYKBaseUnknown* VYKTez3DBehaviorTrimmedCorners::CreateItself() { return new VYKTez3DBehaviorTrimmedCorners; }

// The answer comes from a shared helper, so a change there also reaches this type.
HRESULT VYKTez3DBehaviorTrimmedCorners::AnswerOk() { return VYKTez3DBehaviorAnswerOk(); }
// A failure code serves as the "no" here: callers that compare the result with S_OK, as the bloc
// code does, treat these corners as something other than a datum.
HRESULT VYKTez3DBehaviorTrimmedCorners::IsADatum() { return E_FAIL; }

VYKBaseUnknown* CreateBOAVYKIMf3DBehaviorVYKTez3DBehaviorTrimmedCorners(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTez3DBehaviorTrimmedCorners::MetaObject(), iid,
                     VYKTez3DBehaviorTrimmedCorners::CreateItself);
}

static VYKFillDictionary g_register3DBehaviorTrimmedCorners(VYKTez3DBehaviorTrimmedCorners::MetaObject(),
                                                            VYKIMf3DBehavior::MetaObject(),
                                                            CreateBOAVYKIMf3DBehaviorVYKTez3DBehaviorTrimmedCorners,
                                                            nullptr, 1);
