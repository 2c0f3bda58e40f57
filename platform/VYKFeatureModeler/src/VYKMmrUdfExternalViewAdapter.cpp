/*
 * Gives the default external view of a feature: no duplicate, necessary or specific features,
 * positive answers to the permission questions, and a list of the attributes through which it
 * refers to other objects. AppendObjectAttributes builds that list, wrapping each attribute it
 * keeps in a VYKUdfAttributes that pairs the feature with the key. Derived classes can override
 * single answers and keep the rest.
 */
#include "VYKMmrUdfExternalViewAdapter.h"

#include <string>

#include "VYKISpecAttrAccess.h"
#include "VYKPlatformHooks.h"
#include "VYKUdfAttributes.h"

VYKImplementInterface(VYKIUdfExternalView, VYKBaseUnknown)
VYKImplementClass(VYKMmrUdfExternalViewAdapter, 1, VYKIUdfExternalView, "VYKNull", "VYKFeatureModeler")
VYKImplementClass(VYKUdfAttributes, 1, VYKBaseUnknown, "VYKNull", "VYKFeatureModeler")

VYKUdfAttributes::VYKUdfAttributes(const VYKISpecObject_var& feature, const VYKISpecAttrKey_var& key)
    : _feature(feature), _key(key) {}
VYKUdfAttributes::~VYKUdfAttributes() = default;

HRESULT VYKUdfAttributes::GetAttrKey(VYKISpecAttrKey*& key) {
  // Get() adds no reference, hence the AddRef below: without it the caller's release would take
  // away the one that _key holds. On E_FAIL the caller's pointer is null.
  key = _key.Get();
  if (!key) return E_FAIL;
  key->AddRef();
  return S_OK;
}

namespace {

// The text, when there is one, is emptied so that an old message does not stay beside a positive
// answer.
HRESULT Yes(unsigned char& answer, VYKUnicodeString* text = nullptr) {
  answer = 1;
  if (text) *text = VYKUnicodeString();
  return S_OK;
}

HRESULT Nothing(VYKListValVYKISpecObject_var& list) {
  list.RemoveAll();
  return S_OK;
}

void AppendObjectAttributes(const VYKISpecObject_var& feature, VYKListValVYKBaseUnknown_var& attributes) {
  VYKISpecAttrAccess_var access(feature);
  if (!access) return;
  VYKListValVYKISpecAttrKey_var keys;
  access->ListAttrKeys(keys);
  // These lists are numbered from 1 to Size().
  for (int i = 1; i <= keys.Size(); ++i) {
    const VYKAttrKind kind = access->GetAttrKind(keys[i]);
    // An attribute is kept if it refers to an object or component and has a value. Of a set
    // object, an unset object and a set integer, only the first is kept.
    if ((kind != tk_specobject && kind != tk_component) || !access->IsValuated(keys[i])) continue;
    // Adopt takes over the reference that comes with new; a counting copy would add a second one
    // and leak the object.
    attributes.Append(VYKBaseUnknown_var::Adopt(new VYKUdfAttributes(feature, keys[i])));
  }
}

}  // namespace

HRESULT VYKMmrUdfExternalViewAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIUdfExternalView>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMmrUdfExternalViewAdapter::GetDuplicateComponents(VYKListValVYKISpecObject_var& c) { return Nothing(c); }
HRESULT VYKMmrUdfExternalViewAdapter::GetDuplicateComponentsAndExtParent(VYKListValVYKISpecObject_var& c,
                                                                         VYKListValVYKISpecObject_var& p) {
  // Both lists are emptied, so neither keeps entries from an earlier call.
  Nothing(p);
  return Nothing(c);
}
// Leaves the list as it is, unlike ComputeNecessaryFeatures, which empties it: what the caller has
// already gathered must stay.
HRESULT VYKMmrUdfExternalViewAdapter::AddNecessaryFeatures(VYKListValVYKISpecObject_var&) { return S_OK; }
HRESULT VYKMmrUdfExternalViewAdapter::ComputeNecessaryFeatures(VYKListValVYKISpecObject_var& f) { return Nothing(f); }
HRESULT VYKMmrUdfExternalViewAdapter::ComputeNecessaryFeatures(int, VYKListValVYKISpecObject_var& f) {
  return Nothing(f);
}

// The caller owns the returned list and must delete it. A feature without such attributes gives an
// empty list, not null, and the integer is ignored.
VYKListValVYKBaseUnknown_var* VYKMmrUdfExternalViewAdapter::GetParentsAttributes(int) {
  auto* attributes = new VYKListValVYKBaseUnknown_var;
  AppendObjectAttributes(VYKISpecObject_var(GetImpl()), *attributes);
  return attributes;
}

VYKListValVYKBaseUnknown_var* VYKMmrUdfExternalViewAdapter::GetExternalParentsAttributes(
    const VYKListValVYKISpecObject_var* features, int) {
  // A null list stands for this feature alone, while an empty one gives an empty result. The
  // qualified name calls this class's version even if a derived class overrides
  // GetParentsAttributes.
  if (!features) return VYKMmrUdfExternalViewAdapter::GetParentsAttributes(0);
  auto* attributes = new VYKListValVYKBaseUnknown_var;
  // Attributes come in the order of the features, and a feature listed twice contributes twice.
  for (int i = 1; i <= features->Size(); ++i) AppendObjectAttributes((*features)[i], *attributes);
  return attributes;
}

HRESULT VYKMmrUdfExternalViewAdapter::GetSpecificInputs(VYKListValVYKISpecObject_var& i) { return Nothing(i); }
HRESULT VYKMmrUdfExternalViewAdapter::RestoreOnInstanciation() {
  VYKISpecObject_var feature(GetImpl());
  VYK_OBSERVE("VYKIUdfExternalView::RestoreOnInstanciation",
              feature ? feature->GetName().ToStdString() : std::string());
  return S_OK;
}
HRESULT VYKMmrUdfExternalViewAdapter::GetPermission1(unsigned char& a, VYKUnicodeString& t) { return Yes(a, &t); }
HRESULT VYKMmrUdfExternalViewAdapter::GetPermission2(unsigned char& a, VYKUnicodeString& t) { return Yes(a, &t); }
HRESULT VYKMmrUdfExternalViewAdapter::CanBeMainOutput(unsigned char& a) { return Yes(a); }
HRESULT VYKMmrUdfExternalViewAdapter::CanBeSecondaryOutput(unsigned char& a) { return Yes(a); }
HRESULT VYKMmrUdfExternalViewAdapter::CanBeShared(unsigned char& a) { return Yes(a); }
HRESULT VYKMmrUdfExternalViewAdapter::GetSubstituteFeature(VYKBaseUnknown_var& f) {
  // Null with S_OK means there is no substitute, so callers must test the pointer as well as the
  // status.
  f = nullptr;
  return S_OK;
}
HRESULT VYKMmrUdfExternalViewAdapter::IsDestValid(const VYKBaseUnknown_var&, unsigned char& a) { return Yes(a); }
HRESULT VYKMmrUdfExternalViewAdapter::ExcludeThisAttributeFromExternalParentsAttributs(const VYKBaseUnknown_var&,
                                                                                       unsigned char& a) {
  // Unlike the questions answered through Yes, this one defaults to 0, so no attribute is
  // excluded.
  a = 0;
  return S_OK;
}
