#pragma once
// How a feature that is the source of an import describes itself to the import command.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiSourceDescriptionForImport;

class VYKExport VYKIMmiSourceDescriptionForImport : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiSourceDescriptionForImport);

 public:
  // 1 when the import may take the feature as its source as it is.
  virtual HRESULT GetImportSourceFlag(unsigned char& flag) = 0;
};
VYKDeclareHandler(VYKIMmiSourceDescriptionForImport);
