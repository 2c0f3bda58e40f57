/*
 * Adjusts how a symbolic group result is presented to a user feature. Both parent queries let the
 * base adapter compute the list and then strip the "Refs" attributes from it, while the two
 * permission queries give fixed answers. No state is kept between calls.
 */
#include "VYKHUXUdfExternalViewSymbolicGroupResult.h"

#include "VYKFillDictionary.h"
#include "VYKTezLibrary.h"
#include "VYKUdfAttributes.h"

namespace {

// An entry that is no VYKUdfAttributes, or whose key cannot be read, counts as not being "Refs"
// and so stays in the list.
bool IsRefsAttribute(const VYKBaseUnknown_var& entry) {
  auto* attribute = dynamic_cast<VYKUdfAttributes*>(entry.Get());
  if (!attribute) return false;
  VYKISpecAttrKey* key = nullptr;
  if (FAILED(attribute->GetAttrKey(key)) || !key) return false;
  VYKISpecAttrKey_var held = VYKISpecAttrKey_var::Adopt(key);
  static const VYKUnicodeString refs("Refs");
  return refs == held->GetName();
}

// The symbolic group's own links to its results are no parents the user feature takes.
VYKListValVYKBaseUnknown_var* WithoutRefs(VYKListValVYKBaseUnknown_var* attributes) {
  if (!attributes) return nullptr;
  // Walks from the end because a removal shifts the entries after it. With Refs, Refs, X the
  // positions 2 and 1 are removed in turn; a forward walk would skip the second Refs once it moved
  // to position 1.
  for (int i = attributes->Size(); i >= 1; --i)
    if ((*attributes)[i] && IsRefsAttribute((*attributes)[i])) attributes->RemovePosition(i);
  // The same list goes back, edited in place. It may now be empty, which differs from the null
  // passed through above.
  return attributes;
}

}  // namespace

VYKImplementClass(VYKHUXUdfExternalViewSymbolicGroupResult, 4, VYKIUdfExternalView, "HUXSymbolicGroupResult",
                  VYKTezLibraryName)

VYKHUXUdfExternalViewSymbolicGroupResult::VYKHUXUdfExternalViewSymbolicGroupResult() = default;
VYKHUXUdfExternalViewSymbolicGroupResult::~VYKHUXUdfExternalViewSymbolicGroupResult() = default;
VYKBaseUnknown* VYKHUXUdfExternalViewSymbolicGroupResult::CreateItself() {
  return new VYKHUXUdfExternalViewSymbolicGroupResult;
}

VYKListValVYKBaseUnknown_var* VYKHUXUdfExternalViewSymbolicGroupResult::GetParentsAttributes(int mode) {
  return WithoutRefs(VYKMmrUdfExternalViewAdapter::GetParentsAttributes(mode));
}

VYKListValVYKBaseUnknown_var* VYKHUXUdfExternalViewSymbolicGroupResult::GetExternalParentsAttributes(
    const VYKListValVYKISpecObject_var* features, int mode) {
  return WithoutRefs(VYKMmrUdfExternalViewAdapter::GetExternalParentsAttributes(features, mode));
}

// Success is returned here and in GetPermission2 alike, so the caller has to read the answer, 1
// here and 0 there, and not the HRESULT. The text is cleared so nothing from an earlier call
// remains.
HRESULT VYKHUXUdfExternalViewSymbolicGroupResult::GetPermission1(unsigned char& answer, VYKUnicodeString& text) {
  answer = 1;
  text = VYKUnicodeString();
  return S_OK;
}

HRESULT VYKHUXUdfExternalViewSymbolicGroupResult::GetPermission2(unsigned char& answer, VYKUnicodeString& text) {
  answer = 0;
  text = VYKUnicodeString();
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIUdfExternalViewVYKHUXUdfExternalViewSymbolicGroupResult(VYKBaseUnknown* extended,
                                                                                     const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXUdfExternalViewSymbolicGroupResult::MetaObject(), iid,
                     VYKHUXUdfExternalViewSymbolicGroupResult::CreateItself);
}

static VYKFillDictionary g_registerUdfExternalViewSymbolicGroupResult(
    VYKHUXUdfExternalViewSymbolicGroupResult::MetaObject(), VYKIUdfExternalView::MetaObject(),
    CreateBOAVYKIUdfExternalViewVYKHUXUdfExternalViewSymbolicGroupResult, nullptr, 1);
