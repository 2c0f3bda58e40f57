#pragma once
// A feature that holds a geometric result: its scope and the bodies of that scope.
#include "VYKBody.h"
#include "VYKFillDictionary.h"
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIGeometricalElement;

class VYKExport VYKIGeometricalElement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIGeometricalElement);

 public:
  // Makes the feature's geometric scope (again: a new scope replaces the bodies).
  virtual HRESULT CreateScope() = 0;
  // The bodies of the scope, in order.
  virtual HRESULT SetBodyList(const VYKListValVYKBaseUnknown_var& bodies) = 0;
  // The first body of the scope (a new reference), or null when there is none.
  virtual VYKBody* GetBodyResult() = 0;
};
VYKDeclareHandler(VYKIGeometricalElement);

// The generated tie: every operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKIGeometricalElement : public VYKTie<VYKIGeometricalElement, T> {
 public:
  using VYKTie<VYKIGeometricalElement, T>::VYKTie;
  HRESULT CreateScope() override { return this->_impl->CreateScope(); }
  HRESULT SetBodyList(const VYKListValVYKBaseUnknown_var& bodies) override { return this->_impl->SetBodyList(bodies); }
  VYKBody* GetBodyResult() override { return this->_impl->GetBodyResult(); }
};
