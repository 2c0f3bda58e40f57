// The feature kinds' own implementation of their kind interfaces, in the stand-in: one class
// per row of VYKHUXKinds.def, registered for the row's late type. A setter journals its call,
// then writes each argument that has a role to the attribute of that name (see the table's
// header for where). An argument the attribute cannot hold (a value of another kind, an object
// that is not a feature) is left in the journal only: the feature keeps what it can store.
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

// The identifiers of the table's interfaces.
#define VYK_HUX_KIND(Itf, LateType) VYKImplementInterface(Itf, VYKBaseUnknown)
#include "VYKHUXKinds.def"

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  if (!obj) return "(null)";
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj->IsA());
}

// One argument of a setter call, with the role it is written to.
struct KindArg {
  enum class Kind { Object, Integer, Real, Names, Vector } kind;
  VYKBaseUnknown* object = nullptr;
  int integer = 0;
  double real = 0.0;
  const VYKListValVYKUnicodeString* names = nullptr;
  double vector[3] = {0.0, 0.0, 0.0};
  const char* role = "";

  std::string Text() const {
    switch (kind) {
      case Kind::Object:
        return NameOf(object);
      case Kind::Integer:
        return std::to_string(integer);
      case Kind::Real: {
        std::ostringstream text;
        text << real;
        return text.str();
      }
      case Kind::Names: {
        // The names in order, each in quotes: "a", "b".
        std::string text;
        for (int i = 1; i <= names->Size(); ++i) text += (i > 1 ? ", \"" : "\"") + (*names)[i].ToStdString() + "\"";
        return text;
      }
      case Kind::Vector: {
        std::ostringstream text;
        text << "(" << vector[0] << ", " << vector[1] << ", " << vector[2] << ")";
        return text.str();
      }
    }
    return {};
  }
};

// Not every argument type is taken by a setter of the table yet.
template <class I>
[[maybe_unused]] KindArg KindArgOf(const VYKSmartPtr<I>& value, const char* role) {
  KindArg arg{KindArg::Kind::Object};
  arg.object = value.Get();
  arg.role = role;
  return arg;
}
// An object handed by its interface pointer, not by a smart pointer.
[[maybe_unused]] KindArg KindArgOf(VYKBaseUnknown* value, const char* role) {
  KindArg arg{KindArg::Kind::Object};
  arg.object = value;
  arg.role = role;
  return arg;
}
// A list of names stays in the journal: no attribute takes it.
[[maybe_unused]] KindArg KindArgOf(const VYKListValVYKUnicodeString& value, const char* role) {
  KindArg arg{KindArg::Kind::Names};
  arg.names = &value;
  arg.role = role;
  return arg;
}
[[maybe_unused]] KindArg KindArgOf(int value, const char* role) {
  KindArg arg{KindArg::Kind::Integer};
  arg.integer = value;
  arg.role = role;
  return arg;
}
[[maybe_unused]] KindArg KindArgOf(unsigned char value, const char* role) {
  return KindArgOf(static_cast<int>(value), role);
}
[[maybe_unused]] KindArg KindArgOf(double value, const char* role) {
  KindArg arg{KindArg::Kind::Real};
  arg.real = value;
  arg.role = role;
  return arg;
}

[[maybe_unused]] KindArg KindArgOf(const VYKMathVector& value, const char* role) {
  KindArg arg{KindArg::Kind::Vector};
  arg.vector[0] = value.GetX();
  arg.vector[1] = value.GetY();
  arg.vector[2] = value.GetZ();
  arg.role = role;
  return arg;
}

// The operations of a kind interface besides its setters: the readers a few kinds answer from
// their own attributes. A kind without readers has none.
template <class Itf>
class KindReaders : public Itf {};

template <>
class KindReaders<VYKIHUXProject> : public VYKIHUXProject {
 public:
  VYKISpecObject_var GetSupport() override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey("Support") : nullptr);
    if (!key || !access->IsValuated(key)) return nullptr;
    return VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  }
};

// Where an attribute of the kind lives: on the feature itself, or on its type object (the
// sub-typed families keep their kinds' inputs there). Keys are asked by name: the roles are the
// table's, the store answers them from the type's layout.
VYKISpecAttrAccess_var HolderOf(VYKBaseUnknown* feature, const char* attribute, VYKISpecAttrKey_var& key) {
  VYKISpecAttrAccess_var access(feature);
  if (!access) return nullptr;
  key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  if (key) return access;
  VYKISpecAttrKey_var typeObjectKey = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
  if (!typeObjectKey || !access->IsValuated(typeObjectKey) || access->IsAttrList(typeObjectKey)) return nullptr;
  VYKISpecAttrAccess_var typeObject = VYKISpecObject_var::Adopt(access->GetSpecObject(typeObjectKey, 0));
  if (!typeObject) return nullptr;
  key = VYKISpecAttrKey_var::Adopt(typeObject->GetAttrKey(attribute));
  return key ? typeObject : nullptr;
}

// Where one role of a call is written, found once for all its arguments: storing a value of a
// role never moves where that role lives.
struct Holder {
  const char* attribute = nullptr;
  VYKISpecAttrAccess_var access;
  VYKISpecAttrKey_var key;
};

// `position` is the argument's place among those of the call that share its role (1 for the
// first); 0 appends to a list.
void Store(VYKBaseUnknown* feature, const KindArg& arg, const char* attribute, int position, Holder& found) {
  if (!found.attribute || std::strcmp(found.attribute, attribute) != 0) {
    found.attribute = attribute;
    found.access = HolderOf(feature, attribute, found.key);
  }
  const VYKISpecAttrAccess_var& holder = found.access;
  const VYKISpecAttrKey_var& key = found.key;
  if (!holder) return;
  const bool list = holder->IsAttrList(key) != 0;
  if (!list && position != 1) return;  // a single value takes the first argument of its role
  const int index = list ? position : 0;
  switch (holder->GetAttrKind(key)) {
    case tk_specobject:
    case tk_component: {
      if (arg.kind != KindArg::Kind::Object) return;
      VYKISpecObject_var value(arg.object);
      if (arg.object && !value) return;
      holder->SetSpecObject(key, value, index, 0);
      return;
    }
    case tk_integer:
      if (arg.kind == KindArg::Kind::Integer) holder->SetInteger(key, arg.integer, index);
      return;
    case tk_boolean:
      if (arg.kind == KindArg::Kind::Integer) holder->SetBoolean(key, arg.integer != 0 ? 1 : 0, index);
      return;
    case tk_double:
      if (arg.kind == KindArg::Kind::Real) holder->SetDouble(key, arg.real, index);
      if (arg.kind == KindArg::Kind::Integer) holder->SetDouble(key, arg.integer, index);
      return;
    default:
      return;
  }
}

// The attribute a role names: "Name#i" is Name followed by the text of the call's argument i,
// for a setter that says by an index which of several attributes it fills. Only such a role
// composes a text (in `composed`); the others are the table's own.
const char* AttributeOf(const char* role, std::initializer_list<KindArg> args, std::string& composed) {
  const char* mark = std::strchr(role, '#');
  if (!mark) return role;
  const std::size_t i = std::strtoul(mark + 1, nullptr, 10);
  composed.assign(role, mark);
  if (i >= 1 && i <= args.size()) composed += args.begin()[i - 1].Text();
  return composed.c_str();
}

// A setter that the fault plan makes fail answers the planned status and stores nothing. The
// arguments stay in the caller's frame: a list of them costs no allocation.
HRESULT Record(VYKBaseUnknown* feature, const char* operation, std::initializer_list<KindArg> args) {
  if (vykhooks::g_observing) {
    std::vector<std::string> texts;
    for (const KindArg& arg : args) texts.push_back(arg.Text());
    const HRESULT status = vykhooks::CallStatus(operation, NameOf(feature), texts);
    if (FAILED(status)) return status;
  }
  Holder found;
  for (const KindArg* a = args.begin(); a != args.end(); ++a) {
    const char* role = a->role;
    if (!*role) continue;
    const bool append = role[0] == '+';
    std::string composed;
    const char* attribute = AttributeOf(append ? role + 1 : role, args, composed);
    // A composed name lives for this argument only: it is found anew, not from the cache.
    Holder own;
    Holder& holder = composed.empty() ? found : own;
    if (append) {
      Store(feature, *a, attribute, 0, holder);
      continue;
    }
    // Its place among the call's arguments of the same role: a setter has a handful.
    int position = 1;
    for (const KindArg* b = args.begin(); b != a; ++b) position += std::strcmp(b->role, role) == 0 ? 1 : 0;
    Store(feature, *a, attribute, position, holder);
  }
  return S_OK;
}

// What a reader gives back: the attribute's value where the setters stored it, 0 while it is
// unset or nowhere to be found.
template <class T>
T ReadBack(VYKBaseUnknown* feature, const char* operation, const char* role);
template <>
[[maybe_unused]] int ReadBack<int>(VYKBaseUnknown* feature, const char* operation, const char* role) {
  if (vykhooks::g_observing) vykhooks::Call(operation, NameOf(feature), {});
  VYKISpecAttrKey_var key;
  VYKISpecAttrAccess_var holder = HolderOf(feature, role, key);
  if (!holder || holder->GetAttrKind(key) != tk_integer || holder->IsAttrList(key) || !holder->IsValuated(key))
    return 0;
  return holder->GetInteger(key, 0);
}
// A feature held in the attribute, as the reader's smart pointer: empty while it is unset or
// holds an object without that interface.
template <class Itf>
VYKSmartPtr<Itf> ReadBackObject(VYKBaseUnknown* feature, const char* operation, const char* role) {
  if (vykhooks::g_observing) vykhooks::Call(operation, NameOf(feature), {});
  VYKISpecAttrKey_var key;
  VYKISpecAttrAccess_var holder = HolderOf(feature, role, key);
  if (!holder || holder->IsAttrList(key) || !holder->IsValuated(key)) return nullptr;
  const int kind = holder->GetAttrKind(key);
  if (kind != tk_specobject && kind != tk_component) return nullptr;
  return VYKSmartPtr<Itf>(VYKISpecObject_var::Adopt(holder->GetSpecObject(key, 0)));
}
template <>
[[maybe_unused]] VYKISpecObject_var ReadBack<VYKISpecObject_var>(VYKBaseUnknown* feature, const char* operation,
                                                                 const char* role) {
  return ReadBackObject<VYKISpecObject>(feature, operation, role);
}
template <>
[[maybe_unused]] VYKIHUXDirection_var ReadBack<VYKIHUXDirection_var>(VYKBaseUnknown* feature, const char* operation,
                                                                     const char* role) {
  return ReadBackObject<VYKIHUXDirection>(feature, operation, role);
}

int Register(VYKMetaClass* implementation, VYKMetaClass* itf, const char* lateType, VYKCreateFunction create) {
  if (*lateType) VYKFillDictionary(implementation, itf, create);
  return 0;
}

#define VYK_HUX_ARG(i, pair) VYK_HUX_ARG_(i, VYK_HUX_UNPACK pair)
#define VYK_HUX_ARG_(i, ...) VYK_HUX_ARG__(i, __VA_ARGS__)
#define VYK_HUX_ARG__(i, Type, Role) KindArgOf(a##i, Role)

#define VYK_HUX_RECORDING_SETTER(Itf, Setter, ...)                                        \
  HRESULT Setter(VYK_HUX_MAP(VYK_HUX_PARAM, __VA_ARGS__)) override {                      \
    return Record(GetImpl(), #Itf "::" #Setter, {VYK_HUX_MAP(VYK_HUX_ARG, __VA_ARGS__)}); \
  }

#define VYK_HUX_RECORDING_READER(Itf, Reader, Type, Role) \
  Type Reader() override { return ReadBack<Type>(GetImpl(), #Itf "::" #Reader, Role); }

// A kind without a late type gets its class, but no registration: another library serves it.
// clang-format off
#define VYK_HUX_KIND(Itf, LateType) VYK_HUX_RECORDING_CLASS(Itf, LateType, )
#define VYK_HUX_KIND_READING(Itf, LateType) \
  VYK_HUX_RECORDING_CLASS(Itf, LateType, VYK_HUX_READERS_##Itf(VYK_HUX_RECORDING_READER))
#define VYK_HUX_RECORDING_CLASS(Itf, LateType, Readers)                                      \
  class VYKHUXRecording##Itf : public KindReaders<Itf> {                                     \
    VYKDeclareClass;                                                                         \
                                                                                             \
   public:                                                                                   \
    VYK_HUX_SETTERS_##Itf(VYK_HUX_RECORDING_SETTER)                                          \
    Readers                                                                                  \
                                                                                             \
   protected:                                                                                \
    HRESULT QueryOwnInterface(const IID& iid, void** out) override {                         \
      if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;                            \
      return VYKBaseUnknown::QueryOwnInterface(iid, out);                                    \
    }                                                                                        \
  };                                                                                         \
  VYKImplementClass(VYKHUXRecording##Itf, 2, VYKBaseUnknown, *LateType ? LateType : "VYKNull", \
                    "VYKShapeDesignItf")                                                     \
  const int g_registered##Itf = Register(VYKHUXRecording##Itf::MetaObject(), Itf::MetaObject(), \
                                         LateType, VYKCreateBOA<VYKHUXRecording##Itf>);
// clang-format on
#include "VYKHUXKinds.def"

void ReadInto(VYKISpecAttrAccess* holder, VYKISpecAttrKey* key, int& value) {
  value = holder->IsValuated(key) ? holder->GetInteger(key, 0) : 0;
}
void ReadInto(VYKISpecAttrAccess* holder, VYKISpecAttrKey* key, VYKISpecObject_var& value) {
  value = holder->IsValuated(key) && !holder->IsAttrList(key) ? VYKISpecObject_var::Adopt(holder->GetSpecObject(key, 0))
                                                              : nullptr;
}

}  // namespace

#define VYK_HUX_READER_IMPL(Itf, Reader, Type, Role)                \
  HRESULT Itf::Reader(Type& value) {                                \
    VYKISpecAttrKey_var key;                                        \
    VYKISpecAttrAccess_var holder = HolderOf(GetImpl(), Role, key); \
    if (!holder) return E_FAIL;                                     \
    ReadInto(holder, key, value);                                   \
    return S_OK;                                                    \
  }
VYK_HUX_READERS(VYK_HUX_READER_IMPL)
