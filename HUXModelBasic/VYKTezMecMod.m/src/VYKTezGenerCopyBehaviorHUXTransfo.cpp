/*
 * Tells how a HUXTransfo feature behaves in a copy, answering 1 when its copy node reports mode 1
 * and 0 otherwise. The extension reads the feature it extends through GetImpl, and the dictionary
 * entry at the end binds it to VYKIMmiGenerCopyBehavior.
 */
#include "VYKTezGenerCopyBehaviorHUXTransfo.h"

#include "VYKFillDictionary.h"
#include "VYKISurfacicCopyNode.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTezGenerCopyBehaviorHUXTransfo, 4, VYKIMmiGenerCopyBehavior, "HUXTransfo", VYKTezLibraryName)

VYKTezGenerCopyBehaviorHUXTransfo::VYKTezGenerCopyBehaviorHUXTransfo() = default;
VYKBaseUnknown* VYKTezGenerCopyBehaviorHUXTransfo::CreateItself() { return new VYKTezGenerCopyBehaviorHUXTransfo; }
VYKTezGenerCopyBehaviorHUXTransfo::~VYKTezGenerCopyBehaviorHUXTransfo() = default;

HRESULT VYKTezGenerCopyBehaviorHUXTransfo::GetCopyBehavior(int& behavior) {
  // Written first, so that a feature without a copy node still gets a defined answer along with
  // S_OK.
  behavior = 0;
  VYKISurfacicCopyNode_var copyNode(GetImpl());
  if (copyNode) {
    // Starting from 0 means that a GetCopyNode that writes nothing leaves the behavior at 0.
    int mode = 0;
    copyNode->GetCopyNode(mode);
    // The mode is not passed through as it is: a mode of 2 would give 0.
    if (mode == 1) behavior = 1;
  }
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIMmiGenerCopyBehaviorVYKTezGenerCopyBehaviorHUXTransfo(VYKBaseUnknown* extended,
                                                                                   const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezGenerCopyBehaviorHUXTransfo::MetaObject(), iid,
                     VYKTezGenerCopyBehaviorHUXTransfo::CreateItself);
}

static VYKFillDictionary g_registerGenerCopyBehavior(VYKTezGenerCopyBehaviorHUXTransfo::MetaObject(),
                                                     VYKIMmiGenerCopyBehavior::MetaObject(),
                                                     CreateBOAVYKIMmiGenerCopyBehaviorVYKTezGenerCopyBehaviorHUXTransfo,
                                                     nullptr, 1);
