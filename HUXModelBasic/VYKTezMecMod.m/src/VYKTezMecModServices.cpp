/*
 * Answers questions about the feature graph: visible components, parents, internal and contextual
 * children, live dimensions and components no longer needed. GetParents filters what
 * GetExternalReferences finds, and that in turn uses GetComponents to separate a feature's own
 * tree from the rest. The recursive walks keep their current path in file-level vectors, so that
 * features aggregating each other do not cause endless recursion. Several methods hand back lists
 * that the caller must delete, while others append to a list the caller supplies.
 */
#include "VYKTezMecModServices.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "VYKError.h"
#include "VYKFatalError.h"
#include "VYKICstInternal.h"
#include "VYKIDescendants.h"
#include "VYKIDimLiveEdition.h"
#include "VYKIHUXContextualVisu.h"
#include "VYKIHUXDirection.h"
#include "VYKIHUXMultiSel.h"
#include "VYKIMechanicalFeature.h"
#include "VYKIMechanicalImportInternal.h"
#include "VYKIMfBRep.h"
#include "VYKIMmiContextualManager.h"
#include "VYKINukParm.h"
#include "VYKINukRelation.h"
#include "VYKIParmPublisher.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttribute.h"
#include "VYKISpecScan.h"
#include "VYKISpecVisibleChild.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMecModServices.h"
#include "VYKMfBRepServices.h"
#include "VYKQueryDicoIIDNameByName.h"
#include "VYKSpecListComponents.h"
#include "VYKSpecPointing.h"

namespace {

// The depth of GetContextualChildren: 1 in the outermost call. Lowered on every exit, an error
// passing out included, so that the next outermost call sees 1 again.
int g_contextualDepth = 0;

// Copying is deleted because a copy would lower the depth once more than it was raised.
struct DepthCount {
  DepthCount() { ++g_contextualDepth; }
  ~DepthCount() { --g_contextualDepth; }
  DepthCount(const DepthCount&) = delete;
  DepthCount& operator=(const DepthCount&) = delete;
};

// The features a walk is inside of, outermost first. A feature already there is not entered
// again: the store lets two features aggregate each other.
class OnPath {
 public:
  // Looks the feature up by implementation, so reaching it through another interface is still
  // recognised. For A that holds B that holds A, the second A is not entered and the walk turns
  // back at B.
  OnPath(std::vector<VYKBaseUnknown*>& path, VYKBaseUnknown* feature)
      : _path(path), _entered(std::find(path.begin(), path.end(), feature->GetImpl()) == path.end()) {
    if (_entered) _path.push_back(feature->GetImpl());
  }
  ~OnPath() {
    // Pops only what this object pushed; otherwise a refused entry would take an outer feature off
    // the path.
    if (_entered) _path.pop_back();
  }
  OnPath(const OnPath&) = delete;
  OnPath& operator=(const OnPath&) = delete;
  bool Entered() const { return _entered; }

 private:
  std::vector<VYKBaseUnknown*>& _path;
  bool _entered;
};

// One path per kind of walk, so being inside a feature in one walk does not close it to another.
// These are paths and not sets of visited features: a feature shared by two branches is walked in
// both.
std::vector<VYKBaseUnknown*> g_visiblePath, g_componentsPath, g_internalPath, g_contextualPath;

// A list for the caller; the process stops when it cannot be had.
template <class List>
List* NewCallerList(int line) {
  // The nothrow form returns null on failure, which is what lets the test below reach the fatal
  // error.
  List* list = new (std::nothrow) List;
  if (!list) VYKFatalError("0", "VYKTezMecModServices", line);
  return list;
}

IID LookUpInterface(const char* name) {
  // The name starts as null so that callers can test it to see whether the lookup filled in an
  // interface.
  IID iid{nullptr};
  QueryDicoIIDNameByName(name, iid);
  return iid;
}

bool IsOfAnyType(const VYKISpecObject_var& feature, std::initializer_list<const char*> types) {
  for (const char* type : types)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

}  // namespace

// Sort order for listing components by attribute: "_FtrList" goes after other names, which keep
// their normal order. Comparing "_FtrList" with "Zeta" gives 1, and the reverse gives -1. Equality
// is tested first so that the attribute compares as 0 with itself.
int VYKTezMecModServices::CompareHUXAttributes(const VYKUnicodeString& a, const VYKUnicodeString& b) {
  static const VYKUnicodeString ftrList("_FtrList");
  const int r = a.SortCompare(b);
  if (r == 0) return 0;
  if (a.Compare(ftrList) == 0) return 1;
  if (b.Compare(ftrList) == 0) return -1;
  return r;
}

// Appends the components shown in the tree. The list is created at the first hit, so a null
// pointer passed in stays null when nothing is visible; the caller must initialise it and owns the
// result.
void VYKTezMecModServices::GetVisibleComponents(const VYKISpecObject_var& feature,
                                                VYKListValVYKBaseUnknown_var*& components) {
  if (!feature) return;
  OnPath path(g_visiblePath, feature);
  if (!path.Entered()) return;
  VYKListValVYKISpecObject_var listed;
  VYKTry { VYKSpecListComponentsWithFixedOrder(feature->GetImpl(), &CompareHUXAttributes, listed); }
  // A listing error is discarded, and the walk goes on with whatever had been put in the list.
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry VYKISpecVisibleChild_var visibleChild(feature);
  if (!visibleChild) return;
  for (int i = 1; i <= listed.Size(); ++i) {
    if (!listed[i]) continue;
    int status = 0;
    if (FAILED(visibleChild->VisibilityChildStatus(VYKSpecVisibilityOfTree, listed[i], &status))) continue;
    // Status 0 lists the child itself, status 2 puts the child's own visible components in its
    // place, and other values drop it.
    if (status == 0) {
      if (!components) components = new VYKListValVYKBaseUnknown_var;
      components->Append(VYKBaseUnknown_var(listed[i]));
    } else if (status == 2) {
      GetVisibleComponents(listed[i], components);
    }
  }
}

// Sorts a feature and its components into inner nodes (tree) and end points (leaves), parents
// before their components. Both pointers must start as null or as a valid list; either may stay
// null, and the caller deletes them.
HRESULT VYKTezMecModServices::GetComponents(const VYKISpecObject_var& feature, VYKListValVYKISpecObject_var*& tree,
                                            VYKListValVYKISpecObject_var*& leaves, unsigned char withDirections) {
  if (!feature) return S_OK;
  OnPath path(g_componentsPath, feature);
  if (!path.Entered()) return S_OK;
  VYKIMfBRep_var brep(feature);
  VYKIHUXDirection_var direction(feature);
  bool leaf = brep != nullptr;
  if (!leaf && direction) {
    VYKIMfBRep_var element(direction->GetElement());
    const bool candidate = !element || element->CheckInContext(VYKISpecObject_var()) != 0;
    // Without directions, a candidate direction is a leaf. With them, it is one only if its flag
    // is set and its type is 1; otherwise it joins the tree and its components are walked.
    if (candidate) leaf = withDirections == 0 || (direction->TestDirectionFlag() && direction->GetDirectionType() == 1);
  }
  if (leaf) {
    if (!leaves) leaves = NewCallerList<VYKListValVYKISpecObject_var>(569);
    leaves->Append(feature);
    return S_OK;
  }
  if (!tree) tree = NewCallerList<VYKListValVYKISpecObject_var>(541);
  tree->Append(feature);
  // The recursive calls append to the shared lists, while this list of direct components is freed
  // on leaving. If listing fails it stays empty and the feature is kept in the tree without
  // descendants.
  std::unique_ptr<VYKListValVYKISpecObject_var> components;
  VYKTry { components.reset(feature->ListComponents()); }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry for (int i = 1; components && i <= components->Size(); ++i)
      GetComponents((*components)[i], tree, leaves, withDirections);
  return S_OK;
}

// Finds the features that a feature's tree points to but does not contain. The incoming pointer is
// overwritten, not freed; on S_OK it holds a new list, possibly empty, that the caller deletes.
HRESULT VYKTezMecModServices::GetExternalReferences(const VYKISpecObject_var& feature,
                                                    VYKListValVYKISpecObject_var*& references,
                                                    unsigned char withDirections) {
  if (!feature) return E_FAIL;
  VYKListValVYKISpecObject_var *treeList = nullptr, *leavesList = nullptr;
  GetComponents(feature, treeList, leavesList, withDirections);
  // The leaves are not needed, but leaving them out of the tree matters: a leaf that an attribute
  // points to counts as external. If the feature is itself a leaf, the tree is null and the result
  // is empty.
  delete leavesList;
  std::unique_ptr<VYKListValVYKISpecObject_var> tree(treeList);

  std::unique_ptr<VYKListValVYKBaseUnknown_var> attributes(NewCallerList<VYKListValVYKBaseUnknown_var>(430));
  if (VYKISpecScan_var scan(feature); scan) {
    std::unique_ptr<VYKListValVYKBaseUnknown_var> listed(scan->ListReferencingAttributes(tree.get()));
    for (int i = 1; listed && i <= listed->Size(); ++i) attributes->Append((*listed)[i]);
  }
  references = NewCallerList<VYKListValVYKISpecObject_var>(451);
  auto take = [&](VYKISpecObject* value) {
    VYKISpecObject_var held = VYKISpecObject_var::Adopt(value);
    // Duplicates are kept: a value met through several attributes is listed each time.
    if (held && tree && !tree->Locate(held)) references->Append(held);
  };
  for (int i = 1; i <= attributes->Size(); ++i) {
    VYKISpecAttribute_var attribute((*attributes)[i]);
    if (!attribute || !attribute->HasObjectValues()) continue;
    // List values are numbered from 1 to the list size; a single value is read with index 0.
    if (attribute->GetType() == VYKISpecAttrKey::ListType)
      for (int j = 1, n = attribute->GetListSize(); j <= n; ++j) take(attribute->GetSpecObject(j));
    else
      take(attribute->GetSpecObject(0));
  }
  return S_OK;
}

// Appends the features this one depends on, without clearing the list first. An import in mode 1
// with a source has that source as its only parent, and the reference search is skipped.
HRESULT VYKTezMecModServices::GetParents(const VYKISpecObject_var& feature, VYKListValVYKBaseUnknown_var& parents,
                                         unsigned char withDirections) {
  if (!feature) return E_FAIL;
  if (VYKIMechanicalImportInternal_var import(feature); import && import->GetImportMode() == 1) {
    if (VYKISpecObject_var source = import->GetImportSource(); source) {
      parents.Append(VYKBaseUnknown_var(source));
      return S_OK;
    }
  }
  VYKListValVYKISpecObject_var* referenceList = nullptr;
  const HRESULT found = GetExternalReferences(feature, referenceList, withDirections);
  std::unique_ptr<VYKListValVYKISpecObject_var> references(referenceList);
  // A failed search is not passed on: the caller gets S_OK and an unchanged list.
  if (FAILED(found) || !references) return S_OK;

  if (VYKISpecAttrAccess_var access(feature); access) {
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("ShapeFeatureIn"));
    if (key && access->IsValuated(key)) {
      VYKISpecObject_var input = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
      // The "ShapeFeatureIn" input is not reported as a parent. Since references may repeat, the
      // list is rebuilt without any copy of it: A, S, B, S with input S becomes A, B.
      if (input && references->Locate(input)) {
        auto kept = std::make_unique<VYKListValVYKISpecObject_var>();
        for (int i = 1; i <= references->Size(); ++i)
          if (!((*references)[i] == input)) kept->Append((*references)[i]);
        references = std::move(kept);
      }
    }
  }

  // Looked up once and kept for later calls. Without this interface no reference can qualify, so
  // no parents are added.
  static const IID move = LookUpInterface("VYKIMove");
  if (!move.name) return S_OK;
  for (int i = 1; i <= references->Size(); ++i) {
    VYKISpecObject_var reference = (*references)[i];
    if (!reference) continue;
    void* movable = nullptr;
    if (SUCCEEDED(reference->QueryInterface(move, &movable)) && movable) {
      if (withDirections != 0 || !VYKIHUXDirection_var(reference)) parents.Append(VYKBaseUnknown_var(reference));
      // Known by name only, the interface is given back through the reference: an object and
      // its extensions share one count.
      reference->Release();
    }
  }
  return S_OK;
}

// Appends mechanical components at every depth, each child before its own descendants. A child
// that closes a cycle is still appended but not entered again.
HRESULT VYKTezMecModServices::GetInternalMechanicalChildren(const VYKISpecObject_var& feature,
                                                            VYKListValVYKISpecObject_var& children) {
  VYKISpecAttrAccess_var access(feature);
  if (!access) return S_OK;
  OnPath path(g_internalPath, feature);
  if (!path.Entered()) return S_OK;
  VYKListValVYKISpecAttrKey_var keys;
  access->ListAttrKeys(keys);
  for (int k = 1; k <= keys.Size(); ++k) {
    VYKISpecAttrKey* key = keys[k];
    if (!key) continue;
    int kind = key->GetType();
    // For a list attribute the type of its elements decides, so single components and lists of
    // components are treated alike. "_FtrList" is left out, and so are the features held in it.
    if (kind == VYKISpecAttrKey::ListType) kind = key->GetListType();
    if (kind != VYKISpecAttrKey::ComponentType || VYKUnicodeString(key->GetName()).Compare("_FtrList") == 0) continue;
    std::unique_ptr<VYKListValVYKISpecObject_var> values(
        access->ListSpecObjects(key, VYKIMechanicalFeature::ClassId()));
    for (int i = 1; values && i <= values->Size(); ++i) {
      VYKISpecObject_var child = (*values)[i];
      if (!child) continue;
      children.Append(child);
      GetInternalMechanicalChildren(child, children);
    }
  }
  return S_OK;
}

// Collects contextual children, looking through intermediate features that are not candidates
// themselves. Modes 1 and 3 turn on rule A, which adds some children with status 0; modes 2 and 3
// turn on rule B, which drops some candidates.
HRESULT VYKTezMecModServices::GetContextualChildren(const VYKISpecObject_var& feature,
                                                    VYKListValVYKISpecObject_var& children, int mode) {
  // Counted before the early returns, so that a nested call sees a depth above 1.
  DepthCount depth;
  VYKIDescendants_var descendants(feature);
  if (!descendants) return S_OK;
  OnPath path(g_contextualPath, feature);
  if (!path.Entered()) return S_OK;
  VYKListValVYKISpecObject_var direct;
  descendants->GetDirectChildren(VYKIMechanicalFeature::ClassName(), direct);
  if (direct.Size() == 0) return S_OK;

  // The multi-selection is read in the outermost call only. There its list decides which children
  // are candidates; children outside it are searched at depth 2 or more, where the contextual
  // status decides.
  VYKIHUXMultiSel_var multiSel = g_contextualDepth == 1 ? VYKIHUXMultiSel_var(feature) : nullptr;
  VYKListValVYKISpecObject_var selection;
  if (multiSel) multiSel->GetMSList1(selection);
  const bool ruleA =
      (mode == 1 || mode == 3) &&
      IsOfAnyType(feature, {"HUXSplit", "HUXTrim", "HUXCurvePar", "HUXUnfold", "HUXCircle", "BIWHole", "BIWHoleCurve"});
  const bool ruleB = mode == 2 || mode == 3;

  for (int i = 1; i <= direct.Size(); ++i) {
    VYKISpecObject_var child = direct[i];
    if (!child) continue;
    if (multiSel) {
      if (!selection.Locate(child)) {
        GetContextualChildren(child, children, mode);
        continue;
      }
    } else {
      VYKIMmiContextualManager_var manager(child);
      if (!manager) {
        // Without a contextual manager a child is not listed; only an internal one is searched
        // further.
        if (child->IsSubTypeOf("HUXInternal")) GetContextualChildren(child, children, mode);
        continue;
      }
      int status = 0;
      manager->ComputeContextualStatus(&status);
      if (status == 0) {
        // These types are passed through and not listed. They are tested before rule A, so a
        // direction is searched even when rule A would accept it.
        if (IsOfAnyType(child, {"HUXDirection", "BIWInternalMonoDim", "BIWRidgeReference", "HUXPositionTransfo"}))
          GetContextualChildren(child, children, mode);
        else if (ruleA && child->IsSubTypeOf("HUXGeom") &&
                 !IsOfAnyType(child, {"HUXGridPoint", "HUXGridTranslate", "HUXGridPlane", "HUXInverseLocal"}))
          children.Append(child);
        continue;
      }
    }
    // A contextual candidate.
    if (ruleB) {
      VYKIHUXContextualVisu_var visu(child);
      // Starts at -1 so that a child without this interface is kept; only a reported 0 drops it.
      int visuStatus = -1;
      if (visu) visu->GetContextualVisuStatus(&visuStatus);
      if (visuStatus == 0) continue;
    }
    children.Append(child);
  }
  return S_OK;
}

// Fills the list with the live dimensions published below the feature. The list is emptied before
// the feature is tested, so a null feature gives E_FAIL and no leftovers from an earlier call.
HRESULT VYKTezMecModServices::GetAggregatedLiveDimensionsWithValues(const VYKISpecObject_var& feature,
                                                                    VYKListValVYKBaseUnknown_var& dimensions) {
  static const IID liveEdition = LookUpInterface("VYKIDimLiveEdition");
  dimensions.RemoveAll();
  if (!feature) return E_FAIL;
  VYKIParmPublisher_var publisher(feature);
  if (!publisher || !liveEdition.name) return S_OK;
  VYKListValVYKBaseUnknown_var collected;
  VYKINukVisitor_var visitor = VYKINukVisitor_var::Adopt(VYKNukCreateStandardVisitor(liveEdition, collected));
  if (visitor) {
    publisher->VisitChildren(visitor, 1);
    // Keeps the first occurrence of each object in visiting order: D1, D2, D1 becomes D1, D2.
    VYKListValVYKBaseUnknown_var unique;
    for (int i = 1; i <= collected.Size(); ++i)
      if (!unique.Locate(collected[i])) unique.Append(collected[i]);
    collected = unique;
  }
  for (int i = 1; i <= collected.Size(); ++i) {
    VYKICstInternal_var constraint(collected[i]);
    // A constraint needs a value parameter to be listed; an object that is not a constraint passes
    // without one.
    if (!constraint || constraint->GetValueParameter(1)) dimensions.Append(collected[i]);
  }
  return S_OK;
}

VYKUnicodeString VYKTezMecModServices::GetSpecDisplayName(const VYKBaseUnknown_var& object) {
  return VYKMecModServices::GetRelativeDisplayName(object, 0, 0);
}

// Answers E_FAIL on every path, a finished clean-up included: its callers outside the library
// read it so.
HRESULT VYKTezMecModServices::RemoveUselessComponents(const VYKISpecObject_var& feature) {
  if (!feature) return E_FAIL;
  VYKISpecAttrAccess_var access;
  VYKTry { access = feature->GetImpl(); }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry if (!access || !feature->IsSubTypeOf("HUXGeom")) return E_FAIL;
  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomComponent,
                                                                "VYKHybridShape", "HUXGeom", "Component", access);
  if (!key) return E_FAIL;
  std::unique_ptr<VYKListValVYKBaseUnknown_var> values(access->ListValues(key, 0));
  if (!values) return E_FAIL;
  for (int i = 1; i <= values->Size(); ++i) {
    VYKISpecObject_var component((*values)[i]);
    // Only parameters and boundary-representation features are considered; other components stay.
    if (!component || (!VYKINukParm_var(component) && !VYKIMfBRep_var(component))) continue;
    VYKListPtrVYKSpecPointing pointing;
    component->ListPointing(pointing);
    // Takes ownership of the listed records, so they are freed on every way out of the loop body.
    std::vector<std::unique_ptr<VYKSpecPointing>> records;
    for (int p = 1; p <= pointing.Size(); ++p) records.emplace_back(pointing[p]);
    // A single pointing makes the component useless, while none at all leaves it in place.
    bool useless = records.size() == 1;
    if (records.size() >= 2) {
      int owners = 0;
      for (const auto& record : records) {
        VYKISpecObject_var owner(record->GetAccess());
        // With several pointings, relations and owners inside a boundary-representation feature do
        // not count. Pointings from one ordinary feature and one relation give 1 owner, so the
        // component goes; two ordinary features give 2, and it stays.
        if (owner && !VYKINukRelation_var(owner) && !VYKMfBRepServices::IsInsideBRepFeature(owner)) ++owners;
      }
      useless = owners == 1;
    }
    // The records are freed before the removal, so none outlives the component it was listed for.
    records.clear();
    if (useless) feature->Remove(component, 0);
  }
  return E_FAIL;
}
