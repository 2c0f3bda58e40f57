/*
 * Lets a class T serve as a connector without deriving from VYKIConnector; T needs a member to
 * match each operation. Nothing is checked, copied or cached on the way, so the ownership of a
 * returned pointer passes from T straight to the caller.
 */
#pragma once
// The generated tie of VYKIConnector: every operation forwarded to the class.
#include "VYKFillDictionary.h"
#include "VYKIConnector.h"

template <class T>
class TIEVYKIConnector : public VYKTie<VYKIConnector, T> {
 public:
  using VYKTie<VYKIConnector, T>::VYKTie;
  // The this-> is required: _impl belongs to a base that depends on T, where an unqualified name
  // isn't looked up.
  VYKIConnectable_var GiveAssociatedConnectable() override { return this->_impl->GiveAssociatedConnectable(); }
  void SetConnectorElement(VYKILinkableObject_var element) override { this->_impl->SetConnectorElement(element); }
  VYKUnicodeString GiveConnectorType() override { return this->_impl->GiveConnectorType(); }
  VYKListValVYKBaseUnknown_var* ListConnections() override { return this->_impl->ListConnections(); }
  VYKListValVYKUnicodeString* ListFamilies() override { return this->_impl->ListFamilies(); }
  VYKMathTransformation* GiveContext() override { return this->_impl->GiveContext(); }
  VYKListValVYKBaseUnknown_var Evaluate(const char* name, VYKMathTransformation* context) override {
    return this->_impl->Evaluate(name, context);
  }
  VYKILinkableObject_var GiveReferenceObject() override { return this->_impl->GiveReferenceObject(); }
};
