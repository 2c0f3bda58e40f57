/*
 * Keeps a scope flag and a list of bodies for one geometric element. CreateScope must come first,
 * because SetBodyList fails without a scope; calling it again drops the bodies set so far. Every
 * call is journaled before its checks, so refused calls show too.
 */
#include "VYKGeometricalElementScope.h"

#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

HRESULT VYKGeometricalElementScope::CreateScope(VYKBaseUnknown* feature) {
  VYK_OBSERVE("VYKIGeometricalElement::CreateScope", NameOf(feature));
  _hasScope = true;
  _bodies.RemoveAll();
  return S_OK;
}

HRESULT VYKGeometricalElementScope::SetBodyList(VYKBaseUnknown* feature, const VYKListValVYKBaseUnknown_var& bodies) {
  VYK_OBSERVE("VYKIGeometricalElement::SetBodyList", NameOf(feature), std::to_string(bodies.Size()));
  if (!_hasScope) return E_FAIL;
  _bodies = bodies;
  return S_OK;
}

// Returns the first entry that answers IID_VYKBody, counting from 1. With a null first, another
// kind of object second and a body third, the third is returned.
VYKBody* VYKGeometricalElementScope::GetBodyResult(VYKBaseUnknown* feature) {
  VYK_OBSERVE("VYKIGeometricalElement::GetBodyResult", NameOf(feature));
  for (int i = 1; i <= _bodies.Size(); ++i) {
    void* out = nullptr;
    if (_bodies[i] && SUCCEEDED(_bodies[i]->QueryInterface(IID_VYKBody, &out))) return static_cast<VYKBody*>(out);
  }
  return nullptr;
}
