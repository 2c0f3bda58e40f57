#include "VYKBaseUnknown.h"

#include <map>
#include <string>
#include <utility>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

const IID IID_VYKBaseUnknown = {"VYKBaseUnknown"};

namespace vykhooks {
long g_liveObjects = 0;
}

// Extensions of a primary object keyed by their class, or ties of an extension keyed by
// interface name. Insertion order is kept so that teardown runs in reverse creation order.
class VYKExtensionSet {
 public:
  std::vector<std::pair<std::string, VYKBaseUnknown*>> items;
  // Interfaces a primary object already answered through an unconditional registration, and
  // the extension that answered; valid while the dictionary is as it was then (a registration
  // made since may be nearer on the object's late-type chain).
  std::vector<std::pair<std::string, VYKBaseUnknown*>> answered;
  unsigned long answeredGeneration = 0;
  VYKBaseUnknown* Find(const std::string& key) const {
    for (const auto& [k, v] : items)
      if (k == key) return v;
    return nullptr;
  }
};

VYKBaseUnknown::VYKBaseUnknown() { ++vykhooks::g_liveObjects; }

VYKBaseUnknown::~VYKBaseUnknown() {
  if (!_immortal) --vykhooks::g_liveObjects;
}

VYKMetaClass* VYKBaseUnknown::MetaObject() {
  static VYKMetaClass* meta = fct_RetrieveMetaObject("VYKBaseUnknown", 1, nullptr, "VYKNull", "VYKSystemKernel",
                                                     sizeof(VYKBaseUnknown));
  return meta;
}

VYKMetaClass* VYKBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* VYKBaseUnknown::IsA() const { return GetMetaObject()->GetClassName(); }

int VYKBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }

VYKBaseUnknown* VYKBaseUnknown::GetImpl() { return _outer ? _outer : this; }

void VYKBaseUnknown::GetLateTypeChain(std::vector<std::string>& chain) const {
  for (VYKMetaClass* m = GetMetaObject(); m; m = m->GetBase()) chain.emplace_back(m->GetClassName());
}

ULONG VYKBaseUnknown::AddRef() {
  if (_outer && !_tearOff) return _outer->AddRef();
  return ++_refCount;
}

ULONG VYKBaseUnknown::Release() {
  if (_outer && !_tearOff) return _outer->Release();
  if (_dying) return 1;  // references taken and dropped by extensions during teardown
  if (--_refCount > 0) return _refCount;
  _dying = true;
  DestroyExtensions();
  VYKBaseUnknown* outer = _tearOff ? _outer : nullptr;
  delete this;
  if (outer) outer->Release();  // the reference a tear-off holds on what it extends
  return 0;
}

void VYKBaseUnknown::DestroyExtensions() {
  if (!_extensions) return;
  VYKExtensionSet* set = std::exchange(_extensions, nullptr);
  for (auto it = set->items.rbegin(); it != set->items.rend(); ++it) {
    VYKBaseUnknown* ext = it->second;
    ext->DestroyExtensions();  // an extension's ties
    delete ext;
  }
  delete set;
}

HRESULT VYKBaseUnknown::QueryOwnInterface(const IID& iid, void** out) {
  if (iid == IID_VYKBaseUnknown && !_outer) {  // an extension's identity is its object's
    *out = this;
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT VYKBaseUnknown::QueryLocal(const IID& iid, void** out) {
  if (SUCCEEDED(QueryOwnInterface(iid, out))) return S_OK;
  if (_outer && _extensions) {  // the ties of an extension
    if (VYKBaseUnknown* tie = _extensions->Find(iid.name)) return tie->QueryOwnInterface(iid, out);
  }
  return E_NOINTERFACE;
}

namespace {
// Set by QueryInterface around the creation function of a conditional registration: the BOA
// builder then makes a tear-off instead of an extension the object keeps.
bool g_makeTearOff = false;
}  // namespace

// The extension machinery: used by QueryInterface, ToCreateBOA and Tie_Construct.
class VYKExtensionKit {
 public:
  // The new object stands for `extended` with a count of its own, starting at 0 (the query's
  // answer takes the first reference), and keeps `extended` alive while it lives.
  static void AttachTearOff(VYKBaseUnknown* extended, VYKBaseUnknown* obj) {
    obj->_refCount = 0;
    obj->_outer = extended;
    obj->_tearOff = true;
    extended->AddRef();
  }
  static void DiscardTearOff(VYKBaseUnknown* obj) {
    obj->_refCount = 1;
    obj->Release();
  }
  static VYKBaseUnknown* FindExtension(VYKBaseUnknown* extended, VYKMetaClass* meta) {
    return extended->_extensions ? extended->_extensions->Find(meta->GetClassName()) : nullptr;
  }
  static void Attach(VYKBaseUnknown* extended, VYKMetaClass* meta, VYKBaseUnknown* ext) {
    Adopt(extended, ext);
    if (!extended->_extensions) extended->_extensions = new VYKExtensionSet;
    extended->_extensions->items.emplace_back(meta->GetClassName(), ext);
  }
  static VYKBaseUnknown* FindTie(VYKBaseUnknown* ext, const IID& iid) {
    return ext->_extensions ? ext->_extensions->Find(iid.name) : nullptr;
  }
  static void AttachTie(VYKBaseUnknown* ext, const IID& iid, VYKBaseUnknown* tie) {
    Adopt(ext->_outer, tie);
    if (!ext->_extensions) ext->_extensions = new VYKExtensionSet;
    ext->_extensions->items.emplace_back(iid.name, tie);
  }
  static HRESULT QueryLocal(VYKBaseUnknown* obj, const IID& iid, void** out) { return obj->QueryLocal(iid, out); }
  static HRESULT QueryAnswered(VYKBaseUnknown* extended, const IID& iid, void** out) {
    VYKExtensionSet* set = extended->_extensions;
    if (!set || set->answered.empty()) return E_NOINTERFACE;
    if (set->answeredGeneration != VYKDictionaryGeneration()) {
      set->answered.clear();
      return E_NOINTERFACE;
    }
    for (auto it = set->answered.begin(); it != set->answered.end(); ++it) {
      if (it->first != iid.name) continue;
      if (SUCCEEDED(it->second->QueryLocal(iid, out))) return S_OK;
      set->answered.erase(it);  // no longer answers: ask the dictionary again
      return E_NOINTERFACE;
    }
    return E_NOINTERFACE;
  }
  static void RememberAnswer(VYKBaseUnknown* extended, const IID& iid, VYKBaseUnknown* ext) {
    if (!extended->_extensions) extended->_extensions = new VYKExtensionSet;
    VYKExtensionSet* set = extended->_extensions;
    if (set->answered.empty()) set->answeredGeneration = VYKDictionaryGeneration();
    set->answered.emplace_back(iid.name, ext);
  }
  static void MarkImmortal(VYKBaseUnknown* obj) {
    if (obj && !obj->_immortal) {
      obj->_immortal = true;
      --vykhooks::g_liveObjects;
    }
  }

 private:
  // The new object's own count is dropped: from now on it lives and counts with `extended`.
  static void Adopt(VYKBaseUnknown* extended, VYKBaseUnknown* obj) {
    obj->_refCount = 0;
    obj->_outer = extended;
  }
};

HRESULT VYKBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  VYKBaseUnknown* identity = GetImpl();
  if (vykhooks::g_observing && vykhooks::Refuses(identity, iid)) return E_NOINTERFACE;
  if (_outer) {
    if (SUCCEEDED(QueryLocal(iid, out))) return S_OK;
    return _outer->QueryInterface(iid, out);
  }
  if (SUCCEEDED(QueryOwnInterface(iid, out))) return S_OK;
  // While it is destroyed, an object makes no new extension: nothing would free it.
  if (_dying) return E_NOINTERFACE;
  if (SUCCEEDED(VYKExtensionKit::QueryAnswered(this, iid, out))) return S_OK;

  std::vector<std::string> chain;
  GetLateTypeChain(chain);
  const VYKDictionaryEntry* entry = VYKFindRegistration(chain, iid.name);
  if (!entry) return E_NOINTERFACE;
  if (entry->condition && !entry->condition(this, iid)) return E_NOINTERFACE;
  if (!entry->create) return E_NOINTERFACE;
  if (entry->condition) {
    // A conditional answer is a tear-off, made anew by every query that passes the condition:
    // what the condition found is handed to this creation alone.
    g_makeTearOff = true;
    VYKBaseUnknown* tearOff = nullptr;
    try {
      tearOff = entry->create(this, iid);
    } catch (...) {
      g_makeTearOff = false;
      throw;
    }
    g_makeTearOff = false;
    if (!tearOff) return E_NOINTERFACE;
    if (FAILED(VYKExtensionKit::QueryLocal(tearOff, iid, out))) {
      if (tearOff->IsTearOff()) VYKExtensionKit::DiscardTearOff(tearOff);
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  VYKBaseUnknown* ext = nullptr;
  if (VYKMetaClass* meta = fct_FindMetaObject(entry->className.c_str())) {
    ext = VYKExtensionKit::FindExtension(this, meta);
    if (ext && FAILED(VYKExtensionKit::QueryLocal(ext, iid, out))) ext = nullptr;
  }
  if (!ext) {
    ext = entry->create(this, iid);
    if (!ext || FAILED(VYKExtensionKit::QueryLocal(ext, iid, out))) return E_NOINTERFACE;
  }
  VYKExtensionKit::RememberAnswer(this, iid, ext);
  return S_OK;
}

VYKBaseUnknown* ToCreateBOA(VYKBaseUnknown* extended, VYKBaseUnknown* object, VYKMetaClass* meta, const IID&,
                            VYKObjectCreator creator) {
  bool tearOff = std::exchange(g_makeTearOff, false);
  if (!extended || !meta) return nullptr;
  if (tearOff) {
    if (!object) object = creator ? creator() : nullptr;
    if (object) VYKExtensionKit::AttachTearOff(extended, object);
    return object;
  }
  if (VYKBaseUnknown* existing = VYKExtensionKit::FindExtension(extended, meta)) {
    if (object && object != existing) object->Release();
    return existing;
  }
  if (!object) object = creator ? creator() : nullptr;
  if (!object) return nullptr;
  VYKExtensionKit::Attach(extended, meta, object);
  return object;
}

VYKBaseUnknown* Tie_Construct(VYKBaseUnknown* extended, VYKMetaClass* meta, const IID& iid, VYKObjectCreator creator,
                              VYKTieMaker tieMaker) {
  VYKBaseUnknown* impl = ToCreateBOA(extended, nullptr, meta, iid, creator);
  if (!impl || !tieMaker) return nullptr;
  if (VYKBaseUnknown* tie = VYKExtensionKit::FindTie(impl, iid)) return tie;
  VYKBaseUnknown* tie = tieMaker(impl);
  if (!tie) return nullptr;
  VYKExtensionKit::AttachTie(impl, iid, tie);
  return tie;
}

namespace vykhooks {
long LiveObjects() { return g_liveObjects; }
void MarkImmortal(VYKBaseUnknown* object) { VYKExtensionKit::MarkImmortal(object); }
}
