/*
 * Builds, at the first call of GetExposedAttributesList, one shared list of 90 exposed-attribute
 * records from the rows of a .def file. The constructor turns each row into a Declare call, which
 * allocates a record and appends it. The list owns the records and deletes them in its destructor
 * or when its constructor raises.
 */
#include "VYKTezExposedAttributesList.h"

#include "VYKError.h"

VYKTezExposedAttribute::VYKTezExposedAttribute(const char* lateType, const char* exposedName, const char* attribute,
                                               int index, int int2, int int3)
    : _LateType(lateType), _ExposedName(exposedName), _Attribute(attribute), _Index(index), _Int2(int2), _Int3(int3) {}

// Only drops the pointers: the record does not own the texts, which must outlive it.
VYKTezExposedAttribute::~VYKTezExposedAttribute() { _LateType = _ExposedName = _Attribute = nullptr; }

VYKTezExposedAttributesList* VYKTezExposedAttributesList::pExposedAttributesList = nullptr;

VYKTezExposedAttributesList* VYKTezExposedAttributesList::GetExposedAttributesList() {
  // A constructor that raises frees the memory of the new expression; the singleton stays null.
  if (!pExposedAttributesList) pExposedAttributesList = new VYKTezExposedAttributesList;
  return pExposedAttributesList;
}

HRESULT VYKTezExposedAttributesList::Declare(const char* lateType, const char* exposedName, const char* attribute,
                                             int index, int int2, int int3) {
  auto* record = new VYKTezExposedAttribute(lateType, exposedName, attribute, index, int2, int3);
  // If Append raises, the list has not taken over the record, so it is deleted here before the
  // exception goes on.
  try {
    Append(record);
  } catch (...) {
    delete record;
    throw;
  }
  return VYKError::GetReturn(1, nullptr, nullptr, "VYKTezExposedAttributesList", DeclareLine);
}

namespace {
constexpr int RowsInTable =
#define VYK_TEZ_EXPOSED_ROW(...) +1
#include "VYKTezExposedAttributesList.def"
    ;
static_assert(RowsInTable == 90, "the exposure table has 90 rows");
}  // namespace

VYKTezExposedAttributesList::VYKTezExposedAttributesList() {
  // The destructor does not run for a constructor that raises: free what was declared here.
  try {
// The result of Declare is not looked at; only an exception ends the construction early.
#define VYK_TEZ_EXPOSED_ROW(lateType, exposedName, attribute, index, int2, int3) \
  Declare(lateType, exposedName, attribute, index, int2, int3);
#include "VYKTezExposedAttributesList.def"
  } catch (...) {
    FreeRecords();
    throw;
  }
}

VYKTezExposedAttributesList::~VYKTezExposedAttributesList() { FreeRecords(); }

void VYKTezExposedAttributesList::FreeRecords() {
  for (int i = 0; i < Count(); ++i) delete At(i);
  Reset();
}
