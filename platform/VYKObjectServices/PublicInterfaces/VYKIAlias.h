#pragma once
// The name an object is shown by. For a feature it is its display name: its spec-modeler name
// ("HUXPoint.1") until an alias is set.
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIAlias;

class VYKExport VYKIAlias : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIAlias);

 public:
  // An empty alias gives the feature back its spec-modeler name as its alias.
  virtual void SetAlias(const VYKUnicodeString& alias) = 0;
  virtual VYKUnicodeString GetAlias() = 0;
};
VYKDeclareHandler(VYKIAlias);
