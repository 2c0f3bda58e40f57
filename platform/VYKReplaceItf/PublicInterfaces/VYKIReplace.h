#pragma once
// Replacing an input of a feature by another element, by the name of the input's attribute.
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIReplace;

class VYKExport VYKIReplace : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIReplace);

 public:
  // Puts `element` as the input held by the attribute `name` (appended to a list). `status` is
  // 1 when the feature took it, else left as it was; `replaced` receives the element it held
  // there before (empty for none). `context` names the replacing session; "" for none.
  virtual HRESULT Replace(const VYKUnicodeString& name, VYKBaseUnknown* element, const VYKUnicodeString& context,
                          int& status, VYKBaseUnknown_var& replaced) = 0;
};
VYKDeclareHandler(VYKIReplace);
