#include "VYKHUXMultiSelFactory.h"

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"

VYKImplementClass(VYKHUXMultiSelFactory, 4, VYKIHUXMultiSelFactory, "VYKFeatCont", VYKTezLibraryName)

VYKBoolean VYKHUXMultiSelFactory::_fenrixFlag = 0;

VYKHUXMultiSelFactory::VYKHUXMultiSelFactory() = default;
VYKHUXMultiSelFactory::~VYKHUXMultiSelFactory() = default;

VYKBaseUnknown* VYKHUXMultiSelFactory::CreateItself() { return new VYKHUXMultiSelFactory; }

HRESULT VYKHUXMultiSelFactory::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXMultiSelFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// The statuses of the option, the activation and the configuration are not looked at.
VYKIHUXMultiSel_var VYKHUXMultiSelFactory::CreateMultiSel() {
  using Protocol = VYKHUXFactoryProtocol;
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  VYKIContainer_var container(static_cast<VYKBaseUnknown*>(this));
  VYKISpecObject_var feature;
  Protocol::Guarded([&] {
    feature = VYKTezFactoryUtilities::InstanciateHUXStartUp(Protocol::ConstantName(charHUXMultiSel), container);
    VYKIHUXMultiSel_var selection(feature);
    if (!selection) return;
    const int option = 1;
    selection->SetIntegerOption(option);
    Protocol::Activate(selection);
    Protocol::InitConfiguration(selection);
  });
  return VYKIHUXMultiSel_var(feature);
}

// The new object reaches its container only once the builder has attached it, so the catalog
// is opened on the container first: a failed opening leaves no factory behind.
VYKBaseUnknown* CreateBOAVYKIHUXMultiSelFactoryVYKHUXMultiSelFactory(VYKBaseUnknown* extended, const IID& iid) {
  VYKTezFactoryUtilities::OpenHUXCatalog(VYKIContainer_var(extended));
  return ToCreateBOA(extended, nullptr, VYKHUXMultiSelFactory::MetaObject(), iid, VYKHUXMultiSelFactory::CreateItself);
}
