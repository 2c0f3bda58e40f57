#pragma once
// The datum data of a geometric feature: what a client hands a feature that stands as a
// datum, kept for it as given.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXDatum;

class VYKExport VYKIHUXDatum : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXDatum);

 public:
  // What the last SetDatumData handed over (null and 0 before any).
  virtual HRESULT GetDatumData(void*& data, int& value) = 0;
  // Keeps `data` (not owned, not read) and `value`; E_INVALIDARG and nothing kept for null data.
  virtual HRESULT SetDatumData(void* data, int value) = 0;
};
VYKDeclareHandler(VYKIHUXDatum);
