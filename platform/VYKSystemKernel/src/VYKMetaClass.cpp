/*
 * Keeps one metaclass per name for the process and answers look-ups and kind tests on it. The
 * first registration of a name creates the object with its kind, base and library; later ones get
 * that object back, whatever they pass. Base links are plain pointers that IsAKindOf climbs, and
 * the registry removes no entry, so pointers to its metaclasses stay good.
 */
#include "VYKMetaClass.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {
// Metaclasses by name, for the process. Built on first use so that registrations made by
// other libraries' static initialisers find it ready whatever the order.
std::map<std::string, std::unique_ptr<VYKMetaClass>, std::less<>>& Registry() {
  static auto* registry = new std::map<std::string, std::unique_ptr<VYKMetaClass>, std::less<>>;
  return *registry;
}
}  // namespace

VYKMetaClass::VYKMetaClass(const char* name, int kind, VYKMetaClass* base, const char* lateType, const char* library,
                           std::size_t size, const IID* iid)
    : _name(name), _kind(kind), _base(base), _library(library ? library : ""), _size(size), _iid(iid) {
  // The list starts with one name, "VYKNull" standing for no late type, so it is not empty after
  // construction.
  _lateTypes.emplace_back(lateType && *lateType ? lateType : "VYKNull");
}

void VYKMetaClass::SetExtensionOf(const char* lateType) {
  if (!lateType || !*lateType) return;
  for (const auto& t : _lateTypes)
    if (t == lateType) return;
  // The first real type takes the placeholder's place: "VYKNull" becomes "A", and a later "B"
  // makes the list "A", "B".
  if (_lateTypes.size() == 1 && _lateTypes[0] == "VYKNull") {
    _lateTypes[0] = lateType;
    return;
  }
  _lateTypes.emplace_back(lateType);
}

// A class counts as a kind of itself, and the match is by name.
int VYKMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  for (const VYKMetaClass* m = this; m; m = m->_base)
    if (m->_name == className) return 1;
  return 0;
}

// `className` must not be null: it is turned into a string view unchecked.
VYKMetaClass* fct_RetrieveMetaObject(const char* className, int classKind, VYKMetaClass* base, const char* lateType,
                                     const char* libraryName, std::size_t instanceSize) {
  auto& reg = Registry();
  auto it = reg.find(std::string_view(className));
  if (it != reg.end()) return it->second.get();
  auto meta = std::make_unique<VYKMetaClass>(className, classKind, base, lateType, libraryName, instanceSize, nullptr);
  return reg.emplace(className, std::move(meta)).first->second.get();
}

VYKMetaClass* fct_RetrieveInterfaceMetaObject(const IID& iid, VYKMetaClass* base) {
  auto& reg = Registry();
  auto it = reg.find(std::string_view(iid.name));
  if (it != reg.end()) return it->second.get();
  // The identifier is kept by address, so `iid` must live as long as the registry.
  auto meta = std::make_unique<VYKMetaClass>(iid.name, VYKMetaClass::InterfaceKind, base, "VYKNull", "VYKSystemKernel",
                                             0, &iid);
  return reg.emplace(iid.name, std::move(meta)).first->second.get();
}

VYKMetaClass* fct_FindMetaObject(const char* className) {
  if (!className) return nullptr;
  auto& reg = Registry();
  auto it = reg.find(std::string_view(className));
  return it == reg.end() ? nullptr : it->second.get();
}
