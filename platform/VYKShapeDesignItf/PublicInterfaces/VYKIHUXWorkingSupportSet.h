#pragma once
// The set of a part's working supports ("HUXWSupportSet"), a direct child of the part: the
// working supports added to it and its active one.
#include "VYKIHUXWorkingSupport.h"
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXWorkingSupportSet;

class VYKExport VYKIHUXWorkingSupportSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupportSet);

 public:
  // Adds the working support (`mode` is the caller's, recorded only); E_FAIL for an empty one.
  // Journaled.
  virtual HRESULT AddWorkingSupport(const VYKIHUXWorkingSupport_var& workingSupport, int mode) = 0;
  // Makes it the active one (empty: none). Journaled.
  virtual HRESULT SetActiveWorkingSupport(const VYKIHUXWorkingSupport_var& workingSupport) = 0;
  // Empty while none is active.
  virtual VYKIHUXWorkingSupport_var GetActiveWorkingSupport() = 0;
  // The working supports added, in order.
  virtual VYKListVal<VYKIHUXWorkingSupport_var> ListWorkingSupports() = 0;
  // A new list (the caller deletes it) of the working supports it aggregates, in order.
  VYKListValVYKBaseUnknown_var* GetWorkingSupports();
};
VYKDeclareHandler(VYKIHUXWorkingSupportSet);
