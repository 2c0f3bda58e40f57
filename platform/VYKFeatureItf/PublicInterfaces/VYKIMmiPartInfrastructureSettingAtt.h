#pragma once
// The part-infrastructure settings of the host (component "VYKMmuPartInfrastructureSettingCtrl").
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiPartInfrastructureSettingAtt;

class VYKExport VYKIMmiPartInfrastructureSettingAtt : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiPartInfrastructureSettingAtt);

 public:
  // Whether a new part gets its absolute axis system.
  virtual HRESULT GetAxisSystemCreation(int& create) = 0;
  // Whether a new part gets its default 3D working support.
  virtual HRESULT GetWorkingSupportCreation(int& create) = 0;
};
VYKDeclareHandler(VYKIMmiPartInfrastructureSettingAtt);
