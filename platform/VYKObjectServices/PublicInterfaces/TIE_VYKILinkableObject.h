/*
 * Forwards the linkable-object operations from a tie to the implementation it holds in _impl. The
 * forwards sit in a template over the interface I, so that the tie of a deriving interface
 * inherits them and adds just its own operations. Since the tie overrides them all, the default
 * answers of VYKILinkableObject are reached only when T itself inherits them. T must therefore
 * have a callable member for each operation, or a tie made for it does not compile.
 */
#pragma once
// The generated tie of VYKILinkableObject, and the forwarding of its operations that the ties of
// interfaces deriving from it share.
#include "VYKFillDictionary.h"
#include "VYKILinkableObject.h"

// Every linkable-object operation of `I` (VYKILinkableObject or an interface deriving from it)
// forwarded to the class.
template <class I, class T>
class VYKTieLinkableObject : public VYKTie<I, T> {
 public:
  using VYKTie<I, T>::VYKTie;
  VYKIDocument* GetDocument() override { return this->_impl->GetDocument(); }
  // The buffer goes through uncopied, so the caller still frees it with delete[].
  char* GetName(VYKNameKind kind) override { return this->_impl->GetName(kind); }
  _SEQUENCE_octet GetName_B(VYKNameKind kind) override { return this->_impl->GetName_B(kind); }
  HRESULT AddInverseLink(VYKBaseUnknown* link) override { return this->_impl->AddInverseLink(link); }
  HRESULT RemoveInverseLink(VYKBaseUnknown* link) override { return this->_impl->RemoveInverseLink(link); }
  VYKListValVYKBaseUnknown_var GetInverseLinks() override { return this->_impl->GetInverseLinks(); }
  VYKISymbolicLink* GetSymbolicLink() override { return this->_impl->GetSymbolicLink(); }
  // The reference the class hands out passes straight to the caller; the tie neither adds nor
  // releases one.
  VYKBaseUnknown* GetNamingContext(const char* interfaceName) override {
    return this->_impl->GetNamingContext(interfaceName);
  }
  // The class writes directly into the caller's two variables.
  void GetIdentifier(_SEQUENCE_octet& identifier, unsigned char& flag) override {
    this->_impl->GetIdentifier(identifier, flag);
  }
  _SEQUENCE_octet GetAdditionalInfos() override { return this->_impl->GetAdditionalInfos(); }
  _SEQUENCE_octet GetLastModificationId() override { return this->_impl->GetLastModificationId(); }
  _SEQUENCE_octet GetLocatorType() override { return this->_impl->GetLocatorType(); }
  VYKListValVYKUnicodeString ListSupportedAreasIdentifier() override {
    return this->_impl->ListSupportedAreasIdentifier();
  }
  int IsAFilledArea(const char* area) override { return this->_impl->IsAFilledArea(area); }
  HRESULT FillArea(const char* area) override { return this->_impl->FillArea(area); }
  VYKUnicodeString GetStoredName() override { return this->_impl->GetStoredName(); }
  HRESULT ExternalBindPointedObjects() override { return this->_impl->ExternalBindPointedObjects(); }
};

template <class T>
class TIEVYKILinkableObject : public VYKTieLinkableObject<VYKILinkableObject, T> {
 public:
  using VYKTieLinkableObject<VYKILinkableObject, T>::VYKTieLinkableObject;
};
