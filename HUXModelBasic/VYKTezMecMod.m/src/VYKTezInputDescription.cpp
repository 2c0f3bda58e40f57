/*
 * Gives fixed answers about inputs, results and visual properties; none of the methods looks at
 * the feature it extends. Two input descriptions share one macro body and differ in the status
 * they return with their empty inputs: failure for HUXPoint and a long list of named types,
 * success for HUXGeom. A result behaviour for multi-extracts and three visual-properties
 * delegations share the answer 1. The static entries at the end bind each class to its interface,
 * through a TIE for the result behaviour and through ToCreateBOA for the others.
 */
#include "VYKTezInputDescription.h"

#include "TIE_VYKIMfResultBehaviour.h"
#include "VYKFillDictionary.h"
#include "VYKTezLibrary.h"

namespace {

// One body for the result flag and the three delegation flags.
HRESULT AnswerTrue(unsigned char& flag) {
  // The flag is written on every call, so callers need not set it beforehand.
  flag = 1;
  return S_OK;
}

// One body for the description type of both input descriptions.
HRESULT DescriptionType(int& type) {
  // The type is an answer with S_OK in both classes, even in the one whose two other methods
  // return E_FAIL.
  type = 0;
  return S_OK;
}

// Nothing modified, no principal input; `status` says whether that is an answer or a failure.
HRESULT NoInputs(VYKListValVYKBaseUnknown_var& inputs, HRESULT status) {
  // The list is emptied before the status is returned, so after E_FAIL the caller's earlier
  // entries are gone as well.
  inputs.RemoveAll();
  return status;
}
HRESULT NoPrincipalInput(VYKBaseUnknown_var& input, HRESULT status) {
  // The handle is cleared on failure too: a caller cannot count on E_FAIL leaving its value
  // untouched.
  input = nullptr;
  return status;
}

}  // namespace

// ----- Input descriptions.

#define HUX_INPUT_DESCRIPTION_BODY(Class, Status)                                                              \
  Class::Class() = default;                                                                                    \
  Class::~Class() = default;                                                                                   \
  VYKBaseUnknown* Class::CreateItself() { return new Class; }                                                  \
  HRESULT Class::ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) { return NoInputs(inputs, Status); } \
  HRESULT Class::GetPrincipalInput(VYKBaseUnknown_var& input) { return NoPrincipalInput(input, Status); }      \
  HRESULT Class::GetDescriptionType(int& type) { return DescriptionType(type); }

const char* VYKTezInputDescriptionCreation::ClassName() { return "VYKTezInputDescriptionCreation"; }

// The classes set up by VYKImplementClass name one late type each, while this one serves many, so
// its metaclass is put together by hand. The lambda runs once, as the initialiser of the static,
// so each late type is attached once however often MetaObject is called.
VYKMetaClass* VYKTezInputDescriptionCreation::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKIniInputDescriptionAdaptor::MetaObject(), "HUXPoint",
                                             VYKTezLibraryName, sizeof(VYKTezInputDescriptionCreation));
    // HUXPoint is missing here because the call above has already attached it. Adding a name to
    // this list gives that late type the description that answers E_FAIL.
    for (const char* lateType : {"HUXLine",
                                 "HUXAxisLine",
                                 "HUXConic",
                                 "HUXLineCorner",
                                 "HUXCurve",
                                 "HUXBoundary",
                                 "HUXTransferedMonoDim",
                                 "HUXTransferedZeroDim",
                                 "HUXUnfold",
                                 "HUXHelix",
                                 "HUXSpiral",
                                 "HUXSpine",
                                 "HUXPlane",
                                 "HUXSweepSketch",
                                 "HUXFill",
                                 "QIBJunction",
                                 "HUXSphere",
                                 "HUXIntersect",
                                 "HUXReflectLine",
                                 "HUXSilhouette",
                                 "HUXExtrude",
                                 "HUXCylinder",
                                 "HUXRevol",
                                 "HUXExtremum",
                                 "HUXExtremumPolar",
                                 "HUXExtract",
                                 "HUXMultiExtract",
                                 "HUXLaw",
                                 "HUXSweepVarSketch",
                                 "HUXWSupport",
                                 "HUXCartGrid",
                                 "HUXPositionTransfo",
                                 "HUXDirection",
                                 "HUXGridFace",
                                 "HUXSectionContainer",
                                 "HUXMask",
                                 "HUXZeroDim",
                                 "HUXMonoDim",
                                 "HUXBiDim",
                                 "HUXTriDim",
                                 "HUXInverseLocal",
                                 "HUX2DViewSectionTrimmedCorners",
                                 "HUXSymbolicGroupResult"})
      m->SetExtensionOf(lateType);
    // Handed over only when the whole list is attached, so the registration further down, which
    // takes the metaclass from MetaObject, finds it complete.
    return m;
  }();
  return meta;
}

// The status is what separates the two expansions. With E_FAIL, ListModifiedInputs and
// GetPrincipalInput say that they have no answer; with S_OK, in the class that follows, the same
// empty outputs are the answer that there are no inputs.
HUX_INPUT_DESCRIPTION_BODY(VYKTezInputDescriptionCreation, E_FAIL)

VYKImplementClass(VYKTezInputDescriptionDefault, 4, VYKIniInputDescriptionAdaptor, "HUXGeom", VYKTezLibraryName)
HUX_INPUT_DESCRIPTION_BODY(VYKTezInputDescriptionDefault, S_OK)
#undef HUX_INPUT_DESCRIPTION_BODY

// ----- Result behaviour of multi-extracts.

VYKImplementClass(VYKEMfResultBehaviourVYKTezMecMod, 2, VYKBaseUnknown, "HUXMultiExtract", VYKTezLibraryName)
VYKEMfResultBehaviourVYKTezMecMod::VYKEMfResultBehaviourVYKTezMecMod() = default;
VYKEMfResultBehaviourVYKTezMecMod::~VYKEMfResultBehaviourVYKTezMecMod() = default;
VYKBaseUnknown* VYKEMfResultBehaviourVYKTezMecMod::CreateItself() { return new VYKEMfResultBehaviourVYKTezMecMod; }
// The answer is 1 for a multi-extract whatever it contains.
HRESULT VYKEMfResultBehaviourVYKTezMecMod::GetResultFlag(unsigned char& flag) { return AnswerTrue(flag); }

// The class has VYKBaseUnknown as its base and not VYKIMfResultBehaviour, so a TIE object has to
// carry the interface and pass its calls on. That is why this function uses Tie_Construct where
// the others use ToCreateBOA.
VYKBaseUnknown* CreateTIEVYKIMfResultBehaviourVYKEMfResultBehaviourVYKTezMecMod(VYKBaseUnknown* extended,
                                                                                const IID& iid) {
  // Two makers are passed: CreateItself for the implementation and the lambda for the TIE around
  // it.
  return Tie_Construct(extended, VYKEMfResultBehaviourVYKTezMecMod::MetaObject(), iid,
                       VYKEMfResultBehaviourVYKTezMecMod::CreateItself, [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
                         // The implementation comes in as a plain VYKBaseUnknown pointer, while
                         // the TIE template needs the concrete class. The dynamic_cast recovers
                         // it, and would give a null pointer for an object of any other class.
                         return new TIEVYKIMfResultBehaviour<VYKEMfResultBehaviourVYKTezMecMod>(
                             dynamic_cast<VYKEMfResultBehaviourVYKTezMecMod*>(impl));
                       });
}

// ----- Visual-properties delegation.

#define HUX_VIS_PROPERTIES_DELEGATION(Class, LateType)                                                       \
  VYKImplementClass(Class, 4, VYKIMmiVisPropertiesDelegation, LateType, VYKTezLibraryName)                   \
  Class::Class() = default;                                                                                  \
  Class::~Class() = default;                                                                                 \
  VYKBaseUnknown* Class::CreateItself() { return new Class; }                                                \
  HRESULT Class::GetDelegationFlag(unsigned char& flag) { return AnswerTrue(flag); }                         \
  VYKBaseUnknown* CreateBOAVYKIMmiVisPropertiesDelegation##Class(VYKBaseUnknown* extended, const IID& iid) { \
    return ToCreateBOA(extended, nullptr, Class::MetaObject(), iid, Class::CreateItself);                    \
  }
// The class name becomes part of the creation function's name, which the registrations below must
// spell out in full: here it is CreateBOAVYKIMmiVisPropertiesDelegation followed by
// VYKTezVisPropertiesDelegationBoundary. A further late type needs both an expansion here and an
// entry of its own below.
HUX_VIS_PROPERTIES_DELEGATION(VYKTezVisPropertiesDelegationBoundary, "HUXBoundary")
HUX_VIS_PROPERTIES_DELEGATION(VYKTezVisPropertiesDelegationExtract, "HUXExtract")
HUX_VIS_PROPERTIES_DELEGATION(VYKTezVisPropertiesDelegationMultiExtract, "HUXMultiExtract")
#undef HUX_VIS_PROPERTIES_DELEGATION

// ----- Registrations, in the order of the table.

VYKBaseUnknown* CreateBOAVYKIInputDescriptionVYKTezInputDescriptionCreation(VYKBaseUnknown* extended, const IID& iid) {
  // CreateItself is passed as a function and not called here, so making the object is left to
  // ToCreateBOA.
  return ToCreateBOA(extended, nullptr, VYKTezInputDescriptionCreation::MetaObject(), iid,
                     VYKTezInputDescriptionCreation::CreateItself);
}
VYKBaseUnknown* CreateBOAVYKIInputDescriptionVYKTezInputDescriptionDefault(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezInputDescriptionDefault::MetaObject(), iid,
                     VYKTezInputDescriptionDefault::CreateItself);
}

// These objects exist for the effect of their constructors, which run during static
// initialisation, in the order written within this source file. MetaObject builds the class's
// metaclass on its first call, so the entry does not depend on anything having prepared it.
static VYKFillDictionary g_registerInputDescriptionCreation(VYKTezInputDescriptionCreation::MetaObject(),
                                                            VYKIInputDescription::MetaObject(),
                                                            CreateBOAVYKIInputDescriptionVYKTezInputDescriptionCreation,
                                                            nullptr, 1);
// Same interface as the entry above but another metaclass, and so other late types: this is the
// one for HUXGeom.
static VYKFillDictionary g_registerInputDescriptionDefault(VYKTezInputDescriptionDefault::MetaObject(),
                                                           VYKIInputDescription::MetaObject(),
                                                           CreateBOAVYKIInputDescriptionVYKTezInputDescriptionDefault,
                                                           nullptr, 1);
// The creation function has to suit the way the class provides its interface, so this entry names
// the TIE function and not a CreateBOA one.
static VYKFillDictionary g_registerResultBehaviour(VYKEMfResultBehaviourVYKTezMecMod::MetaObject(),
                                                   VYKIMfResultBehaviour::MetaObject(),
                                                   CreateTIEVYKIMfResultBehaviourVYKEMfResultBehaviourVYKTezMecMod,
                                                   nullptr, 1);
// The three delegations give the same answer but have a metaclass each, with one late type each,
// so each needs its own entry under the common interface.
static VYKFillDictionary g_registerVisPropertiesBoundary(
    VYKTezVisPropertiesDelegationBoundary::MetaObject(), VYKIMmiVisPropertiesDelegation::MetaObject(),
    CreateBOAVYKIMmiVisPropertiesDelegationVYKTezVisPropertiesDelegationBoundary, nullptr, 1);
static VYKFillDictionary g_registerVisPropertiesExtract(
    VYKTezVisPropertiesDelegationExtract::MetaObject(), VYKIMmiVisPropertiesDelegation::MetaObject(),
    CreateBOAVYKIMmiVisPropertiesDelegationVYKTezVisPropertiesDelegationExtract, nullptr, 1);
// HUXMultiExtract is served by three extensions here: the creation input description, the result
// behaviour and this one. They are registered under different interfaces, so they do not compete.
static VYKFillDictionary g_registerVisPropertiesMultiExtract(
    VYKTezVisPropertiesDelegationMultiExtract::MetaObject(), VYKIMmiVisPropertiesDelegation::MetaObject(),
    CreateBOAVYKIMmiVisPropertiesDelegationVYKTezVisPropertiesDelegationMultiExtract, nullptr, 1);
