#pragma once
// Marker extensions of the stand-in: a late type answers an interface that has no operations,
// which is how the platform tells what kind of feature an object is.
#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"

#define VYK_PLATFORM_MARKER(Class, Itf, LateType, Library)           \
  class Class : public Itf {                                         \
    VYKDeclareClass;                                                 \
                                                                     \
   protected:                                                        \
    HRESULT QueryOwnInterface(const IID& iid, void** out) override { \
      if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;    \
      return VYKBaseUnknown::QueryOwnInterface(iid, out);            \
    }                                                                \
  };                                                                 \
  VYKImplementClass(Class, 2, VYKBaseUnknown, LateType, Library)     \
  VYKFillDictionary g_register##Class(Class::MetaObject(), Itf::MetaObject(), &VYKCreateBOA<Class>);
