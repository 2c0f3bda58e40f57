// Literal migration, feature bodies and components of the surface adapters.
#include <memory>
#include <string>

#include "VYKISpecObject.h"
#include "VYKISpecScan.h"
#include "VYKPlatformHooks.h"
#include "VYKSrmNewLitMigr.h"
#include "VYKTezUtilitiesBody.h"
#include "VYKTezUtilitiesServices.h"

HRESULT VYKSrmNewLitMigr::GetNukParm(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, VYKISpecAttrKey*,
                                     VYKINukParm_var& parm, int) {
  // Cleared first, so each failing return leaves the caller with an empty parameter instead of an
  // earlier one.
  parm = nullptr;
  if (!access || !key || !access->IsValuated(key)) return E_FAIL;
  VYKISpecObject_var held = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  // The assignment asks the held feature for the parameter interface; a feature that lacks it
  // leaves parm empty, hence E_FAIL below.
  parm = held;
  return parm ? S_OK : E_FAIL;
}

namespace {
// The index is the dimension that GetHigherDimFromBody returns, so the order of the names must not
// change.
constexpr const char* kDimensionTypes[] = {"HUXZeroDim", "HUXMonoDim", "HUXBiDim", "HUXTriDim"};
}  // namespace

VYKBaseUnknown_var VYKTezUtilitiesBody::GetFirstBody(VYKBaseUnknown* object) {
  return GetHigherDimFromBody(object) >= 0 ? VYKBaseUnknown_var(object) : VYKBaseUnknown_var();
}

int VYKTezUtilitiesBody::GetHigherDimFromBody(VYKBaseUnknown* body) {
  VYKISpecObject_var spec(body);
  if (!spec) return -1;
  // Runs from 3 down to 0 so that an object matching several of the types gets its highest
  // dimension.
  for (int dim = 3; dim >= 0; --dim)
    if (spec->IsSubTypeOf(VYKUnicodeString(kDimensionTypes[dim]))) return dim;
  return -1;
}

namespace {
// Appends each child before that child's own descendants, and never the starting feature: if A
// holds B and D, and B holds C, the result is B, C, D. A feature without a scan, or with no list,
// ends the recursion.
void AppendComponents(VYKBaseUnknown* feature, VYKListValVYKISpecObject_var& out) {
  VYKISpecScan_var scan(feature);
  VYKListValVYKISpecObject_var* listed = nullptr;
  if (scan) scan->ListFeatures(listed);
  std::unique_ptr<VYKListValVYKISpecObject_var> children(listed);
  if (!children) return;
  for (int i = 1; i <= children->Size(); ++i) {
    out.Append((*children)[i]);
    AppendComponents((*children)[i], out);
  }
}
}  // namespace

HRESULT VYKTezUtilitiesServices::GetAllComponents(VYKBaseUnknown* feature, VYKListValVYKISpecObject_var*& components) {
  VYKISpecObject_var spec(feature);
  VYK_OBSERVE("VYKTezUtilitiesServices::GetAllComponents", spec ? spec->GetName().ToStdString() : std::string());
  // The incoming pointer is overwritten without being read or freed.
  components = new VYKListValVYKISpecObject_var;
  AppendComponents(feature, *components);
  return S_OK;
}
