/*
 * Lets a class act as a VYKIBloc by passing each interface call to the object behind _impl.
 * Results and by-reference lists go straight through, so the rules on duplicates, order and errors
 * are those of T. SetFixStatus is the one operation that does more: it notes the call before
 * forwarding it.
 */
#pragma once
// The generated tie of VYKIBloc: serves the interface for a class `T` that does not derive from
// it, forwarding every operation to the class.
#include "VYKFillDictionary.h"
#include "VYKIBloc.h"

// Journals the fix status handed to the bloc of `extended` ("VYKIBloc::SetFixStatus", the
// feature; status), so that tests can see when it is asked, whatever the bloc then stores.
VYKExport void VYKTieObserveSetFixStatus(VYKBaseUnknown* extended, int status);

// T needs no common base with VYKIBloc, only operations of these names that accept these
// arguments; one that is missing or does not match is a compile error. The calls are bound on the
// type T, so a non-virtual operation redefined in a class derived from T is not reached through a
// tie made for T.
template <class T>
class TIEVYKIBloc : public VYKTie<VYKIBloc, T> {
 public:
  using VYKTie<VYKIBloc, T>::VYKTie;
  // The base depends on T, so _impl is found only through this->; the bare name would not compile.
  void AddConstraint(const VYKICst_var& c) override { this->_impl->AddConstraint(c); }
  VYKListValVYKBaseUnknown_var ListConstraints() override { return this->_impl->ListConstraints(); }
  VYKListValVYKBaseUnknown_var ListInternalCsts() override { return this->_impl->ListInternalCsts(); }
  // The list is passed on by reference, so what T appends shows up in the caller's list as well as
  // in the returned one.
  VYKListValVYKBaseUnknown_var ListExternalCsts(VYKListValVYKBaseUnknown_var& csts,
                                                VYKBaseUnknown_var context) override {
    return this->_impl->ListExternalCsts(csts, context);
  }
  int GetFixStatus() override { return this->_impl->GetFixStatus(); }
  void SetFixStatus(int status) override {
    // Noted before the bloc is called, so the request is on record even if the bloc refuses the
    // status or raises. GetImpl names the extended object, not the instance of T.
    VYKTieObserveSetFixStatus(this->GetImpl(), status);
    this->_impl->SetFixStatus(status);
  }
  int GetBlocMode() override { return this->_impl->GetBlocMode(); }
  void SetBlocMode(int mode) override { this->_impl->SetBlocMode(mode); }
  void AddSubBloc(const VYKIBloc_var& bloc) override { this->_impl->AddSubBloc(bloc); }
  VYKListValVYKBaseUnknown_var ListSubBlocs() override { return this->_impl->ListSubBlocs(); }
  VYKListValVYKBaseUnknown_var ListInternalBlocs() override { return this->_impl->ListInternalBlocs(); }
  VYKIBloc_var GetFatherBloc() override { return this->_impl->GetFatherBloc(); }
  VYKListValVYKBaseUnknown_var ListFatherBlocs() override { return this->_impl->ListFatherBlocs(); }
  void DetachFromFatherBloc() override { this->_impl->DetachFromFatherBloc(); }
  // Hands over the caller's own list, and an error raised by T passes through unchanged.
  int Solve(VYKListValVYKICst_var& csts, VYKBaseUnknown_var context) override {
    return this->_impl->Solve(csts, context);
  }
  int Solve(VYKBaseUnknown_var context) override { return this->_impl->Solve(context); }
  // Nothing is returned here: the caller finds the result in csts.
  void ListConnectedCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts) override {
    this->_impl->ListConnectedCsts(elements, csts);
  }
  void ListConnectedDrivingCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts) override {
    this->_impl->ListConnectedDrivingCsts(elements, csts);
  }
  VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKListValVYKBaseUnknown_var& csts,
                                                const VYKBaseUnknown_var& element) override {
    return this->_impl->GetCstsOnElement(csts, element);
  }
  // The first argument decides between this overload and the one by name, int against
  // VYKUnicodeString, so T must declare both or the call fails to compile.
  VYKListValVYKBaseUnknown_var GetCstsOnElement(int type, VYKListValVYKBaseUnknown_var& csts,
                                                const VYKBaseUnknown_var& element) override {
    return this->_impl->GetCstsOnElement(type, csts, element);
  }
  VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKUnicodeString interfaceName, VYKListValVYKBaseUnknown_var& csts,
                                                const VYKBaseUnknown_var& element) override {
    return this->_impl->GetCstsOnElement(interfaceName, csts, element);
  }
  // The name comes before the type; T has to keep this order.
  VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKUnicodeString interfaceName, int type,
                                                VYKListValVYKBaseUnknown_var& csts,
                                                const VYKBaseUnknown_var& element) override {
    return this->_impl->GetCstsOnElement(interfaceName, type, csts, element);
  }
};
