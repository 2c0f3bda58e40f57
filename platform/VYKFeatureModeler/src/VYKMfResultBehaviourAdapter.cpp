/*
 * Supplies default answers about a feature's result, so that a derived class need override only
 * those that differ. By default a feature has a scope, no bridge, no ancestors and no similar
 * nodes, and it stands for itself wherever another feature could be named. The answers go through
 * four small helpers that write the output and return S_OK, so the status does not show that a
 * default was used.
 */
#include "VYKMfResultBehaviourAdapter.h"

#include "VYKISpecObject.h"

VYKImplementInterface(VYKIMfResultBehaviour, VYKBaseUnknown)
VYKImplementClass(VYKMfResultBehaviourAdapter, 1, VYKIMfResultBehaviour, "VYKNull", "VYKFeatureModeler")

namespace {
HRESULT Answer(unsigned char& out, unsigned char value) {
  out = value;
  return S_OK;
}
HRESULT Text(VYKUnicodeString& out, const VYKUnicodeString& value) {
  out = value;
  return S_OK;
}
HRESULT Itself(VYKBaseUnknown* feature, VYKBaseUnknown_var& out) {
  out = feature;
  return S_OK;
}
// The list is emptied, so that entries the caller left in it cannot pass for results.
HRESULT None(VYKListValVYKBaseUnknown_var& out) {
  out.RemoveAll();
  return S_OK;
}
}  // namespace

HRESULT VYKMfResultBehaviourAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMfResultBehaviour>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// The one flag here answered with 1; the other flags are answered with 0.
HRESULT VYKMfResultBehaviourAdapter::HasScope(unsigned char& a) { return Answer(a, 1); }
HRESULT VYKMfResultBehaviourAdapter::HasScopeFromSlave(unsigned char& a) { return Answer(a, 0); }
HRESULT VYKMfResultBehaviourAdapter::HasScopeFromVisibleChild(unsigned char& a) { return Answer(a, 0); }
HRESULT VYKMfResultBehaviourAdapter::HasBridge(unsigned char& a) { return Answer(a, 0); }
HRESULT VYKMfResultBehaviourAdapter::SyntaxeFsur(VYKUnicodeString& s) { return Text(s, VYKUnicodeString()); }
// The integer is ignored: both overloads give an empty text.
HRESULT VYKMfResultBehaviourAdapter::SyntaxeFsur(int, VYKUnicodeString& s) { return Text(s, VYKUnicodeString()); }
HRESULT VYKMfResultBehaviourAdapter::GetKey(VYKUnicodeString& k) {
  // The key is the feature's current name, so it changes when the feature is renamed. An object
  // that is not a VYKISpecObject gives an empty key, still with S_OK.
  VYKISpecObject_var feature(GetImpl());
  return Text(k, feature ? feature->GetName() : VYKUnicodeString());
}
HRESULT VYKMfResultBehaviourAdapter::GetSimilarKeyNodes(VYKListValVYKBaseUnknown_var& n) { return None(n); }
HRESULT VYKMfResultBehaviourAdapter::CreateGNExtendedLabel(VYKUnicodeString& l) { return Text(l, VYKUnicodeString()); }
HRESULT VYKMfResultBehaviourAdapter::GetResultFlag(unsigned char& f) { return Answer(f, 0); }
HRESULT VYKMfResultBehaviourAdapter::GetAncestorsNodes(VYKListValVYKBaseUnknown_var& n) { return None(n); }
HRESULT VYKMfResultBehaviourAdapter::GetAncestorsFeatures(VYKListValVYKBaseUnknown_var& f) { return None(f); }
// GetImpl() gives the feature and not this adapter. The same holds for the four methods that
// follow.
HRESULT VYKMfResultBehaviourAdapter::GetAlgoConfigHolder(VYKBaseUnknown_var& h) { return Itself(GetImpl(), h); }
HRESULT VYKMfResultBehaviourAdapter::GetOperatedFeature(VYKBaseUnknown_var& f) { return Itself(GetImpl(), f); }
HRESULT VYKMfResultBehaviourAdapter::GetValidInitialFeature(VYKBaseUnknown_var& f) { return Itself(GetImpl(), f); }
HRESULT VYKMfResultBehaviourAdapter::GetExposedFeature(VYKBaseUnknown_var& f) { return Itself(GetImpl(), f); }
HRESULT VYKMfResultBehaviourAdapter::GetValidMasterFeature(VYKBaseUnknown_var& f) { return Itself(GetImpl(), f); }
