#pragma once
// The 3D behaviour of directions and of the elements that stand for another one (transferred
// points and curves, section containers, axis lines): their datum status is the feature
// modeler's, not that of the datum services.
#include "VYKMetaClass.h"
#include "VYKMf3DBehaviorAdapter.h"

class VYKExport VYKTezMf3DBehaviorDirection : public VYKMf3DBehaviorAdapter {
  VYKDeclareClass;

 public:
  VYKTezMf3DBehaviorDirection();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // S_OK.
  HRESULT AnswerOk() override;

 protected:
  ~VYKTezMf3DBehaviorDirection() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection(VYKBaseUnknown* extended,
                                                                               const IID& iid);
