#pragma once
// Instantiation of a start-up of any catalog in a part's feature container.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIHUXGeomInstantiateInContainer;

class VYKExport VYKIHUXGeomInstantiateInContainer : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGeomInstantiateInContainer);

 public:
  // The new feature, made not a datum and configured.
  virtual HRESULT InstanciateGeomInContainer(const VYKUnicodeString& startUpType, const VYKUnicodeString& catalogName,
                                             VYKISpecObject_var& oFeature) = 0;
  // The new feature only.
  virtual HRESULT InstanciateStartUp(const VYKUnicodeString& startUpType, const VYKUnicodeString& catalogName,
                                     VYKISpecObject_var& oFeature) = 0;
};
VYKDeclareHandler(VYKIHUXGeomInstantiateInContainer);
