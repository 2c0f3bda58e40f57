/*
 * Gives tests scoped control of the platform's hooks: journal, planned faults, set services, fatal
 * errors and a temporary catalog directory. The classes mostly forward to shared hook state and
 * undo it in their destructors, so two live objects of one class act on the same state, and the
 * first to go resets it for both.
 */
#include "VYKTesting.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "VYKCatalogSettings.h"
#include "VYKMmiSetServicesPlan.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreTestHooks.h"

namespace vyktest {

std::string Call::ToString() const {
  std::string s = operation + "(" + target;
  // The target is followed by "; " and later arguments by ", "; without arguments the text is just
  // "operation(target)".
  for (size_t i = 0; i < arguments.size(); ++i) s += (i == 0 ? "; " : ", ") + arguments[i];
  return s + ")";
}

Journal::Journal() {
  // Entries left from earlier recording are dropped before the new recording starts.
  vykhooks::JournalClear();
  vykhooks::JournalStart();
}
Journal::~Journal() {
  vykhooks::JournalStop();
  vykhooks::JournalClear();
}
std::vector<Call> Journal::Calls() const { return Calls(""); }
std::vector<Call> Journal::Calls(const std::string& prefix) const {
  std::vector<Call> out;
  // An empty prefix matches every entry, which is how Calls() returns the whole journal.
  for (const auto& e : vykhooks::JournalEntries())
    if (e.operation.compare(0, prefix.size(), prefix) == 0) out.push_back({e.operation, e.target, e.arguments});
  return out;
}
std::vector<std::string> Journal::Lines(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : Calls(prefix)) out.push_back(c.ToString());
  return out;
}
void Journal::Clear() { vykhooks::JournalClear(); }

FaultPlan::~FaultPlan() { vykhooks::ResetPlan(); }
void FaultPlan::RaiseOnCall(const std::string& op, int nth) {
  vykhooks::PlanFault(op, nth, vykhooks::FaultKind::PlatformError);
}
void FaultPlan::ThrowForeignOnCall(const std::string& op, int nth) {
  vykhooks::PlanFault(op, nth, vykhooks::FaultKind::ForeignException);
}
void FaultPlan::RaiseOnAnyCall(int nth) { vykhooks::PlanFaultOnAnyCall(nth, vykhooks::FaultKind::PlatformError); }
void FaultPlan::ThrowForeignOnAnyCall(int nth) {
  vykhooks::PlanFaultOnAnyCall(nth, vykhooks::FaultKind::ForeignException);
}
void FaultPlan::OnFire(std::function<void(const std::string&)> handler) {
  vykhooks::SetFireHandler(std::move(handler));
}
const VYKBaseUnknown* FaultPlan::LastInjectedError() { return vykhooks::LastInjectedError(); }
std::string FaultPlan::LastInjectedText() { return vykhooks::LastInjectedText(); }
void FaultPlan::FailOnCall(const std::string& op, int nth, HRESULT status) {
  vykhooks::PlanFailureStatus(op, nth, status);
}
void FaultPlan::Refuse(VYKBaseUnknown* object, const std::string& itf) {
  // The refusal is keyed on the implementation object, so it holds whichever interface pointer the
  // test passes.
  if (object) vykhooks::PlanRefusal(object->GetImpl(), itf);
}
void FaultPlan::RefuseForType(const std::string& lateType, const std::string& itf) {
  vykhooks::PlanRefusalForType(lateType, itf);
}
void FaultPlan::HideStartUp(const std::string& lateType) { vykhooks::PlanMissingStartUp(lateType); }

void MarkOutsideFeatureRoot(const std::string& lateType) { VYKSpecMarkOutsideMfRoot(lateType.c_str()); }
SetServicesPlan::~SetServicesPlan() { vykmmi::ResetSetServicesPlan(); }
void SetServicesPlan::Answer(VYKBaseUnknown* feature, HRESULT answer) {
  // Null is passed on as a null key here, not ignored as in FaultPlan::Refuse.
  vykmmi::PlanCheckAnswer(feature ? feature->GetImpl() : nullptr, answer);
}
void SetServicesPlan::FailCreation(HRESULT status) { vykmmi::PlanCreationStatus(status); }

long LiveObjects() { return vykhooks::LiveObjects(); }

FatalErrorTrap::FatalErrorTrap() {
  // Throwing from the handler unwinds to the test before the fatal error path can go on.
  vykhooks::SetFatalHandler([](const std::string& message) { throw FatalErrorCaught(message); });
}
FatalErrorTrap::~FatalErrorTrap() { vykhooks::SetFatalHandler(nullptr); }

CatalogDirectory::CatalogDirectory() {
  std::string templ = (std::filesystem::temp_directory_path() / "vykcat.XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so `templ` holds the real path afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a catalog directory");
  _dir = templ;
  VYKAddCatalogDirectory(_dir.c_str());
}
CatalogDirectory::~CatalogDirectory() {
  // The directory leaves the search path before its files are deleted, so no look-up meets a
  // half-removed one.
  VYKRemoveCatalogDirectory(_dir.c_str());
  std::error_code ec;
  // The error_code overload reports a failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(_dir, ec);
}
void CatalogDirectory::Write(const std::string& fileName, const std::string& text) const {
  // The temporary stream closes at the end of the statement, so the file is written out on return.
  std::ofstream(_dir + "/" + fileName) << text;
}

std::string TakeMessage(VYKError* error) {
  if (!error) return "";
  // The text is copied out before the error is flushed.
  std::string text = error->GetMessageText();
  error->Flush();
  return text;
}

}  // namespace vyktest
