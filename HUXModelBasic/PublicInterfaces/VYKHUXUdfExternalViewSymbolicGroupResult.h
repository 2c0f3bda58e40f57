#pragma once
// The user-feature external view of symbolic group results: the adapter's answers, less the
// "Refs" attributes among the parents' attributes; permission 1 granted, permission 2 refused.
#include "VYKMmrUdfExternalViewAdapter.h"

class VYKExport VYKHUXUdfExternalViewSymbolicGroupResult : public VYKMmrUdfExternalViewAdapter {
  VYKDeclareClass;

 public:
  VYKHUXUdfExternalViewSymbolicGroupResult();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKBaseUnknown_var* GetParentsAttributes(int mode) override;
  VYKListValVYKBaseUnknown_var* GetExternalParentsAttributes(const VYKListValVYKISpecObject_var* features,
                                                             int mode) override;
  HRESULT GetPermission1(unsigned char& answer, VYKUnicodeString& text) override;
  HRESULT GetPermission2(unsigned char& answer, VYKUnicodeString& text) override;

 protected:
  ~VYKHUXUdfExternalViewSymbolicGroupResult() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIUdfExternalViewVYKHUXUdfExternalViewSymbolicGroupResult(VYKBaseUnknown* extended,
                                                                                               const IID& iid);
