// The analysis code extension: the walk's bookkeeping, with the analysis journaled. A feature
// analysed again while its own analysis runs is a cycle.
#include "VYKMfFeatureAnalysisExt.h"

#include <string>

#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIMfAnalyse, VYKBaseUnknown)
VYKImplementClass(VYKMfFeatureAnalysisExt, 2, VYKIMfAnalyse, "VYKNull", "VYKFeatureModeler")

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

VYKMfFeatureAnalysisExt::VYKMfFeatureAnalysisExt() = default;
VYKMfFeatureAnalysisExt::~VYKMfFeatureAnalysisExt() = default;

HRESULT VYKMfFeatureAnalysisExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMfAnalyse>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

int VYKMfFeatureAnalysisExt::DetectCycle() { return _cycle ? 1 : 0; }

HRESULT VYKMfFeatureAnalysisExt::BeforeAnalyse() {
  // A second BeforeAnalyse with no AfterAnalyse in between finds _analysing set and records the
  // cycle. The sequence before, after, before records none.
  if (_analysing) _cycle = true;
  _analysing = true;
  return S_OK;
}

// This default computes nothing: it journals the call and succeeds.
HRESULT VYKMfFeatureAnalysisExt::Analyse() {
  VYK_OBSERVE("VYKIMfAnalyse::Analyse", NameOf(GetImpl()));
  return S_OK;
}

HRESULT VYKMfFeatureAnalysisExt::AfterAnalyse() {
  // _cycle is kept, so DetectCycle can still report the cycle once the analysis has ended;
  // ClearList resets it.
  _analysing = false;
  return S_OK;
}

// Prepares for a new walk by dropping both links and the recorded cycle. _analysing is left alone,
// so a re-entry after a clear in mid-analysis is still noticed.
void VYKMfFeatureAnalysisExt::ClearList() {
  _comingFrom = nullptr;
  _goingTo = nullptr;
  _cycle = false;
}
