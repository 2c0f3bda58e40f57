#pragma once
// The generative-copy behaviour of transformations ("HUXTransfo"): copied as a node of their
// own (1) exactly when their copy-node mode is 1, else the default copy (0).
#include "VYKMetaClass.h"
#include "VYKMmrGenerCopyBehaviorAdapter.h"

class VYKExport VYKTezGenerCopyBehaviorHUXTransfo : public VYKMmrGenerCopyBehaviorAdapter {
  VYKDeclareClass;

 public:
  VYKTezGenerCopyBehaviorHUXTransfo();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  HRESULT GetCopyBehavior(int& behavior) override;

 protected:
  ~VYKTezGenerCopyBehaviorHUXTransfo() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMmiGenerCopyBehaviorVYKTezGenerCopyBehaviorHUXTransfo(VYKBaseUnknown* extended,
                                                                                             const IID& iid);
