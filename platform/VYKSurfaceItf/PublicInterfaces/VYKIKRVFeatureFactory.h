#pragma once
// Feature creation from a catalog's start-ups, on a container.
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIKRVFeatureFactory;

class VYKExport VYKIKRVFeatureFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIKRVFeatureFactory);

 public:
  // A new feature of the start-up `type` of `catalogFile` (a new reference), or null when the
  // catalog is not open in this container or has no such start-up.
  virtual VYKISpecObject* InstanciateStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile,
                                             const VYKUnicodeString& name) = 0;
  // The start-up itself (a new reference), or null.
  virtual VYKISpecObject* GetStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile) = 0;
};
VYKDeclareHandler(VYKIKRVFeatureFactory);
