#pragma once
// Fixed answers to three interfaces of the feature modeler.
//   VYKTezInputDescriptionCreation: features that create geometry modify no input, and the
//     two input queries fail.
//   VYKTezInputDescriptionDefault: every other geometric feature modifies no input, and the
//     queries succeed.
//   VYKEMfResultBehaviourVYKTezMecMod (multi-extracts, through a tie) and the three
//     VYKTezVisPropertiesDelegation classes (boundaries, extracts, multi-extracts): the
//     adapter's answers, except the result flag and the delegation flag, which are 1.
#include "VYKIniInputDescriptionAdaptor.h"
#include "VYKMfResultBehaviourAdapter.h"
#include "VYKMmrVisPropertiesDelegationAdapter.h"

class VYKExport VYKTezInputDescriptionCreation : public VYKIniInputDescriptionAdaptor {
  VYKDeclareClass;

 public:
  VYKTezInputDescriptionCreation();
  static VYKBaseUnknown* CreateItself();
  // The list emptied, E_FAIL.
  HRESULT ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) override;
  // The input emptied, E_FAIL.
  HRESULT GetPrincipalInput(VYKBaseUnknown_var& input) override;
  HRESULT GetDescriptionType(int& type) override;

 protected:
  ~VYKTezInputDescriptionCreation() override;
};

class VYKExport VYKTezInputDescriptionDefault : public VYKIniInputDescriptionAdaptor {
  VYKDeclareClass;

 public:
  VYKTezInputDescriptionDefault();
  static VYKBaseUnknown* CreateItself();
  HRESULT ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) override;
  HRESULT GetPrincipalInput(VYKBaseUnknown_var& input) override;
  HRESULT GetDescriptionType(int& type) override;

 protected:
  ~VYKTezInputDescriptionDefault() override;
};

class VYKExport VYKEMfResultBehaviourVYKTezMecMod : public VYKMfResultBehaviourAdapter {
  VYKDeclareClass;

 public:
  VYKEMfResultBehaviourVYKTezMecMod();
  static VYKBaseUnknown* CreateItself();
  HRESULT GetResultFlag(unsigned char& flag) override;

 protected:
  ~VYKEMfResultBehaviourVYKTezMecMod() override;
};

#define HUX_VIS_PROPERTIES_DELEGATION(Class)                          \
  class VYKExport Class : public VYKMmrVisPropertiesDelegationAdapter { \
    VYKDeclareClass;                                                  \
                                                                      \
   public:                                                            \
    Class();                                                          \
    static VYKBaseUnknown* CreateItself();                            \
    HRESULT GetDelegationFlag(unsigned char& flag) override;          \
                                                                      \
   protected:                                                         \
    ~Class() override;                                                \
  };
HUX_VIS_PROPERTIES_DELEGATION(VYKTezVisPropertiesDelegationBoundary)
HUX_VIS_PROPERTIES_DELEGATION(VYKTezVisPropertiesDelegationExtract)
HUX_VIS_PROPERTIES_DELEGATION(VYKTezVisPropertiesDelegationMultiExtract)
#undef HUX_VIS_PROPERTIES_DELEGATION

VYKExport VYKBaseUnknown* CreateBOAVYKIInputDescriptionVYKTezInputDescriptionCreation(VYKBaseUnknown* extended,
                                                                                     const IID& iid);
VYKExport VYKBaseUnknown* CreateBOAVYKIInputDescriptionVYKTezInputDescriptionDefault(VYKBaseUnknown* extended,
                                                                                    const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKIMfResultBehaviourVYKEMfResultBehaviourVYKTezMecMod(VYKBaseUnknown* extended,
                                                                                         const IID& iid);
VYKExport VYKBaseUnknown* CreateBOAVYKIMmiVisPropertiesDelegationVYKTezVisPropertiesDelegationBoundary(
    VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateBOAVYKIMmiVisPropertiesDelegationVYKTezVisPropertiesDelegationExtract(
    VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateBOAVYKIMmiVisPropertiesDelegationVYKTezVisPropertiesDelegationMultiExtract(
    VYKBaseUnknown* extended, const IID& iid);
