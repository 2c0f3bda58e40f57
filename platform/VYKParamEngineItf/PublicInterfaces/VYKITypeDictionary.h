#pragma once
// The knowledge engine's dictionary of types. It knows the engine's own types and those of
// the knowledge-function libraries loaded (VYKParmDictionary::LoadLibraryW).
#include "VYKINukType.h"

extern VYKExport const IID IID_VYKITypeDictionary;

class VYKExport VYKITypeDictionary : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKITypeDictionary);

 public:
  // The type of that name in `type` and S_OK; empty and E_FAIL when none is known. Journaled.
  virtual HRESULT FindType(const VYKUnicodeString& name, VYKINukType_var& type) = 0;
};
VYKDeclareHandler(VYKITypeDictionary);
