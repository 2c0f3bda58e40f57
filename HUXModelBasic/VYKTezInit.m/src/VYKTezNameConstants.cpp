// The definitions of the name constants: all string constants in this one file, so that they
// are built in the order of their rows.
#include "VYKTezNameConstants.h"

#include <string_view>

namespace {

// The naming rules, checked on every row at compile time so that a mistyped name or text
// cannot slip through.
constexpr bool StartsWithFamilyPrefix(std::string_view text) {
  return text.starts_with("HUX") || text.starts_with("QIB") || text.starts_with("BIW") || text.starts_with("VYK");
}
constexpr bool IsNamed(std::string_view name, std::string_view prefix, std::string_view text) {
  return name.size() == prefix.size() + text.size() && name.starts_with(prefix) && name.ends_with(text);
}

#define HUX_STR_PREFIXED(name, text) static_assert(StartsWithFamilyPrefix(text) && IsNamed(#name, "str", text), #name);
#define HUX_STR_ATTRIBUTE(name, text) \
  static_assert(!StartsWithFamilyPrefix(text) && IsNamed(#name, "strHUX", text), #name);
#define HUX_STR_UNEXPORTED(name, text) HUX_STR_ATTRIBUTE(name, text)
#define HUX_STR(name, text)
#include "VYKTezStringConstants.def"

#define HUX_CHAR(name, text) static_assert(StartsWithFamilyPrefix(text) && IsNamed(#name, "char", text), #name);
#define HUX_CHAR_OWN_NAME(name, text)
#include "VYKTezCharConstants.def"

// The sizes of the vocabulary, per group.
#define HUX_STR_PREFIXED(name, text) +1
#define HUX_STR(name, text)
constexpr int PrefixedStrings = 0
#include "VYKTezStringConstants.def"
    ;
#define HUX_STR_ATTRIBUTE(name, text) +1
#define HUX_STR(name, text)
constexpr int AttributeStrings = 0
#include "VYKTezStringConstants.def"
    ;
#define HUX_STR_OWN_NAME(name, text) +1
#define HUX_STR(name, text)
constexpr int OwnNamedStrings = 0
#include "VYKTezStringConstants.def"
    ;
#define HUX_STR(name, text) +1
constexpr int ExportedStrings = 0
#include "VYKTezStringConstants.def"
    ;
#define HUX_STR_UNEXPORTED(name, text) +1
#define HUX_STR(name, text)
constexpr int UnexportedStrings = 0
#include "VYKTezStringConstants.def"
    ;
#define HUX_CHAR(name, text) +1
constexpr int CharConstants = 0
#include "VYKTezCharConstants.def"
    ;

static_assert(PrefixedStrings == 191, "191 string constants are named \"str\" + text");
static_assert(AttributeStrings == 461, "461 string constants are named \"strHUX\" + text");
static_assert(OwnNamedStrings == 77, "77 string constants have names of their own");
static_assert(ExportedStrings == 729, "729 string constants are exported");
static_assert(UnexportedStrings == 1, "one string constant stays inside the library");
static_assert(CharConstants == 186, "186 char constants are exported");

}  // namespace

// Declared here rather than in a header: nothing outside the library may name it.
#define HUX_STR(name, text)
#define HUX_STR_UNEXPORTED(name, text) extern VYKHidden constinit const VYKUnicodeString name;
#include "VYKTezStringConstants.def"

#define HUX_STR(name, text) constinit const VYKUnicodeString name = VYKLiteral(text);
#define HUX_STR_UNEXPORTED(name, text) HUX_STR(name, text)
#include "VYKTezStringConstants.def"

#define HUX_CHAR(name, text) const char* const name = text;
#include "VYKTezCharConstants.def"
