#pragma once
// An axis system feature.
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMf3DAxisSystem;

class VYKExport VYKIMf3DAxisSystem : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMf3DAxisSystem);

 public:
  // Fills `origin` with the axis system's origin.
  virtual HRESULT GetOrigin(VYKMathPoint& origin) = 0;
};
VYKDeclareHandler(VYKIMf3DAxisSystem);
