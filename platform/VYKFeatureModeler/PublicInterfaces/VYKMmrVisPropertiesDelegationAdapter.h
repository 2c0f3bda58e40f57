#pragma once
// Base of visual-properties delegations, what a feature answers when it says nothing of its
// own: the feature itself aggregates its sub-elements, takes its events, gives its nodes their
// property, is its own colour scope and owns its graphic properties; no impact from other
// features; ancestors are not used; it does not break continuity, can be used for contextual
// selection and delegates nothing (flag 0). S_OK for every operation; a configuration or a
// change of continuity is only taken note of.
#include "VYKIMmiVisPropertiesDelegation.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmrVisPropertiesDelegationAdapter : public VYKIMmiVisPropertiesDelegation {
  VYKDeclareClass;

 public:
  HRESULT SetConfiguration(int configuration) override;
  HRESULT GetFeatureForSubElementAgregation(VYKBaseUnknown_var& feature) override;
  HRESULT GetFeatureForVisualizationEventPropagation(VYKBaseUnknown_var& feature) override;
  HRESULT GetFeatureThatGivesMyNodesItsProperty(VYKBaseUnknown_var& feature) override;
  HRESULT GetVisualizationImpactFromFeature(const VYKBaseUnknown_var& feature, int& impact) override;
  HRESULT GetScopeForColorBRepFeatureResolution(VYKBaseUnknown_var& scope) override;
  HRESULT GetScopeForColorBRepFeatureResolution(int mode, VYKBaseUnknown_var& scope) override;
  HRESULT UseAncestorsForBRepFeatureAgregation(unsigned char& answer) override;
  HRESULT BreaksGPContinuity(unsigned char& answer) override;
  HRESULT GetDelegationFlag(unsigned char& flag) override;
  HRESULT OnBreaksGPContinuityChange(unsigned char breaks) override;
  HRESULT CanBeUsedForContextualSelection(unsigned char& answer) override;
  HRESULT GetOwnerForFeatureGraphicProperties(VYKBaseUnknown_var& owner) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
