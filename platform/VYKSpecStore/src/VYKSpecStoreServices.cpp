// Services of the spec store built on the features' public interfaces: ordered component
// listings, pointing records, removal of a component, attribute objects for scans, key types,
// the visible-child adapter, and features outside the feature modeler's root class.
#include <algorithm>
#include <set>

#include "VYKFillDictionary.h"
#include "VYKINukParm.h"
#include "VYKISpecAttribute.h"
#include "VYKInterfaceLookup.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecListComponents.h"
#include "VYKSpecObjectListIterator.h"
#include "VYKSpecPointing.h"
#include "VYKSpecStoreInternals.h"
#include "VYKSpecStoreTestHooks.h"
#include "VYKTezSpecVisibleChildAdapter.h"

VYKImplementInterface(VYKISpecVisibleChild, VYKBaseUnknown)
VYKImplementInterface(VYKISpecAttribute, VYKBaseUnknown)

namespace {

// The three kinds whose values are features. ListReferencingAttributes tests a narrower pair of
// its own, without tk_component, so a new kind must be considered in both places.
bool IsObjectKind(VYKAttrKind k) { return k == tk_specobject || k == tk_component || k == tk_external; }

// Used for the traces only. An object that does not answer VYKISpecObject gives "(null)" as well.
std::string NameOf(VYKBaseUnknown* object) {
  VYKISpecObject_var spec(object);
  return spec ? spec->GetName().ToStdString() : std::string("(null)");
}

// Calls `visit` with each non-empty feature value of the attribute, in order.
template <class Visit>
void ForEachValue(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, Visit&& visit) {
  // An attribute without a value causes no visit, so callers need no test of their own.
  if (!access->IsValuated(key)) return;
  if (!access->IsAttrList(key)) {
    // Index 0 addresses the value of a single attribute, while the positions of a list start at 1.
    if (VYKISpecObject_var v = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0))) visit(v);
    return;
  }
  // The size is read once, before the first visit, so a visitor must not change the list it is
  // walking. Empty entries are skipped: three entries with the second empty give two visits.
  for (int i = 1, n = access->GetListSize(key); i <= n; ++i)
    if (VYKISpecObject_var v = VYKISpecObject_var::Adopt(access->GetSpecObject(key, i))) visit(v);
}

// Compares implementations, because two interface pointers to one object need not be equal. A null
// is never the same as anything, not even another null.
bool Same(VYKBaseUnknown* a, VYKBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

// One attribute of one feature, for the scans.
class SpecAttribute : public VYKISpecAttribute {
  VYKDeclareClass;

 public:
  SpecAttribute(VYKISpecAttrAccess* owner, VYKISpecAttrKey* key) : _owner(owner), _key(key) {}
  // A valuated list with nothing but empty entries answers 0, because ForEachValue visits none of
  // them.
  VYKBoolean HasObjectValues() override {
    bool any = false;
    ForEachValue(_owner, _key, [&](const VYKISpecObject_var&) { any = true; });
    return any ? 1 : 0;
  }
  // A list answers ListType whatever its elements are. A single attribute gives its kind as it is,
  // without the mapping that KindCode does for VYKISpecAttrKey::GetType.
  int GetType() override { return _owner->IsAttrList(_key) ? VYKISpecAttrKey::ListType : _owner->GetAttrKind(_key); }
  int GetListSize() override { return _owner->IsAttrList(_key) ? _owner->GetListSize(_key) : 0; }
  VYKISpecObject* GetSpecObject(int index) override {
    // The condition picks the valid range: 1 to the size for a list, only 0 for a single
    // attribute. With three entries, 0 and 4 both give null.
    if (_owner->IsAttrList(_key) ? index < 1 || index > _owner->GetListSize(_key) : index != 0) return nullptr;
    return _owner->GetSpecObject(_key, index);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKISpecAttribute>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // Held through handles, so that the owner and its key stay alive after the scan that made this
  // object has dropped its own.
  VYKISpecAttrAccess_var _owner;
  VYKISpecAttrKey_var _key;
};
VYKImplementClass(SpecAttribute, 1, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

std::set<std::string>& OutsideRootTypes() {
  // Built at the first call, so a type can be marked from start-up code of another file. Marking
  // and feature creation share this one set.
  static std::set<std::string> types;
  return types;
}

}  // namespace

namespace vykspec {

// Feature classes that only change the metaclass of a feature: its base says what it is a kind of.
#define VYK_SPEC_OBJECT_CLASS(Class, BaseMeta) \
  class Class : public SpecObject {            \
    VYKDeclareClass;                           \
                                               \
   public:                                     \
    using SpecObject::SpecObject;              \
                                               \
   protected:                                  \
    ~Class() override = default;               \
  };                                           \
  VYKImplementClass(Class, 1, BaseMeta, "VYKNull", "VYKSpecStore")
// A feature whose implementation is not a kind of the feature modeler's root class.
VYK_SPEC_OBJECT_CLASS(OutsideRootFeature, VYKBaseUnknown)
// A literal parameter of the knowledge engine: still a feature of the modeler's root class.
VYK_SPEC_OBJECT_CLASS(Literal, SpecObject)
#undef VYK_SPEC_OBJECT_CLASS

SpecObject* NewSpecObject(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name,
                          bool literal) {
  // Tested first: a literal stays a Literal even if its type is marked as outside the root.
  if (literal) return SpecObject::NewIn<Literal>(type, container, startUp, name);
  const std::set<std::string>& outside = OutsideRootTypes();
  // Climbs from the type through its super types, so marking a type covers those derived from it:
  // if C derives from B and B is marked, a new C is an OutsideRootFeature. The climb ends at an
  // empty super name or at one that FindType does not know.
  if (!outside.empty())
    for (const TypeDef* t = type; t; t = t->super.empty() ? nullptr : FindType(t->super))
      if (outside.count(t->name)) return SpecObject::NewIn<OutsideRootFeature>(type, container, startUp, name);
  return SpecObject::New(type, container, startUp, name);
}

}  // namespace vykspec

// The set is read when a feature is created, so a mark has no effect on features that exist
// already. Marking a type twice changes nothing, and null is ignored.
void VYKSpecMarkOutsideMfRoot(const char* lateType) {
  if (lateType) OutsideRootTypes().insert(lateType);
}

// ----- Listings and removal on a feature.

VYKListValVYKISpecObject_var* VYKISpecObject::ListComponents() {
  VYK_OBSERVE("VYKISpecObject::ListComponents", NameOf(this));
  // The caller gets a new list and must delete it. It is empty, not null, when the feature has no
  // attribute access or no components.
  auto* list = new VYKListValVYKISpecObject_var;
  VYKISpecAttrAccess_var access(this);
  if (!access) return list;
  VYKListValVYKISpecAttrKey_var keys;
  access->ListAttrKeys(keys);
  for (int k = 1; k <= keys.Size(); ++k)
    if (access->GetAttrKind(keys[k]) == tk_component)
      ForEachValue(access, keys[k], [&](const VYKISpecObject_var& v) { list->Append(v); });
  return list;
}

// Searches backwards: asks each feature of the container for its object attributes and compares
// their values with this one. One record is added per matching value, so a list that holds this
// feature twice gives two records with the same key. Records already in the argument are kept.
void VYKISpecObject::ListPointing(VYKListPtrVYKSpecPointing& pointing) {
  VYKIContainer_var container = VYKIContainer_var::Adopt(GetFeatContainer());
  VYKISpecScan_var scan(container);
  VYKListValVYKISpecObject_var* features = nullptr;
  if (!scan || FAILED(scan->ListFeatures(features)) || !features) return;
  for (int f = 1; f <= features->Size(); ++f) {
    VYKISpecAttrAccess_var owner((*features)[f]);
    if (!owner) continue;
    VYKListValVYKISpecAttrKey_var keys;
    owner->ListAttrKeys(keys);
    for (int k = 1; k <= keys.Size(); ++k) {
      if (!IsObjectKind(owner->GetAttrKind(keys[k]))) continue;
      ForEachValue(owner, keys[k], [&](const VYKISpecObject_var& v) {
        if (Same(v, this)) pointing.Append(new VYKSpecPointing(owner, keys[k]));
      });
    }
  }
  // The scan hands over the list it allocated. The records added above hold the owner and key, not
  // this list.
  delete features;
}

// Drops one occurrence of the component from the first component attribute that holds it. The
// flags are only traced. Nothing changes when no attribute holds it.
void VYKISpecObject::Remove(VYKISpecObject* component, int flags) {
  VYK_OBSERVE("VYKISpecObject::Remove", NameOf(this), NameOf(component), std::to_string(flags));
  VYKISpecAttrAccess_var access(this);
  if (!access || !component) return;
  VYKISpecObject_var keep(component);  // the attribute may be its only holder
  VYKListValVYKISpecAttrKey_var keys;
  access->ListAttrKeys(keys);
  for (int k = 1; k <= keys.Size(); ++k) {
    if (access->GetAttrKind(keys[k]) != tk_component) continue;
    VYKListValVYKISpecObject_var values;
    bool holds = false;
    ForEachValue(access, keys[k], [&](const VYKISpecObject_var& v) {
      // Only the first match is left out: removing A from A, B, A leaves B, A in `values`.
      if (!holds && Same(v, component))
        holds = true;
      else
        values.Append(v);
    });
    if (!holds) continue;
    // The attribute is emptied and refilled with what was kept, in the same order. `values` must
    // be complete before this, and it also holds the remaining components while the attribute does
    // not. For a single attribute `values` is empty, so it just ends up unset.
    access->UnsetValue(keys[k]);
    for (int i = 1; i <= values.Size(); ++i) access->SetSpecObject(keys[k], values[i], 0, 0);
    // Stops at the first attribute that held the component. Without this, later attributes holding
    // it would lose it too.
    return;
  }
}

// ----- Attribute values.

VYKListValVYKBaseUnknown_var* VYKISpecAttrAccess::ListValues(VYKISpecAttrKey* key, int index) {
  // Null means the key is missing or does not hold features. An object attribute without values
  // gives an empty list instead, so callers must tell the two apart.
  if (!key || !IsObjectKind(GetAttrKind(key))) return nullptr;
  auto* list = new VYKListValVYKBaseUnknown_var;
  int position = 0;
  ForEachValue(this, key, [&](const VYKISpecObject_var& v) {
    // Index 0 takes every value; another index takes one. Positions count the non-empty values
    // only: for X, empty, Y, index 2 gives Y, which GetSpecObject has at 3.
    if (++position == index || index == 0) list->Append(VYKBaseUnknown_var(v));
  });
  return list;
}

VYKListValVYKISpecObject_var* VYKISpecAttrAccess::ListSpecObjects(VYKISpecAttrKey* key, const IID& iid) {
  auto* list = new VYKListValVYKISpecObject_var;
  // Unlike ListValues, a null key or another kind of attribute gives an empty list, not null.
  if (key && IsObjectKind(GetAttrKind(key)))
    ForEachValue(this, key, [&](const VYKISpecObject_var& v) {
      if (VYKAnswersInterface(v, iid)) list->Append(v);
    });
  return list;
}

VYKListValVYKBaseUnknown_var* VYKISpecScan::ListReferencingAttributes(const VYKListValVYKISpecObject_var* features) {
  auto* list = new VYKListValVYKBaseUnknown_var;
  for (int f = 1; features && f <= features->Size(); ++f) {
    VYKISpecAttrAccess_var owner((*features)[f]);
    if (!owner) continue;
    VYKListValVYKISpecAttrKey_var keys;
    owner->ListAttrKeys(keys);
    for (int k = 1; k <= keys.Size(); ++k) {
      VYKAttrKind kind = owner->GetAttrKind(keys[k]);
      // Components are left out: only attributes that refer to a feature without being of
      // component kind count here.
      if ((kind == tk_specobject || kind == tk_external) && owner->IsValuated(keys[k])) {
        VYKISpecAttribute* attribute = new SpecAttribute(owner, keys[k]);
        list->Append(VYKBaseUnknown_var(attribute));
        // The list's handle has taken its own reference, so the one from creation is given up and
        // the list is left as the holder.
        attribute->Release();
      }
    }
  }
  return list;
}

// `_next` keeps the position between calls and nothing here resets it, so after the end each
// further call gives null unless the list has grown. The size is read anew each time.
VYKISpecObject_var VYKSpecObjectListIterator::Next() {
  if (!_owner || !_key || !_owner->IsValuated(_key)) return nullptr;
  const bool list = _owner->IsAttrList(_key);
  for (int n = list ? _owner->GetListSize(_key) : 1; _next <= n;) {
    // Advanced before the fetch, so an empty entry is passed over and not tried again. A single
    // attribute counts as one position, read at index 0.
    int at = _next++;
    if (VYKISpecObject_var v = VYKISpecObject_var::Adopt(_owner->GetSpecObject(_key, list ? at : 0))) return v;
  }
  return nullptr;
}

// Appends to `components` without clearing it. Attributes are ordered by name through `compare`,
// while values inside one attribute keep their own order.
void VYKSpecListComponentsWithFixedOrder(VYKBaseUnknown* feature, VYKSpecAttrNameCompare compare,
                                         VYKListValVYKISpecObject_var& components) {
  VYK_OBSERVE("VYKSpecListComponentsWithFixedOrder", NameOf(feature));
  VYKISpecAttrAccess_var access(feature);
  if (!access) return;
  VYKListValVYKISpecAttrKey_var keys;
  access->ListAttrKeys(keys);
  std::vector<VYKISpecAttrKey_var> ordered;
  for (int k = 1; k <= keys.Size(); ++k)
    if (access->GetAttrKind(keys[k]) == tk_component) ordered.push_back(keys[k]);
  // Without a comparison the keys stay as ListAttrKeys gave them. The stable sort also keeps that
  // order for names that compare equal, so the result is repeatable. `compare` must be a
  // consistent ordering, as std::stable_sort requires.
  if (compare)
    std::stable_sort(ordered.begin(), ordered.end(), [&](const VYKISpecAttrKey_var& a, const VYKISpecAttrKey_var& b) {
      return compare(VYKUnicodeString(a->GetName()), VYKUnicodeString(b->GetName())) < 0;
    });
  for (const VYKISpecAttrKey_var& key : ordered)
    ForEachValue(access, key, [&](const VYKISpecObject_var& v) { components.Append(v); });
}

// ----- Key types, from the catalog's declarations.

namespace {
// Looks through the types of the key's catalog in order, and the first attribute of that name
// wins, whichever type declares it. The result points into the type's definition and is not the
// caller's to delete.
const vykspec::AttrDef* DeclarationOf(VYKISpecAttrKey* key) {
  const vykspec::CatalogDef* catalog = vykspec::FindCatalogByName(key->GetCatalogName());
  if (!catalog) return nullptr;
  for (const std::string& typeName : catalog->types)
    if (const vykspec::TypeDef* type = vykspec::FindType(typeName))
      for (const vykspec::AttrDef& a : type->attributes)
        if (a.name == key->GetName()) return &a;
  return nullptr;
}
// Components are reported with the key's own ComponentType code; other kinds pass through
// unchanged.
int KindCode(VYKAttrKind kind) { return kind == tk_component ? VYKISpecAttrKey::ComponentType : kind; }
}  // namespace

// For a list the element type is not told here but by GetListType: a list of components gives
// ListType here and ComponentType there. An undeclared key gives tk_none.
int VYKISpecAttrKey::GetType() {
  const vykspec::AttrDef* a = DeclarationOf(this);
  if (!a) return tk_none;
  return a->list ? ListType : KindCode(a->kind);
}

// A single attribute gives tk_none, the same as a key without a declaration.
int VYKISpecAttrKey::GetListType() {
  const vykspec::AttrDef* a = DeclarationOf(this);
  return a && a->list ? KindCode(a->kind) : tk_none;
}

// ----- The visible-child adapter.

VYKImplementClass(VYKTezSpecVisibleChildAdapter, 2, VYKISpecVisibleChild, "VYKNull", "VYKSpecStore")

VYKTezSpecVisibleChildAdapter::~VYKTezSpecVisibleChildAdapter() = default;

HRESULT VYKTezSpecVisibleChildAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKISpecVisibleChild>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKTezSpecVisibleChildAdapter::VisibilityChildStatus(VYKSpecVisibility, const VYKBaseUnknown* child,
                                                             int* status) {
  // On failure `*status` is left as it was, so callers must check the result before reading it.
  if (!child || !status) return E_FAIL;
  auto* object = const_cast<VYKBaseUnknown*>(child);
  VYKISpecObject_var spec(object);
  VYKINukParm_var parm(object);
  // The order decides: a hidden parameter that is also a subtype of HUXInternal gets 2, not 1. The
  // requested visibility plays no part, and a child that is neither gets 0.
  if (spec && spec->IsSubTypeOf("HUXInternal"))
    *status = 2;
  else if (parm && parm->IsHidden())
    *status = 1;
  else
    *status = 0;
  return S_OK;
}
