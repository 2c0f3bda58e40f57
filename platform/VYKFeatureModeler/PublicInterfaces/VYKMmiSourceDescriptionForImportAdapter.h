#pragma once
// Base of import source descriptions: every feature may be an import source (flag 1).
#include "VYKIMmiSourceDescriptionForImport.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmiSourceDescriptionForImportAdapter : public VYKIMmiSourceDescriptionForImport {
  VYKDeclareClass;

 public:
  HRESULT GetImportSourceFlag(unsigned char& flag) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
