/*
 * Generates the class, creation function and dictionary entry of an extension that holds an
 * interface obtained elsewhere. The entry's condition, CanDelegate, gives
 * VYKDelegation::canDelegate the address of the static s_handover; CreateItself then moves the
 * pointer found there into m_RealInterface of the new object, and the destructor releases it. The
 * condition must therefore have filled the slot before CreateItself runs. The slot and the late
 * type are static members, so each expansion has its own pair, shared by all objects of that
 * class.
 */
#pragma once
// The definitions of one delegating extension class: what the three source files of the
// delegating extensions expand, each for its own rows of the table.
#include <cstdlib>
#include <utility>

#include "VYKFatalError.h"
#include "VYKFillDictionary.h"
#include "VYKTezDelegatingExtensions.h"
#include "VYKTezLibrary.h"

// Itf and Type are pasted into names, so both must be bare identifiers, and expanding one pair
// twice would define the same symbols twice. The slot is a void pointer: the cast back is right
// only if an Itf pointer was stored there. Memory is taken first and the constructor runs only
// once the slot is known to be filled. std::exchange empties the slot as it moves the pointer, so
// the reference has one owner and the next creation cannot meet it again. Only S_OK counts as yes
// in CanDelegate: S_FALSE, though a success code, gives 0.
#define HUX_DELEGATION_DEFINE(Itf, Type, SourceFile, Line)                                                         \
  VYKImplementClass(DelegatingExtension##Itf##Type, 4, Itf, #Type, VYKTezLibraryName)                              \
  void* DelegatingExtension##Itf##Type::s_handover = nullptr;                                                      \
  const char* DelegatingExtension##Itf##Type::s_lateType = nullptr;                                                \
  VYKBaseUnknown* DelegatingExtension##Itf##Type::CreateItself() {                                                 \
    using Class = DelegatingExtension##Itf##Type;                                                                  \
    void* memory = std::malloc(sizeof(Class));                                                                     \
    if (!memory) {                                                                                                 \
      /* No object: what the condition handed over goes back, the slot stays empty. */                             \
      if (s_handover) static_cast<Itf*>(std::exchange(s_handover, nullptr))->Release();                            \
      return nullptr;                                                                                              \
    }                                                                                                              \
    if (!s_handover) {                                                                                             \
      std::free(memory); /* an object without its interface is never made */                                       \
      VYKFatalError("TheInterface!=NULL", #SourceFile, Line);                                                      \
    }                                                                                                              \
    Class* object = new (memory) Class;                                                                            \
    object->m_RealInterface = static_cast<Itf*>(std::exchange(s_handover, nullptr));                               \
    return object;                                                                                                 \
  }                                                                                                                \
  DelegatingExtension##Itf##Type::~DelegatingExtension##Itf##Type() {                                              \
    if (!m_RealInterface) VYKFatalError("m_RealInterface", #SourceFile, Line);                                     \
    std::exchange(m_RealInterface, nullptr)->Release();                                                            \
  }                                                                                                                \
  int CanDelegate##Itf##Type(VYKBaseUnknown* object, const IID&) {                                                 \
    const char*& lateType = DelegatingExtension##Itf##Type::s_lateType;                                            \
    if (!lateType) lateType = VYKSysAddStringInDico(#Type, 0);                                                     \
    return VYKDelegation::canDelegate(lateType, object, &DelegatingExtension##Itf##Type::s_handover, IID_##Itf) == \
                   S_OK                                                                                            \
               ? 1                                                                                                 \
               : 0;                                                                                                \
  }                                                                                                                \
  VYKBaseUnknown* CreateBOA##Itf##DelegatingExtension##Itf##Type(VYKBaseUnknown* extended, const IID& iid) {       \
    return ToCreateBOA(extended, nullptr, DelegatingExtension##Itf##Type::MetaObject(), iid,                       \
                       DelegatingExtension##Itf##Type::CreateItself);                                              \
  }                                                                                                                \
  static VYKFillDictionary g_register##Itf##Type(DelegatingExtension##Itf##Type::MetaObject(), Itf::MetaObject(),  \
                                                 CreateBOA##Itf##DelegatingExtension##Itf##Type,                   \
                                                 CanDelegate##Itf##Type, 0);
