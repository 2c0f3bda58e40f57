/*
 * Finds a start-up by type and catalog in a container and makes named instances of it. Instanciate
 * goes through RetrieveSU first, which opens the catalog if needed and proves that the start-up
 * exists.
 */
#include "VYKOsmSUHandler.h"

#include "VYKICatalogManager.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKPlatformHooks.h"

VYKOsmSUHandler::VYKOsmSUHandler(const VYKUnicodeString& startUpType, const VYKUnicodeString& clientId,
                                 const VYKUnicodeString& catalogName)
    : _type(startUpType), _client(clientId), _catalog(catalogName) {}

HRESULT VYKOsmSUHandler::RetrieveSU(VYKISpecObject_var& startUp, const VYKIContainer_var& container) const {
  startUp = nullptr;
  VYKICatalogManager_var catalogs(container);
  VYKIKRVFeatureFactory_var features(container);
  if (!catalogs || !features) return E_FAIL;
  // Only the opening matters here: the adopted temporary gives back the returned reference at
  // once. A catalog that failed to open shows up as a null start-up below.
  if (!catalogs->IsCatalogOpen(_catalog)) VYKICatalog_var::Adopt(catalogs->OpenCatalog(_catalog, _client));
  startUp = VYKISpecObject_var::Adopt(features->GetStartUp(_type, _catalog));
  return startUp ? S_OK : E_FAIL;
}

HRESULT VYKOsmSUHandler::Instanciate(VYKISpecObject_var& feature, const VYKIContainer_var& container,
                                     const VYKUnicodeString& name) const {
  feature = nullptr;
  HRESULT status = S_OK;
  VYK_OBSERVE_STATUS(status, "VYKOsmSUHandler::Instanciate",
                     container ? container->GetContainerType().ToStdString() : std::string(), _type.ToStdString(),
                     _catalog.ToStdString(), name.ToStdString());
  if (FAILED(status)) return status;
  VYKISpecObject_var startUp;
  if (FAILED(RetrieveSU(startUp, container))) return E_FAIL;
  // Needs no null test, because RetrieveSU has already failed for a container without this
  // interface.
  VYKIKRVFeatureFactory_var features(container);
  feature = VYKISpecObject_var::Adopt(features->InstanciateStartUp(_type, _catalog, name));
  return feature ? S_OK : E_FAIL;
}
