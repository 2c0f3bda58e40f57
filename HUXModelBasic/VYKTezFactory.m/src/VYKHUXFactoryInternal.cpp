/*
 * Lets a feature container create integrated-law features. The creation function at the end opens
 * the catalog on the extended object before making the factory; the law creator then instantiates
 * its start-up in the container it reaches by casting itself.
 */
#include "VYKHUXFactoryInternal.h"

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"

VYKImplementClass(VYKHUXFactoryInternal, 4, VYKIHUXFactoryInternal, "VYKFeatCont", VYKTezLibraryName)

VYKHUXFactoryInternal::VYKHUXFactoryInternal() = default;
VYKHUXFactoryInternal::~VYKHUXFactoryInternal() = default;

VYKBaseUnknown* VYKHUXFactoryInternal::CreateItself() { return new VYKHUXFactoryInternal; }

HRESULT VYKHUXFactoryInternal::QueryOwnInterface(const IID& iid, void** out) {
  // A failed answer here does not end the query: it passes to the base class, whose result is
  // returned.
  if (SUCCEEDED(VYKAnswer<VYKIHUXFactoryInternal>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKIHUXIntegratedLaw_var VYKHUXFactoryInternal::CreateIntegratedLaw(int pitchLawType) {
  using Protocol = VYKHUXFactoryProtocol;
  VYKIContainer_var container(static_cast<VYKBaseUnknown*>(this));
  // Declared outside the guarded block because the result is cast from it after that block closes.
  VYKISpecObject_var feature;
  Protocol::Guarded([&] {
    feature = VYKTezFactoryUtilities::InstanciateHUXStartUp(Protocol::ConstantName(charHUXIntegratedLaw), container);
    VYKIHUXIntegratedLaw_var law(feature);
    if (!!law) law->SetPitchLawType(pitchLawType);
    // Configures the feature rather than the law, so a feature that does not answer the kind is
    // configured too, without a pitch law type.
    Protocol::InitConfiguration(feature);
  });
  return VYKIHUXIntegratedLaw_var(feature);
}

// As for the other factories that open the catalog: on the container, before the factory exists.
VYKBaseUnknown* CreateBOAVYKIHUXFactoryInternalVYKHUXFactoryInternal(VYKBaseUnknown* extended, const IID& iid) {
  VYKTezFactoryUtilities::OpenHUXCatalog(VYKIContainer_var(extended));
  return ToCreateBOA(extended, nullptr, VYKHUXFactoryInternal::MetaObject(), iid, VYKHUXFactoryInternal::CreateItself);
}
