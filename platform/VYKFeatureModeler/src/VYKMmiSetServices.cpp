// The feature modeler's set services in the stand-in: every feature is accepted unless a
// test said otherwise for it, and the creation succeeds unless a test made it fail. Both calls
// are journaled, and the fault plan can make either raise.
#include <string>
#include <utility>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKMmiImplementServicesAccess.h"
#include "VYKMmiSetServicesPlan.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIMmiSetServices, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  if (!obj) return "(null)";
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj->IsA());
}

struct Plan {
  std::vector<std::pair<VYKBaseUnknown*, HRESULT>> answers;
  HRESULT creation = S_OK;
};
Plan& ThePlan() {
  static auto* plan = new Plan;
  return *plan;
}

class SetServices : public VYKIMmiSetServices {
  VYKDeclareClass;

 public:
  HRESULT CheckFeature(const VYKBaseUnknown_var& candidate) override {
    VYKBaseUnknown* identity = candidate ? candidate->GetImpl() : nullptr;
    VYK_OBSERVE("VYKIMmiSetServices::CheckFeature", "VYKMmiSetServices", NameOf(identity));
    for (const auto& [feature, answer] : ThePlan().answers)
      if (feature == identity) return answer;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMmiSetServices>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(SetServices, 1, VYKBaseUnknown, "VYKNull", "VYKFeatureModeler")

}  // namespace

HRESULT VYKMmiImplementServicesAccess::CreateMmiSetServices(VYKIMmiSetServices** out) {
  VYK_OBSERVE("VYKMmiImplementServicesAccess::CreateMmiSetServices", "VYKMmiSetServices");
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (ThePlan().creation != S_OK) return ThePlan().creation;
  *out = new SetServices;
  return S_OK;
}

namespace vykmmi {

void PlanCheckAnswer(VYKBaseUnknown* identity, HRESULT answer) {
  for (auto& entry : ThePlan().answers)
    if (entry.first == identity) {
      entry.second = answer;
      return;
    }
  ThePlan().answers.emplace_back(identity, answer);
}
void PlanCreationStatus(HRESULT status) { ThePlan().creation = status; }
void ResetSetServicesPlan() { ThePlan() = Plan{}; }

}  // namespace vykmmi
