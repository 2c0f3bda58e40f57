/*
 * Lets a HUXGeom feature act as a constraint bloc. It holds no constraints or sub-blocs of its
 * own, so those calls are accepted without effect or return empty lists. The real work lies in the
 * fix status, kept in the feature's "fixed" attribute, and in finding or leaving the father bloc
 * through inverse links. Callers reach it through a TIE object.
 */
#include "VYKTezCstBloc.h"

#include "TIE_VYKIBloc.h"
#include "VYKFillDictionary.h"
#include "VYKICstInternal.h"
#include "VYKIMechanicalImportInternal.h"
#include "VYKIMf3DBehavior.h"
#include "VYKISpecAttrAccess.h"
#include "VYKOsmInverseAttrLink.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTezCstBloc, 3, VYKBaseUnknown, "HUXGeom", VYKTezLibraryName)

namespace {

const VYKUnicodeString kBlocChildren = VYKUnicodeString::Literal("bloc_children");
const VYKUnicodeString kFixed = VYKUnicodeString::Literal("fixed");

// Only an exact S_OK counts, so a failure code or a missing behavior both mean no datum.
bool IsADatum(VYKBaseUnknown* feature) {
  VYKIMf3DBehavior_var behavior(feature);
  return behavior && behavior->IsADatum() == S_OK;
}

}  // namespace

VYKTezCstBloc::VYKTezCstBloc() = default;
VYKTezCstBloc::~VYKTezCstBloc() = default;
VYKBaseUnknown* VYKTezCstBloc::CreateItself() { return new VYKTezCstBloc; }

void VYKTezCstBloc::AddConstraint(const VYKICst_var&) {}
VYKListValVYKBaseUnknown_var VYKTezCstBloc::ListConstraints() { return {}; }
int VYKTezCstBloc::GetBlocMode() { return 1; }
// The mode is ignored; GetBlocMode goes on returning 1.
void VYKTezCstBloc::SetBlocMode(int) {}
void VYKTezCstBloc::AddSubBloc(const VYKIBloc_var&) {}
VYKListValVYKBaseUnknown_var VYKTezCstBloc::ListSubBlocs() { return {}; }

// Starts at 1, moves to 2 for a datum or solid, and then lets a stored value decide. A datum
// storing 3 gives 3, one storing 7 gives 0, and one with no value stays at 2. The import test must
// come last, as it overrides them all with 1.
int VYKTezCstBloc::GetFixStatus() {
  VYKBaseUnknown* feature = GetImpl();
  int status = 1;
  VYKIMf3DBehavior_var behavior(feature);
  // A datum is asked first; only a feature that is not one is asked whether it is a solid.
  if (behavior && (behavior->IsADatum() == S_OK || behavior->IsASolid() == S_OK)) {
    status = 2;
    VYKISpecAttrAccess_var access(feature);
    if (access) {
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(kFixed.ConvertToChar()));
      if (key && access->IsValuated(key)) {
        const int stored = access->GetInteger(key, 0);
        status = stored >= 1 && stored <= 3 ? stored : 0;
      }
    }
  }
  // An imported feature's geometry is fixed by its source part.
  if (VYKIMechanicalImportInternal_var(feature)) status = 1;
  return status;
}

// Has no effect on a feature that is no datum, even a solid. The value is written as given; the
// range 1 to 3 is applied only on reading, so a stored 5 is reported as 0.
void VYKTezCstBloc::SetFixStatus(int status) {
  VYKBaseUnknown* feature = GetImpl();
  if (!IsADatum(feature)) return;
  VYKISpecAttrAccess_var access(feature);
  if (!access) return;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(kFixed.ConvertToChar()));
  // The attribute is created on first use. The key is then looked up again, because the first
  // lookup gave none, and a second miss ends the call with nothing written.
  if (!key) {
    VYKISpecObject_var spec(feature);
    if (spec) VYKISpecAttrKey_var::Adopt(spec->AddAttribute(kFixed, tk_integer, 0));
    key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(kFixed.ConvertToChar()));
    if (!key) return;
  }
  access->SetInteger(key, status, 0);
}

// Tries constraints first and takes the first one that names a bloc. Only if none does is the
// feature looked up in the "bloc_children" lists, where the first holder wins. No match gives a
// null handle.
VYKIBloc_var VYKTezCstBloc::GetFatherBloc() {
  VYKISpecObject_var spec(GetImpl());
  VYKISpecObject& feature = *spec;  // the null-pointer error for a feature that is not a spec object

  // A constraint on the feature knows the bloc it is solved in.
  for (const VYKSpecAttrLink& link : VYKOsmInverseAttrLink(&feature, "VYKIStCst", "")) {
    VYKICstInternal_var constraint(link.owner.Get());
    if (!constraint) continue;
    VYKIBloc_var bloc = constraint->GetBloc();
    if (bloc) return bloc;
  }

  std::vector<VYKSpecAttrLink> holders = VYKOsmInverseAttrLink(&feature, "VYKIBloc", kBlocChildren.ConvertToChar());
  if (!holders.empty()) return VYKIBloc_var(holders.front().owner.Get());
  return nullptr;
}

// Removes the feature from the father's "bloc_children" list and leaves both objects in place.
// Without a father, or without that attribute on it, nothing changes.
void VYKTezCstBloc::DetachFromFatherBloc() {
  VYKISpecObject_var feature(GetImpl());
  VYKISpecObject_var father(VYKTezCstBloc::GetFatherBloc());
  if (!father) return;
  VYKISpecAttrAccess_var access(father);
  if (!access) return;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(kBlocChildren.ConvertToChar()));
  if (key) VYKOsmRemoveSpecObject(access, key, feature);
}

VYKBaseUnknown* CreateTIEVYKIBlocVYKTezCstBloc(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(extended, VYKTezCstBloc::MetaObject(), iid, VYKTezCstBloc::CreateItself,
                       [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
                         // The cast relies on CreateItself above being the creator of the
                         // implementation, so the two must keep naming the same class.
                         return new TIEVYKIBloc<VYKTezCstBloc>(static_cast<VYKTezCstBloc*>(impl));
                       });
}

static VYKFillDictionary g_registerCstBloc(VYKTezCstBloc::MetaObject(), VYKIBloc::MetaObject(),
                                           CreateTIEVYKIBlocVYKTezCstBloc, nullptr, 1);
