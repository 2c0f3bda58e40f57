#include <algorithm>

#include "VYKError.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecFeatureTree.h"
#include "VYKSpecStoreInternals.h"

namespace vykspec {

VYKImplementClass(SpecObject, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

namespace {
std::string KindText(VYKAttrKind k) {
  const char* n = VYKAttrKindName(k);
  return n ? n : "none";
}
bool IsObjectKind(VYKAttrKind k) { return k == tk_specobject || k == tk_component || k == tk_external; }
}  // namespace

SpecObject::SpecObject(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name)
    : _type(type), _container(container), _startUp(startUp), _name(name) {
  // Slots for every attribute of the type chain, root type first.
  std::vector<const TypeDef*> chain;
  for (const TypeDef* t = type; t && chain.size() < 256; t = t->super.empty() ? nullptr : FindType(t->super))
    chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const AttrDef& a : (*it)->attributes) _slots.push_back({InternKey((*it)->catalogName, a.name), a, false, {}, 0});
}

SpecObject::~SpecObject() { Detach(); }

HRESULT SpecObject::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED((VYKAnswer<VYKISpecObject, VYKISpecAttrAccess, VYKISpecAttrSet, VYKISpecScan, VYKILinkableObject,
                           VYKIProperty>(this, iid, out))))
    return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

void SpecObject::GetLateTypeChain(std::vector<std::string>& chain) const {
  for (const TypeDef* t = _type; t && chain.size() < 256; t = t->super.empty() ? nullptr : FindType(t->super))
    chain.push_back(t->name);
  // Last: what the platform gives every feature by default (its removal), which any
  // registration on the feature's own types beats.
  chain.emplace_back(VYKSpecObjectLateType);
}

void SpecObject::Detach() {
  for (Slot& slot : _slots) {
    for (Value& v : slot.values) ReleaseValue(v, slot);
    slot.values.clear();
    slot.valued = false;
  }
  _container = nullptr;
  _startUp = nullptr;
  _foreignStartUp = nullptr;
}

void SpecObject::ReleaseValue(Value& value, const Slot& slot) {
  if (slot.def.kind == tk_component && value.object) {
    auto* child = dynamic_cast<SpecObject*>(value.object->GetImpl());
    if (child && child->_father == this) child->_father = nullptr;
  }
  value.object = nullptr;
}

VYKBoolean SpecObject::IsSubTypeOf(const VYKUnicodeString& lateType) {
  std::string name = lateType.ToStdString();
  for (const TypeDef* t = _type; t; t = t->super.empty() ? nullptr : FindType(t->super))
    if (t->name == name) return 1;
  return 0;
}

// A start-up whose document has closed is gone: detached, it answers nothing.
VYKISpecObject* SpecObject::GetStartUp() {
  if (!_startUp || !_startUp->_container) return nullptr;
  _startUp->AddRef();
  return _startUp;
}

VYKISpecObject* SpecObject::GetFather() {
  if (!_father) return nullptr;
  _father->AddRef();
  return _father;
}

VYKIContainer* SpecObject::GetFeatContainer() {
  if (!_container) return nullptr;
  static_cast<VYKIContainer*>(_container)->AddRef();
  return _container;
}

VYKISpecObject* SpecObject::Instanciate(const VYKUnicodeString& name, VYKIContainer* container, int flags) {
  VYK_OBSERVE("VYKISpecObject::Instanciate", _name, name.ToStdString(), std::to_string(flags));
  Container* target = container ? dynamic_cast<Container*>(container->GetImpl()) : _container;
  if (!target) Raise("NoContainer", "cannot instantiate " + _name + ": no container");
  SpecObject* startUp = _startUp ? _startUp : this;
  SpecObject* copy = target->NewFeature(_type, startUp, name.ToStdString());
  if (startUp->_container != target) copy->_foreignStartUp = static_cast<VYKISpecObject*>(startUp);
  // Values are copied but for aggregated features, which keep a single father.
  for (size_t i = 0; i < _slots.size() && i < copy->_slots.size(); ++i) {
    if (_slots[i].def.kind == tk_component) continue;
    copy->_slots[i].valued = _slots[i].valued;
    copy->_slots[i].values = _slots[i].values;
  }
  copy->AddRef();
  return copy;
}

VYKISpecAttrKey* SpecObject::AddAttribute(const VYKUnicodeString& name, int kind, int mode) {
  std::string n = name.ToStdString();
  VYK_OBSERVE("VYKISpecObject::AddAttribute", _name, n, std::to_string(kind), std::to_string(mode));
  if (n.empty()) Raise("BadAttribute", "an attribute needs a name");
  if (!VYKAttrKindName(static_cast<VYKAttrKind>(kind)))
    Raise("BadAttribute", "unknown attribute kind " + std::to_string(kind) + " for " + n);
  for (const Slot& s : _slots)
    if (s.def.name == n) Raise("BadAttribute", _name + " already has an attribute \"" + n + "\"");
  VYKISpecAttrKey* key = InternKey(_type->catalogName, n);
  _slots.push_back({key, AttrDef{n, static_cast<VYKAttrKind>(kind), false}, false, {}, 0});
  key->AddRef();
  return key;
}

void SpecObject::SetUpToDate(int upToDate) {
  VYK_OBSERVE("VYKISpecObject::SetUpToDate", _name, std::to_string(upToDate));
  _upToDate = upToDate != 0;
}

void SpecObject::ChangeFather(const VYKUnicodeString& oldAttribute, VYKISpecObject* newFather,
                              const VYKUnicodeString& newAttribute) {
  const std::string from = oldAttribute.ToStdString(), to = newAttribute.ToStdString();
  VYK_OBSERVE("VYKISpecObject::ChangeFather", _name, from,
              newFather ? newFather->GetName().ToStdString() : std::string("(null)"), to);
  auto* target = newFather ? dynamic_cast<SpecObject*>(newFather->GetImpl()) : nullptr;
  if (!target) Raise("BadValue", "ChangeFather of " + _name + ": no new father");
  if (target == this) Raise("BadValue", _name + " cannot aggregate itself");
  Slot* into = nullptr;
  for (Slot& s : target->_slots)
    if (s.def.name == to) into = &s;
  if (!into || into->def.kind != tk_component)
    Raise("NoSuchAttribute",
          "ChangeFather of " + _name + ": " + target->_name + " aggregates nothing as \"" + to + "\"");
  if (!into->def.list && into->valued && into->values[0].object)
    Raise("BadValue", "ChangeFather of " + _name + ": \"" + to + "\" of " + target->_name + " is taken");

  // Everything is checked before anything moves: a refused move leaves both fathers as they were.
  Slot* out = nullptr;
  std::size_t at = 0;
  if (_father) {
    for (Slot& s : _father->_slots)
      if (s.def.name == from && s.def.kind == tk_component)
        for (std::size_t i = 0; i < s.values.size() && !out; ++i)
          if (s.values[i].object && s.values[i].object->GetImpl() == this) {
            out = &s;
            at = i;
          }
    if (!out)
      Raise("NotAggregated",
            "ChangeFather of " + _name + ": " + _father->_name + " does not hold it as \"" + from + "\"");
  }

  VYKISpecObject_var keep(static_cast<VYKISpecObject*>(this));  // the old father may be the only holder
  if (out) {
    out->values.erase(out->values.begin() + static_cast<std::ptrdiff_t>(at));
    if (out->values.empty()) out->valued = false;
  }
  Value& slotValue = target->Writable(*into, 0, tk_component, "ChangeFather");
  slotValue.object = keep;
  _father = target;
}

SpecObject::Slot* SpecObject::FindSlot(VYKISpecAttrKey* key) {
  if (!key) return nullptr;
  for (Slot& s : _slots)
    if (s.key == key) return &s;
  // A key of another catalog for an attribute of the same name still reaches it.
  const char* name = key->GetName();
  for (Slot& s : _slots)
    if (s.def.name == name) return &s;
  return nullptr;
}

SpecObject::Slot& SpecObject::SlotFor(VYKISpecAttrKey* key, const char* operation) {
  if (!key) Raise("NullKey", std::string(operation) + " on " + _name + " with a null key");
  Slot* s = FindSlot(key);
  if (!s) Raise("NoSuchAttribute", std::string(operation) + ": " + _name + " has no attribute \"" + key->GetName() + "\"");
  return *s;
}

void SpecObject::CheckKind(const Slot& slot, VYKAttrKind kind, const char* operation) const {
  if (kind == slot.def.kind || (IsObjectKind(kind) && IsObjectKind(slot.def.kind))) return;
  Raise("WrongKind", std::string(operation) + ": attribute \"" + slot.def.name + "\" of " + _name + " is " +
                         KindText(slot.def.kind));
}

SpecObject::Value& SpecObject::Writable(Slot& slot, int index, VYKAttrKind kind, const char* operation) {
  CheckKind(slot, kind, operation);
  int size = static_cast<int>(slot.values.size());
  if (!slot.def.list) {
    if (index != 0) Raise("BadIndex", std::string(operation) + ": \"" + slot.def.name + "\" is not a list");
    if (slot.values.empty()) slot.values.resize(1);
    slot.valued = true;
    return slot.values[0];
  }
  if (index < 0 || index > size + 1)
    Raise("BadIndex", std::string(operation) + ": index " + std::to_string(index) + " outside list \"" +
                          slot.def.name + "\" of size " + std::to_string(size));
  slot.valued = true;
  if (index == 0 || index == size + 1) {
    slot.values.emplace_back();
    return slot.values.back();
  }
  return slot.values[index - 1];
}

const SpecObject::Value* SpecObject::Readable(Slot& slot, int index, VYKAttrKind kind, const char* operation) {
  CheckKind(slot, kind, operation);
  if (!slot.def.list) {
    if (index != 0) Raise("BadIndex", std::string(operation) + ": \"" + slot.def.name + "\" is not a list");
    return slot.valued && !slot.values.empty() ? &slot.values[0] : nullptr;
  }
  if (index < 1 || index > static_cast<int>(slot.values.size()))
    Raise("BadIndex", std::string(operation) + ": index " + std::to_string(index) + " outside list \"" +
                          slot.def.name + "\"");
  return &slot.values[index - 1];
}

VYKISpecAttrKey* SpecObject::GetAttrKey(const char* name) {
  if (!name) return nullptr;
  for (Slot& s : _slots)
    if (s.def.name == name) {
      s.key->AddRef();
      return s.key;
    }
  return nullptr;
}

void SpecObject::ListAttrKeys(VYKListValVYKISpecAttrKey_var& keys) {
  for (Slot& s : _slots) keys.Append(VYKISpecAttrKey_var(s.key));
}

VYKAttrKind SpecObject::GetAttrKind(VYKISpecAttrKey* key) {
  Slot* s = FindSlot(key);
  return s ? s->def.kind : tk_none;
}
VYKBoolean SpecObject::IsAttrList(VYKISpecAttrKey* key) {
  Slot* s = FindSlot(key);
  return s && s->def.list ? 1 : 0;
}
// A feature has no value for an attribute it lacks: asking is no error (readers probe keys of
// other types' attributes).
VYKBoolean SpecObject::IsValuated(VYKISpecAttrKey* key) {
  Slot* s = FindSlot(key);
  return s && s->valued ? 1 : 0;
}

void SpecObject::UnsetValue(VYKISpecAttrKey* key) {
  Slot& s = SlotFor(key, "UnsetValue");
  VYK_OBSERVE("VYKISpecAttrAccess::UnsetValue", _name, s.def.name);
  for (Value& v : s.values) ReleaseValue(v, s);
  s.values.clear();
  s.valued = false;
}

int SpecObject::GetListSize(VYKISpecAttrKey* key) {
  Slot& s = SlotFor(key, "GetListSize");
  return s.valued ? static_cast<int>(s.values.size()) : 0;
}

int SpecObject::GetInteger(VYKISpecAttrKey* key, int index) {
  const Value* v = Readable(SlotFor(key, "GetInteger"), index, tk_integer, "GetInteger");
  return v ? v->i : 0;
}
void SpecObject::SetInteger(VYKISpecAttrKey* key, int value, int index) {
  Slot& s = SlotFor(key, "SetInteger");
  VYK_OBSERVE("VYKISpecAttrAccess::SetInteger", _name, s.def.name, std::to_string(value), std::to_string(index));
  Writable(s, index, tk_integer, "SetInteger").i = value;
}
VYKBoolean SpecObject::GetBoolean(VYKISpecAttrKey* key, int index) {
  const Value* v = Readable(SlotFor(key, "GetBoolean"), index, tk_boolean, "GetBoolean");
  return v && v->i ? 1 : 0;
}
void SpecObject::SetBoolean(VYKISpecAttrKey* key, VYKBoolean value, int index) {
  Slot& s = SlotFor(key, "SetBoolean");
  VYK_OBSERVE("VYKISpecAttrAccess::SetBoolean", _name, s.def.name, std::to_string(value ? 1 : 0),
              std::to_string(index));
  Writable(s, index, tk_boolean, "SetBoolean").i = value ? 1 : 0;
}
double SpecObject::GetDouble(VYKISpecAttrKey* key, int index) {
  const Value* v = Readable(SlotFor(key, "GetDouble"), index, tk_double, "GetDouble");
  return v ? v->d : 0.0;
}
void SpecObject::SetDouble(VYKISpecAttrKey* key, double value, int index) {
  Slot& s = SlotFor(key, "SetDouble");
  VYK_OBSERVE("VYKISpecAttrAccess::SetDouble", _name, s.def.name, std::to_string(value), std::to_string(index));
  Writable(s, index, tk_double, "SetDouble").d = value;
}
VYKUnicodeString SpecObject::GetString(VYKISpecAttrKey* key, int index) {
  const Value* v = Readable(SlotFor(key, "GetString"), index, tk_string, "GetString");
  return v ? VYKUnicodeString(v->s) : VYKUnicodeString();
}
void SpecObject::SetString(VYKISpecAttrKey* key, const VYKUnicodeString& value, int index) {
  Slot& s = SlotFor(key, "SetString");
  VYK_OBSERVE("VYKISpecAttrAccess::SetString", _name, s.def.name, value.ToStdString(), std::to_string(index));
  Writable(s, index, tk_string, "SetString").s = value.ToStdString();
}

VYKISpecObject* SpecObject::GetSpecObject(VYKISpecAttrKey* key, int index) {
  const Value* v = Readable(SlotFor(key, "GetSpecObject"), index, tk_specobject, "GetSpecObject");
  if (!v || !v->object) return nullptr;
  v->object->AddRef();
  return v->object;
}

void SpecObject::SetSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value, int index, VYKBoolean) {
  Slot& s = SlotFor(key, "SetSpecObject");
  VYK_OBSERVE("VYKISpecAttrAccess::SetSpecObject", _name, s.def.name,
              value ? value->GetName().ToStdString() : std::string("(null)"), std::to_string(index));
  VYKISpecObject_var keep(value);  // the old value may be the only holder of the new one
  SpecObject* child = s.def.kind == tk_component && keep ? dynamic_cast<SpecObject*>(keep->GetImpl()) : nullptr;
  // Refused before anything is written: the slot keeps its old value and holds no cycle.
  if (child == this) Raise("BadValue", _name + " cannot aggregate itself");
  Value& slotValue = Writable(s, index, tk_specobject, "SetSpecObject");
  ReleaseValue(slotValue, s);
  slotValue.object = keep;
  if (child) child->_father = this;
}

int SpecObject::LocateSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value) {
  Slot& s = SlotFor(key, "LocateSpecObject");
  if (!IsObjectKind(s.def.kind) || !value) return 0;
  VYKBaseUnknown* wanted = value->GetImpl();
  for (size_t i = 0; i < s.values.size(); ++i)
    if (s.values[i].object && s.values[i].object->GetImpl() == wanted) return static_cast<int>(i) + 1;
  return 0;
}

int SpecObject::GetAttrFlag(VYKISpecAttrKey* key) { return SlotFor(key, "GetAttrFlag").flag; }
void SpecObject::SetAttrFlag(VYKISpecAttrKey* key, int flag) {
  Slot& s = SlotFor(key, "SetAttrFlag");
  VYK_OBSERVE("VYKISpecAttrAccess::SetAttrFlag", _name, s.def.name, std::to_string(flag));
  s.flag = flag;
}

HRESULT SpecObject::SetSpecObject(VYKISpecAttrKey* key, const VYKISpecObject_var& value, int index) {
  if (!key || !FindSlot(key)) return E_FAIL;
  if (!IsObjectKind(FindSlot(key)->def.kind)) return E_INVALIDARG;
  SetSpecObject(key, static_cast<VYKISpecObject*>(value), index, 0);
  return S_OK;
}

HRESULT SpecObject::GetSpecObject(VYKISpecAttrKey* key, VYKISpecObject_var& value, int index) {
  value = nullptr;
  Slot* s = FindSlot(key);
  if (!s || !IsObjectKind(s->def.kind)) return E_FAIL;
  const Value* v = Readable(*s, index, tk_specobject, "GetSpecObject");
  if (!v || !v->object) return E_FAIL;
  value = v->object;
  return S_OK;
}

HRESULT SpecObject::ListSpecObjects(VYKISpecAttrKey* key, VYKListValVYKISpecObject_var& values) {
  Slot* s = FindSlot(key);
  if (!s || !IsObjectKind(s->def.kind)) return E_FAIL;
  if (s->valued)
    for (const Value& v : s->values) values.Append(v.object);
  return S_OK;
}

HRESULT SpecObject::ListFeatures(VYKListValVYKISpecObject_var*& list) {
  list = new VYKListValVYKISpecObject_var;
  for (const Slot& s : _slots)
    if (s.def.kind == tk_component && s.valued)
      for (const Value& v : s.values)
        if (v.object) list->Append(v.object);
  return S_OK;
}

VYKListValVYKISpecObject_var* SpecObject::ListPointedObjects() {
  auto* list = new VYKListValVYKISpecObject_var;
  for (const Slot& s : _slots)
    if (IsObjectKind(s.def.kind) && s.valued)
      for (const Value& v : s.values)
        if (v.object && !list->Locate(v.object)) list->Append(v.object);
  if (list->Size() == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

VYKIDocument* SpecObject::GetDocument() { return _container ? _container->GetOwnerDocument() : nullptr; }

void SpecObject::SetProperty(const char* name, int on) {
  if (!name) return;
  if (on)
    _properties.insert(name);
  else
    _properties.erase(name);
}

}  // namespace vykspec
