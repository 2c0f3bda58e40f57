#include "VYKBaseUnknown.h"

#include <map>
#include <string>
#include <utility>

#include "VYKBaseUnknown_WR.h"
#include "VYKDictionaryCache.h"
#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

const IID IID_VYKBaseUnknown = {"VYKBaseUnknown"};

namespace vykhooks {
long g_liveObjects = 0;
}

// Extensions of a primary object keyed by their metaclass (one per class name for the process),
// or ties of an extension keyed by interface. Insertion order is kept so that teardown runs in
// reverse creation order.
namespace {
// A list of a few items kept inline; more spill to the heap. Most objects have one or two
// extensions and remember as many answers.
template <class T, std::size_t N>
class SmallList {
 public:
  SmallList() = default;
  SmallList(const SmallList&) = delete;
  SmallList& operator=(const SmallList&) = delete;
  ~SmallList() { delete _more; }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T& operator[](std::size_t i) { return i < N ? _inline[i] : (*_more)[i - N]; }
  const T& operator[](std::size_t i) const { return i < N ? _inline[i] : (*_more)[i - N]; }
  void push_back(const T& item) {
    if (_size < N) {
      _inline[_size] = item;
    } else {
      if (!_more) _more = new std::vector<T>;
      _more->push_back(item);
    }
    ++_size;
  }
  void clear() {
    _size = 0;
    if (_more) _more->clear();
  }

 private:
  T _inline [N] {};
  std::vector<T>* _more = nullptr;
  std::size_t _size = 0;
};
}  // namespace

// A primary object's extensions keyed by their metaclass (one per class name for the process),
// or an extension's ties keyed by interface (an identifier that lives for the process): a set
// holds one kind or the other. Insertion order is kept so that teardown runs in reverse
// creation order.
class VYKExtensionSet {
 public:
  struct Item {
    const void* key;  // the metaclass of an extension, the identifier of a tie
    VYKBaseUnknown* object;
    // An object of a class served on its own type holds its ties beside its extensions.
    bool tie;
    bool gated = false;  // a tie made through a gated registration: its gate answers for it
  };
  SmallList<Item, 2> items;
  // Interfaces a primary object already answered through an unconditional registration, and
  // the extension's answer; valid while the dictionary is as it was then (a registration
  // made since may be nearer on the object's late-type chain).
  struct Answer {
    const IID* iid;
    void* answer;  // the interface pointer the extension gave
  };
  SmallList<Answer, 2> answered;
  unsigned long answeredGeneration = 0;
  VYKBaseUnknown* FindExtension(const VYKMetaClass* meta) const {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!items[i].tie && items[i].key == meta) return items[i].object;
    return nullptr;
  }
  VYKBaseUnknown* FindTie(const IID& iid, bool withGated) const {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].tie && items[i].key == &iid) return withGated || !items[i].gated ? items[i].object : nullptr;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].tie && *static_cast<const IID*>(items[i].key) == iid)
        return withGated || !items[i].gated ? items[i].object : nullptr;
    return nullptr;
  }
};

VYKBaseUnknown::VYKBaseUnknown() { ++vykhooks::g_liveObjects; }

VYKBaseUnknown::~VYKBaseUnknown() {
  if (!_immortal) --vykhooks::g_liveObjects;
}

VYKMetaClass* VYKBaseUnknown::MetaObject() {
  static VYKMetaClass* meta =
      fct_RetrieveMetaObject("VYKBaseUnknown", 1, nullptr, "VYKNull", "VYKSystemKernel", sizeof(VYKBaseUnknown));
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
  if (_weaklyHeld) VYKBaseUnknown_WR::Expire(this);
  DestroyExtensions();
  VYKBaseUnknown* outer = _tearOff ? _outer : nullptr;
  delete this;
  if (outer) outer->Release();  // the reference a tear-off holds on what it extends
  return 0;
}

void VYKBaseUnknown::DestroyExtensions() {
  if (!_extensions) return;
  VYKExtensionSet* set = std::exchange(_extensions, nullptr);
  for (std::size_t i = set->items.size(); i-- > 0;) {
    VYKBaseUnknown* ext = set->items[i].object;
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

HRESULT VYKBaseUnknown::QueryLocal(const IID& iid, void** out, bool withGated) {
  if (SUCCEEDED(QueryOwnInterface(iid, out))) return S_OK;
  if (_outer && _extensions) {  // the ties of an extension
    if (VYKBaseUnknown* tie = _extensions->FindTie(iid, withGated)) return tie->QueryOwnInterface(iid, out);
  }
  return E_NOINTERFACE;
}

namespace {
// Set by QueryInterface around the creation function of a conditional registration: the BOA
// builder then makes a tear-off instead of an extension the object keeps.
bool g_makeTearOff = false;
// Set by QueryInterface around the creation function of a gated registration: the tie builder
// then marks the tie, which a query from the extension's other interfaces leaves to the gate.
bool g_makeGated = false;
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
    return extended->_extensions ? extended->_extensions->FindExtension(meta) : nullptr;
  }
  static void Attach(VYKBaseUnknown* extended, VYKMetaClass* meta, VYKBaseUnknown* ext) {
    Adopt(extended, ext);
    if (!extended->_extensions) extended->_extensions = new VYKExtensionSet;
    extended->_extensions->items.push_back({meta, ext, false});
  }
  static VYKBaseUnknown* FindTie(VYKBaseUnknown* ext, const IID& iid) {
    return ext->_extensions ? ext->_extensions->FindTie(iid, true) : nullptr;
  }
  // The tie counts with the object it stands for: the extended object of an extension, or the
  // object itself when the tie serves an object of the class.
  static void AttachTie(VYKBaseUnknown* ext, const IID& iid, VYKBaseUnknown* tie) {
    Adopt(ext->_outer ? ext->_outer : ext, tie);
    if (!ext->_extensions) ext->_extensions = new VYKExtensionSet;
    ext->_extensions->items.push_back({VYKCanonicalIID(iid), tie, true, g_makeGated});
  }
  static HRESULT QueryLocal(VYKBaseUnknown* obj, const IID& iid, void** out) { return obj->QueryLocal(iid, out); }
  // What was remembered, then the registrations; never the object's own interfaces.
  static HRESULT QueryDictionary(VYKBaseUnknown* obj, const IID& iid, void** out) {
    if (obj->_dying) return E_NOINTERFACE;
    if (vykhooks::g_observing && vykhooks::Refuses(obj, iid)) return E_NOINTERFACE;
    if (SUCCEEDED(QueryAnswered(obj, iid, out, true))) return S_OK;
    // Not remembered: the object may answer the interface itself, and what is remembered is
    // handed out before its own interfaces.
    return obj->QueryDictionary(iid, out, false);
  }
  static HRESULT QueryAnswered(VYKBaseUnknown* extended, const IID& iid, void** out, bool byValue) {
    VYKExtensionSet* set = extended->_extensions;
    if (!set || set->answered.empty()) return E_NOINTERFACE;
    if (set->answeredGeneration != g_vykDictionaryGeneration) {
      set->answered.clear();
      return E_NOINTERFACE;
    }
    // By the identifier's address, or else by its value.
    auto& answered = set->answered;
    std::size_t at = 0;
    if (byValue)
      while (at < answered.size() && !(*answered[at].iid == iid)) ++at;
    else
      while (at < answered.size() && answered[at].iid != &iid) ++at;
    if (at == answered.size()) return E_NOINTERFACE;
    // The extension answers an interface the same way every time: its answer is handed out
    // again, with a reference on the object it shares its count with.
    *out = answered[at].answer;
    extended->AddRef();
    return S_OK;
  }
  // `iid` is one that lives for the process (VYKCanonicalIID); `answer` what `ext` gave for it.
  static void RememberAnswer(VYKBaseUnknown* extended, const IID& iid, void* answer) {
    if (!extended->_extensions) extended->_extensions = new VYKExtensionSet;
    VYKExtensionSet* set = extended->_extensions;
    if (set->answered.empty()) set->answeredGeneration = g_vykDictionaryGeneration;
    set->answered.push_back({&iid, answer});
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
    if (SUCCEEDED(QueryLocal(iid, out, false))) return S_OK;
    return _outer->QueryInterface(iid, out);
  }
  // What was remembered first, by the identifier's address: it is never an interface the object
  // answers itself, which does not change, so asking it before the object's own interfaces
  // changes no answer. An equal identifier at another address is looked for after them.
  if (!_dying && SUCCEEDED(VYKExtensionKit::QueryAnswered(this, iid, out, false))) return S_OK;
  if (SUCCEEDED(QueryOwnInterface(iid, out))) return S_OK;
  // While it is destroyed, an object makes no new extension: nothing would free it.
  if (_dying) return E_NOINTERFACE;
  if (SUCCEEDED(VYKExtensionKit::QueryAnswered(this, iid, out, true))) return S_OK;
  return QueryDictionary(iid, out, true);
}

HRESULT VYKBaseUnknown::QueryDictionary(const IID& iid, void** out, bool remember) {
  VYKMetaClass* meta = nullptr;
  const IID* canonical = nullptr;
  const VYKDictionaryEntry* entry = nullptr;
  if (VYKLateTypeRecord* record = GetLateTypeRecord()) {
    entry = VYKFindCachedRegistration(record, iid, &meta, &canonical);
  } else {
    std::vector<std::string> chain;
    GetLateTypeChain(chain);
    entry = VYKFindRegistrationByIID(chain, iid, &meta);
  }
  if (!entry) return E_NOINTERFACE;
  if (entry->condition && !entry->condition(this, iid)) return E_NOINTERFACE;
  // A gated class answers while its gate passes; the answer is not remembered, so the gate is
  // asked again by the next query.
  if (entry->gate && !entry->gate(this, iid)) return E_NOINTERFACE;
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
  if (meta) {
    ext = VYKExtensionKit::FindExtension(this, meta);
    if (ext && FAILED(VYKExtensionKit::QueryLocal(ext, iid, out))) ext = nullptr;
  }
  if (!ext) {
    g_makeGated = entry->gate != nullptr;
    try {
      ext = entry->create(this, iid);
    } catch (...) {
      g_makeGated = false;
      throw;
    }
    g_makeGated = false;
    if (!ext || FAILED(VYKExtensionKit::QueryLocal(ext, iid, out))) return E_NOINTERFACE;
  }
  if (remember && !entry->gate)
    VYKExtensionKit::RememberAnswer(this, canonical ? *canonical : *VYKCanonicalIID(iid), *out);
  return S_OK;
}

HRESULT VYKQueryDictionary(VYKBaseUnknown* object, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!object) return E_NOINTERFACE;
  return VYKExtensionKit::QueryDictionary(object->GetImpl(), iid, out);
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
  // A registration on the class's own type ("VYKNull") serves objects of the class: the tie
  // forwards to the object itself, and no extension is made.
  VYKBaseUnknown* impl = nullptr;
  if (extended && meta)
    for (VYKMetaClass* m = extended->GetMetaObject(); m && !impl; m = m->GetBase())
      if (m == meta) impl = extended;
  if (!impl) impl = ToCreateBOA(extended, nullptr, meta, iid, creator);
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
}  // namespace vykhooks
