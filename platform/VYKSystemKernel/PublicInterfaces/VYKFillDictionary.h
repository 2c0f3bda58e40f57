#pragma once
// The class dictionary: which class answers which interface for which late type.
#include <string>
#include <vector>

#include "VYKBaseUnknown.h"
#include "VYKMetaClass.h"

// Makes (or finds) the extension of `extended` and returns it; the dictionary then asks it
// for the interface. Creation functions are BOA builders (ToCreateBOA) or tie builders
// (Tie_Construct).
using VYKCreateFunction = VYKBaseUnknown* (*)(VYKBaseUnknown* extended, const IID& iid);
// A registration with a condition answers only when the condition returns nonzero.
using VYKConditionFunction = int (*)(VYKBaseUnknown* extended, const IID& iid);

class VYKExport VYKFillDictionary {
 public:
  // Enters (each late type the implementation class extends, the interface) for good.
  VYKFillDictionary(VYKMetaClass* implementation, VYKMetaClass* itf, VYKCreateFunction create,
                    VYKConditionFunction condition = nullptr, int flag = 0);
  // By name only: a late type, an interface name, a condition and no creation function. With a
  // condition, it gates the class registration of the same late type and interface, made
  // before or after it: that class answers only when the condition passes, asked at every
  // query, and its answer is never remembered.
  VYKFillDictionary(const char* lateType, const char* interfaceName, VYKCreateFunction create,
                    VYKConditionFunction condition, int flag = 0);
};

struct VYKDictionaryEntry {
  std::string lateType;
  std::string interfaceName;
  std::string className;  // empty for a name-only registration
  VYKCreateFunction create;
  VYKConditionFunction condition;
  int flag;
  // The condition of a name-only registration of the same late type and interface, for a class
  // registration: the class answers only while it passes.
  VYKConditionFunction gate = nullptr;
};

// One registration as it was made: one VYKFillDictionary, with the late types it entered
// (the class's, in its metaclass's order, "VYKNull" included; or the one of a name-only entry).
struct VYKRegistrationRecord {
  std::string className;  // empty for a name-only registration
  std::string interfaceName;
  VYKCreateFunction create;
  VYKConditionFunction condition;
  int flag;
  std::vector<std::string> lateTypes;
};

// Every registration as made, in order.
VYKExport std::vector<VYKRegistrationRecord> VYKListRegistrations();

// Changes with every registration: what a cached look-up was made against.
VYKExport unsigned long VYKDictionaryGeneration();
// Every registration, in the order it was made.
VYKExport std::vector<VYKDictionaryEntry> VYKListDictionary();
// The registration that answers (late type chain, interface), nearest type first; null if none.
VYKExport const VYKDictionaryEntry* VYKFindRegistration(const std::vector<std::string>& chain, const char* itf);

// The record of a late-type chain (most specific first), one per distinct chain for the process:
// it remembers, per interface, which registration of the dictionary answers the chain, until
// the dictionary gains a registration.
VYKExport VYKLateTypeRecord* VYKGetLateTypeRecord(const std::vector<std::string>& chain);

// The dictionary part of a query alone: what the registrations of the object's late-type chain
// answer, without the interfaces the object implements itself. A new reference in *out, or
// E_NOINTERFACE.
VYKExport HRESULT VYKQueryDictionary(VYKBaseUnknown* object, const IID& iid, void** out);

using VYKObjectCreator = VYKBaseUnknown* (*)();

// BOA style: the class derives from its interface. Makes the extension with `creator` once
// per extended object (or adopts `object` when given) and returns it.
VYKExport VYKBaseUnknown* ToCreateBOA(VYKBaseUnknown* extended, VYKBaseUnknown* object, VYKMetaClass* meta,
                                      const IID& iid, VYKObjectCreator creator);

// TIE style: `T` serves interface `I` and forwards every call to the class; built per
// (extension, interface) by Tie_Construct.
template <class I, class Impl>
class VYKTie : public I {
 public:
  explicit VYKTie(Impl* impl) : _impl(impl) {}
  Impl* GetTieImpl() const { return _impl; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override { return VYKAnswer<I>(this, iid, out); }
  Impl* _impl;
};

// The usual BOA creation function: `Class` made with its default constructor, once per
// extended object.
template <class Class>
VYKBaseUnknown* VYKCreateBOA(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, Class::MetaObject(), iid, []() -> VYKBaseUnknown* { return new Class; });
}

using VYKTieMaker = VYKBaseUnknown* (*)(VYKBaseUnknown* impl);

// Makes (or finds) the class's extension on `extended`, then its tie for `iid`; returns the tie.
VYKExport VYKBaseUnknown* Tie_Construct(VYKBaseUnknown* extended, VYKMetaClass* meta, const IID& iid,
                                        VYKObjectCreator creator, VYKTieMaker tieMaker);
