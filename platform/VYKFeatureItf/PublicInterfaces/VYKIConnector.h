#pragma once
// A connector: what stands for a sub-element of a connectable object in its connections.
#include "VYKIConnectable.h"
#include "VYKILinkableObject.h"
#include "VYKListValVYKUnicodeString.h"
#include "VYKMathTransformation.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIConnector;

class VYKExport VYKIConnector : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIConnector);

 public:
  virtual VYKIConnectable_var GiveAssociatedConnectable() = 0;
  virtual void SetConnectorElement(VYKILinkableObject_var element) = 0;
  virtual VYKUnicodeString GiveConnectorType() = 0;
  // The caller owns the lists and the transformation given.
  virtual VYKListValVYKBaseUnknown_var* ListConnections() = 0;
  virtual VYKListValVYKUnicodeString* ListFamilies() = 0;
  virtual VYKMathTransformation* GiveContext() = 0;
  virtual VYKListValVYKBaseUnknown_var Evaluate(const char* name, VYKMathTransformation* context) = 0;
  virtual VYKILinkableObject_var GiveReferenceObject() = 0;
};
VYKDeclareHandler(VYKIConnector);
