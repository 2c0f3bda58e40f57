/*
 * Instantiates a feature from a named start-up of a named catalog into the container this
 * extension is attached to. InstanciateStartUp does the lookup and the instantiation;
 * InstanciateGeomInContainer calls it first, then clears the datum mark of the new feature and
 * sets up its algorithm configuration. The container is reached by asking this object itself for
 * VYKIContainer, so both calls need an extension already bound to an object that answers that
 * interface.
 */
#include "VYKHUXGeomInstantiateInContainer.h"

#include "VYKFillDictionary.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIContainer.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKOsmSUHandler.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKHUXGeomInstantiateInContainer, 4, VYKIHUXGeomInstantiateInContainer, "VYKFeatCont",
                  VYKTezLibraryName)

VYKHUXGeomInstantiateInContainer::VYKHUXGeomInstantiateInContainer() = default;
VYKHUXGeomInstantiateInContainer::~VYKHUXGeomInstantiateInContainer() = default;

VYKBaseUnknown* VYKHUXGeomInstantiateInContainer::CreateItself() { return new VYKHUXGeomInstantiateInContainer; }

HRESULT VYKHUXGeomInstantiateInContainer::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXGeomInstantiateInContainer>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKHUXGeomInstantiateInContainer::InstanciateStartUp(const VYKUnicodeString& startUpType,
                                                             const VYKUnicodeString& catalogName,
                                                             VYKISpecObject_var& oFeature) {
  // An empty name is refused before oFeature is cleared, so after E_INVALIDARG the caller's handle
  // is as it was.
  if (catalogName.IsEmpty() || startUpType.IsEmpty()) return E_INVALIDARG;
  oFeature = nullptr;
  VYKIContainer_var container(static_cast<VYKBaseUnknown*>(this));
  if (!container) return E_FAIL;
  const VYKOsmSUHandler handler(startUpType, VYKUnicodeString(), catalogName);
  VYKISpecObject_var startUp;
  // The start-up is only tested here; the instantiation goes through the handler, which was given
  // both names.
  if (FAILED(handler.RetrieveSU(startUp, container)) || !startUp) return E_FAIL;
  const HRESULT status = handler.Instanciate(oFeature, container, VYKUnicodeString());
  // A success status with an empty oFeature becomes E_FAIL; a feature that came with a failed
  // status keeps that status.
  return !oFeature ? E_FAIL : status;
}

// Each call made replaces the result: a failed clearing of the datum mark is hidden by a
// configuration that succeeds after it.
HRESULT VYKHUXGeomInstantiateInContainer::InstanciateGeomInContainer(const VYKUnicodeString& startUpType,
                                                                     const VYKUnicodeString& catalogName,
                                                                     VYKISpecObject_var& oFeature) {
  HRESULT result = InstanciateStartUp(startUpType, catalogName, oFeature);
  // Failures of the first step all become E_FAIL here, the E_INVALIDARG for an empty name
  // included.
  if (FAILED(result) || !oFeature) return E_FAIL;
  VYKISurfacicDatumBehavior_var datum(oFeature);
  if (!!datum) result = datum->UnsetDatum();
  VYKIAlgorithmConfiguration_var configuration(oFeature);
  // Neither interface is required: for a feature that answers neither, the status of the
  // instantiation is returned.
  if (!!configuration) result = configuration->InitConfiguration();
  return result;
}

VYKBaseUnknown* CreateBOAVYKIHUXGeomInstantiateInContainerVYKHUXGeomInstantiateInContainer(VYKBaseUnknown* extended,
                                                                                           const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXGeomInstantiateInContainer::MetaObject(), iid,
                     VYKHUXGeomInstantiateInContainer::CreateItself);
}
