#pragma once
// The set of a part's working supports ("HUXWSupportSet"), a direct child of the part.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXWorkingSupportSet;

class VYKExport VYKIHUXWorkingSupportSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupportSet);

 public:
  // A new list (the caller deletes it) of the working supports it aggregates, in order.
  VYKListValVYKBaseUnknown_var* GetWorkingSupports();
};
VYKDeclareHandler(VYKIHUXWorkingSupportSet);
