#pragma once
// What an object answers that other objects and documents can link to. Only the document is
// every linkable object's own; the other operations have the platform's default answers (no
// names, empty octet sequences, no links, no areas), which implementations replace.
#include "VYKIDocument.h"
#include "VYKListVal.h"
#include "VYKListValVYKUnicodeString.h"
#include "VYKSequenceOctet.h"

class VYKISymbolicLink;

extern VYKExport const IID IID_VYKILinkableObject;

// Which name of an object is asked for.
enum VYKNameKind { VYKNameKindInternal = 0, VYKNameKindExternal = 1 };

class VYKExport VYKILinkableObject : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKILinkableObject);

 public:
  // The object's document, no new reference; null when it has none.
  virtual VYKIDocument* GetDocument() = 0;

  // A name the caller frees (delete[]); null by default.
  virtual char* GetName(VYKNameKind kind);
  virtual _SEQUENCE_octet GetName_B(VYKNameKind kind);
  // Inverse links: who links to the object. E_NOTIMPL and an empty list by default.
  virtual HRESULT AddInverseLink(VYKBaseUnknown* link);
  virtual HRESULT RemoveInverseLink(VYKBaseUnknown* link);
  virtual VYKListValVYKBaseUnknown_var GetInverseLinks();
  // A new reference; null by default.
  virtual VYKISymbolicLink* GetSymbolicLink();
  // The interface of that name of the object's naming context, a new reference; null by default.
  virtual VYKBaseUnknown* GetNamingContext(const char* interfaceName);
  // The object's identifier; empty, with the flag 0, by default.
  virtual void GetIdentifier(_SEQUENCE_octet& identifier, unsigned char& flag);
  virtual _SEQUENCE_octet GetAdditionalInfos();
  virtual _SEQUENCE_octet GetLastModificationId();
  virtual _SEQUENCE_octet GetLocatorType();
  // Areas: none by default.
  virtual VYKListValVYKUnicodeString ListSupportedAreasIdentifier();
  virtual int IsAFilledArea(const char* area);
  virtual HRESULT FillArea(const char* area);
  virtual VYKUnicodeString GetStoredName();
  virtual HRESULT ExternalBindPointedObjects();
};
VYKDeclareHandler(VYKILinkableObject);
