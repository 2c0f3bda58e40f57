#include "VYKHUXKeyToolKit.h"

#include <utility>

#include "VYKError.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"

namespace {

constexpr const char* kSource = "VYKHUXKeyToolKit";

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
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  return std::forward<Body>(body)(access, key);
}

// The accessors of referenced objects go through the object's set of references, a failure
// without one, once the key is had.
template <class Body>
HRESULT WithReferences(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, Body&& body) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var&, const VYKISpecAttrKey_var& key) {
    VYKISpecAttrSet_var references(object);
    if (!references) return Failed(__LINE__);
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
    return Succeeded(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, int& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    if (!access->IsValuated(key)) return HRESULT(S_FALSE);
    value = access->GetInteger(key, 0);
    return Succeeded(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                        VYKUnicodeString& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    value = access->GetString(key, 0);
    return Succeeded(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                            VYKISpecObject_var& value) {
  return WithReferences(object, name, [&](const VYKISpecAttrSet_var& references, const VYKISpecAttrKey_var& key) {
    VYKISpecObject_var held;
    references->GetSpecObject(key, held, 0);
    value = held;
    return value ? Succeeded(__LINE__) : Failed(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::GetAttrSpecObjectList(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                                VYKListValVYKBaseUnknown_var& values) {
  values.RemoveAll();
  return WithReferences(object, name, [&](const VYKISpecAttrSet_var& references, const VYKISpecAttrKey_var& key) {
    VYKListValVYKISpecObject_var held;
    if (FAILED(references->ListSpecObjects(key, held))) return Failed(__LINE__);
    for (int i = 1; i <= held.Size(); ++i) values.Append(VYKBaseUnknown_var(held[i]));
    return Succeeded(__LINE__);
  });
}

// The attribute store's setters report failure by raising, so reaching the line after one is success.
HRESULT VYKHUXKeyToolKit::SetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         const unsigned char& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    access->SetBoolean(key, value, 0);
    return Succeeded(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::SetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         const int& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    access->SetInteger(key, value, 0);
    return Succeeded(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::SetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                        const VYKUnicodeString& value) {
  return WithKey(object, name, [&](const VYKISpecAttrAccess_var& access, const VYKISpecAttrKey_var& key) {
    access->SetString(key, value, 0);
    return Succeeded(__LINE__);
  });
}

HRESULT VYKHUXKeyToolKit::SetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                            const VYKISpecObject_var& value) {
  if (!value) return Failed(__LINE__);
  return WithReferences(object, name, [&](const VYKISpecAttrSet_var& references, const VYKISpecAttrKey_var& key) {
    return references->SetSpecObject(key, value, 0);
  });
}
