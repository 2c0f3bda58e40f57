#pragma once
// The knowledge-parameter behaviour of geometry that the run-time library "VYKTezWireOperators"
// implements: the object its entry "createVYKTezNukParmImpl" makes (no arguments; a new
// reference, or null) answers this interface.
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKITezNukParmImpl;

class VYKExport VYKITezNukParmImpl : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKITezNukParmImpl);

 public:
  // Each receives the parameter extension of the feature and the caller's argument.
  virtual HRESULT Rename(VYKBaseUnknown* extension, const VYKUnicodeString& name) = 0;
  virtual HRESULT SetParmValue(VYKBaseUnknown* extension, const VYKUnicodeString& value) = 0;
  virtual HRESULT ResetParm(VYKBaseUnknown* extension, int notify) = 0;
};
VYKDeclareHandler(VYKITezNukParmImpl);

// The entry's signature.
using VYKCreateTezNukParmImpl = VYKBaseUnknown* (*)();
