#pragma once
// VYKIMmiNewPartApplication of the part feature ("MechanicalPart"): gives a new part its three
// reference planes "xy-plane", "yz-plane" and "zx-plane" (unless the platform's new part has
// them), then, as the part-infrastructure settings ask and unless the session saves for an
// older version, its absolute axis system on those planes and its default 3D working support,
// made the active one of its working-support set.
#include "VYKIMmiNewPartApplication.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezNewPartApplication : public VYKIMmiNewPartApplication {
  VYKDeclareClass;

 public:
  VYKTezNewPartApplication();
  static VYKBaseUnknown* CreateItself();

  // S_OK; E_FAIL for an extension that is not a spec object or a part without a container,
  // when the planes it makes lack the private factory, the part's descendants or its attribute
  // access (the planes made so far stay), and when the axis system is asked for on a platform
  // part whose reference planes are not exactly three.
  HRESULT SetUpNewPart() override;

 protected:
  ~VYKTezNewPartApplication() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMmiNewPartApplicationVYKTezNewPartApplication(VYKBaseUnknown* extended,
                                                                                     const IID& iid);
