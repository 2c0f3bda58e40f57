#pragma once
// What the stand-in's readers of feature attributes share: an attribute's key by name, its
// single feature value, its string, and the extension that answers one interface only. Header
// only: each library of the stand-in reads its features the same way.
#include "VYKISpecAttrAccess.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"

namespace vykreads {

inline VYKISpecAttrKey_var KeyOf(VYKBaseUnknown* feature, const char* attribute, VYKISpecAttrAccess_var& access) {
  access = VYKISpecAttrAccess_var(feature);
  return VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(attribute) : nullptr);
}

// The feature value of a single attribute, or item `index` (from 1) of a list; empty when unset.
inline VYKISpecObject_var Object(VYKBaseUnknown* feature, const char* attribute, int index = 0) {
  VYKISpecAttrAccess_var access;
  VYKISpecAttrKey_var key = KeyOf(feature, attribute, access);
  if (!key || !access->IsValuated(key)) return nullptr;
  if (access->IsAttrList(key) ? index < 1 || index > access->GetListSize(key) : index != 0) return nullptr;
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, index));
}

// The non-empty values of a list attribute, in order.
inline void Objects(VYKBaseUnknown* feature, const char* attribute, VYKListValVYKISpecObject_var& values) {
  VYKISpecAttrAccess_var access;
  VYKISpecAttrKey_var key = KeyOf(feature, attribute, access);
  if (!key || !access->IsAttrList(key)) return;
  for (int i = 1, n = access->GetListSize(key); i <= n; ++i)
    if (VYKISpecObject_var v = VYKISpecObject_var::Adopt(access->GetSpecObject(key, i))) values.Append(v);
}

inline int Integer(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access;
  VYKISpecAttrKey_var key = KeyOf(feature, attribute, access);
  if (!key || !access->IsValuated(key)) return 0;
  return access->GetAttrKind(key) == tk_boolean ? access->GetBoolean(key, 0) : access->GetInteger(key, 0);
}

// False when the feature has no such string attribute.
inline bool String(VYKBaseUnknown* feature, const char* attribute, VYKUnicodeString& text) {
  VYKISpecAttrAccess_var access;
  VYKISpecAttrKey_var key = KeyOf(feature, attribute, access);
  if (!key || access->GetAttrKind(key) != tk_string) return false;
  text = access->GetString(key, 0);
  return true;
}

}  // namespace vykreads

#define VYK_READS_ANSWER(Itf)                                      \
 protected:                                                        \
  HRESULT QueryOwnInterface(const IID& iid, void** out) override { \
    if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;    \
    return VYKBaseUnknown::QueryOwnInterface(iid, out);            \
  }
