#pragma once
// A grid of a working support. The meaning of its options is the grid's own.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXGrid;

class VYKExport VYKIHUXGrid : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGrid);

 public:
  // Journaled; the stand-in keeps the options in the journal only.
  virtual HRESULT SetGridOption1(int value) = 0;
  virtual HRESULT SetGridOption2(int value) = 0;
  virtual HRESULT SetGridOption3(int value) = 0;
};
VYKDeclareHandler(VYKIHUXGrid);
