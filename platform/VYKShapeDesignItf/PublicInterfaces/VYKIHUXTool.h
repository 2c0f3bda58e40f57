#pragma once
// The tool flag of a multi-selection or grid feature: nonzero when the feature serves as a tool
// of another feature rather than as a result of its own.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXTool;

class VYKExport VYKIHUXTool : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXTool);

 public:
  virtual HRESULT SetTool(int tool) = 0;
  // Writes the flag last set (0 when never set).
  virtual HRESULT GetTool(int& tool) = 0;
};
VYKDeclareHandler(VYKIHUXTool);
