#pragma once
// How the stand-in implementation library writes its calls into the journal: the object in
// front as "<name>" of a feature or "<class> of <name>" of an extension; a text as it is, a
// number, a smart pointer as the name of the feature behind it ("(null)" when empty), a list or
// a text reference as "@<address>". The tests read the journal with the same words.
#include <cstdio>
#include <string>

#include "VYKISpecObject.h"
#include "VYKListVal.h"

namespace vyktezimpl {

inline std::string NameOf(VYKBaseUnknown* object) {
  VYKISpecObject_var spec(object);
  return spec ? spec->GetName().ToStdString() : std::string("(unnamed)");
}

inline std::string Front(VYKBaseUnknown* object) {
  if (!object) return "(null)";
  if (object->IsExtension()) return std::string(object->IsA()) + " of " + NameOf(object->GetImpl());
  return NameOf(object);
}

inline std::string Address(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "@%p", p);
  return text;
}

inline std::string Describe(const char* text) { return text ? text : "(null)"; }
inline std::string Describe(int value) { return std::to_string(value); }
template <class I>
std::string Describe(const VYKSmartPtr<I>& p) {
  return p ? NameOf(p->GetImpl()) : std::string("(null)");
}
template <class T>
std::string Describe(const VYKListVal<T>& list) {
  return Address(&list);
}
template <class T>
std::string Describe(VYKListVal<T>* list) {
  return list ? Address(list) : std::string("(null)");
}
inline std::string Describe(const VYKUnicodeString& text) { return Address(&text); }

}  // namespace vyktezimpl
