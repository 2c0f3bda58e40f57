#pragma once
// Opens a catalog file in a container, which makes its start-ups available there.
#include "VYKAttrKind.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKICatalogManager;
extern VYKExport const IID IID_VYKICatalog;

class VYKExport VYKICatalog : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKICatalog);

 public:
  virtual VYKUnicodeString GetCatalogName() = 0;
  virtual VYKUnicodeString GetFileName() = 0;
  virtual VYKUnicodeString GetClientId() = 0;
};
VYKDeclareHandler(VYKICatalog);

class VYKExport VYKICatalogManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKICatalogManager);

 public:
  // The catalog file is read from the catalog search path on its first opening in the
  // process. A missing or malformed file raises a platform error naming the file (and the
  // line), and loads nothing of it. Returns a new reference.
  virtual VYKICatalog* OpenCatalog(const VYKUnicodeString& fileName, const VYKUnicodeString& clientId) = 0;
  virtual VYKBoolean IsCatalogOpen(const VYKUnicodeString& fileName) = 0;
};
VYKDeclareHandler(VYKICatalogManager);
