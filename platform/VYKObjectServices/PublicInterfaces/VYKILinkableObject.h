#pragma once
#include "VYKIDocument.h"

extern VYKExport const IID IID_VYKILinkableObject;

class VYKExport VYKILinkableObject : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKILinkableObject);

 public:
  // The object's document, no new reference; null when it has none.
  virtual VYKIDocument* GetDocument() = 0;
};
VYKDeclareHandler(VYKILinkableObject);
