#include "VYKKeySetVYKHybridShape.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "VYKKeySetMechMod.h"
#include "VYKKeySetMechModSymbolicGroup.h"
#include "VYKKeySetRPXModule.h"
#include "VYKSpecGetCatalogKey.h"

#define HUX_KEY_SLOT(LateType, Attribute) VYKISpecAttrKey* VYKKeySetVYKHybridShape::_key##LateType##Attribute = nullptr;
#include "VYKKeySetVYKHybridShape.def"

namespace {

constexpr std::string_view kSlotLateTypes[] = {
#define HUX_KEY_SLOT(LateType, Attribute) #LateType,
#include "VYKKeySetVYKHybridShape.def"
};

constexpr std::size_t CountSlotsOf(std::string_view prefix) {
  std::size_t n = 0;
  for (std::string_view t : kSlotLateTypes) n += t.starts_with(prefix) ? 1 : 0;
  return n;
}

// The slot set is fixed by what the library exports: a row lost or added in the table is a
// broken interface, not a detail.
static_assert(std::size(kSlotLateTypes) == 1227, "the key set exports 1,227 slots");
static_assert(CountSlotsOf("HUX") == 1129, "1,129 slots belong to the HUX late types");
static_assert(CountSlotsOf("QIB") == 98, "98 slots belong to the optimizer late types");

}  // namespace

VYKISpecAttrKey* VYKKeySetVYKHybridShape::GetCatalogKey(VYKISpecAttrKey** slot, const char* catalogName,
                                                        const char* /*lateTypeName*/, const char* attributeName,
                                                        VYKISpecAttrAccess* access) {
  if (!slot) return nullptr;
  if (*slot) return *slot;
  VYKSpecGetCatalogKey(access, catalogName, attributeName, slot);
  return *slot;
}

// The key-set classes have no state: assignment only answers the object assigned to.
VYKKeySetVYKHybridShape& VYKKeySetVYKHybridShape::operator=(const VYKKeySetVYKHybridShape&) { return *this; }
VYKKeySetMechMod& VYKKeySetMechMod::operator=(const VYKKeySetMechMod&) { return *this; }
VYKKeySetMechModSymbolicGroup& VYKKeySetMechModSymbolicGroup::operator=(const VYKKeySetMechModSymbolicGroup&) {
  return *this;
}
VYKKeySetRPXModule& VYKKeySetRPXModule::operator=(const VYKKeySetRPXModule&) { return *this; }
