/*
 * Gives fixed default answers to the visualization questions asked about a feature. Questions that
 * ask for a feature or a scope get the extended object itself through Itself, and yes/no questions
 * get 0 or 1 through Answer. Both helpers fill the out argument and return S_OK, so these
 * questions do not fail. SetConfiguration and OnBreaksGPContinuityChange only report their value
 * through VYK_OBSERVE, so calling them changes no later answer.
 */
#include "VYKMmrVisPropertiesDelegationAdapter.h"

#include <string>

#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIMmiVisPropertiesDelegation, VYKBaseUnknown)
VYKImplementClass(VYKMmrVisPropertiesDelegationAdapter, 1, VYKIMmiVisPropertiesDelegation, "VYKNull",
                  "VYKFeatureModeler")

namespace {
HRESULT Answer(unsigned char& out, unsigned char value) {
  out = value;
  return S_OK;
}
// Callers pass GetImpl(), not this, so that the answer is the extended feature rather than the
// adapter.
HRESULT Itself(VYKBaseUnknown* feature, VYKBaseUnknown_var& out) {
  out = feature;
  return S_OK;
}
// An object that gives no VYKISpecObject yields an empty name, so it can still be reported.
std::string NameOf(VYKBaseUnknown* object) {
  VYKISpecObject_var spec(object);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

HRESULT VYKMmrVisPropertiesDelegationAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMmiVisPropertiesDelegation>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMmrVisPropertiesDelegationAdapter::SetConfiguration(int configuration) {
  VYK_OBSERVE("VYKIMmiVisPropertiesDelegation::SetConfiguration", NameOf(GetImpl()), std::to_string(configuration));
  return S_OK;
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetFeatureForSubElementAgregation(VYKBaseUnknown_var& f) {
  return Itself(GetImpl(), f);
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetFeatureForVisualizationEventPropagation(VYKBaseUnknown_var& f) {
  return Itself(GetImpl(), f);
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetFeatureThatGivesMyNodesItsProperty(VYKBaseUnknown_var& f) {
  return Itself(GetImpl(), f);
}
// The feature argument is ignored: the impact is 0 whichever feature is given.
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetVisualizationImpactFromFeature(const VYKBaseUnknown_var&,
                                                                                int& impact) {
  impact = 0;
  return S_OK;
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetScopeForColorBRepFeatureResolution(VYKBaseUnknown_var& s) {
  return Itself(GetImpl(), s);
}
// The integer is ignored, so this overload answers the same as the one without it.
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetScopeForColorBRepFeatureResolution(int, VYKBaseUnknown_var& s) {
  return Itself(GetImpl(), s);
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::UseAncestorsForBRepFeatureAgregation(unsigned char& a) {
  return Answer(a, 0);
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::BreaksGPContinuity(unsigned char& a) { return Answer(a, 0); }
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetDelegationFlag(unsigned char& f) { return Answer(f, 0); }
HRESULT VYKMmrVisPropertiesDelegationAdapter::OnBreaksGPContinuityChange(unsigned char breaks) {
  // to_string promotes the unsigned char to int, so 1 is written as "1" and not as a control
  // character.
  VYK_OBSERVE("VYKIMmiVisPropertiesDelegation::OnBreaksGPContinuityChange", NameOf(GetImpl()), std::to_string(breaks));
  return S_OK;
}
HRESULT VYKMmrVisPropertiesDelegationAdapter::CanBeUsedForContextualSelection(unsigned char& a) { return Answer(a, 1); }
HRESULT VYKMmrVisPropertiesDelegationAdapter::GetOwnerForFeatureGraphicProperties(VYKBaseUnknown_var& o) {
  return Itself(GetImpl(), o);
}
