#pragma once
// A symbolic link to an object: what a linkable object names itself by for other documents.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISymbolicLink;

class VYKExport VYKISymbolicLink : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISymbolicLink);

 public:
  // The object the link points at (a new reference), null once it is gone.
  virtual VYKBaseUnknown_var GetPointedObject() = 0;
  // The interface the link was bound for.
  virtual const char* GetInterfaceName() = 0;
};
VYKDeclareHandler(VYKISymbolicLink);

// Journaled: a new symbolic link (a new reference) to `object` for the interface of that name;
// null for a null object. The link does not keep the object alive.
VYKExport VYKISymbolicLink* VYKLink_BindInterface(VYKBaseUnknown* object, const char* interfaceName);
