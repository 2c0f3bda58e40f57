#pragma once
// What the feature tree shows of an object: its texts and the objects shown under it.
#include "VYKListVal.h"
#include "VYKListValVYKUnicodeString.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINavigateObject;

class VYKExport VYKINavigateObject : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINavigateObject);

 public:
  // A new list that the caller deletes, or null.
  virtual VYKListValVYKUnicodeString* GetIdentificators() = 0;
  // A new list that the caller deletes, or null when nothing is shown.
  virtual VYKListValVYKBaseUnknown_var* GetChildren() = 0;
};
VYKDeclareHandler(VYKINavigateObject);
