#include "VYKHUXFactory.h"

#include <new>

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKHUXSettings.h"
#include "VYKIContainer.h"
#include "VYKIHUXDatum.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIKRVConceptManager.h"
#include "VYKIPrtContainer.h"
#include "VYKISurfacicCopyNode.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"

VYKImplementClass(VYKHUXFactory, 4, VYKIHUXFactory, "VYKFeatCont", VYKTezLibraryName)

VYKBoolean VYKHUXFactory::_fenrixFlag = 0;

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The copy-node mode of a feature that inherits the graphic properties of its inputs.
constexpr int kInheritsGraphicProperties = 1;

}  // namespace

VYKHUXFactory::VYKHUXFactory() = default;
VYKHUXFactory::~VYKHUXFactory() = default;

// Null when the allocation fails: the dictionary then answers nothing.
VYKBaseUnknown* VYKHUXFactory::CreateItself() { return new (std::nothrow) VYKHUXFactory; }

HRESULT VYKHUXFactory::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKISpecObject_var VYKHUXFactory::InstanciateFeature(const char* typeName) {
  VYKIContainer_var container(static_cast<VYKBaseUnknown*>(this));
  VYKISpecObject_var feature =
      VYKTezFactoryUtilities::InstanciateHUXStartUp(VYKHUXFactoryProtocol::ConstantName(typeName), container);

  // A direction belongs to the design concept of its part.
  if (VYKHUXFactoryProtocol::ConstantName(typeName).Compare(charHUXDirection) == 0) {
    VYKIPrtContainer_var partContainer(container);
    if (!partContainer) return feature;
    VYKIKRVConceptManager_var partConcepts = VYKISpecObject_var::Adopt(partContainer->GetPart());
    if (!partConcepts) return feature;
    VYKBaseUnknown_var designConcept;
    partConcepts->GetConcept(designConcept, 0);
    if (!designConcept) return feature;
    VYKIKRVConceptManager_var featureConcepts(feature);
    if (!!featureConcepts) featureConcepts->SetConcept(designConcept, 0);
  }
  return feature;
}

HRESULT VYKHUXFactory::ApplyInheritGPMode(const VYKISpecObject_var& feature) {
  VYKHUXSettings* settings = VYKHUXSettings::GetHUXSettings();
  if (!settings || settings->GetInheritGPMode() == 0) return S_FALSE;
  VYKISurfacicCopyNode_var copyNode(feature);
  if (!copyNode) return S_FALSE;
  return copyNode->SetCopyNode(kInheritsGraphicProperties);
}

// ===== The input-less features of each dimension, and the datum forwarding.

VYKISpecObject_var VYKHUXFactory::CreateZeroDim() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXZeroDim);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
    Protocol::InitConfiguration(feature);
    return feature;
  });
}

VYKISpecObject_var VYKHUXFactory::CreateMonoDim() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXMonoDim);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
    Protocol::InitConfiguration(feature);
    return feature;
  });
}

// A surface marks itself a datum through its datum behaviour, not through the datum mode.
VYKISpecObject_var VYKHUXFactory::CreateBiDim() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXBiDim);
    VYKISurfacicDatumBehavior_var datum(feature);
    if (!!datum) datum->SetDatumMode(Protocol::kDatum);
    Protocol::InitConfiguration(feature);
    return feature;
  });
}

// The volume is the private factory's to make; without one there is nothing to make.
VYKISpecObject_var VYKHUXFactory::CreateTriDim() {
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  if (!privateFactory) return nullptr;
  return privateFactory->CreateTriDim();
}

HRESULT VYKHUXFactory::ForwardToDatum(VYKBaseUnknown_var object, void* data, int value) {
  VYKIHUXDatum_var datum(object);
  if (!datum) return E_FAIL;
  return datum->SetDatumData(data, value);
}

// The dictionary calls this only for a container that has no factory yet. The catalog is
// opened on the container before the factory is made: the new object cannot reach its
// container until the builder has attached it, and a failed opening then leaves no factory
// behind that would never open it, so the next request tries again.
VYKBaseUnknown* CreateBOAVYKIHUXFactoryVYKHUXFactory(VYKBaseUnknown* extended, const IID& iid) {
  VYKTezFactoryUtilities::OpenHUXCatalog(VYKIContainer_var(extended));
  return ToCreateBOA(extended, nullptr, VYKHUXFactory::MetaObject(), iid, VYKHUXFactory::CreateItself);
}
