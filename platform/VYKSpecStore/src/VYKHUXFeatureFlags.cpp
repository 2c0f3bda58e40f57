/*
 * Reads and writes integer attributes of a feature by name. Read takes a missing attribute as 0
 * and still succeeds, while Write adds it before setting it.
 */
#include "VYKHUXFeatureFlags.h"

#include "VYKISpecAttrAccess.h"
#include "VYKPlatformHooks.h"

namespace vykflags {

HRESULT Read(VYKBaseUnknown* feature, const char* attribute, int& value) {
  value = 0;
  VYKISpecAttrAccess_var access(feature);
  if (!access) return E_FAIL;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  if (key) value = access->GetInteger(key, 0);
  return S_OK;
}

HRESULT Write(VYKBaseUnknown* feature, const char* operation, const char* attribute, int value) {
  VYKISpecObject_var spec(feature);
  HRESULT status = S_OK;
  VYK_OBSERVE_STATUS(status, operation, spec ? spec->GetName().ToStdString() : std::string(), std::to_string(value));
  // The observing hook can turn the status into a failure, and the write then stops before the
  // feature is touched.
  if (FAILED(status)) return status;
  VYKISpecAttrAccess_var access(feature);
  if (!spec || !access) return E_FAIL;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  if (!key) key = VYKISpecAttrKey_var::Adopt(spec->AddAttribute(VYKUnicodeString(attribute), tk_integer, 0));
  access->SetInteger(key, value, 0);
  return S_OK;
}

}  // namespace vykflags
