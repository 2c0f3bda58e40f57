#include "VYKFillDictionary.h"

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "VYKComponentLibraries.h"
#include "VYKDictionaryCache.h"

unsigned long g_vykDictionaryGeneration = 0;

namespace {
struct Dictionary {
  std::deque<VYKDictionaryEntry> entries;  // in registration order; addresses stay valid
  // interface -> late type -> entry: found with views, without building a key.
  std::map<std::string, std::map<std::string, VYKDictionaryEntry*, std::less<>>, std::less<>> at;
  std::map<std::vector<std::string>, std::unique_ptr<VYKLateTypeRecord>> records;
  struct OwnedIID {
    std::string name;
    IID iid;
  };
  std::map<std::string, std::unique_ptr<OwnedIID>, std::less<>> iids;  // names without an interface
  std::vector<VYKRegistrationRecord> made;                             // one per registration made
};
Dictionary& Dict() {
  static auto* dict = new Dictionary;  // never destroyed: registrations are never undone
  return *dict;
}
void Enter(const std::string& lateType, const std::string& itf, const std::string& cls, VYKCreateFunction create,
           VYKConditionFunction condition, int flag) {
  Dictionary& d = Dict();
  // The first registration of a pair stays: a second one for the same pair is recorded for
  // listing but does not replace it; except that a name-only registration with a condition
  // and a class registration of one pair make one answer, the class's, gated by that condition.
  d.entries.push_back({lateType, itf, cls, create, condition, flag});
  ++g_vykDictionaryGeneration;
  VYKDictionaryEntry* made = &d.entries.back();
  auto [at, entered] = d.at[itf].emplace(lateType, made);
  if (entered) return;
  VYKDictionaryEntry* first = at->second;
  auto gates = [](const VYKDictionaryEntry* e) { return e->className.empty() && !e->create && e->condition; };
  if (gates(made) && !first->className.empty() && !first->gate) {
    first->gate = made->condition;
  } else if (gates(first) && !made->className.empty()) {
    made->gate = first->condition;
    at->second = made;
  }
}

const VYKDictionaryEntry* Nearest(const std::vector<std::string>& chain, std::string_view itf) {
  Dictionary& d = Dict();
  auto byType = d.at.find(itf);
  if (byType == d.at.end()) return nullptr;
  for (const std::string& type : chain) {
    auto it = byType->second.find(type);
    if (it != byType->second.end()) return it->second;
  }
  return nullptr;
}

// The first query brings in the component libraries, whose registrations it may be asking for;
// later queries pay one test.
bool g_componentsAsked = false;
void AskComponents() {
  if (g_componentsAsked) return;
  g_componentsAsked = true;
  VYKLoadComponentLibraries();
}

VYKMetaClass* MetaOf(const VYKDictionaryEntry* entry) {
  return entry && !entry->className.empty() ? fct_FindMetaObject(entry->className.c_str()) : nullptr;
}
}  // namespace

// What a chain's queries found, per interface, while the dictionary stays as it was then.
class VYKLateTypeRecord {
 public:
  explicit VYKLateTypeRecord(std::vector<std::string> chain) : _chain(std::move(chain)) {}

  const VYKDictionaryEntry* Find(const IID& iid, VYKMetaClass** meta, const IID** canonical) {
    const unsigned long now = g_vykDictionaryGeneration;
    if (_generation != now) {
      _answers.clear();
      _generation = now;
    }
    // The same identifier object first; then an equal one defined elsewhere.
    for (const Answer& a : _answers)
      if (a.iid == &iid) return Hit(a, meta, canonical);
    for (const Answer& a : _answers)
      if (*a.iid == iid) return Hit(a, meta, canonical);
    AskComponents();
    if (_generation != g_vykDictionaryGeneration) {  // the components registered more
      _answers.clear();
      _generation = g_vykDictionaryGeneration;
    }
    const VYKDictionaryEntry* entry = Nearest(_chain, iid.name);
    _answers.push_back({VYKCanonicalIID(iid), entry, MetaOf(entry)});
    return Hit(_answers.back(), meta, canonical);
  }

 private:
  struct Answer {
    const IID* iid;
    const VYKDictionaryEntry* entry;  // null: nothing answers
    VYKMetaClass* meta;
  };
  static const VYKDictionaryEntry* Hit(const Answer& a, VYKMetaClass** meta, const IID** canonical) {
    if (meta) *meta = a.meta;
    if (canonical) *canonical = a.iid;
    return a.entry;
  }
  std::vector<std::string> _chain;
  std::vector<Answer> _answers;
  unsigned long _generation = 0;
};

VYKFillDictionary::VYKFillDictionary(VYKMetaClass* implementation, VYKMetaClass* itf, VYKCreateFunction create,
                                     VYKConditionFunction condition, int flag) {
  if (!implementation || !itf) return;
  Dict().made.push_back({implementation->GetClassName(), itf->GetClassName(), create, condition, flag,
                         implementation->GetExtendedTypes()});
  for (const std::string& lateType : implementation->GetExtendedTypes())
    Enter(lateType == "VYKNull" ? implementation->GetClassName() : lateType, itf->GetClassName(),
          implementation->GetClassName(), create, condition, flag);
}

VYKFillDictionary::VYKFillDictionary(const char* lateType, const char* interfaceName, VYKCreateFunction create,
                                     VYKConditionFunction condition, int flag) {
  if (!lateType || !interfaceName) return;
  Dict().made.push_back({"", interfaceName, create, condition, flag, {lateType}});
  Enter(lateType, interfaceName, "", create, condition, flag);
}

unsigned long VYKDictionaryGeneration() { return g_vykDictionaryGeneration; }

std::vector<VYKDictionaryEntry> VYKListDictionary() {
  AskComponents();
  const auto& entries = Dict().entries;
  return {entries.begin(), entries.end()};
}

std::vector<VYKRegistrationRecord> VYKListRegistrations() {
  AskComponents();
  return Dict().made;
}

const VYKDictionaryEntry* VYKFindRegistration(const std::vector<std::string>& chain, const char* itf) {
  AskComponents();
  if (Dict().entries.empty() || !itf) return nullptr;
  return Nearest(chain, itf);
}

VYKLateTypeRecord* VYKGetLateTypeRecord(const std::vector<std::string>& chain) {
  auto& records = Dict().records;
  auto it = records.find(chain);
  if (it == records.end()) it = records.emplace(chain, std::make_unique<VYKLateTypeRecord>(chain)).first;
  return it->second.get();
}

const VYKDictionaryEntry* VYKFindCachedRegistration(VYKLateTypeRecord* record, const IID& iid, VYKMetaClass** meta,
                                                    const IID** canonical) {
  return record->Find(iid, meta, canonical);
}

const VYKDictionaryEntry* VYKFindRegistrationByIID(const std::vector<std::string>& chain, const IID& iid,
                                                   VYKMetaClass** meta) {
  AskComponents();
  const VYKDictionaryEntry* entry = Nearest(chain, iid.name);
  if (meta) *meta = MetaOf(entry);
  return entry;
}

const IID* VYKCanonicalIID(const IID& iid) {
  if (VYKMetaClass* meta = fct_FindMetaObject(iid.name))
    if (const IID* own = meta->GetIID(); own && *own == iid) return own;
  auto& iids = Dict().iids;
  auto it = iids.find(std::string_view(iid.name));
  if (it == iids.end()) {
    auto owned = std::make_unique<Dictionary::OwnedIID>();
    owned->name = iid.name;
    owned->iid.name = owned->name.c_str();
    it = iids.emplace(owned->name, std::move(owned)).first;
  }
  return &it->second->iid;
}
