/*
 * Builds, on first request, one shared table of attribute descriptions for feature types. The
 * constructor includes the .def file with macros that turn each row into a DeclareRow call; that
 * call packs the row's interface identifiers into a fixed number of slots and hands them to
 * Declare, which allocates a record and appends it. The list owns its records, and FreeRecords
 * deletes them both on destruction and when construction raises. The same .def file is also
 * included with a counting macro, so a row added or lost stops the build until the expected count
 * is changed too.
 */
#include "VYKTezBehaviorAttributesList.h"

#include "VYKCurve.h"
#include "VYKError.h"
#include "VYKI2DOutput.h"
#include "VYKIBorderREdge.h"
#include "VYKIFeaturize.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXApprox.h"
#include "VYKIHUXAxisToAxis.h"
#include "VYKIHUXCurveCst.h"
#include "VYKIHUXDirection.h"
#include "VYKIHUXExtractMulti.h"
#include "VYKIHUXExtractSolide.h"
#include "VYKIHUXGridFace.h"
#include "VYKIHUXGridSet.h"
#include "VYKIHUXIntegratedLaw.h"
#include "VYKIHUXRevol.h"
#include "VYKIMechanicalTool.h"
#include "VYKIMf3DAxisSystem.h"
#include "VYKIMfBRep.h"
#include "VYKIMfBiDimResult.h"
#include "VYKIMfIntersectionEdge.h"
#include "VYKIMfLine.h"
#include "VYKIMfMonoDimResult.h"
#include "VYKIMfPlane.h"
#include "VYKIMfPoint.h"
#include "VYKIMfRedge.h"
#include "VYKIMfRsur.h"
#include "VYKIMfTriDimResult.h"
#include "VYKIMfZeroDimResult.h"
#include "VYKIMmrSymbolicReference.h"
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKINukRelation.h"
#include "VYKIRSur.h"
#include "VYKISketch.h"
#include "VYKISpecObject.h"
#include "VYKIWireREdge.h"
#include "VYKLine.h"
#include "VYKPlane.h"
#include "VYKPoint.h"
#include "VYKSurface.h"

// The texts and interface identifiers are kept as pointers and not copied, so whatever a caller
// passes must outlive the record. The table meets this with text that is compiled in and with the
// addresses of the platform's identifier data.
VYKTezBehaviorAttribute::VYKTezBehaviorAttribute(const char* qualifiedType, const char* lateType, const char* attribute,
                                                 int position, int int2, int int3, int int4, int int5,
                                                 const char* valueKind, const char* family, const void* interface1,
                                                 const void* interface2, const void* interface3, const void* interface4,
                                                 const void* interface5, const void* interface6, const void* interface7,
                                                 const void* interface8, const void* interface9,
                                                 const void* interface10, const void* interface11)
    : _QualifiedType(qualifiedType),
      _LateType(lateType),
      _Attribute(attribute),
      _Position(position),
      _Int2(int2),
      _Int3(int3),
      _Int4(int4),
      _Int5(int5),
      _ValueKind(valueKind),
      _Family(family),
      _Interfaces{interface1, interface2, interface3, interface4,  interface5, interface6,
                  interface7, interface8, interface9, interface10, interface11} {}

// Only clears the pointers: the record owns neither the texts nor the identifiers, so nothing they
// point to is released.
VYKTezBehaviorAttribute::~VYKTezBehaviorAttribute() {
  _QualifiedType = _LateType = _Attribute = _ValueKind = _Family = nullptr;
  for (const void*& slot : _Interfaces) slot = nullptr;
}

VYKTezBehaviorAttributesList* VYKTezBehaviorAttributesList::pBehaviorAttributesList = nullptr;

// The first call builds the whole table and later calls return the same object. After a failed
// construction the next call starts again from an empty list.
VYKTezBehaviorAttributesList* VYKTezBehaviorAttributesList::GetBehaviorAttributesList() {
  // A constructor that raises frees the memory of the new expression; the singleton stays null.
  if (!pBehaviorAttributesList) pBehaviorAttributesList = new VYKTezBehaviorAttributesList;
  return pBehaviorAttributesList;
}

// Does not look for an earlier record with the same type and attribute, so declaring a row twice
// keeps two records. Order matters to whoever reads the list by index: records stand in the order
// of the calls.
HRESULT VYKTezBehaviorAttributesList::Declare(const char* qualifiedType, const char* lateType, const char* attribute,
                                              int position, int int2, int int3, int int4, int int5,
                                              const char* valueKind, const char* family, const void* interface1,
                                              const void* interface2, const void* interface3, const void* interface4,
                                              const void* interface5, const void* interface6, const void* interface7,
                                              const void* interface8, const void* interface9, const void* interface10,
                                              const void* interface11) {
  auto* record = new VYKTezBehaviorAttribute(
      qualifiedType, lateType, attribute, position, int2, int3, int4, int5, valueKind, family, interface1, interface2,
      interface3, interface4, interface5, interface6, interface7, interface8, interface9, interface10, interface11);
  // The list takes over the record only once Append has returned. If Append raises, the record is
  // deleted here, and the exception goes on to the constructor, which frees the records declared
  // before it.
  try {
    Append(record);
  } catch (...) {
    delete record;
    throw;
  }
  return VYKError::GetReturn(1, nullptr, nullptr, "VYKTezBehaviorAttributesList", DeclareLine);
}

namespace {

// One row of the table: the identifiers become the addresses of the platform's IID_ data, and
// the slots after the last one stay null.
template <class... Ids>
void DeclareRow(VYKTezBehaviorAttributesList& list, const char* qualifiedType, const char* lateType,
                const char* attribute, int position, int int2, int int3, int int4, int int5, const char* valueKind,
                const char* family, const Ids&... ids) {
  // Too many identifiers would not compile in the array below either; this check gives a readable
  // message instead.
  static_assert(sizeof...(Ids) <= VYKTezBehaviorAttribute::InterfaceSlots, "a row has at most eleven interfaces");
  // Slots without an initializer become null. With three identifiers, s[0] to s[2] hold addresses
  // and s[3] to s[10] are null.
  const void* s[VYKTezBehaviorAttribute::InterfaceSlots] = {static_cast<const void*>(&ids)...};
  list.Declare(qualifiedType, lateType, attribute, position, int2, int3, int4, int5, valueKind, family, s[0], s[1],
               s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]);
}

// Each row expands to +1 and the terminator to nothing, so the compiler sums the rows. The
// constructor defines both macros again with other bodies, so the .def file has to undefine them
// at its end.
constexpr int RowsInTable =
#define VYK_TEZ_BEHAVIOR_ROW(...) +1
#define VYK_TEZ_BEHAVIOR_TERMINATOR()
#include "VYKTezBehaviorAttributesList.def"
    ;
// The count leaves out the terminator, but the constructor declares it as well, so the finished
// list holds 809 records.
static_assert(RowsInTable == 808, "the table has 808 rows before its terminator");

}  // namespace

VYKTezBehaviorAttributesList::VYKTezBehaviorAttributesList() {
  // The destructor does not run for a constructor that raises: free what was declared here.
  try {
// Adjacent string literals are joined at compile time, so the qualified type is the late type and
// the catalog file, each in backquotes, with an @ between them; both must therefore be literals in
// the table. __VA_OPT__ writes the comma before the identifiers only when a row has some, so a row
// without interfaces still forms a valid call.
#define VYK_TEZ_BEHAVIOR_ROW(catalogFile, lateType, attribute, position, int2, int3, int4, int5, valueKind, family, \
                             ...)                                                                                   \
  DeclareRow(*this, "`" lateType "`@`" catalogFile "`", lateType, attribute, position, int2, int3, int4, int5,      \
             valueKind, family __VA_OPT__(, ) __VA_ARGS__);
// The terminator becomes a real record with empty texts, zero numbers and null slots. A loop over
// the whole list meets it as its last entry.
#define VYK_TEZ_BEHAVIOR_TERMINATOR() DeclareRow(*this, "", "", "", 0, 0, 0, 0, 0, "", "");
#include "VYKTezBehaviorAttributesList.def"
  } catch (...) {
    FreeRecords();
    throw;
  }
}

VYKTezBehaviorAttributesList::~VYKTezBehaviorAttributesList() { FreeRecords(); }

void VYKTezBehaviorAttributesList::FreeRecords() {
  // Indexes run from 0 to Count() - 1 here. The records are deleted before Reset because the loop
  // still needs the list to reach them.
  for (int i = 0; i < Count(); ++i) delete At(i);
  Reset();
}
