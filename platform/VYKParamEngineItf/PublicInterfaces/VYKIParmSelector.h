#pragma once
// The literal a multiple-choice parameter selects.
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIParmSelector;

class VYKExport VYKIParmSelector : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmSelector);

 public:
  // Empty for a parameter that selects nothing.
  virtual VYKUnicodeString SelectedLiteral() = 0;
};
VYKDeclareHandler(VYKIParmSelector);
