#pragma once
// What a user feature (a feature made from a template of others) sees of a feature inside it:
// the components to duplicate, the features it needs, its parents' attributes, its specific
// inputs, and whether it may be an output or be shared.
#include "VYKListVal.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIUdfExternalView;

class VYKExport VYKIUdfExternalView : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIUdfExternalView);

 public:
  virtual HRESULT GetDuplicateComponents(VYKListValVYKISpecObject_var& components) = 0;
  virtual HRESULT GetDuplicateComponentsAndExtParent(VYKListValVYKISpecObject_var& components,
                                                     VYKListValVYKISpecObject_var& parents) = 0;
  virtual HRESULT AddNecessaryFeatures(VYKListValVYKISpecObject_var& features) = 0;
  virtual HRESULT ComputeNecessaryFeatures(VYKListValVYKISpecObject_var& features) = 0;
  virtual HRESULT ComputeNecessaryFeatures(int mode, VYKListValVYKISpecObject_var& features) = 0;
  // A new list (the caller deletes it) of VYKUdfAttributes, or null.
  virtual VYKListValVYKBaseUnknown_var* GetParentsAttributes(int mode) = 0;
  virtual VYKListValVYKBaseUnknown_var* GetExternalParentsAttributes(const VYKListValVYKISpecObject_var* features,
                                                                     int mode) = 0;
  virtual HRESULT GetSpecificInputs(VYKListValVYKISpecObject_var& inputs) = 0;
  virtual HRESULT RestoreOnInstanciation() = 0;
  virtual HRESULT GetPermission1(unsigned char& answer, VYKUnicodeString& text) = 0;
  virtual HRESULT GetPermission2(unsigned char& answer, VYKUnicodeString& text) = 0;
  virtual HRESULT CanBeMainOutput(unsigned char& answer) = 0;
  virtual HRESULT CanBeSecondaryOutput(unsigned char& answer) = 0;
  virtual HRESULT CanBeShared(unsigned char& answer) = 0;
  virtual HRESULT GetSubstituteFeature(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT IsDestValid(const VYKBaseUnknown_var& destination, unsigned char& answer) = 0;
  virtual HRESULT ExcludeThisAttributeFromExternalParentsAttributs(const VYKBaseUnknown_var& attribute,
                                                                   unsigned char& answer) = 0;
};
VYKDeclareHandler(VYKIUdfExternalView);
