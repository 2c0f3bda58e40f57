#include "VYKHUXKeyToolKit.h"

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

}  // namespace

VYKHUXKeyToolKit::VYKHUXKeyToolKit() = default;
VYKHUXKeyToolKit::~VYKHUXKeyToolKit() = default;

HRESULT VYKHUXKeyToolKit::GetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         unsigned char& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  value = access->GetBoolean(key, 0);
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::GetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, int& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  if (!access->IsValuated(key)) return S_FALSE;
  value = access->GetInteger(key, 0);
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::GetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                        VYKUnicodeString& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  value = access->GetString(key, 0);
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::GetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                            VYKISpecObject_var& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  VYKISpecAttrSet_var references(object);
  if (!references) return Failed(__LINE__);
  VYKISpecObject_var held;
  references->GetSpecObject(key, held, 0);
  value = held;
  return value ? Succeeded(__LINE__) : Failed(__LINE__);
}

HRESULT VYKHUXKeyToolKit::GetAttrSpecObjectList(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                                VYKListValVYKBaseUnknown_var& values) {
  values.RemoveAll();
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  VYKISpecAttrSet_var references(object);
  if (!references) return Failed(__LINE__);
  VYKListValVYKISpecObject_var held;
  if (FAILED(references->ListSpecObjects(key, held))) return Failed(__LINE__);
  for (int i = 1; i <= held.Size(); ++i) values.Append(VYKBaseUnknown_var(held[i]));
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::SetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         const unsigned char& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  // The spec store's setters report failure by raising, so reaching the next line is success.
  access->SetBoolean(key, value, 0);
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::SetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                         const int& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  access->SetInteger(key, value, 0);
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::SetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                        const VYKUnicodeString& value) {
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  access->SetString(key, value, 0);
  return Succeeded(__LINE__);
}

HRESULT VYKHUXKeyToolKit::SetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                            const VYKISpecObject_var& value) {
  if (!value) return Failed(__LINE__);
  VYKISpecAttrAccess_var access(object);
  if (!access) return Failed(__LINE__);
  VYKISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return Failed(__LINE__);
  VYKISpecAttrSet_var references(object);
  if (!references) return Failed(__LINE__);
  return references->SetSpecObject(key, value, 0);
}
