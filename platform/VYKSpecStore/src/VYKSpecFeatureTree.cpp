// The feature tree: inserting a child at a position of an aggregating list, taking a feature
// out of its father and its container, and the part's direct children (VYKIDescendants).
#include "VYKSpecFeatureTree.h"

#include <algorithm>

#include "VYKFillDictionary.h"
#include "VYKIDescendants.h"
#include "VYKISpecScan.h"
#include "VYKInterfaceLookup.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreInternals.h"

namespace vykspec {

// Position counts from 1 and is cut to the end of the list: with three children, position 2
// inserts at index 1, and position 10 appends at index 3. The checks come before any change, so a
// refused child leaves both features as they were. The list takes its own reference, and the
// child's _father is set to match.
void SpecObject::InsertComponent(const std::string& attribute, SpecObject* child, int position) {
  if (!child) Raise("BadValue", "cannot add a null child to " + _name);
  if (child == this) Raise("BadValue", _name + " cannot aggregate itself");
  if (child->_father) Raise("BadValue", child->_name + " already has the father " + child->_father->_name);
  if (position < 1) Raise("BadIndex", "child position " + std::to_string(position) + " of " + _name);
  SlotRef slot = FindSlotByName(attribute.c_str());
  if (!slot || slot.def->kind != tk_component || !slot.def->list)
    Raise("NoAttribute", _name + " has no aggregating list \"" + attribute + "\"");
  if (!slot.cell->many) slot.cell->many = new std::vector<Scalar>;
  std::vector<Scalar>& values = *slot.cell->many;
  const auto at = std::min(static_cast<std::size_t>(position - 1), values.size());
  Scalar value;
  value.object = static_cast<VYKISpecObject*>(child);
  child->AddRef();
  values.insert(values.begin() + static_cast<std::ptrdiff_t>(at), value);
  slot.cell->valued = true;
  child->_father = this;
}

// Stops at the first slot that holds the child. ReleaseScalar clears the child's _father and gives
// up the slot's reference, which may be the last one, so the caller must hold the child. A child
// that is not found changes nothing.
void SpecObject::DropComponent(SpecObject* child) {
  // Identity is compared through GetImpl, as pointers to different interfaces of one object need
  // not be equal.
  auto holds = [&](const Scalar& v) { return v.object && v.object->GetImpl() == static_cast<VYKBaseUnknown*>(child); };
  for (int i = 0, n = SlotCount(); i < n; ++i) {
    SlotRef s = SlotAt(i);
    if (s.def->kind != tk_component || !s.cell->valued) continue;
    if (!s.def->list) {
      if (!holds(s.cell->one)) continue;
      ReleaseScalar(s.cell->one, *s.def);
      s.cell->valued = false;
      return;
    }
    if (!s.cell->many) continue;
    for (auto v = s.cell->many->begin(); v != s.cell->many->end(); ++v) {
      if (!holds(*v)) continue;
      ReleaseScalar(*v, *s.def);
      // The erase invalidates the iterator, so the loop must end here.
      s.cell->many->erase(v);
      return;
    }
  }
}

void SpecObject::RemoveFromStore() {
  VYKISpecObject_var keep(static_cast<VYKISpecObject*>(this));  // the father may be the only holder
  if (_father) _father->DropComponent(this);
  // The children are gathered, with a reference each, before any is removed: removing a child
  // calls DropComponent on this feature, which would erase from the very list being walked.
  std::vector<VYKISpecObject_var> aggregated;
  for (int i = 0, n = SlotCount(); i < n; ++i) {
    SlotRef s = SlotAt(i);
    if (s.def->kind != tk_component || !s.cell->valued) continue;
    if (!s.def->list) {
      if (s.cell->one.object) aggregated.emplace_back(s.cell->one.object);
    } else if (s.cell->many) {
      for (const Scalar& v : *s.cell->many)
        if (v.object) aggregated.emplace_back(v.object);
    }
  }
  // InStore skips a child that an earlier removal in this recursion has already taken out, which
  // also ends the recursion when features aggregate each other.
  for (VYKISpecObject_var& child : aggregated)
    if (auto* c = dynamic_cast<SpecObject*>(child->GetImpl()); c && c->InStore()) c->RemoveFromStore();
  // Last, because Forget detaches the feature and so clears its cells and its _container.
  if (_container) _container->Forget(this);
}

// The local reference keeps the feature alive for Detach, since erasing the list entry drops the
// container's own reference.
void Container::Forget(SpecObject* feature) {
  VYKISpecObject_var keep(static_cast<VYKISpecObject*>(feature));
  auto it = std::find_if(_features.begin(), _features.end(), [&](const VYKISpecObject_var& f) {
    return f->GetImpl() == static_cast<VYKBaseUnknown*>(feature);
  });
  if (it != _features.end()) _features.erase(it);
  if (_part == feature) _part = nullptr;
  feature->Detach();
}

namespace {
VYKListValVYKISpecObject_var ChildrenOf(VYKBaseUnknown* feature);
}  // namespace

// Depth first; `depth` bounds a walk through features that aggregate each other.
void AppendDescendants(VYKBaseUnknown* feature, const IID& iid, VYKListValVYKISpecObject_var& out, int depth) {
  // The first call's children are at depth 0, so the walk lists at most 257 levels. A parent comes
  // before its descendants, and these before its next sibling.
  if (depth > 256) return;
  const VYKListValVYKISpecObject_var children = ChildrenOf(feature);
  for (int i = 1; i <= children.Size(); ++i) {
    if (VYKAnswersInterface(children[i], iid)) out.Append(children[i]);
    // Done for children that failed the filter too, as their descendants may pass it.
    AppendDescendants(children[i], iid, out, depth + 1);
  }
}

namespace {

// The features `feature` aggregates (for the part, its feature list), in order.
VYKListValVYKISpecObject_var ChildrenOf(VYKBaseUnknown* feature) {
  // ListFeatures allocates the list for its caller, so it is copied and deleted here. A feature
  // without the scan interface has no children.
  VYKListValVYKISpecObject_var* listed = nullptr;
  VYKISpecScan_var scan(feature);
  if (scan) scan->ListFeatures(listed);
  VYKListValVYKISpecObject_var children;
  if (listed) {
    children = *listed;
    delete listed;
  }
  return children;
}

// The part's children are the features of its feature list.
class PartDescendants : public VYKIDescendants {
  VYKDeclareClass;

 public:
  // Reads FtrList alone, in list order, and appends without clearing the result. An unknown
  // interface name or a missing FtrList leaves it untouched.
  void GetDirectChildren(const char* interfaceName, VYKListValVYKISpecObject_var& children) override {
    const IID* iid = VYKFindInterfaceId(interfaceName);
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey("FtrList") : nullptr);
    if (!iid || !key) return;
    for (int i = 1, n = access->GetListSize(key); i <= n; ++i) {
      // GetSpecObject returns a counted reference, which Adopt takes over without counting again.
      VYKISpecObject_var child = VYKISpecObject_var::Adopt(access->GetSpecObject(key, i));
      if (VYKAnswersInterface(child, *iid)) children.Append(child);
    }
  }

  // Wider than GetDirectChildren: the walk follows what ListFeatures gives at each level, not just
  // FtrList.
  void GetAllChildren(const char* interfaceName, VYKListValVYKISpecObject_var& children) override {
    const IID* iid = VYKFindInterfaceId(interfaceName);
    if (iid) AppendDescendants(GetImpl(), *iid, children);
  }

  void AddChild(VYKISpecObject* child, int position) override {
    auto* part = dynamic_cast<SpecObject*>(GetImpl());
    VYK_OBSERVE("VYKIDescendants::AddChild", part->GetName().ToStdString(),
                child ? child->GetName().ToStdString() : std::string("(null)"), std::to_string(position));
    // A null child, or one that is not a SpecObject, arrives as null and is refused there with
    // BadValue.
    part->InsertComponent("FtrList", child ? dynamic_cast<SpecObject*>(child->GetImpl()) : nullptr, position);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIDescendants>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(PartDescendants, 2, VYKBaseUnknown, "MechanicalPart", "VYKSpecStore")
VYKFillDictionary g_registerPartDescendants(PartDescendants::MetaObject(), VYKIDescendants::MetaObject(),
                                            &VYKCreateBOA<PartDescendants>);

}  // namespace
}  // namespace vykspec

// Takes the feature out together with everything it aggregates. A null feature, one of another
// implementation or one already out of the store gives E_FAIL and changes nothing.
HRESULT VYKSpecRemoveFeature(VYKISpecObject* feature) {
  auto* f = feature ? dynamic_cast<vykspec::SpecObject*>(feature->GetImpl()) : nullptr;
  if (!f || !f->InStore()) return E_FAIL;
  f->RemoveFromStore();
  return S_OK;
}

namespace vykspec {
namespace {

// Callers name the store's own interfaces too ("VYKISpecObject" for every child): their
// identifiers are known by name from the start.
const int g_namedInterfaces = (VYKISpecObject::MetaObject(), VYKISpecAttrAccess::MetaObject(), 0);

}  // namespace
}  // namespace vykspec
