#include "VYKTezUtilitiesTolerantModeling.h"

#include "VYKISpecAttrAccess.h"
#include "VYKPlatformHooks.h"

namespace {
// A part models in millimetres: its features are laid down to a hundredth of one.
constexpr double kLayDownTolerance = 0.01;
}  // namespace

double VYKTezUtilitiesTolerantModeling::GetLayDownTolerance() { return kLayDownTolerance; }

HRESULT VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(const VYKISpecObject_var& feature) {
  VYK_OBSERVE("VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance",
              feature ? feature->GetName().ToStdString() : std::string("(null)"));
  VYKISpecAttrAccess_var access(feature);
  if (!access) return E_FAIL;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("NewTMLayDownTolerance"));
  if (!key) return E_FAIL;
  access->SetDouble(key, kLayDownTolerance, 0);
  return S_OK;
}
