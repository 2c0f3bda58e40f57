/*
 * Exports one C create function per kind; each builds an object that records its calls and gives
 * answers computed from a row number. A create function goes through Create, which journals the
 * call, consults the controls and then allocates an Implementation. Each shape operation on that
 * object writes its arguments to the journal and returns Answer<Result>::Of(row, self), so the
 * result type alone picks how the answer is made. The control map, the list answers and the
 * objects are kept in statics that are never freed, so pointers handed out stay valid until the
 * process ends.
 */
#include "VYKTezMecModImpl.h"

#include <map>
#include <string>
#include <vector>

#include "VYKError.h"
#include "VYKITezShapeFeature.h"
#include "VYKITezSpecObject.h"
#include "VYKPlatformHooks.h"
#include "VYKTezMecModImplJournal.h"

// Default visibility keeps the symbol exported even when the library is built with hidden
// visibility; without it a lookup by name at run time would not find the function.
#define VYK_RUNTIME_EXPORT __attribute__((visibility("default")))

namespace {

using vyktezimpl::Describe;
using vyktezimpl::Front;

// Row 7 answers 1007 here. A pointer result needs its own specialization, because static_cast does
// not turn an int into a pointer and the operation would not compile.
template <class Result>
struct Answer {
  static Result Of(int row, VYKBaseUnknown*) { return static_cast<Result>(1000 + row); }
};
template <>
struct Answer<void> {
  static void Of(int, VYKBaseUnknown*) {}
};
template <>
struct Answer<VYKUnicodeString> {
  static VYKUnicodeString Of(int row, VYKBaseUnknown*) { return VYKUnicodeString("row " + std::to_string(row)); }
};
template <>
struct Answer<VYKMathPlane> {
  static VYKMathPlane Of(int row, VYKBaseUnknown*) {
    return VYKMathPlane(VYKMathPoint(row, 0, 0), VYKMathVector(1, 0, 0), VYKMathVector(0, 1, 0));
  }
};
// One list per element type and row, created empty on first use and shared by all objects: two
// calls of the same row get the same address. Map nodes do not move, so the pointer survives the
// insertion of other rows.
template <class T>
struct Answer<VYKListVal<T>*> {
  static VYKListVal<T>* Of(int row, VYKBaseUnknown*) {
    static std::map<int, VYKListVal<T>>* lists = new std::map<int, VYKListVal<T>>;  // for the process
    return &(*lists)[row];
  }
};
// GetImpl leads from an extension to the object it extends; a null self gives an empty pointer.
template <class I>
struct Answer<VYKSmartPtr<I>> {
  static VYKSmartPtr<I> Of(int, VYKBaseUnknown* self) { return VYKSmartPtr<I>(self ? self->GetImpl() : nullptr); }
};
// The list gets one entry even for a null self, and that entry is then empty.
template <>
struct Answer<VYKListValVYKISpecObject_var> {
  static VYKListValVYKISpecObject_var Of(int, VYKBaseUnknown* self) {
    VYKListValVYKISpecObject_var list;
    list.Append(VYKISpecObject_var(self ? self->GetImpl() : nullptr));
    return list;
  }
};

// The static type of each argument selects its Describe overload, so an operation with a parameter
// type that has none does not compile.
template <class... Arguments>
void Journal(const char* operation, VYKBaseUnknown* self, const std::string& kind, int row,
             const Arguments&... arguments) {
  VYK_OBSERVE(operation, Front(self), kind, std::to_string(row), Describe(arguments)...);
}

// One object per create call; it lives for the process, as its callers expect.
class Implementation : public VYKITezShapeFeature, public VYKITezSpecObject {
 public:
  explicit Implementation(std::string kind) : _kind(std::move(kind)) { vykhooks::MarkImmortal(this); }
  // An object of both interfaces: its metaclass is the shape feature's.
  VYKMetaClass* GetMetaObject() const override { return VYKITezShapeFeature::MetaObject(); }

// Arguments arrives with its own parentheses, so "journal Arguments" becomes a call such as
// journal(a, b), and the generic lambda accepts however many there are. The journal is written
// before the answer is made. Returning Answer<void>::Of is legal in a void operation, so one body
// serves every result type.
#define HUX_SHAPE_OPERATION(Row, Result, Name, Parameters, Arguments, Qualifier, Line, Serves)                \
  Result Name HUX_WITH_SELF(VYKBaseUnknown* self, Parameters)                                                 \
  Qualifier override {                                                                                        \
    auto journal = [&](const auto&... a) { Journal("VYKITezShapeFeature::" #Name, self, _kind, Row, a...); }; \
    journal Arguments;                                                                                        \
    return Answer<Result>::Of(Row, self);                                                                     \
  }
#include "VYKTezShapeFeatureOperations.def"

  // Row 0 marks a call from outside the operation table.
  int Update(VYKBaseUnknown* extension, VYKBaseUnknown_var domain) override {
    Journal("VYKITezSpecObject::Update", extension, _kind, 0, domain);
    return 2000;
  }

 private:
  std::string _kind;
};

// Built on first use, so it is ready even for a call made during static initialization, and never
// destroyed, so it is still usable at exit.
std::map<std::string, int>& Controls() {
  static auto* controls = new std::map<std::string, int>;
  return *controls;
}

// The journal entry comes before the mode is looked at, so a call that answers null or raises is
// recorded as well. Modes other than 1 and 2 create the object as 0 does.
template <class Interface>
Interface* Create(const char* function, const char* kind) {
  VYK_OBSERVE(function, kind);
  auto control = Controls().find(function);
  const int mode = control == Controls().end() ? 0 : control->second;
  if (mode == 1) return nullptr;
  if (mode == 2) VYKError::Throw(new VYKInternalError("VYKTezMecModImplCreate", "VYKTezMecModImpl"), function, 0);
  // Kept for the process: the callers never release what they are given.
  static auto* made = new std::vector<Implementation*>;
  // The vector is a static of the template, so there is one for each Interface.
  made->push_back(new Implementation(kind));
  // The conversion to Interface* may shift the address to that base inside the object; the caller
  // must use the pointer as the interface its create function declares.
  return made->back();
}

}  // namespace

// The key is the full function name: "createVYKTezShapeFeatureImplOfHUXLoft" with mode 1 makes
// that one function answer null and leaves the others alone. A later call for the same name
// replaces the mode, and a null name is ignored.
extern "C" VYK_RUNTIME_EXPORT void VYKTezMecModImplControl(const char* createFunction, int mode) {
  if (createFunction) Controls()[createFunction] = mode;
}

// Symbol, journal name and control key come from the same tokens, so they cannot drift apart:
// HUXLoft with the shape prefix defines createVYKTezShapeFeatureImplOfHUXLoft and passes that name
// and "HUXLoft" as text.
#define HUX_CREATE(Interface, Prefix, Kind) \
  extern "C" VYK_RUNTIME_EXPORT Interface* Prefix##Kind() { return Create<Interface>(#Prefix #Kind, #Kind); }
#define HUX_SHAPE_CREATE(Kind) HUX_CREATE(VYKITezShapeFeature, createVYKTezShapeFeatureImplOf, Kind)
#define HUX_SPEC_CREATE(Kind) HUX_CREATE(VYKITezSpecObject, createVYKTezSpecObjectImplOf, Kind)
HUX_SHAPE_CREATE(HUXDisconnect)
HUX_SHAPE_CREATE(HUXDraft)
HUX_SHAPE_CREATE(HUXLoft)
HUX_SHAPE_CREATE(HUXToolPath)
HUX_SHAPE_CREATE(HUXTransfo)
HUX_SHAPE_CREATE(HUXTweakFace)
HUX_SHAPE_CREATE(QIBBlendCorner)
HUX_SHAPE_CREATE(Tessellate)

HUX_SPEC_CREATE(AxisSystem)
HUX_SPEC_CREATE(HUX2DViewThickness)
HUX_SPEC_CREATE(HUX3DWSupport)
HUX_SPEC_CREATE(HUXSection)
HUX_SPEC_CREATE(HUXSweep)
HUX_SPEC_CREATE(HUXSweepSketch)
HUX_SPEC_CREATE(HUXWSupport)
