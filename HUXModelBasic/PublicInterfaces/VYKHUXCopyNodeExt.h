#pragma once
// VYKISurfacicCopyNode of transformations ("HUXTransfo"): the copy-node mode, kept in the
// transformation's integer "CopyNode". A transformation that never got a mode answers 1 when
// its configuration predates level 2 of ModifHUXTransfo, else 0; data of the older generation
// opened by the newer one always answers 0.
#include "VYKISurfacicCopyNode.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXCopyNodeExt : public VYKISurfacicCopyNode {
  VYKDeclareClass;

 public:
  VYKHUXCopyNodeExt();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // The status of the attribute write; E_FAIL without attribute access or "CopyNode".
  HRESULT SetCopyNode(const int& mode) override;
  // Never fails; 0 for a feature without "CopyNode".
  HRESULT GetCopyNode(int& mode) override;

 protected:
  ~VYKHUXCopyNodeExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKISurfacicCopyNodeVYKHUXCopyNodeExt(VYKBaseUnknown* extended, const IID& iid);
