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

// The creation description answers E_FAIL from the two input queries (the list and the input
// still emptied); the default one S_OK.
#define HUX_INPUT_DESCRIPTION(Class)                                           \
  class VYKExport Class : public VYKIniInputDescriptionAdaptor {               \
    VYKDeclareClass;                                                           \
                                                                               \
   public:                                                                     \
    Class();                                                                   \
    static VYKBaseUnknown* CreateItself();                                     \
    HRESULT ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) override; \
    HRESULT GetPrincipalInput(VYKBaseUnknown_var& input) override;             \
    HRESULT GetDescriptionType(int& type) override;                            \
                                                                               \
   protected:                                                                  \
    ~Class() override;                                                         \
  };
HUX_INPUT_DESCRIPTION(VYKTezInputDescriptionCreation)
HUX_INPUT_DESCRIPTION(VYKTezInputDescriptionDefault)
#undef HUX_INPUT_DESCRIPTION

class VYKExport VYKEMfResultBehaviourVYKTezMecMod : public VYKMfResultBehaviourAdapter {
  VYKDeclareClass;

 public:
  VYKEMfResultBehaviourVYKTezMecMod();
  static VYKBaseUnknown* CreateItself();
  HRESULT GetResultFlag(unsigned char& flag) override;

 protected:
  ~VYKEMfResultBehaviourVYKTezMecMod() override;
};

#define HUX_VIS_PROPERTIES_DELEGATION(Class)                            \
  class VYKExport Class : public VYKMmrVisPropertiesDelegationAdapter { \
    VYKDeclareClass;                                                    \
                                                                        \
   public:                                                              \
    Class();                                                            \
    static VYKBaseUnknown* CreateItself();                              \
    HRESULT GetDelegationFlag(unsigned char& flag) override;            \
                                                                        \
   protected:                                                           \
    ~Class() override;                                                  \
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
