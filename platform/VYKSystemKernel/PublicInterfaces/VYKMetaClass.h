#pragma once
// Metaclasses: what the kernel knows of a class (or interface) by name.
#include <cstddef>
#include <string>
#include <vector>

#include "VYKTypes.h"

class VYKExport VYKMetaClass {
 public:
  // Class kinds of implementation classes are 1 to 4; interfaces carry kind 0.
  static constexpr int InterfaceKind = 0;

  const char* GetClassName() const { return _name.c_str(); }
  int GetClassKind() const { return _kind; }
  VYKMetaClass* GetBase() const { return _base; }
  // The late types this class extends: the one given at creation ("VYKNull" for none) and
  // those added with SetExtensionOf.
  const std::vector<std::string>& GetExtendedTypes() const { return _lateTypes; }
  const char* GetLibraryName() const { return _library.c_str(); }
  std::size_t GetInstanceSize() const { return _size; }
  // The identifier, for the metaclass of an interface; null for a class.
  const IID* GetIID() const { return _iid; }

  void SetExtensionOf(const char* lateType);
  int IsAKindOf(const char* className) const;

  VYKMetaClass(const char* name, int kind, VYKMetaClass* base, const char* lateType, const char* library,
               std::size_t size, const IID* iid);

 private:
  std::string _name;
  int _kind;
  VYKMetaClass* _base;
  std::vector<std::string> _lateTypes;
  std::string _library;
  std::size_t _size;
  const IID* _iid;
};

// Returns the metaclass of that name, making it on the first call. Metaclasses live for the
// process. A second call with the same name returns the first metaclass unchanged.
VYKExport VYKMetaClass* fct_RetrieveMetaObject(const char* className, int classKind, VYKMetaClass* base,
                                               const char* lateType, const char* libraryName, std::size_t instanceSize);
VYKExport VYKMetaClass* fct_RetrieveInterfaceMetaObject(const IID& iid, VYKMetaClass* base);
// Null when no metaclass of that name was made.
VYKExport VYKMetaClass* fct_FindMetaObject(const char* className);

// Defines the metaclass access of a class declared with VYKDeclareClass.
#define VYKImplementClass(Class, Kind, Base, LateType, Library)                                                 \
  const char* Class::ClassName() { return #Class; }                                                             \
  VYKMetaClass* Class::MetaObject() {                                                                           \
    static VYKMetaClass* meta =                                                                                 \
        fct_RetrieveMetaObject(Class::ClassName(), Kind, Base::MetaObject(), LateType, Library, sizeof(Class)); \
    return meta;                                                                                                \
  }

// Defines an interface's identifier and metaclass.
#define VYKImplementInterface(Itf, BaseItf)                                                        \
  const IID IID_##Itf = {#Itf};                                                                    \
  VYKMetaClass* Itf::MetaObject() {                                                                \
    static VYKMetaClass* meta = fct_RetrieveInterfaceMetaObject(IID_##Itf, BaseItf::MetaObject()); \
    return meta;                                                                                   \
  }
