#pragma once
// The multiple extraction.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXExtractMulti;

class VYKExport VYKIHUXExtractMulti : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtractMulti);
};
VYKDeclareHandler(VYKIHUXExtractMulti);
