#pragma once
// The base of every platform object: intrusive reference count, interface query and the
// extension mechanism (an extension shares the identity and the lifetime of the object it
// extends, and is made once per extended object by the class dictionary).
#include <string>
#include <vector>

#include "VYKTypes.h"

class VYKMetaClass;
class VYKExtensionSet;
class VYKLateTypeRecord;

extern VYKExport const IID IID_VYKBaseUnknown;

class VYKExport VYKBaseUnknown {
 public:
  VYKBaseUnknown();
  VYKBaseUnknown(const VYKBaseUnknown&) = delete;
  VYKBaseUnknown& operator=(const VYKBaseUnknown&) = delete;

  static const IID& ClassId() { return IID_VYKBaseUnknown; }
  static VYKMetaClass* MetaObject();
  static const char* ClassName() { return "VYKBaseUnknown"; }

  // New reference in *out on success; E_NOINTERFACE (and *out null) otherwise.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  virtual ULONG AddRef();
  virtual ULONG Release();

  // The object this one stands for: the extended object for an extension, itself otherwise.
  // No new reference.
  VYKBaseUnknown* GetImpl();
  virtual VYKMetaClass* GetMetaObject() const;
  const char* IsA() const;
  int IsAKindOf(const char* className) const;

  // The late types the class dictionary is asked for, most specific first.
  virtual void GetLateTypeChain(std::vector<std::string>& chain) const;

  // True for an object made by a creation function of the dictionary.
  bool IsExtension() const { return _outer != nullptr; }
  // True for an extension made through a conditional registration: the extended object does
  // not keep it; it counts its own references and holds one on the extended object.
  bool IsTearOff() const { return _tearOff; }

 protected:
  virtual ~VYKBaseUnknown();
  // What this class itself implements, without extensions or forwarding.
  virtual HRESULT QueryOwnInterface(const IID& iid, void** out);
  // The dictionary's record of this object's late-type chain (VYKGetLateTypeRecord), kept by
  // classes whose chain is that of a late type; null makes every query build the chain anew.
  virtual VYKLateTypeRecord* GetLateTypeRecord() const { return nullptr; }

 private:
  friend class VYKExtensionKit;
  HRESULT QueryLocal(const IID& iid, void** out);
  void DestroyExtensions();

  ULONG _refCount = 1;
  bool _dying = false;
  bool _immortal = false;
  bool _tearOff = false;
  VYKBaseUnknown* _outer = nullptr;        // the extended object, for extensions
  VYKExtensionSet* _extensions = nullptr;  // extensions (of a primary) or ties (of an extension)
};

// Answers the interfaces a class derives from: use in QueryOwnInterface overrides.
//   return VYKAnswer<VYKISpecObject, VYKISpecAttrAccess>(this, iid, out, &Base::QueryOwnInterface);
// Identifiers are compared by address first, over all the interfaces; only then by value.
template <class... Interfaces, class Self>
HRESULT VYKAnswer(Self* self, const IID& iid, void** out) {
  bool found = ((&iid == &Interfaces::ClassId() ? (*out = static_cast<Interfaces*>(self), true) : false) || ...) ||
               ((iid == Interfaces::ClassId() ? (*out = static_cast<Interfaces*>(self), true) : false) || ...);
  if (!found) return E_NOINTERFACE;
  static_cast<VYKBaseUnknown*>(self)->AddRef();
  return S_OK;
}

// Class declaration helpers: metaclass access and the kind-of test.
#define VYKDeclareClass              \
 public:                             \
  static VYKMetaClass* MetaObject(); \
  static const char* ClassName();    \
  VYKMetaClass* GetMetaObject() const override { return MetaObject(); }

// Interface declaration: identifier access, its metaclass, and the smart pointer name.
#define VYKDeclareInterface(Itf)                    \
 public:                                            \
  static const IID& ClassId() { return IID_##Itf; } \
  static VYKMetaClass* MetaObject();                \
  static const char* ClassName() { return #Itf; }
