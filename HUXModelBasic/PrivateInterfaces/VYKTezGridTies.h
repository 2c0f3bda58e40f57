#pragma once
// The ties of the grid element objects: each interface is served by a tie on the object itself,
// made once per interface and reused, registered on the class's own type ("VYKNull") with no
// condition and the flag 1. Expand HUX_TEZ_DEFINE_GRID_TIE over a class's interface list in its
// source file: the registrations are made in the list's order.
#include "TIE_VYKIAlias.h"
#include "TIE_VYKIConnector.h"
#include "TIE_VYKIFeaturize.h"
#include "TIE_VYKILinkableObject.h"
#include "TIE_VYKIOrientation.h"
#include "TIE_VYKIPathAccess.h"
#include "VYKFillDictionary.h"

#define HUX_TEZ_DEFINE_GRID_TIE(Itf, Class)                                                                       \
  VYKBaseUnknown* CreateTIE##Itf##Class(VYKBaseUnknown* extended, const IID& iid) {                               \
    return Tie_Construct(                                                                                         \
        extended, Class::MetaObject(), iid, Class::CreateItself,                                                  \
        [](VYKBaseUnknown* impl) -> VYKBaseUnknown* { return new TIE##Itf<Class>(dynamic_cast<Class*>(impl)); }); \
  }                                                                                                               \
  static VYKFillDictionary g_register##Itf##Class(Class::MetaObject(), Itf::MetaObject(), CreateTIE##Itf##Class,  \
                                                  nullptr, 1);

// The alias of a grid element class: its key's text in the catalog of the grid elements, with no
// parameters and an empty default text.
#include "VYKMsgCatalog.h"
inline VYKUnicodeString VYKTezGridAlias(const char* key) {
  return VYKMsgCatalog::BuildMessage("VYKHybridShapeNLS", key, nullptr, 0, VYKUnicodeString());
}
