/*
 * Generates a complete interface extension from one macro line: the class, its metaclass and a
 * dictionary entry that ties the two to a creation function. The generated operation reports to
 * the platform hooks and then answers S_OK, unless a planned fault raises first.
 */
#pragma once
// Extensions of the stand-in whose interface has one operation without arguments that the
// platform only journals ("Itf::Operation" with the feature) and answers S_OK.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

// Itf and Operation are turned into text as well as code, so they must be the bare identifiers:
// VYKISurfacicRemoveMode with ApplyRemoveMode journals "VYKISurfacicRemoveMode::ApplyRemoveMode".
// LateType and Library are passed as string literals. Class also forms the name of the
// registration object, g_registerSurfacicRemoveMode for SurfacicRemoveMode, so it must be unique
// within its scope. The operation must take no arguments and return HRESULT, or the override does
// not compile.
#define VYK_PLATFORM_JOURNALED_OPERATION(Class, Itf, Operation, LateType, Library)             \
  class Class : public Itf {                                                                   \
    VYKDeclareClass;                                                                           \
                                                                                               \
   public:                                                                                     \
    HRESULT Operation() override {                                                             \
      VYKISpecObject_var self(GetImpl());                                                      \
      VYK_OBSERVE(#Itf "::" #Operation, self ? self->GetName().ToStdString() : std::string()); \
      return S_OK;                                                                             \
    }                                                                                          \
                                                                                               \
   protected:                                                                                  \
    HRESULT QueryOwnInterface(const IID& iid, void** out) override {                           \
      if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;                              \
      return VYKBaseUnknown::QueryOwnInterface(iid, out);                                      \
    }                                                                                          \
  };                                                                                           \
  VYKImplementClass(Class, 2, VYKBaseUnknown, LateType, Library)                               \
  VYKFillDictionary g_register##Class(Class::MetaObject(), Itf::MetaObject(), &VYKCreateBOA<Class>);
