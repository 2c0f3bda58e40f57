#pragma once
// A document with its containers. Closing it empties its containers: every feature loses its
// attribute values and its container, and whatever only the document held is freed.
#include "VYKIContainer.h"

extern VYKExport const IID IID_VYKIDocument;

class VYKExport VYKIDocument : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIDocument);

 public:
  virtual VYKUnicodeString GetDocumentType() = 0;
  // A new reference to the container of that late type ("VYKFeatCont"), or null.
  virtual VYKIContainer* GetContainer(const char* lateType) = 0;
  virtual void SetDirty(int dirty) = 0;
  virtual int IsDirty() = 0;
  virtual void Close() = 0;
  virtual int IsClosed() = 0;
};
VYKDeclareHandler(VYKIDocument);

// A new document of that type ("Part" has a feature container "VYKFeatCont"); a new reference.
VYKExport VYKIDocument* VYKNewDocument(const char* documentType);
// S_OK and the dirty flag (0 for a clean document); E_FAIL for a null or closed document.
VYKExport HRESULT VYKGetDocumentDirtyStatus(VYKIDocument* document, int& dirty);
