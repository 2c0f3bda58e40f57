/*
 * Gives each question of an input description a neutral answer, so a derived class overrides just
 * those where its feature differs. Outputs are overwritten, so nothing the caller left in them
 * survives a call.
 */
#include "VYKIniInputDescriptionAdaptor.h"

VYKImplementClass(VYKIniInputDescriptionAdaptor, 1, VYKIInputDescription, "VYKNull", "VYKFeatureExtendItf")

HRESULT VYKIniInputDescriptionAdaptor::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIInputDescription>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKIniInputDescriptionAdaptor::ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) {
  inputs.RemoveAll();
  return S_OK;
}

HRESULT VYKIniInputDescriptionAdaptor::GetPrincipalInput(VYKBaseUnknown_var& input) {
  input = nullptr;
  return S_OK;
}

HRESULT VYKIniInputDescriptionAdaptor::GetDescriptionType(int& type) {
  type = 0;
  return S_OK;
}
