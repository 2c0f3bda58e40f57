/*
 * Answers the module question from the object itself, through a stateless service that is created
 * anew on each request.
 */
#include "VYKI3DACModuleManagerServices.h"
#include "VYKPlatformFeatureReads.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKI3DACModuleManagerServices, VYKBaseUnknown)

namespace {

class ModuleManagerServices : public VYKI3DACModuleManagerServices {
  VYKDeclareClass;

 public:
  HRESULT GetModuleName(const VYKBaseUnknown_var& object, VYKUnicodeString& name) override {
    // Read into a local first, so a failed read cannot disturb the caller's string.
    VYKUnicodeString found;
    if (!object || !vykreads::String(object.Get(), "ModuleName", found)) return E_FAIL;
    name = found;
    return S_OK;
  }
  VYK_READS_ANSWER(VYKI3DACModuleManagerServices)
};
VYKImplementClass(ModuleManagerServices, 1, VYKBaseUnknown, "VYKNull", "VYK3DACModuleItf")

}  // namespace

HRESULT VYKCreateVYKI3DACModuleManagerServices(VYKI3DACModuleManagerServices*& services) {
  VYK_OBSERVE("VYKCreateVYKI3DACModuleManagerServices", "");
  // Overwrites the caller's pointer without releasing what it held, so pass one that owns nothing.
  services = new ModuleManagerServices;
  return S_OK;
}
