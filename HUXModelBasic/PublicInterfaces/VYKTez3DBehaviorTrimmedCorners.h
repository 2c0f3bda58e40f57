#pragma once
// The 3D behaviour of the trimmed corners of a 2D view section: never a datum, whatever its
// datum information says.
#include "VYKMetaClass.h"
#include "VYKMf3DBehaviorAdapter.h"

class VYKExport VYKTez3DBehaviorTrimmedCorners : public VYKMf3DBehaviorAdapter {
  VYKDeclareClass;

 public:
  VYKTez3DBehaviorTrimmedCorners();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // S_OK.
  HRESULT AnswerOk() override;
  // Always E_FAIL.
  HRESULT IsADatum() override;

 protected:
  ~VYKTez3DBehaviorTrimmedCorners() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMf3DBehaviorVYKTez3DBehaviorTrimmedCorners(VYKBaseUnknown* extended,
                                                                                  const IID& iid);
