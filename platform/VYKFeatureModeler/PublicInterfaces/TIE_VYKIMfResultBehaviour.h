/*
 * Lets a class implement the result-behaviour operations without deriving from the interface. A
 * caller holds the tie as a VYKIMfResultBehaviour, and each virtual call goes on to the method of
 * the same name on the tied object. Arguments pass by reference and the HRESULT comes back
 * unchanged, so outputs and failures are exactly those of the class.
 */
#pragma once
// The generated tie of VYKIMfResultBehaviour: serves the interface for a class `T` that does
// not derive from it, forwarding every operation to the class.
#include "VYKFillDictionary.h"
#include "VYKIMfResultBehaviour.h"

// `T` needs a callable member for each operation below, and a missing one shows up as a compile
// error when the tie is instantiated.
template <class T>
class TIEVYKIMfResultBehaviour : public VYKTie<VYKIMfResultBehaviour, T> {
 public:
  using VYKTie<VYKIMfResultBehaviour, T>::VYKTie;
  // `this->` is required because `_impl` belongs to a base class that depends on `T`. `override`
  // turns a signature changed in the interface into a compile error here.
  HRESULT HasScope(unsigned char& a) override { return this->_impl->HasScope(a); }
  HRESULT HasScopeFromSlave(unsigned char& a) override { return this->_impl->HasScopeFromSlave(a); }
  HRESULT HasScopeFromVisibleChild(unsigned char& a) override { return this->_impl->HasScopeFromVisibleChild(a); }
  HRESULT HasBridge(unsigned char& a) override { return this->_impl->HasBridge(a); }
  HRESULT SyntaxeFsur(VYKUnicodeString& s) override { return this->_impl->SyntaxeFsur(s); }
  // Both overloads are forwarded separately, so `T` must accept the call with and without `mode`.
  HRESULT SyntaxeFsur(int mode, VYKUnicodeString& s) override { return this->_impl->SyntaxeFsur(mode, s); }
  HRESULT GetKey(VYKUnicodeString& k) override { return this->_impl->GetKey(k); }
  HRESULT GetSimilarKeyNodes(VYKListValVYKBaseUnknown_var& n) override { return this->_impl->GetSimilarKeyNodes(n); }
  HRESULT CreateGNExtendedLabel(VYKUnicodeString& l) override { return this->_impl->CreateGNExtendedLabel(l); }
  HRESULT GetResultFlag(unsigned char& f) override { return this->_impl->GetResultFlag(f); }
  HRESULT GetAncestorsNodes(VYKListValVYKBaseUnknown_var& n) override { return this->_impl->GetAncestorsNodes(n); }
  HRESULT GetAncestorsFeatures(VYKListValVYKBaseUnknown_var& f) override {
    return this->_impl->GetAncestorsFeatures(f);
  }
  HRESULT GetAlgoConfigHolder(VYKBaseUnknown_var& h) override { return this->_impl->GetAlgoConfigHolder(h); }
  HRESULT GetOperatedFeature(VYKBaseUnknown_var& f) override { return this->_impl->GetOperatedFeature(f); }
  HRESULT GetValidInitialFeature(VYKBaseUnknown_var& f) override { return this->_impl->GetValidInitialFeature(f); }
  HRESULT GetExposedFeature(VYKBaseUnknown_var& f) override { return this->_impl->GetExposedFeature(f); }
  HRESULT GetValidMasterFeature(VYKBaseUnknown_var& f) override { return this->_impl->GetValidMasterFeature(f); }
};
