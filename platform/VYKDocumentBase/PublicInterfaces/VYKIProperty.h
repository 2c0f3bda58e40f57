/*
 * Declares the interface through which callers ask about a property by its name and switch it with
 * an integer flag.
 */
#pragma once
// Named properties of an object.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIProperty;

class VYKExport VYKIProperty : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIProperty);

 public:
  virtual int HasProperty(const char* name) = 0;
  virtual void SetProperty(const char* name, int on) = 0;
};
VYKDeclareHandler(VYKIProperty);
