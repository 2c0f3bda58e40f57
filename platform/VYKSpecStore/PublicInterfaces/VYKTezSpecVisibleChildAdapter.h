#pragma once
// The platform's default answer to VYKISpecVisibleChild, which extensions derive from:
//   2 (transparent) for a component of late type "HUXInternal" or one of its sub-types,
//   1 (hidden) for a knowledge parameter marked hidden (VYKINukParm::IsHidden),
//   0 (visible) for any other component.
// E_FAIL, with no status, for a null child or status pointer.
#include "VYKISpecVisibleChild.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezSpecVisibleChildAdapter : public VYKISpecVisibleChild {
  VYKDeclareClass;

 public:
  HRESULT VisibilityChildStatus(VYKSpecVisibility visibility, const VYKBaseUnknown* child, int* status) override;

 protected:
  ~VYKTezSpecVisibleChildAdapter() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
