#pragma once
// Base of plain input descriptions (nothing kept between calls): no modified input (the
// caller's list is emptied), no principal input, description type 0, all with S_OK.
#include "VYKIInputDescription.h"
#include "VYKMetaClass.h"

class VYKExport VYKIniInputDescriptionAdaptor : public VYKIInputDescription {
  VYKDeclareClass;

 public:
  HRESULT ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) override;
  HRESULT GetPrincipalInput(VYKBaseUnknown_var& input) override;
  HRESULT GetDescriptionType(int& type) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
