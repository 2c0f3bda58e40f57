#pragma once
// A type of the knowledge engine ("Point", "Length", ...). Types live for the process.
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKINukType;

class VYKExport VYKINukType : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukType);

 public:
  virtual VYKUnicodeString Name() = 0;
};
VYKDeclareHandler(VYKINukType);
