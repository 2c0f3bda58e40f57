/*
 * Records calls made at observed points of the platform and makes chosen ones fail on request, by
 * a thrown error, a returned status, a refused interface or a start-up reported missing. One
 * process-wide State holds the journal and the plans, and the functions that change either refresh
 * g_observing afterwards. Call journals first and then looks for a fault that is due, so a call
 * that fails is in the journal too. CallStatus goes through Call before it looks for a planned
 * status. A planned fault or status is spent when it fires, while refusals and missing start-ups
 * stay until ResetPlan.
 */
#include <map>
#include <set>
#include <stdexcept>

#include "VYKError.h"
#include "VYKPlatformHooks.h"

namespace vykhooks {

// Derived from the state by Update alone: code that switches the journal or changes a plan must
// call Update afterwards, or this flag goes stale.
bool g_observing = false;

namespace {
struct State {
  bool journalOn = false;
  std::vector<JournalEntry> journal;
  struct Fault {
    int nth;
    FaultKind kind;
  };
  std::map<std::string, std::vector<Fault>> faults;  // by operation
  std::map<std::string, int> calls;                  // calls seen since the fault was planned
  std::vector<Fault> anyFaults;                      // by rank among all observed calls
  int anyCalls = 0;
  FireHandler onFire;
  // A bare address that holds no reference; null after a foreign exception, and left as it is by
  // ResetPlan.
  const VYKBaseUnknown* lastError = nullptr;
  std::string lastText;
  struct Failure {
    int nth;
    HRESULT status;
  };
  std::map<std::string, std::vector<Failure>> failures;  // by operation
  std::map<std::string, int> statusCalls;                // calls seen since the failure was planned
  std::set<std::pair<VYKBaseUnknown*, std::string>> refusals;
  std::set<std::pair<std::string, std::string>> typeRefusals;
  std::set<std::string> missingStartUps;
  // The call counters are left out: counts that outlive their plan must not keep observation on.
  bool PlanEmpty() const {
    return faults.empty() && anyFaults.empty() && failures.empty() && refusals.empty() && typeRefusals.empty() &&
           missingStartUps.empty();
  }
};
State& S() {
  static auto* s = new State;
  return *s;
}
void Update() { g_observing = S().journalOn || !S().PlanEmpty(); }
}  // namespace

namespace {
[[noreturn]] void Fire(State& s, const char* operation, FaultKind kind, const std::string& what) {
  // The caller has already taken the fault out of the plan, and nothing after the throw would
  // refresh the flag.
  Update();
  // Runs before the error is made, so the handler still sees the text and error of the fault
  // before this one.
  if (s.onFire) s.onFire(operation);
  s.lastText = what;
  if (kind == FaultKind::ForeignException) {
    s.lastError = nullptr;
    throw std::runtime_error(what);
  }
  auto* err = new VYKInternalError("InjectedFault", "VYKSystemKernel");
  err->SetMessageText(what);
  s.lastError = err;
  VYKError::Throw(err, __FILE__, __LINE__);
}
}  // namespace

void Call(const char* operation, const std::string& target, std::vector<std::string> arguments) {
  State& s = S();
  if (s.journalOn) s.journal.push_back({operation, target, std::move(arguments)});
  // Calls are ranked only while such a fault is pending. With faults planned at 2 and 5, the
  // second call fires one and the count goes on, so the fifth fires the other.
  if (!s.anyFaults.empty()) {
    const int n = ++s.anyCalls;
    for (auto f = s.anyFaults.begin(); f != s.anyFaults.end(); ++f) {
      if (f->nth != n) continue;
      const FaultKind kind = f->kind;
      s.anyFaults.erase(f);
      Fire(s, operation, kind,
           std::string("injected fault in ") + operation + " (observed call " + std::to_string(n) + ")");
    }
  }
  // A fault fired by rank above has already thrown, so that call does not count towards its
  // operation's own faults.
  auto it = s.faults.find(operation);
  if (it == s.faults.end()) return;
  int n = ++s.calls[operation];
  for (auto f = it->second.begin(); f != it->second.end(); ++f) {
    if (f->nth != n) continue;
    FaultKind kind = f->kind;
    it->second.erase(f);
    // An operation left with an empty list would still make the plan look pending.
    if (it->second.empty()) s.faults.erase(it);
    Fire(s, operation, kind, std::string("injected fault in ") + operation + " (call " + std::to_string(n) + ")");
  }
}

// Planning restarts the count, for faults still pending from earlier plans as well.
void PlanFaultOnAnyCall(int nth, FaultKind kind) {
  S().anyFaults.push_back({nth, kind});
  S().anyCalls = 0;
  Update();
}
void SetFireHandler(FireHandler handler) { S().onFire = std::move(handler); }
const VYKBaseUnknown* LastInjectedError() { return S().lastError; }
const std::string& LastInjectedText() { return S().lastText; }
// When Call throws, the status count does not advance: the operation's next call takes that
// number.
HRESULT CallStatus(const char* operation, const std::string& target, std::vector<std::string> arguments) {
  Call(operation, target, std::move(arguments));
  State& s = S();
  auto it = s.failures.find(operation);
  if (it == s.failures.end()) return S_OK;
  int n = ++s.statusCalls[operation];
  for (auto f = it->second.begin(); f != it->second.end(); ++f) {
    if (f->nth != n) continue;
    HRESULT status = f->status;
    it->second.erase(f);
    if (it->second.empty()) s.failures.erase(it);
    Update();
    return status;
  }
  return S_OK;
}

void JournalStart() {
  S().journalOn = true;
  Update();
}
void JournalStop() {
  S().journalOn = false;
  Update();
}
void JournalClear() { S().journal.clear(); }
const std::vector<JournalEntry>& JournalEntries() { return S().journal; }

void PlanFault(const std::string& operation, int nth, FaultKind kind) {
  S().faults[operation].push_back({nth, kind});
  S().calls[operation] = 0;
  Update();
}
void PlanFailureStatus(const std::string& operation, int nth, HRESULT status) {
  S().failures[operation].push_back({nth, status});
  S().statusCalls[operation] = 0;
  Update();
}
void PlanRefusal(VYKBaseUnknown* identity, const std::string& interfaceName) {
  S().refusals.insert({identity, interfaceName});
  Update();
}
void PlanRefusalForType(const std::string& lateType, const std::string& interfaceName) {
  S().typeRefusals.insert({lateType, interfaceName});
  Update();
}
void PlanMissingStartUp(const std::string& lateType) {
  S().missingStartUps.insert(lateType);
  Update();
}
// The journal, its switch and the last injected error and text are kept, so observation goes on if
// the journal is on.
void ResetPlan() {
  State& s = S();
  s.faults.clear();
  s.calls.clear();
  s.anyFaults.clear();
  s.anyCalls = 0;
  s.onFire = nullptr;
  s.failures.clear();
  s.statusCalls.clear();
  s.refusals.clear();
  s.typeRefusals.clear();
  s.missingStartUps.clear();
  Update();
}

bool Refuses(VYKBaseUnknown* identity, const IID& iid) {
  State& s = S();
  if (s.refusals.count({identity, iid.name})) return true;
  // Without type refusals the object itself is never touched; the test above needs only its
  // address.
  if (s.typeRefusals.empty()) return false;
  std::vector<std::string> chain;
  identity->GetLateTypeChain(chain);
  // Only the first name of the chain is matched; a refusal planned for a later name does not
  // apply.
  return !chain.empty() && s.typeRefusals.count({chain.front(), iid.name});
}

bool StartUpMissing(const std::string& lateType) { return S().missingStartUps.count(lateType) != 0; }

}  // namespace vykhooks
