/*
 * Implements the store's features: typed attribute slots, their values, and the links to father,
 * start-up and container. EnsureLayout flattens a type and its supertypes into one slot array with
 * lookup tables by key and by name, and each object keeps one cell per slot plus any attributes
 * added to it alone. Accessors find the slot first, then go through Readable or Writable, which
 * check kind and index. Object values are counted references, and a component slot also sets the
 * _father of its child, so both must change together. Code after a Raise relies on it not
 * returning.
 */
#include <algorithm>
#include <new>
#include <utility>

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
// Values of these three kinds are kept in Scalar::object and counted alike; only tk_component also
// involves _father.
bool IsObjectKind(VYKAttrKind k) { return k == tk_specobject || k == tk_component || k == tk_external; }
}  // namespace

const Layout& EnsureLayout(const TypeDef& constType) {
  TypeDef& type = const_cast<TypeDef&>(constType);  // the layout is a cache of the definition
  Layout& layout = type.layout;
  if (layout.built) return layout;
  // Set before the supertype is visited, so a chain of supertypes that loops back ends instead of
  // recursing for ever.
  layout.built = true;
  if (!type.superDef && !type.super.empty()) type.superDef = FindType(type.super);
  if (type.superDef) {
    const Layout& super = EnsureLayout(*type.superDef);
    // Inherited slots come first and keep their indices, with the type's own appended after them.
    // If the supertype has slots 0 to 2, the first own attribute is slot 3. The slots point into
    // the attribute lists of the definitions, which must not move once a layout is built.
    layout.slots = super.slots;
    layout.chain = super.chain;
  }
  for (const AttrDef& a : type.attributes) layout.slots.push_back({InternKey(type.catalogName, a.name), &a});
  // The chain runs the other way from the slots: the type itself first, its root last.
  layout.chain.insert(layout.chain.begin(), &type);
  for (const TypeDef* t : layout.chain) layout.chainNames.push_back(t->name);
  // Last: what the platform gives every feature by default (its removal), which any
  // registration on the feature's own types beats.
  layout.chainNames.emplace_back(VYKSpecObjectLateType);
  layout.record = VYKGetLateTypeRecord(layout.chainNames);
  // A power of two lets the mask replace a modulo, and a table at most half full means that
  // probing always meets an empty entry. Five slots need at least 10 entries, so the size goes 4,
  // 8, 16 and the mask is 15.
  std::size_t size = 4;
  while (size < 2 * layout.slots.size()) size *= 2;
  layout.table.assign(size, {nullptr, -1});
  const std::size_t mask = size - 1;
  for (int i = 0; i < static_cast<int>(layout.slots.size()); ++i) {
    VYKISpecAttrKey* key = layout.slots[i].key;
    std::size_t h = Layout::Hash(key) & mask;
    while (layout.table[h].first && layout.table[h].first != key) h = (h + 1) & mask;
    if (!layout.table[h].first) layout.table[h] = {key, i};  // the root-most slot of a key answers it
  }
  // The second table finds slots by name with the same probing. It points to the names inside the
  // definitions, and the first slot with a name wins here too.
  layout.names.assign(size, {nullptr, -1});
  for (int i = 0; i < static_cast<int>(layout.slots.size()); ++i) {
    const std::string& name = layout.slots[i].def->name;
    std::size_t h = std::hash<std::string_view>{}(name)&mask;
    while (layout.names[h].first && *layout.names[h].first != name) h = (h + 1) & mask;
    if (!layout.names[h].first) layout.names[h] = {&name, i};
  }
  return layout;
}

// The layout must have been built already, as it is read here without EnsureLayout. The cells are
// constructed directly behind the object, so its memory block must have room for one Cell per slot
// of the layout.
SpecObject::SpecObject(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name)
    : _type(type), _container(container), _startUp(startUp), _name(name) {
  const std::size_t count = _type->layout.slots.size();
  if (count == 0) return;
  _cells = reinterpret_cast<Cell*>(reinterpret_cast<unsigned char*>(this) + sizeof(SpecObject));
  for (std::size_t i = 0; i < count; ++i) new (&_cells[i]) Cell();
}

SpecObject::~SpecObject() {
  Detach();
  delete _rare;  // the cells hold nothing more once detached, and go with the object's block
}

HRESULT SpecObject::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED((VYKAnswer<VYKISpecObject, VYKISpecAttrAccess, VYKISpecAttrSet, VYKISpecScan, VYKILinkableObject,
                           VYKIProperty>(this, iid, out))))
    return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// Appends the names prepared by EnsureLayout, nearest type first and the platform default last.
void SpecObject::GetLateTypeChain(std::vector<std::string>& chain) const {
  const auto& names = _type->layout.chainNames;
  chain.insert(chain.end(), names.begin(), names.end());
}

// --- Slots -----------------------------------------------------------------------------------

int SpecObject::SlotCount() const {
  // Slots are numbered with those of the type first, then the attributes added to this object.
  // With five type slots and two added ones, indices 5 and 6 reach extra[0] and extra[1].
  return static_cast<int>(_type->layout.slots.size() + (_rare ? _rare->extra.size() : 0));
}

// The index is not checked: it must be below SlotCount.
SpecObject::SlotRef SpecObject::SlotAt(int index) {
  const auto& slots = _type->layout.slots;
  if (index < static_cast<int>(slots.size())) return {slots[index].key, slots[index].def, &_cells[index]};
  Extra& e = _rare->extra[index - slots.size()];
  return {e.key, &e.def, &e.cell};
}

template <class F>
void SpecObject::ForEachSlot(F&& f) {
  for (int i = 0, n = SlotCount(); i < n; ++i) f(SlotAt(i));
}

SpecObject::SlotRef SpecObject::FindSlotByName(const char* name) {
  if (!name) return {};
  if (int at = _type->layout.FindName(name); at >= 0) return SlotAt(at);
  if (_rare)
    for (Extra& e : _rare->extra)
      if (e.def.name == name) return {e.key, &e.def, &e.cell};
  return {};
}

// Tries the type's slots by key, then the added attributes by key, and only then the name. A null
// key gives an empty SlotRef, which callers must test.
SpecObject::SlotRef SpecObject::FindSlot(VYKISpecAttrKey* key) {
  if (!key) return {};
  int at = _type->layout.Find(key);
  if (at >= 0) return SlotAt(at);
  if (_rare)
    for (Extra& e : _rare->extra)
      if (e.key == key) return {e.key, &e.def, &e.cell};
  // A key of another catalog for an attribute of the same name still reaches it.
  return FindSlotByName(key->GetName());
}

// The strict form of FindSlot, for operations where a null key or a missing attribute is an error.
SpecObject::SlotRef SpecObject::SlotFor(VYKISpecAttrKey* key, const char* operation) {
  if (!key) Raise("NullKey", std::string(operation) + " on " + _name + " with a null key");
  SlotRef s = FindSlot(key);
  if (!s)
    Raise("NoSuchAttribute", std::string(operation) + ": " + _name + " has no attribute \"" + key->GetName() + "\"");
  return s;
}

// --- Values ----------------------------------------------------------------------------------

int SpecObject::ValueCount(const SlotRef& slot) const {
  // A valued single attribute counts as 1 even when its object is null. A list can be valued and
  // still count 0.
  if (!slot.cell->valued) return 0;
  if (!slot.def->list) return 1;
  return slot.cell->many ? static_cast<int>(slot.cell->many->size()) : 0;
}

// Goes with ValueCount, which bounds the array. The pointer into a list lasts only until the list
// grows or shrinks.
SpecObject::Scalar* SpecObject::Values(const SlotRef& slot) {
  if (!slot.cell->valued) return nullptr;
  if (!slot.def->list) return &slot.cell->one;
  return slot.cell->many ? slot.cell->many->data() : nullptr;
}

// Gives up what the value owns and leaves it empty, so a second call does nothing.
void SpecObject::ReleaseScalar(Scalar& value, const AttrDef& def) {
  if (IsObjectKind(def.kind)) {
    VYKISpecObject* object = std::exchange(value.object, nullptr);
    if (!object) return;
    if (def.kind == tk_component) {
      // Cleared before the Release that may destroy the child, and only if this feature is still
      // its father: a child that has since been given another father keeps it.
      if (auto* child = dynamic_cast<SpecObject*>(object->GetImpl()); child && child->_father == this)
        child->_father = nullptr;
    }
    object->Release();
  } else if (def.kind == tk_string) {
    delete std::exchange(value.s, nullptr);
  } else {
    value.d = 0.0;
  }
}

// The definition decides whether the cell is read through many or through one, so it must be the
// one the cell was filled with. The flag is left alone and outlives the value.
void SpecObject::ClearCell(Cell& cell, const AttrDef& def) {
  if (def.list) {
    if (std::vector<Scalar>* many = std::exchange(cell.many, nullptr)) {
      for (Scalar& v : *many) ReleaseScalar(v, def);
      delete many;
    }
  } else if (cell.valued) {
    ReleaseScalar(cell.one, def);
  }
  cell.valued = false;
  if (!def.list) cell.one.d = 0.0;
}

// The target must be an empty cell, since nothing in it is released. Objects are shared with one
// more reference, strings are duplicated because each cell deletes its own, and the flag is not
// copied.
void SpecObject::CopyCell(const Cell& from, Cell& to, const AttrDef& def) {
  auto copy = [&](const Scalar& v) {
    Scalar c = v;
    if (IsObjectKind(def.kind) && c.object) c.object->AddRef();
    if (def.kind == tk_string && c.s) c.s = new std::string(*c.s);
    return c;
  };
  to.valued = from.valued;
  if (!from.valued) return;
  if (!def.list) {
    to.one = copy(from.one);
  } else if (from.many) {
    to.many = new std::vector<Scalar>;
    to.many->reserve(from.many->size());
    for (const Scalar& v : *from.many) to.many->push_back(copy(v));
  }
}

// Reached from Container::Forget and again from the destructor; the second run finds empty cells
// and null links. Once _container is null, GetStartUp on the instances of this feature returns
// null.
void SpecObject::Detach() {
  if (_cells)
    for (std::size_t i = 0; i < _type->layout.slots.size(); ++i) ClearCell(_cells[i], *_type->layout.slots[i].def);
  if (_rare)
    for (Extra& e : _rare->extra) ClearCell(e.cell, e.def);
  _container = nullptr;
  _startUp = nullptr;
  _foreignStartUp = nullptr;
}

VYKBoolean SpecObject::IsSubTypeOf(const VYKUnicodeString& lateType) {
  // The type's own name matches as well as those of its supertypes. The platform default name is
  // not in this chain and does not match.
  const std::string_view name = lateType.View();
  for (const TypeDef* t : _type->layout.chain)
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
  // Without a container argument the copy goes into this feature's own container.
  Container* target = container ? dynamic_cast<Container*>(container->GetImpl()) : _container;
  if (!target) Raise("NoContainer", "cannot instantiate " + _name + ": no container");
  // An instance of an instance refers to the first start-up, so links to start-ups stay one step
  // deep.
  SpecObject* startUp = _startUp ? _startUp : this;
  SpecObject* copy = target->NewFeature(_type, startUp, name.ToStdString());
  if (startUp->_container != target) copy->_foreignStartUp = static_cast<VYKISpecObject*>(startUp);
  // Values are copied but for aggregated features, which keep a single father.
  const auto& slots = _type->layout.slots;
  // Only slots of the type are copied, and these have the same index in both objects. Attributes
  // added to this object alone stay behind.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].def->kind != tk_component) CopyCell(_cells[i], copy->_cells[i], *slots[i].def);
  // This reference belongs to the caller.
  copy->AddRef();
  return copy;
}

// Adds a single-valued attribute to this object alone, not to its type, and returns its key with a
// reference for the caller. Names must be unique over the type's slots and the earlier additions.
// The mode is only traced.
VYKISpecAttrKey* SpecObject::AddAttribute(const VYKUnicodeString& name, int kind, int mode) {
  std::string n = name.ToStdString();
  VYK_OBSERVE("VYKISpecObject::AddAttribute", _name, n, std::to_string(kind), std::to_string(mode));
  if (n.empty()) Raise("BadAttribute", "an attribute needs a name");
  if (!VYKAttrKindName(static_cast<VYKAttrKind>(kind)))
    Raise("BadAttribute", "unknown attribute kind " + std::to_string(kind) + " for " + n);
  if (FindSlotByName(n.c_str())) Raise("BadAttribute", _name + " already has an attribute \"" + n + "\"");
  VYKISpecAttrKey* key = InternKey(_type->catalogName, n);
  Rare().extra.push_back({key, AttrDef{n, static_cast<VYKAttrKind>(kind), false}, Cell()});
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
  SlotRef into;
  target->ForEachSlot([&](const SlotRef& s) {
    if (s.def->name == to) into = s;
  });
  if (!into || into.def->kind != tk_component)
    Raise("NoSuchAttribute",
          "ChangeFather of " + _name + ": " + target->_name + " aggregates nothing as \"" + to + "\"");
  // This also refuses a move into the single slot that already holds this feature.
  if (!into.def->list && into.cell->valued && into.cell->one.object)
    Raise("BadValue", "ChangeFather of " + _name + ": \"" + to + "\" of " + target->_name + " is taken");

  // Everything is checked before anything moves: a refused move leaves both fathers as they were.
  SlotRef out;
  // Finds the exact slot and index that hold this feature under the old father. Without a father
  // there is nothing to find, and the old attribute name is not checked.
  int at = 0;
  if (_father) {
    _father->ForEachSlot([&](const SlotRef& s) {
      if (out || s.def->name != from || s.def->kind != tk_component) return;
      Scalar* values = _father->Values(s);
      for (int i = 0, n = _father->ValueCount(s); i < n && !out; ++i)
        if (values[i].object && values[i].object->GetImpl() == this) {
          out = s;
          at = i;
        }
    });
    if (!out)
      Raise("NotAggregated",
            "ChangeFather of " + _name + ": " + _father->_name + " does not hold it as \"" + from + "\"");
  }

  AddRef();  // the old father may be the only holder
  // Within one list the feature moves to the end: from A, B, C, moving A leaves B, C and then
  // gives B, C, A.
  if (out) {
    VYKISpecObject* held;
    if (out.def->list) {
      held = (*out.cell->many)[at].object;
      out.cell->many->erase(out.cell->many->begin() + at);
      if (out.cell->many->empty()) out.cell->valued = false;
    } else {
      held = std::exchange(out.cell->one.object, nullptr);
      out.cell->valued = false;
    }
    held->Release();  // the reference AddRef above took stays
  }
  // Index 0 appends to a list or selects the value of a single slot. The slot was checked above,
  // so no old object is overwritten here.
  Scalar& slotValue = target->Writable(into, 0, tk_component, "ChangeFather");
  slotValue.object = static_cast<VYKISpecObject*>(this);  // takes the reference
  _father = target;
}

void SpecObject::CheckKind(const SlotRef& slot, VYKAttrKind kind, const char* operation) const {
  // Object kinds can stand in for one another, which lets GetSpecObject and SetSpecObject serve
  // components and external links. Other kinds must match exactly.
  if (kind == slot.def->kind || (IsObjectKind(kind) && IsObjectKind(slot.def->kind))) return;
  Raise("WrongKind", std::string(operation) + ": attribute \"" + slot.def->name + "\" of " + _name + " is " +
                         KindText(slot.def->kind));
}

// Returns the place to write and marks the slot as valued. A single attribute takes index 0 only.
// In a list of three, 1 to 3 select existing values, 0 and 4 both append, and 5 raises BadIndex.
// The reference lasts only until the list changes again.
SpecObject::Scalar& SpecObject::Writable(const SlotRef& slot, int index, VYKAttrKind kind, const char* operation) {
  CheckKind(slot, kind, operation);
  Cell& cell = *slot.cell;
  if (!slot.def->list) {
    if (index != 0) Raise("BadIndex", std::string(operation) + ": \"" + slot.def->name + "\" is not a list");
    if (!cell.valued) {
      cell.one.d = 0.0;
      cell.one.object = nullptr;
    }
    cell.valued = true;
    return cell.one;
  }
  const int size = ValueCount(slot);
  if (index < 0 || index > size + 1)
    Raise("BadIndex", std::string(operation) + ": index " + std::to_string(index) + " outside list \"" +
                          slot.def->name + "\" of size " + std::to_string(size));
  if (!cell.many) {
    cell.many = new std::vector<Scalar>;
    cell.many->reserve(4);  // the lists of the road hold a few values: one block for them
  }
  cell.valued = true;
  if (index == 0 || index == size + 1) {
    // A new entry starts out empty, so that a setter which releases the old value finds nothing to
    // release.
    Scalar fresh;
    fresh.d = 0.0;
    fresh.object = nullptr;
    cell.many->push_back(fresh);
    return cell.many->back();
  }
  return (*cell.many)[index - 1];
}

// Stricter than Writable on lists: index 0 is refused, and an unvalued list has no valid index. An
// unvalued single attribute gives null, which the getters turn into 0, an empty string or a null
// object.
const SpecObject::Scalar* SpecObject::Readable(const SlotRef& slot, int index, VYKAttrKind kind,
                                               const char* operation) {
  CheckKind(slot, kind, operation);
  if (!slot.def->list) {
    if (index != 0) Raise("BadIndex", std::string(operation) + ": \"" + slot.def->name + "\" is not a list");
    return slot.cell->valued ? &slot.cell->one : nullptr;
  }
  if (index < 1 || index > ValueCount(slot))
    Raise("BadIndex",
          std::string(operation) + ": index " + std::to_string(index) + " outside list \"" + slot.def->name + "\"");
  return &(*slot.cell->many)[index - 1];
}

VYKISpecAttrKey* SpecObject::GetAttrKey(const char* name) {
  SlotRef s = FindSlotByName(name);
  if (!s) return nullptr;
  // The caller gets its own reference and must release it or adopt it.
  s.key->AddRef();
  return s.key;
}

void SpecObject::ListAttrKeys(VYKListValVYKISpecAttrKey_var& keys) {
  // Root type attributes come first, those added to this object last.
  ForEachSlot([&](const SlotRef& s) { keys.Append(VYKISpecAttrKey_var(s.key)); });
}

VYKAttrKind SpecObject::GetAttrKind(VYKISpecAttrKey* key) {
  SlotRef s = FindSlot(key);
  return s ? s.def->kind : tk_none;
}
VYKBoolean SpecObject::IsAttrList(VYKISpecAttrKey* key) {
  SlotRef s = FindSlot(key);
  return s && s.def->list ? 1 : 0;
}
// A feature has no value for an attribute it lacks: asking is no error (readers probe keys of
// other types' attributes).
VYKBoolean SpecObject::IsValuated(VYKISpecAttrKey* key) {
  SlotRef s = FindSlot(key);
  return s && s.cell->valued ? 1 : 0;
}

void SpecObject::UnsetValue(VYKISpecAttrKey* key) {
  SlotRef s = SlotFor(key, "UnsetValue");
  VYK_OBSERVE("VYKISpecAttrAccess::UnsetValue", _name, s.def->name);
  // Unsetting empties a whole list, not one entry, and an unknown key raises here although
  // IsValuated accepts it.
  ClearCell(*s.cell, *s.def);
}

int SpecObject::GetListSize(VYKISpecAttrKey* key) { return ValueCount(SlotFor(key, "GetListSize")); }

int SpecObject::GetInteger(VYKISpecAttrKey* key, int index) {
  const Scalar* v = Readable(SlotFor(key, "GetInteger"), index, tk_integer, "GetInteger");
  return v ? v->i : 0;
}
void SpecObject::SetInteger(VYKISpecAttrKey* key, int value, int index) {
  SlotRef s = SlotFor(key, "SetInteger");
  VYK_OBSERVE("VYKISpecAttrAccess::SetInteger", _name, s.def->name, std::to_string(value), std::to_string(index));
  Writable(s, index, tk_integer, "SetInteger").i = value;
}
VYKBoolean SpecObject::GetBoolean(VYKISpecAttrKey* key, int index) {
  const Scalar* v = Readable(SlotFor(key, "GetBoolean"), index, tk_boolean, "GetBoolean");
  return v && v->i ? 1 : 0;
}
void SpecObject::SetBoolean(VYKISpecAttrKey* key, VYKBoolean value, int index) {
  SlotRef s = SlotFor(key, "SetBoolean");
  VYK_OBSERVE("VYKISpecAttrAccess::SetBoolean", _name, s.def->name, std::to_string(value ? 1 : 0),
              std::to_string(index));
  Writable(s, index, tk_boolean, "SetBoolean").i = value ? 1 : 0;
}
double SpecObject::GetDouble(VYKISpecAttrKey* key, int index) {
  const Scalar* v = Readable(SlotFor(key, "GetDouble"), index, tk_double, "GetDouble");
  return v ? v->d : 0.0;
}
void SpecObject::SetDouble(VYKISpecAttrKey* key, double value, int index) {
  SlotRef s = SlotFor(key, "SetDouble");
  VYK_OBSERVE("VYKISpecAttrAccess::SetDouble", _name, s.def->name, std::to_string(value), std::to_string(index));
  Writable(s, index, tk_double, "SetDouble").d = value;
}
VYKUnicodeString SpecObject::GetString(VYKISpecAttrKey* key, int index) {
  const Scalar* v = Readable(SlotFor(key, "GetString"), index, tk_string, "GetString");
  return v && v->s ? VYKUnicodeString(*v->s) : VYKUnicodeString();
}
void SpecObject::SetString(VYKISpecAttrKey* key, const VYKUnicodeString& value, int index) {
  SlotRef s = SlotFor(key, "SetString");
  VYK_OBSERVE("VYKISpecAttrAccess::SetString", _name, s.def->name, value.ToStdString(), std::to_string(index));
  Scalar& v = Writable(s, index, tk_string, "SetString");
  // An existing string is overwritten in place; otherwise the slot gets a new one, which
  // ReleaseScalar deletes later.
  if (v.s)
    *v.s = value.ToStdString();
  else
    v.s = new std::string(value.ToStdString());
}

VYKISpecObject* SpecObject::GetSpecObject(VYKISpecAttrKey* key, int index) {
  const Scalar* v = Readable(SlotFor(key, "GetSpecObject"), index, tk_specobject, "GetSpecObject");
  if (!v || !v->object) return nullptr;
  // Counted for the caller, who must release it.
  v->object->AddRef();
  return v->object;
}

void SpecObject::SetObjectValue(Scalar& value, VYKISpecObject* object, const AttrDef& def) {
  if (object) object->AddRef();  // first: the old value may be the only holder of the new one
  ReleaseScalar(value, def);
  value.object = object;
}

void SpecObject::SetSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value, int index, VYKBoolean) {
  SlotRef s = SlotFor(key, "SetSpecObject");
  VYK_OBSERVE("VYKISpecAttrAccess::SetSpecObject", _name, s.def->name,
              value ? value->GetName().ToStdString() : std::string("(null)"), std::to_string(index));
  VYKISpecObject_var keep(value);  // the old value may be the only holder of the new one
  SpecObject* child = s.def->kind == tk_component && keep ? dynamic_cast<SpecObject*>(keep->GetImpl()) : nullptr;
  // Refused before anything is written: the slot keeps its old value and holds no cycle.
  if (child == this) Raise("BadValue", _name + " cannot aggregate itself");
  SetObjectValue(Writable(s, index, tk_specobject, "SetSpecObject"), value, *s.def);
  // Must follow the write: when the slot already held this same child, releasing the old value has
  // just cleared its _father.
  if (child) child->_father = this;
}

// Returns a position from 1, or 0 when the object is absent. A single attribute that holds it
// gives 1, although it is read with index 0.
int SpecObject::LocateSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value) {
  SlotRef s = SlotFor(key, "LocateSpecObject");
  if (!IsObjectKind(s.def->kind) || !value) return 0;
  VYKBaseUnknown* wanted = value->GetImpl();
  Scalar* values = Values(s);
  for (int i = 0, n = ValueCount(s); i < n; ++i)
    if (values[i].object && values[i].object->GetImpl() == wanted) return i + 1;
  return 0;
}

// The flag belongs to the slot, not to its value, so it can be set on an unvalued attribute.
int SpecObject::GetAttrFlag(VYKISpecAttrKey* key) { return SlotFor(key, "GetAttrFlag").cell->flag; }
void SpecObject::SetAttrFlag(VYKISpecAttrKey* key, int flag) {
  SlotRef s = SlotFor(key, "SetAttrFlag");
  VYK_OBSERVE("VYKISpecAttrAccess::SetAttrFlag", _name, s.def->name, std::to_string(flag));
  s.cell->flag = flag;
}

HRESULT SpecObject::SetSpecObject(VYKISpecAttrKey* key, const VYKISpecObject_var& value, int index) {
  // A missing attribute or a wrong kind comes back as a status here, but a bad index or a feature
  // aggregating itself still raises.
  SlotRef s = FindSlot(key);
  if (!s) return E_FAIL;
  if (!IsObjectKind(s.def->kind)) return E_INVALIDARG;
  SetSpecObject(key, static_cast<VYKISpecObject*>(value), index, 0);
  return S_OK;
}

HRESULT SpecObject::GetSpecObject(VYKISpecAttrKey* key, VYKISpecObject_var& value, int index) {
  // Cleared first, so that no failure leaves an old object in the result. A bad index raises
  // instead of returning a status.
  value = nullptr;
  SlotRef s = FindSlot(key);
  if (!s || !IsObjectKind(s.def->kind)) return E_FAIL;
  const Scalar* v = Readable(s, index, tk_specobject, "GetSpecObject");
  if (!v || !v->object) return E_FAIL;
  value = v->object;
  return S_OK;
}

HRESULT SpecObject::ListSpecObjects(VYKISpecAttrKey* key, VYKListValVYKISpecObject_var& values) {
  SlotRef s = FindSlot(key);
  if (!s || !IsObjectKind(s.def->kind)) return E_FAIL;
  Scalar* held = Values(s);
  // Null entries are passed on too, which keeps the order in step with the list indices.
  for (int i = 0, n = ValueCount(s); i < n; ++i) values.Append(VYKISpecObject_var(held[i].object));
  return S_OK;
}

HRESULT SpecObject::ListFeatures(VYKListValVYKISpecObject_var*& list) {
  // The caller must delete the list, which is empty rather than null when nothing is aggregated.
  // Null entries are skipped.
  list = new VYKListValVYKISpecObject_var;
  ForEachSlot([&](const SlotRef& s) {
    if (s.def->kind != tk_component) return;
    Scalar* held = Values(s);
    for (int i = 0, n = ValueCount(s); i < n; ++i)
      if (held[i].object) list->Append(VYKISpecObject_var(held[i].object));
  });
  return S_OK;
}

// Covers all three object kinds and lists an object once even if several slots point to it. The
// caller deletes the list, and gets null instead of an empty one.
VYKListValVYKISpecObject_var* SpecObject::ListPointedObjects() {
  auto* list = new VYKListValVYKISpecObject_var;
  ForEachSlot([&](const SlotRef& s) {
    if (!IsObjectKind(s.def->kind)) return;
    Scalar* held = Values(s);
    for (int i = 0, n = ValueCount(s); i < n; ++i) {
      VYKISpecObject_var object(held[i].object);
      if (object && !list->Locate(object)) list->Append(object);
    }
  });
  if (list->Size() == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

VYKIDocument* SpecObject::GetDocument() { return _container ? _container->GetOwnerDocument() : nullptr; }

void SpecObject::SetProperty(const char* name, int on) {
  if (!name) return;
  if (on) {
    Rare().properties.insert(name);
  } else if (_rare) {
    _rare->properties.erase(name);
  }
}

}  // namespace vykspec
