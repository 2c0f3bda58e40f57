#pragma once
// The services of the application modules of a product: which module an object belongs to.
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKI3DACModuleManagerServices;

class VYKExport VYKI3DACModuleManagerServices : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKI3DACModuleManagerServices);

 public:
  // The name of the module that holds `object`; E_FAIL, `name` untouched, when it belongs to
  // none. Stand-in: the object's own string attribute "ModuleName".
  virtual HRESULT GetModuleName(const VYKBaseUnknown_var& object, VYKUnicodeString& name) = 0;
};
VYKDeclareHandler(VYKI3DACModuleManagerServices);

// New services in `services` (one reference for the caller); S_OK.
VYKExport HRESULT VYKCreateVYKI3DACModuleManagerServices(VYKI3DACModuleManagerServices*& services);
