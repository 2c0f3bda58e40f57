#pragma once
// VYKIMmiContextualManager of geometric features, multi-selections and point repetitions:
// whether the feature is a context element of its father, and a status callers store on it.
#include "VYKIMmiContextualManager.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezHUXContextualManager : public VYKIMmiContextualManager {
  VYKDeclareClass;

 public:
  VYKTezHUXContextualManager();
  static VYKBaseUnknown* CreateItself();

  HRESULT GetContextualStatus(int* status) override;
  HRESULT SetContextualStatus(int status) override;
  HRESULT ComputeContextualStatus(int* status) override;

 protected:
  ~VYKTezHUXContextualManager() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  int _statusSet = 0;
  int _status = 2;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMmiContextualManagerVYKTezHUXContextualManager(VYKBaseUnknown* extended,
                                                                                      const IID& iid);
