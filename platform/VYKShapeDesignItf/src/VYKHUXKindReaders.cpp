// The readers of the kind interfaces, and the writers that a kind's setters do not cover.
#include "VYKHUXFeatureFlags.h"
#include "VYKIHUXConnect.h"
#include "VYKIHUXSplit.h"
#include "VYKISpecAttrAccess.h"
#include "VYKPlatformHooks.h"

namespace {
// Adopt takes over the returned key's reference; a null access gives an empty key, so callers need
// only test the key.
VYKISpecAttrKey_var KeyOf(VYKISpecAttrAccess* access, const char* attribute) {
  return VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(attribute) : nullptr);
}
}  // namespace

HRESULT VYKIHUXSplit::GetToCut(VYKISpecObject_var& toCut) {
  VYKISpecObject_var self(GetImpl());
  VYK_OBSERVE("VYKIHUXSplit::GetToCut", self ? self->GetName().ToStdString() : std::string());
  // Cleared before the lookup, so the caller never keeps an old element when E_FAIL is returned.
  toCut = nullptr;
  VYKISpecAttrAccess_var access(GetImpl());
  VYKISpecAttrKey_var key = KeyOf(access, "ToCut");
  // Also covers a missing access, which makes the dereference below valid.
  if (!key) return E_FAIL;
  toCut = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  return S_OK;
}

HRESULT VYKIHUXSplit::GetSplitFlag(int& flag) { return vykflags::Read(GetImpl(), "SplitFlag", flag); }

HRESULT VYKIHUXSplit::SetSplitFlag(int flag) {
  return vykflags::Write(GetImpl(), "VYKIHUXSplit::SetSplitFlag", "SplitFlag", flag);
}

HRESULT VYKIHUXConnect::GetOrientation2(int& orientation) {
  VYKISpecAttrAccess_var access(GetImpl());
  VYKISpecAttrKey_var key = KeyOf(access, "Orientation2");
  // An attribute that exists but is unset fails too, and `orientation` then keeps the caller's
  // value.
  if (!key || !access->IsValuated(key)) return E_FAIL;
  orientation = access->GetInteger(key, 0);
  return S_OK;
}
