#pragma once
// An attribute key: one object per (catalog, attribute name) for the whole process.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISpecAttrKey;

class VYKExport VYKISpecAttrKey : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecAttrKey);

 public:
  virtual const char* GetName() = 0;
  virtual const char* GetCatalogName() = 0;

  // Key types, as the catalog declares the attribute: 25 for a list (GetListType then gives
  // its elements'), 26 for a component; the attribute kind's code (VYKAttrKind) otherwise.
  // The first type of the key's catalog that declares an attribute of that name decides;
  // tk_none for a name no type of the catalog declares.
  static constexpr int ListType = 25;
  static constexpr int ComponentType = 26;
  int GetType();
  int GetListType();
};
VYKDeclareHandler(VYKISpecAttrKey);
using VYKListValVYKISpecAttrKey_var = VYKListVal<VYKISpecAttrKey_var>;
