// The knowledge engine's relations and its parameter behaviour of features: just enough of
// the engine for a feature to be a parameter driven (or not) by a relation.
#include "VYKNukEngine.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "TIE_VYKINukParm.h"
#include "VYKBaseUnknown_WR.h"
#include "VYKFillDictionary.h"
#include "VYKINukNaming.h"
#include "VYKINukParm.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKNukParmFeatureSimple.h"
#include "VYKNukParmInternals.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKINukNaming, VYKBaseUnknown)

namespace {

// A relation computes its output as a factor times its first input. It starts inactive, and
// Evaluate does nothing until Activate turns it on.
class VYKNukRelationImpl : public VYKINukRelation {
  VYKDeclareClass;

 public:
  explicit VYKNukRelationImpl(std::string name) : _name(std::move(name)) {}
  VYKNukRelationImpl(std::string name, const VYKUnicodeString& body, VYKBaseUnknown* output,
                     const VYKListValVYKBaseUnknown_var& inputs)
      : _name(std::move(name)), _body(body), _output(output) {
    // Platform lists count from 1, so the loop runs through Size() inclusive; the order is kept
    // because Evaluate reads the first entry.
    for (int i = 1; i <= inputs.Size(); ++i) _inputs.emplace_back(inputs[i].Get());
  }
  const std::string& Name() const { return _name; }

  HRESULT Activate(VYKBoolean active) override {
    VYK_OBSERVE("VYKINukRelation::Activate", _name, std::to_string(active ? 1 : 0));
    // Any non-zero value is stored as 1. Switching on does not evaluate; the output can change
    // only at a later Evaluate.
    _active = active ? 1 : 0;
    return S_OK;
  }
  VYKBoolean IsActivated() override { return _active; }
  // Parses the body anew at each call and works in stored units, so no unit conversion takes
  // place. With body "a1*2" and a first input stored as 2.5, the output is valuated to 5. An
  // inactive relation, an unreadable body, no inputs or a missing end gives S_FALSE and leaves the
  // output as it was; otherwise the result is that of ValuateStored.
  HRESULT Evaluate(void*) override {
    VYK_OBSERVE("VYKINukRelation::Evaluate", _name);
    if (!_active) return S_FALSE;
    double factor = 0.0;
    if (!vyknuk::ParseStepFormula(_body.ToStdString(), factor) || _inputs.empty()) return S_FALSE;
    VYKIParmAsStored_var step(_inputs.front().Get());
    VYKIParmAsStored_var output(_output.Get());
    // Either end is null when its object does not answer VYKIParmAsStored, so both are tested
    // before use.
    if (!step || !output) return S_FALSE;
    return output->ValuateStored(step->ValueStored() * factor);
  }
  VYKUnicodeString Body() override { return _body; }
  VYKListValVYKBaseUnknown_var Inputs() override {
    VYKListValVYKBaseUnknown_var inputs;
    for (const VYKBaseUnknown_WR& input : _inputs) inputs.Append(input.Get());
    return inputs;
  }
  VYKBaseUnknown_var Output() override { return _output.Get(); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukRelation>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  std::string _name;
  VYKUnicodeString _body;
  // The output drives back to its relation: held weakly, so that neither keeps the other.
  VYKBaseUnknown_WR _output;
  std::vector<VYKBaseUnknown_WR> _inputs;
  VYKBoolean _active = 0;
};
VYKImplementClass(VYKNukRelationImpl, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

class VYKNukNamingRelationImpl : public VYKNukRelationImpl, public VYKINukNaming {
  VYKDeclareClass;

 public:
  using VYKNukRelationImpl::VYKNukRelationImpl;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukNaming>(this, iid, out))) return S_OK;
    return VYKNukRelationImpl::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKNukNamingRelationImpl, 1, VYKNukRelationImpl, "VYKNull", "VYKParamEngineItf")

}  // namespace

// The new object carries its creation reference, which the caller must take over, as CreateFormula
// does with Adopt.
VYKINukRelation* vyknuk::NewFormula(const std::string& name, const VYKUnicodeString& body, VYKBaseUnknown* output,
                                    const VYKListValVYKBaseUnknown_var& inputs) {
  return new VYKNukRelationImpl(name, body, output, inputs);
}

// Accepts the exact prefix and a number that fills the rest: "a1*0.5" gives 0.5, while "a1*" and
// "a1*2mm" are refused. `factor` may be written even when the result is false, so use it only on
// true.
bool vyknuk::ParseStepFormula(const std::string& body, double& factor) {
  static const std::string prefix = "a1*";
  if (body.compare(0, prefix.size(), prefix) != 0 || body.size() == prefix.size()) return false;
  const char* number = body.c_str() + prefix.size();
  char* end = nullptr;
  factor = std::strtod(number, &end);
  return end && *end == '\0';
}

// Gives journal text for a relation, with fixed words for null and for a relation of another
// class, since the name is read from the class here.
std::string vyknuk::RelationName(VYKINukRelation* relation) {
  if (!relation) return "(null)";
  auto* r = dynamic_cast<VYKNukRelationImpl*>(relation);
  return r ? r->Name() : std::string("(foreign)");
}

namespace {

// The parameter of one feature: the engine's simple behaviour, an extension served through a
// tie, so it lives and dies with the feature.
VYKBaseUnknown* CreateFeatureParm(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(
      extended, VYKNukParmFeatureSimple::MetaObject(), iid,
      []() -> VYKBaseUnknown* { return new VYKNukParmFeatureSimple; },
      [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
        return new TIEVYKINukParm<VYKNukParmFeatureSimple>(static_cast<VYKNukParmFeatureSimple*>(impl));
      });
}

}  // namespace

VYKINukRelation* VYKNukEngine::NewRelation(const char* name, int naming) {
  std::string n = name ? name : "";
  // Relations made here have no inputs, so Evaluate returns S_FALSE even once they are active.
  if (naming) return new VYKNukNamingRelationImpl(n);
  return new VYKNukRelationImpl(n);
}

void VYKNukEngine::DeclareParameterType(const char* lateType) {
  if (!lateType || !*lateType) return;
  static auto* declared = new std::set<std::string>;  // registrations are never undone
  // A type declared twice is registered once: the second insert fails and the call returns before
  // the dictionary is touched.
  if (!declared->insert(lateType).second) return;
  // One metaclass per declared type, so that each registration names its own late type; the
  // extension itself is the same class for all of them.
  std::string className = std::string("VYKNukParmFeature_") + lateType;
  VYKMetaClass* meta = fct_RetrieveMetaObject(className.c_str(), 2, VYKNukParmFeatureSimple::MetaObject(), lateType,
                                              "VYKParamEngineItf", sizeof(VYKNukParmFeatureSimple));
  VYKFillDictionary(meta, VYKINukParm::MetaObject(), CreateFeatureParm);
}
