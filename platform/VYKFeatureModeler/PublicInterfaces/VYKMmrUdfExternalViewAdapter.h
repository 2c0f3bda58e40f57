#pragma once
// Base of user-feature external views, what a feature answers when it says nothing of its own:
// nothing to duplicate, no necessary feature, no specific input; its parents' attributes are
// one VYKUdfAttributes per valued object attribute (feature or component, single or list) of
// the feature (or of each feature given, in their order), in its attribute order; both
// permissions and every output and sharing question answered yes with an empty text; no
// substitute; every destination valid; no attribute excluded. Restoring is taken note of.
#include "VYKIUdfExternalView.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmrUdfExternalViewAdapter : public VYKIUdfExternalView {
  VYKDeclareClass;

 public:
  HRESULT GetDuplicateComponents(VYKListValVYKISpecObject_var& components) override;
  HRESULT GetDuplicateComponentsAndExtParent(VYKListValVYKISpecObject_var& components,
                                             VYKListValVYKISpecObject_var& parents) override;
  HRESULT AddNecessaryFeatures(VYKListValVYKISpecObject_var& features) override;
  HRESULT ComputeNecessaryFeatures(VYKListValVYKISpecObject_var& features) override;
  HRESULT ComputeNecessaryFeatures(int mode, VYKListValVYKISpecObject_var& features) override;
  VYKListValVYKBaseUnknown_var* GetParentsAttributes(int mode) override;
  VYKListValVYKBaseUnknown_var* GetExternalParentsAttributes(const VYKListValVYKISpecObject_var* features,
                                                             int mode) override;
  HRESULT GetSpecificInputs(VYKListValVYKISpecObject_var& inputs) override;
  HRESULT RestoreOnInstanciation() override;
  HRESULT GetPermission1(unsigned char& answer, VYKUnicodeString& text) override;
  HRESULT GetPermission2(unsigned char& answer, VYKUnicodeString& text) override;
  HRESULT CanBeMainOutput(unsigned char& answer) override;
  HRESULT CanBeSecondaryOutput(unsigned char& answer) override;
  HRESULT CanBeShared(unsigned char& answer) override;
  HRESULT GetSubstituteFeature(VYKBaseUnknown_var& feature) override;
  HRESULT IsDestValid(const VYKBaseUnknown_var& destination, unsigned char& answer) override;
  HRESULT ExcludeThisAttributeFromExternalParentsAttributs(const VYKBaseUnknown_var& attribute,
                                                           unsigned char& answer) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
