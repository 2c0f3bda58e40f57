#pragma once
// The delegating geometric extensions. A feature is no geometric object, but once the feature
// modeler has established its delegate (the geometry of its result), a query for VYKPoint,
// VYKLine, VYKPlane and the like passes the class's condition, which takes the delegate's
// interface from the platform into the class's handover slot; the creation that follows moves
// it into the new extension, which forwards every geometric operation to it unchanged and
// keeps it for its whole life. Each query that passes the condition makes a new extension.
//
// The extensions allocate themselves with malloc and free themselves with free.
#include <cstddef>
#include <cstdlib>
#include <new>

#include "VYKCurve.h"
#include "VYKDelegation.h"
#include "VYKGeometry.h"
#include "VYKLine.h"
#include "VYKMetaClass.h"
#include "VYKPlane.h"
#include "VYKPoint.h"
#include "VYKSurface.h"

// What the ten classes share: the real interface, the query of the delegate's own interface
// (IID_VYKInterfaceOnDelegate) and the allocation.
template <class Itf>
class VYKTezDelegatingExtensionBase : public Itf {
 public:
  // IID_VYKInterfaceOnDelegate with an out pointer: the real interface itself, one more
  // reference on it. Anything else: the platform's answer for the extension.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == IID_VYKInterfaceOnDelegate && out) {
      *out = m_RealInterface;
      m_RealInterface->AddRef();
      return S_OK;
    }
    return VYKBaseUnknown::QueryInterface(iid, out);
  }

  static void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
  }
  static void* operator new(std::size_t, void* memory) noexcept { return memory; }
  static void operator delete(void* memory) noexcept { std::free(memory); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

  // Owns one reference; set at creation, never exchanged.
  Itf* m_RealInterface = nullptr;
};

// Every operation of the interface, its bases' first, forwarded unchanged.
template <class Itf>
class VYKTezDelegatingForward;

#define VYK_TEZ_FORWARD(Result, Name, Parameters, Arguments, Qualifier) \
  Result Name Parameters Qualifier override { return this->m_RealInterface->Name Arguments; }

template <>
class VYKTezDelegatingForward<VYKGeometry> : public VYKTezDelegatingExtensionBase<VYKGeometry> {
 public:
#define VYK_GEOMETRY_OPERATION VYK_TEZ_FORWARD
#include "VYKGeometry.def"
#undef VYK_GEOMETRY_OPERATION
};
template <>
class VYKTezDelegatingForward<VYKPoint> : public VYKTezDelegatingExtensionBase<VYKPoint> {
 public:
#define VYK_GEOMETRY_OPERATION VYK_TEZ_FORWARD
#include "VYKGeometry.def"
#include "VYKPoint.def"
#undef VYK_GEOMETRY_OPERATION
};
template <>
class VYKTezDelegatingForward<VYKCurve> : public VYKTezDelegatingExtensionBase<VYKCurve> {
 public:
#define VYK_GEOMETRY_OPERATION VYK_TEZ_FORWARD
#include "VYKCurve.def"
#include "VYKGeometry.def"
#undef VYK_GEOMETRY_OPERATION
};
template <>
class VYKTezDelegatingForward<VYKLine> : public VYKTezDelegatingExtensionBase<VYKLine> {
 public:
#define VYK_GEOMETRY_OPERATION VYK_TEZ_FORWARD
#include "VYKCurve.def"
#include "VYKGeometry.def"
#include "VYKLine.def"
#undef VYK_GEOMETRY_OPERATION
};
template <>
class VYKTezDelegatingForward<VYKSurface> : public VYKTezDelegatingExtensionBase<VYKSurface> {
 public:
#define VYK_GEOMETRY_OPERATION VYK_TEZ_FORWARD
#include "VYKGeometry.def"
#include "VYKSurface.def"
#undef VYK_GEOMETRY_OPERATION
};
template <>
class VYKTezDelegatingForward<VYKPlane> : public VYKTezDelegatingExtensionBase<VYKPlane> {
 public:
#define VYK_GEOMETRY_OPERATION VYK_TEZ_FORWARD
#include "VYKGeometry.def"
#include "VYKPlane.def"
#include "VYKSurface.def"
#undef VYK_GEOMETRY_OPERATION
};
#undef VYK_TEZ_FORWARD

#define HUX_DELEGATION(Itf, Type, SourceFile, Line)                                             \
  class VYKExport DelegatingExtension##Itf##Type : public VYKTezDelegatingForward<Itf> {        \
    VYKDeclareClass;                                                                            \
                                                                                                \
   public:                                                                                      \
    /* Takes the interface in the handover slot; a broken invariant when there is none. */      \
    static VYKBaseUnknown* CreateItself();                                                      \
    /* Filled by the condition, emptied by the creation that follows it. */                     \
    static void* s_handover;                                                                    \
    /* The late type's interned name, kept from the condition's first call. */                  \
    static const char* s_lateType;                                                              \
                                                                                                \
   protected:                                                                                   \
    ~DelegatingExtension##Itf##Type() override;                                                 \
  };                                                                                            \
  /* 1 when the feature's Itf is delegated: the real interface is then in the handover slot. */ \
  VYKExport int CanDelegate##Itf##Type(VYKBaseUnknown* object, const IID& iid);                 \
  VYKExport VYKBaseUnknown* CreateBOA##Itf##DelegatingExtension##Itf##Type(VYKBaseUnknown* extended, const IID& iid);
#include "VYKTezDelegatingExtensions.def"
