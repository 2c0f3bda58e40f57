// The journal lines of the steps that the transformation, direction, extremum, helix, spiral
// and law creators run, and what a new feature's attribute holds.
#pragma once

#include <string>

#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "factory_test_support.h"

namespace creator_steps {

using factory_test::Lines;
using factory_test::operator+;

// "operation(target; arguments)", or "operation(target)" without arguments.
inline std::string On(const std::string& operation, const std::string& target, const std::string& arguments = "") {
  return operation + "(" + target + (arguments.empty() ? "" : "; " + arguments) + ")";
}

inline std::string Start(const std::string& lateType) {
  return "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + lateType + ", VYKHybridShape.feat, )";
}
// A direction also asks the container's part for its design concept (the part has none).
inline Lines DirectionStart() {
  return {Start("HUXDirection"), "VYKIPrtContainer::GetPart(VYKFeatCont)",
          "VYKIKRVConceptManager::GetConcept(MechanicalPart.1; 0)"};
}
inline std::string CreationMode(const std::string& f) { return On("VYKIHUXTransfo::SetCreationMode", f, "0"); }
inline std::string Activate(const std::string& f) { return On("VYKIMechanicalProperties::Activate", f); }
inline std::string Configure(const std::string& f) { return On("VYKIAlgorithmConfiguration::InitConfiguration", f); }
inline std::string ConfigureSpecific(const std::string& f) {
  return On("VYKIAlgorithmConfiguration::InitSpecificConfiguration", f);
}
inline std::string NotDatum(const std::string& f) { return On("VYKISurfacicDatumBehavior::UnsetDatum", f); }
inline std::string Tolerance(const std::string& f) {
  return On("VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance", f);
}
inline std::string TempoMode(const std::string& f) { return On("VYKIHUXDatumTempo::SetTempoMode", f, "1"); }
// The settings are read; the copy node is written only when they ask for it.
inline Lines Inherit(const std::string& f, bool on) {
  Lines lines{"VYKHUXSettings::GetHUXSettings()", "VYKHUXSettings::GetInheritGPMode()"};
  if (on) lines.push_back(On("VYKISpecAttrAccess::SetInteger", f, "CopyNode, 1, 0"));
  return lines;
}

// The journal as the creators' steps see it: the attribute writes that the kinds' setters and
// the datum mark make for themselves are the platform's and left out; the copy node and the
// polar extremum's two parameters stay.
inline Lines CreatorSteps(const vyktest::Journal& journal) {
  Lines steps;
  for (const vyktest::Call& c : journal.Calls()) {
    if (c.operation.rfind("VYKISpecAttrAccess::", 0) == 0) {
      const std::string attribute = c.arguments.empty() ? "" : c.arguments[0];
      const bool polar = c.target.rfind("HUXExtremumPolar", 0) == 0 && (attribute == "Radius" || attribute == "Angle");
      if (attribute != "CopyNode" && !polar) continue;
    }
    steps.push_back(c.ToString());
  }
  return steps;
}

// What the attribute holds: the names of the features it references (in order for a list),
// the integer it holds, or {"(unset)"}.
inline Lines HeldBy(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  if (!key) return {"(no such attribute)"};
  if (!access->IsValuated(key)) return {"(unset)"};
  if (access->GetAttrKind(key) == tk_integer) return {std::to_string(access->GetInteger(key, 0))};
  auto name = [&](int index) {
    VYKISpecObject_var held = VYKISpecObject_var::Adopt(access->GetSpecObject(key, index));
    return held ? held->GetName().ToStdString() : std::string("(null)");
  };
  if (!access->IsAttrList(key)) return {name(0)};
  Lines names;
  for (int i = 1; i <= access->GetListSize(key); ++i) names.push_back(name(i));
  return names;
}

}  // namespace creator_steps
