#include "VYKHUXKeyToolKit.h"

#include <utility>

#include "VYKError.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"

namespace {

// The statuses name this source and a fixed line for each way out, so that a caller can tell
// why an accessor failed: no attribute access, no key of that name, no set of references, no
// list of references, no value to set; or which accessor succeeded.
constexpr const char* kSource = "VYKHUXKeyToolKit";
constexpr int kNoAccessLine = 26;
constexpr int kNoKeyLine = 28;
constexpr int kNoReferencesLine = 38;
constexpr int kGotBooleanLine = 52;
constexpr int kGotIntegerLine = 60;
constexpr int kGotStringLine = 68;
constexpr int kGotSpecObjectLine = 78;
constexpr int kNoListLine = 87;
constexpr int kGotListLine = 89;
constexpr int kSetBooleanLine = 98;
constexpr int kSetIntegerLine = 106;
constexpr int kSetStringLine = 114;
constexpr int kNoValueLine = 120;

HRESULT Succeeded(int line) { return VYKError::GetReturn(1, nullptr, nullptr, kSource, line); }
HRESULT Failed(int line) { return VYKError::GetReturn(0, nullptr, nullptr, kSource, line); }

// The feature's own key of the attribute, or empty.
VYKISpecAttrKey_var KeyOf(const VYKISpecAttrAccess_var& access, const VYKUnicodeString& name) {
  return VYKISpecAttrKey_var::Adopt(access->GetAttrKey(name.ConvertToChar()));
}

// The frame of every accessor: the object's attribute access and its key of the attribute, a
// failure without either; `body` does the rest with both, while the access is held.
template <class Body>
HRESULT WithKey(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, Body&& body) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(kNoAccessLine);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(kNoKeyLine);
  return std::forward<Body>(body)(access, key);
}

// The accessors of referenced objects go through the object's set of references, a failure
// without one, once the key is had.
template <class Body>
HRESULT WithReferences(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, Body&& body) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var&, const VYKISpecAttrKey_var& key) {
    VYKISpecAttrSet_var references(object);
    if (!references) return Failed(kNoReferencesLine);
    return std::forward<Body>(body)(references, key);
  });
}

}  // namespace

VYKHUXKeyToolKit::VYKHUXKeyToolKit() = default;
VYKHUXKeyToolKit::~VYKHUXKeyToolKit() = default;

HRESULT VYKHUXKeyToolKit::GetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         unsigned char& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    value = access->GetBoolean(key, 0);
    return Succeeded(kGotBooleanLine);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, int& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    if (!access->IsValuated(key)) return HRESULT(S_FALSE);
    value = access->GetInteger(key, 0);
    return Succeeded(kGotIntegerLine);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                        VYKUnicodeString& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    value = access->GetString(key, 0);
    return Succeeded(kGotStringLine);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                            VYKISpecObject_var& value) {
  return WithReferences(object, name, [&](const VYKISpecAttrSet_var& references, const VYKISpecAttrKey_var& key) {
    VYKISpecObject_var held;
    references->GetSpecObject(key, held, 0);
    value = held;
    return value ? Succeeded(kGotSpecObjectLine) : Failed(kGotSpecObjectLine);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrSpecObjectList(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                                VYKListValVYKBaseUnknown_var& values) {
  values.RemoveAll();
  return WithReferences(object, name, [&](const VYKISpecAttrSet_var& references, const VYKISpecAttrKey_var& key) {
    VYKListValVYKISpecObject_var held;
    if (FAILED(references->ListSpecObjects(key, held))) return Failed(kNoListLine);
    for (int i = 1; i <= held.Size(); ++i) values.Append(VYKBaseUnknown_var(held[i]));
    return Succeeded(kGotListLine);
  });
}

// The attribute store's setters report failure by raising, so reaching the line after one is success.
HRESULT VYKHUXKeyToolKit::SetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         const unsigned char& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    access->SetBoolean(key, value, 0);
    return Succeeded(kSetBooleanLine);
  });
}

HRESULT VYKHUXKeyToolKit::SetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         const int& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    access->SetInteger(key, value, 0);
    return Succeeded(kSetIntegerLine);
  });
}

HRESULT VYKHUXKeyToolKit::SetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                        const VYKUnicodeString& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    access->SetString(key, value, 0);
    return Succeeded(kSetStringLine);
  });
}

HRESULT VYKHUXKeyToolKit::SetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                            const VYKISpecObject_var& value) {
  if (!value) return Failed(kNoValueLine);
  return WithReferences(object, name, [&](const VYKISpecAttrSet_var& references, const VYKISpecAttrKey_var& key) {
    return references->SetSpecObject(key, value, 0);
  });
}
