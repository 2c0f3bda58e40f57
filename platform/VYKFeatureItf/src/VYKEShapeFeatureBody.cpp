/*
 * Expands VYKIShapeFeatureBody.def into the method bodies of the base class. The header expands
 * the same list into declarations, so an operation added to the list gets both.
 */
#include "VYKIShapeFeatureBody.h"
#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

// `Parameters` carries its own parentheses, so it can follow the name directly. The call is
// journaled before the refusal, under an empty name if the extended object is no VYKISpecObject.
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  Result VYKEShapeFeatureBody::Name Parameters Qualifier {            \
    VYKIgnoreArguments Arguments;                                     \
    VYK_OBSERVE("VYKEShapeFeatureBody::" #Name, NameOf(GetImpl()));   \
    return E_NOTIMPL;                                                 \
  }
#include "VYKIShapeFeatureBody.def"
#undef VYK_OPERATION

HRESULT VYKEShapeFeatureBody::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIShapeFeatureBody>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}
