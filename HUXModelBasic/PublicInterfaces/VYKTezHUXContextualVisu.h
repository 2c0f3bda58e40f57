#pragma once
// VYKIHUXContextualVisu of geometric features and sketches: whether a contextual feature is
// shown (1 activated here, 0 switched off for the session, -1 neither).
#include "VYKIHUXContextualVisu.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezHUXContextualVisu : public VYKIHUXContextualVisu {
  VYKDeclareClass;

 public:
  VYKTezHUXContextualVisu();
  static VYKBaseUnknown* CreateItself();

  HRESULT ActivateContextualVisu() override;
  HRESULT DeactivateContextualVisu() override;
  HRESULT GetContextualVisuStatus(int* status) override;

 protected:
  ~VYKTezHUXContextualVisu() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  int _visu = -1;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIHUXContextualVisuVYKTezHUXContextualVisu(VYKBaseUnknown* extended,
                                                                                const IID& iid);
