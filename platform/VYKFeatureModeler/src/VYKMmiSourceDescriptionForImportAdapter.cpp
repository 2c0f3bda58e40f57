/*
 * Answers the import source flag with 1 and S_OK, without looking at the feature. A derived class
 * that needs another answer has to override GetImportSourceFlag; interface queries fall back to
 * the base class.
 */
#include "VYKMmiSourceDescriptionForImportAdapter.h"

VYKImplementInterface(VYKIMmiSourceDescriptionForImport, VYKBaseUnknown)
VYKImplementClass(VYKMmiSourceDescriptionForImportAdapter, 1, VYKIMmiSourceDescriptionForImport, "VYKNull",
                  "VYKFeatureModeler")

HRESULT VYKMmiSourceDescriptionForImportAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMmiSourceDescriptionForImport>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMmiSourceDescriptionForImportAdapter::GetImportSourceFlag(unsigned char& flag) {
  flag = 1;
  return S_OK;
}
