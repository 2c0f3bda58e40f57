#pragma once
// How a feature's graphic properties are delegated: which feature gives them, which one takes
// its visualisation events, and whether it breaks the continuity of graphic properties.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiVisPropertiesDelegation;

class VYKExport VYKIMmiVisPropertiesDelegation : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiVisPropertiesDelegation);

 public:
  virtual HRESULT SetConfiguration(int configuration) = 0;
  virtual HRESULT GetFeatureForSubElementAgregation(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT GetFeatureForVisualizationEventPropagation(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT GetFeatureThatGivesMyNodesItsProperty(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT GetVisualizationImpactFromFeature(const VYKBaseUnknown_var& feature, int& impact) = 0;
  virtual HRESULT GetScopeForColorBRepFeatureResolution(VYKBaseUnknown_var& scope) = 0;
  virtual HRESULT GetScopeForColorBRepFeatureResolution(int mode, VYKBaseUnknown_var& scope) = 0;
  virtual HRESULT UseAncestorsForBRepFeatureAgregation(unsigned char& answer) = 0;
  virtual HRESULT BreaksGPContinuity(unsigned char& answer) = 0;
  // Whether the feature delegates its graphic properties.
  virtual HRESULT GetDelegationFlag(unsigned char& flag) = 0;
  virtual HRESULT OnBreaksGPContinuityChange(unsigned char breaks) = 0;
  virtual HRESULT CanBeUsedForContextualSelection(unsigned char& answer) = 0;
  virtual HRESULT GetOwnerForFeatureGraphicProperties(VYKBaseUnknown_var& owner) = 0;
};
VYKDeclareHandler(VYKIMmiVisPropertiesDelegation);
