/*
 * Makes components by name: a maker registered in a process-wide table creates the object, which
 * is then asked for the wanted interface.
 */
#include "VYKInstantiateComponent.h"

#include <map>
#include <string>

#include "VYKPlatformHooks.h"

namespace {
std::map<std::string, VYKComponentMaker>& Components() {
  static auto* components = new std::map<std::string, VYKComponentMaker>;  // registrations stay
  return *components;
}
}  // namespace

void VYKRegisterComponent(const char* componentName, VYKComponentMaker maker) {
  // Registering a name again replaces its maker.
  if (componentName && maker) Components()[componentName] = maker;
}

HRESULT VYKInstantiateComponent(const char* componentName, const IID& iid, void** out) {
  VYK_OBSERVE("VYKInstantiateComponent", "", componentName ? componentName : "(null)");
  if (!out) return E_FAIL;
  *out = nullptr;
  if (!componentName) return E_FAIL;
  auto it = Components().find(componentName);
  if (it == Components().end()) return E_FAIL;
  VYKBaseUnknown* made = it->second();
  if (!made) return E_FAIL;
  const HRESULT answered = made->QueryInterface(iid, out);
  // Drops the creation reference in both cases: the caller keeps the one from QueryInterface, and
  // a refused object goes away.
  made->Release();
  // A success status with a null pointer still counts as a failure.
  return SUCCEEDED(answered) && *out ? S_OK : E_FAIL;
}
