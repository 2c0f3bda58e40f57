#pragma once
// A feature container of a document; the part's is of late type "VYKFeatCont".
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

class VYKIDocument;

extern VYKExport const IID IID_VYKIContainer;

class VYKExport VYKIContainer : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIContainer);

 public:
  virtual VYKUnicodeString GetContainerType() = 0;
  // No new reference; null once the document is closed.
  virtual VYKIDocument* GetOwnerDocument() = 0;
};
VYKDeclareHandler(VYKIContainer);
