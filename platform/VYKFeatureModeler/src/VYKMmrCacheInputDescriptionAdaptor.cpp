/*
 * Keeps a feature's list of modified inputs, so that it is computed once and then copied to each
 * caller. Derived classes supply the list by overriding ComputeModifiedInputs. Nothing here
 * notices a change of the inputs, so ResetCache must be called after one, or the old list is
 * served.
 */
#include "VYKMmrCacheInputDescriptionAdaptor.h"

#include <string>

#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

VYKImplementClass(VYKMmrCacheInputDescriptionAdaptor, 1, VYKIInputDescription, "VYKNull", "VYKFeatureModeler")

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

HRESULT VYKMmrCacheInputDescriptionAdaptor::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIInputDescription>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMmrCacheInputDescriptionAdaptor::ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) {
  // The flag and not the list's size tells whether the cache is valid, so an empty result is kept
  // too.
  if (!_filled) {
    _cache.RemoveAll();
    ComputeModifiedInputs(_cache);
    _filled = true;
  }
  inputs = _cache;
  return S_OK;
}

HRESULT VYKMmrCacheInputDescriptionAdaptor::GetPrincipalInput(VYKBaseUnknown_var& input) {
  input = nullptr;
  return S_OK;
}

HRESULT VYKMmrCacheInputDescriptionAdaptor::GetDescriptionType(int& type) {
  type = 0;
  return S_OK;
}

// The mode is only journaled: any value drops the whole cache.
void VYKMmrCacheInputDescriptionAdaptor::ResetCache(int mode) {
  VYK_OBSERVE("VYKMmrCacheInputDescriptionAdaptor::ResetCache", NameOf(GetImpl()), std::to_string(mode));
  _filled = false;
  _cache.RemoveAll();
}

void VYKMmrCacheInputDescriptionAdaptor::ComputeModifiedInputs(VYKListValVYKBaseUnknown_var&) {}
