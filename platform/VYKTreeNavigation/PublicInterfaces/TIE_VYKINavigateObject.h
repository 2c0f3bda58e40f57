#pragma once
// The generated tie of VYKINavigateObject: serves the interface for a class `T` that does not
// derive from it, forwarding every operation to the class.
#include "VYKFillDictionary.h"
#include "VYKINavigateObject.h"

template <class T>
class TIEVYKINavigateObject : public VYKTie<VYKINavigateObject, T> {
 public:
  using VYKTie<VYKINavigateObject, T>::VYKTie;
  VYKListValVYKUnicodeString* GetIdentificators() override { return this->_impl->GetIdentificators(); }
  VYKListValVYKBaseUnknown_var* GetChildren() override { return this->_impl->GetChildren(); }
};
