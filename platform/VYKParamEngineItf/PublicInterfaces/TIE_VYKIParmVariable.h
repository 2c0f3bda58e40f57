#pragma once
// The generated tie of VYKIParmVariable: forwards every operation to the class `T`.
#include "VYKFillDictionary.h"
#include "VYKIParmVariable.h"

template <class T>
class TIEVYKIParmVariable : public VYKTie<VYKIParmVariable, T> {
 public:
  using VYKTie<VYKIParmVariable, T>::VYKTie;
  VYKINukType_var GetKnowledgeType() override { return this->_impl->GetKnowledgeType(); }
  VYKUnicodeString IdentifyParameter() override { return this->_impl->IdentifyParameter(); }
  int IsVolatile() override { return this->_impl->IsVolatile(); }
};
