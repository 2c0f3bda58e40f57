#pragma once
// The blend corner ("QIBBlendCorner"): its blend-corner flag, which older levels stored as 1.
// The flag is the feature's integer "BlendCornerFlag", added on its first write; 0 before.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIQIBBlendCorner;

class VYKExport VYKIQIBBlendCorner : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIQIBBlendCorner);

 public:
  virtual HRESULT GetBlendCornerFlag(int& flag) = 0;
  // Journaled.
  virtual HRESULT SetBlendCornerFlag(int flag) = 0;
};
VYKDeclareHandler(VYKIQIBBlendCorner);
