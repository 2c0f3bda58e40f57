/*
 * Keeps a bloc's constraints and sub-blocs in two lists without duplicates and answers questions
 * about the whole tree below it. The walks build on each other: ListInternalBlocs flattens the
 * sub-blocs, ListInternalCsts gathers their constraints, and ListExternalCsts and Solve work from
 * that result. They read through the virtual accessors, so a derived bloc that overrides
 * ListSubBlocs or ListConstraints changes them too. Constraints on geometry come from CollectCsts,
 * which follows links backwards from a feature. Objects are compared by implementation, not by
 * interface pointer.
 */
#include "VYKMfMFBloc.h"

#include <string>

#include "VYKISpecObject.h"
#include "VYKIStCst.h"
#include "VYKMfErrImpossibleOperation.h"
#include "VYKOsmInverseAttrLink.h"

VYKImplementClass(VYKMfMFBloc, 3, VYKBaseUnknown, "VYKNull", "VYKConstraintSolver")

namespace {

// The same object seen through any interface.
bool Same(VYKBaseUnknown* a, VYKBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

// Places run from 1 to Size(). A null item is never held, because Same answers false for it.
bool Holds(const VYKListValVYKBaseUnknown_var& list, VYKBaseUnknown* item) {
  for (int i = 1; i <= list.Size(); ++i)
    if (Same(list[i], item)) return true;
  return false;
}

// Null items are dropped silently. Of two interfaces on one object, the first one given stays in
// the list.
void AppendOnce(VYKListValVYKBaseUnknown_var& list, VYKBaseUnknown* item) {
  if (item && !Holds(list, item)) list.Append(VYKBaseUnknown_var(item));
}

}  // namespace

VYKMfMFBloc::VYKMfMFBloc() = default;
VYKMfMFBloc::~VYKMfMFBloc() = default;

void VYKMfMFBloc::AddConstraint(const VYKICst_var& constraint) { AppendOnce(_constraints, constraint); }
VYKListValVYKBaseUnknown_var VYKMfMFBloc::ListConstraints() { return _constraints; }
int VYKMfMFBloc::GetFixStatus() { return _fixStatus; }
void VYKMfMFBloc::SetFixStatus(int status) { _fixStatus = status; }
int VYKMfMFBloc::GetBlocMode() { return _mode; }
void VYKMfMFBloc::SetBlocMode(int mode) { _mode = mode; }
void VYKMfMFBloc::AddSubBloc(const VYKIBloc_var& bloc) { AppendOnce(_subBlocs, bloc); }
VYKListValVYKBaseUnknown_var VYKMfMFBloc::ListSubBlocs() { return _subBlocs; }
// With this default ListFatherBlocs is empty; a bloc that sits in another must override it.
VYKIBloc_var VYKMfMFBloc::GetFatherBloc() { return nullptr; }
void VYKMfMFBloc::DetachFromFatherBloc() {}

VYKListValVYKBaseUnknown_var VYKMfMFBloc::ListInternalBlocs() {
  VYKListValVYKBaseUnknown_var found;
  // Depth first from this bloc's own sub-blocs; a bloc met again is not walked again, so a
  // cycle of sub-blocs ends.
  std::vector<VYKIBloc_var> pending;
  VYKListValVYKBaseUnknown_var own = ListSubBlocs();
  // Pushed in reverse because the stack pops from the back: with sub-blocs A and B, where A holds
  // A1, the result is A, A1, B.
  for (int i = own.Size(); i >= 1; --i) pending.emplace_back(own[i].Get());
  while (!pending.empty()) {
    VYKIBloc_var bloc = pending.back();
    pending.pop_back();
    // Tested when popped, not when pushed, since a bloc reached by two paths can be pending twice.
    // This bloc is left out of its own result even if a cycle leads back to it.
    if (!bloc || Holds(found, bloc) || Same(bloc, this)) continue;
    found.Append(VYKBaseUnknown_var(bloc.Get()));
    VYKListValVYKBaseUnknown_var subs = bloc->ListSubBlocs();
    for (int i = subs.Size(); i >= 1; --i) pending.emplace_back(subs[i].Get());
  }
  return found;
}

// Nearest first: for a bloc in B, which is in A, the list is B, A.
VYKListValVYKBaseUnknown_var VYKMfMFBloc::ListFatherBlocs() {
  VYKListValVYKBaseUnknown_var fathers;
  VYKIBloc_var father = GetFatherBloc();
  // Stops at a bloc without a father, or at one met before (a cycle of fathers).
  while (father && !Holds(fathers, father) && !Same(father, this)) {
    fathers.Append(VYKBaseUnknown_var(father.Get()));
    father = father->GetFatherBloc();
  }
  return fathers;
}

// This bloc's own constraints come first, then those of the sub-blocs in walk order; one held at
// several levels appears once.
VYKListValVYKBaseUnknown_var VYKMfMFBloc::ListInternalCsts() {
  VYKListValVYKBaseUnknown_var csts;
  VYKListValVYKBaseUnknown_var own = ListConstraints();
  for (int i = 1; i <= own.Size(); ++i) AppendOnce(csts, own[i]);
  VYKListValVYKBaseUnknown_var blocs = ListInternalBlocs();
  for (int b = 1; b <= blocs.Size(); ++b) {
    VYKIBloc_var bloc(blocs[b].Get());
    if (!bloc) continue;
    VYKListValVYKBaseUnknown_var theirs = bloc->ListConstraints();
    for (int i = 1; i <= theirs.Size(); ++i) AppendOnce(csts, theirs[i]);
  }
  return csts;
}

// Adds to whatever the caller's list already holds: earlier entries stay, even internal ones,
// since only the newly found constraints are filtered.
VYKListValVYKBaseUnknown_var VYKMfMFBloc::ListExternalCsts(VYKListValVYKBaseUnknown_var& csts, VYKBaseUnknown_var) {
  // The bloc's geometry is the object it extends and that of its sub-blocs.
  VYKListValVYKBaseUnknown_var geometry;
  geometry.Append(VYKBaseUnknown_var(GetImpl()));
  VYKListValVYKBaseUnknown_var blocs = ListInternalBlocs();
  for (int b = 1; b <= blocs.Size(); ++b) AppendOnce(geometry, blocs[b]);

  // Links on the geometry reach the bloc's own constraints as well, so these must be taken out: if
  // c1 and c2 both point to the geometry and c1 was added to the bloc, only c2 is appended.
  VYKListValVYKBaseUnknown_var internal = ListInternalCsts();
  VYKListValVYKBaseUnknown_var on;
  for (int g = 1; g <= geometry.Size(); ++g) CollectCsts("", true, 0, on, geometry[g]);
  for (int i = 1; i <= on.Size(); ++i)
    if (!Holds(internal, on[i])) AppendOnce(csts, on[i]);
  return csts;
}

// An empty list stands for the bloc's own constraints, so it can still raise when the bloc holds
// some.
int VYKMfMFBloc::Solve(VYKListValVYKICst_var& csts, VYKBaseUnknown_var context) {
  if (csts.Size() == 0) return Solve(context);
  VYKError::Throw(new VYKMfErrImpossibleOperation, __FILE__, __LINE__);
}

int VYKMfMFBloc::Solve(VYKBaseUnknown_var) {
  // Counts sub-blocs at every depth, so one constraint deep in the tree is enough to raise. No
  // return follows the Throw, which therefore must not come back.
  if (ListInternalCsts().Size() == 0) return 0;
  VYKError::Throw(new VYKMfErrImpossibleOperation, __FILE__, __LINE__);
}

// Every constraint query ends here. An element that is not a VYKISpecObject adds nothing. The name
// must not be null, as its first character is read to tell whether there is an interface to test;
// an empty one turns that test off.
void VYKMfMFBloc::CollectCsts(const char* interfaceName, bool anyType, int type, VYKListValVYKBaseUnknown_var& csts,
                              const VYKBaseUnknown_var& element) {
  VYKISpecObject_var feature(element);
  if (!feature) return;
  const IID wanted{interfaceName};
  for (const VYKSpecAttrLink& link : VYKOsmInverseAttrLink(feature, "VYKIStCst", "")) {
    VYKICst_var cst(link.owner.Get());
    // A constraint that points to the element through two attributes can turn up twice; the second
    // is skipped, as is one the caller's list already had.
    if (!cst || Holds(csts, cst)) continue;
    // The separate flag leaves 0 usable as a type: the 0 passed along with anyType true is never
    // compared.
    if (!anyType && cst->GetCstType() != type) continue;
    if (*interfaceName) {
      // Known by name only: the reference the query took is given back through the object,
      // which shares one count with whatever answered.
      void* out = nullptr;
      if (FAILED(cst->QueryInterface(wanted, &out)) || !out) continue;
      cst->Release();
    }
    csts.Append(VYKBaseUnknown_var(cst.Get()));
  }
}

// Each element's constraints go into a local list first, so the driving test is applied before
// anything reaches the caller's list. A constraint that links two of the elements is appended
// once.
void VYKMfMFBloc::CollectConnected(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts,
                                   bool drivingOnly) {
  for (int e = 1; e <= elements.Size(); ++e) {
    VYKListValVYKBaseUnknown_var on;
    CollectCsts("", true, 0, on, elements[e]);
    for (int i = 1; i <= on.Size(); ++i) {
      VYKICst_var cst(on[i].Get());
      if (cst && (!drivingOnly || cst->IsDriving())) AppendOnce(csts, cst);
    }
  }
}

void VYKMfMFBloc::ListConnectedCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts) {
  CollectConnected(elements, csts, false);
}

void VYKMfMFBloc::ListConnectedDrivingCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts) {
  CollectConnected(elements, csts, true);
}

// Since the list is extended and not reset, calls for several elements can gather into one list;
// the returned list includes what was there before.
VYKListValVYKBaseUnknown_var VYKMfMFBloc::GetCstsOnElement(VYKListValVYKBaseUnknown_var& csts,
                                                           const VYKBaseUnknown_var& element) {
  CollectCsts("", true, 0, csts, element);
  return csts;
}

VYKListValVYKBaseUnknown_var VYKMfMFBloc::GetCstsOnElement(int type, VYKListValVYKBaseUnknown_var& csts,
                                                           const VYKBaseUnknown_var& element) {
  CollectCsts("", false, type, csts, element);
  return csts;
}

// An empty name makes this the same as asking for all constraints on the element.
VYKListValVYKBaseUnknown_var VYKMfMFBloc::GetCstsOnElement(VYKUnicodeString interfaceName,
                                                           VYKListValVYKBaseUnknown_var& csts,
                                                           const VYKBaseUnknown_var& element) {
  CollectCsts(interfaceName.ConvertToChar(), true, 0, csts, element);
  return csts;
}

// Both conditions must hold; with an empty name only the type counts.
VYKListValVYKBaseUnknown_var VYKMfMFBloc::GetCstsOnElement(VYKUnicodeString interfaceName, int type,
                                                           VYKListValVYKBaseUnknown_var& csts,
                                                           const VYKBaseUnknown_var& element) {
  CollectCsts(interfaceName.ConvertToChar(), false, type, csts, element);
  return csts;
}
