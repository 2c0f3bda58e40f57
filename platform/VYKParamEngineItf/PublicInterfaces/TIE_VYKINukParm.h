/*
 * Lets callers that hold a VYKINukParm work on an object of class `T`, which need not derive from
 * that interface. Each virtual call goes through `_impl` to the method of `T` and hands its result
 * straight back. The tie declares no state of its own, so values, access codes and failure results
 * are whatever `T` keeps and returns.
 */
#pragma once
// The generated tie of VYKINukParm: forwards every operation to the class `T`. ResetParm reaches
// the class's ResetParm with two true flags.
#include "VYKFillDictionary.h"
#include "VYKINukParm.h"

template <class T>
class TIEVYKINukParm : public VYKTie<VYKINukParm, T> {
 public:
  using VYKTie<VYKINukParm, T>::VYKTie;
  // The raw pointer passes through without an extra AddRef, so the new reference that the
  // interface promises must come from `T`.
  VYKINukRelation* Relation() override { return this->_impl->Relation(); }
  HRESULT SetRelation(VYKINukRelation* relation) override { return this->_impl->SetRelation(relation); }
  VYKUnicodeString Name() override { return this->_impl->Name(); }
  VYKUnicodeString Type() override { return this->_impl->Type(); }
  VYKINukInst_var Value() override { return this->_impl->Value(); }
  HRESULT Valuate(double value) override { return this->_impl->Valuate(value); }
  int UserAccess() override { return this->_impl->UserAccess(); }
  HRESULT SetUserAccess(int mode) override { return this->_impl->SetUserAccess(mode); }
  VYKBoolean Visibility() override { return this->_impl->Visibility(); }
  HRESULT SetVisibility(VYKBoolean visible) override { return this->_impl->SetVisibility(visible); }
  VYKIParmManipulator_var CreateManipulator() override { return this->_impl->CreateManipulator(); }
  HRESULT SetManipulator(const VYKIParmManipulator_var& m) override { return this->_impl->SetManipulator(m); }
  VYKIParmManipulator_var Manipulator() override { return this->_impl->Manipulator(); }
  VYKBoolean IsHidden() override { return this->_impl->IsHidden(); }
  HRESULT SetHidden(VYKBoolean hidden) override { return this->_impl->SetHidden(hidden); }
  HRESULT Rename(const VYKUnicodeString& name) override { return this->_impl->Rename(name); }
  HRESULT SetParmValue(const VYKUnicodeString& value) override { return this->_impl->SetParmValue(value); }
  // `T` must have a ResetParm callable with two integers; one without parameters would not compile
  // here.
  HRESULT ResetParm() override { return this->_impl->ResetParm(1, 1); }
};
