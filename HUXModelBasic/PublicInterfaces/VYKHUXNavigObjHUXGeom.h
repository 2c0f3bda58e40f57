#pragma once
// VYKINavigateObject of this library's geometric features: what the feature tree shows of a
// feature (its alias, with the import label of an imported feature) and under it (its visible
// components, less the furtive grid's offsets and, with the switch
// "WYD_VAROFFSET_HIDEOFFSETPARAMSINTREE" set, the variable offset's parameters whose role is
// not an offset role; then its annotations). The navigation of particular features derives
// from it.
#include "VYKINavigateObject.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXNavigObjHUXGeom : public VYKINavigateObject {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjHUXGeom();
  static VYKBaseUnknown* CreateItself();

  // One text: the alias, "(" the import label ")" when the import says so; "no name" without
  // an alias.
  VYKListValVYKUnicodeString* GetIdentificators() override;
  // Null when nothing is shown.
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjHUXGeom() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKINavigateObjectVYKHUXNavigObjHUXGeom(VYKBaseUnknown* extended, const IID& iid);
