#include "VYKFillDictionary.h"

#include <map>
#include <utility>

#include "VYKComponentLibraries.h"

namespace {
struct Dictionary {
  unsigned long generation = 0;
  std::vector<VYKDictionaryEntry> entries;                   // in registration order
  std::map<std::pair<std::string, std::string>, size_t> at;  // (late type, interface) -> entry
  std::vector<VYKRegistrationRecord> records;                 // one per registration made
};
Dictionary& Dict() {
  static auto* dict = new Dictionary;  // never destroyed: registrations are never undone
  return *dict;
}
void Enter(const std::string& lateType, const std::string& itf, const std::string& cls, VYKCreateFunction create,
           VYKConditionFunction condition, int flag) {
  Dictionary& d = Dict();
  auto key = std::make_pair(lateType, itf);
  // The first registration of a pair stays: a second one for the same pair is recorded for
  // listing but does not replace it.
  d.entries.push_back({lateType, itf, cls, create, condition, flag});
  ++d.generation;
  d.at.emplace(key, d.entries.size() - 1);
}
}  // namespace

VYKFillDictionary::VYKFillDictionary(VYKMetaClass* implementation, VYKMetaClass* itf, VYKCreateFunction create,
                                     VYKConditionFunction condition, int flag) {
  if (!implementation || !itf) return;
  Dict().records.push_back({implementation->GetClassName(), itf->GetClassName(), create, condition, flag,
                            implementation->GetExtendedTypes()});
  for (const std::string& lateType : implementation->GetExtendedTypes())
    Enter(lateType == "VYKNull" ? implementation->GetClassName() : lateType, itf->GetClassName(),
          implementation->GetClassName(), create, condition, flag);
}

VYKFillDictionary::VYKFillDictionary(const char* lateType, const char* interfaceName, VYKCreateFunction create,
                                     VYKConditionFunction condition, int flag) {
  if (!lateType || !interfaceName) return;
  Dict().records.push_back({"", interfaceName, create, condition, flag, {lateType}});
  Enter(lateType, interfaceName, "", create, condition, flag);
}

unsigned long VYKDictionaryGeneration() { return Dict().generation; }

namespace {
// The first query brings in the component libraries, whose registrations it may be asking for;
// later queries pay one test.
bool g_componentsAsked = false;
void AskComponents() {
  if (g_componentsAsked) return;
  g_componentsAsked = true;
  VYKLoadComponentLibraries();
}
}  // namespace

std::vector<VYKDictionaryEntry> VYKListDictionary() {
  AskComponents();
  return Dict().entries;
}

std::vector<VYKRegistrationRecord> VYKListRegistrations() { return Dict().records; }

const VYKDictionaryEntry* VYKFindRegistration(const std::vector<std::string>& chain, const char* itf) {
  AskComponents();
  Dictionary& d = Dict();
  if (d.entries.empty() || !itf) return nullptr;
  for (const std::string& type : chain) {
    auto it = d.at.find({type, itf});
    if (it != d.at.end()) return &d.entries[it->second];
  }
  return nullptr;
}
