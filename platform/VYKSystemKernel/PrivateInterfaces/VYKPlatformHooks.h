#pragma once
// What the platform offers its own sources and the test support library (never the product):
// the journal of platform calls, the fault plan and the live-object count.
#include <functional>
#include <string>
#include <vector>

#include "VYKBaseUnknown.h"

namespace vykhooks {

struct JournalEntry {
  std::string operation;
  std::string target;
  std::vector<std::string> arguments;
};

enum class FaultKind { PlatformError, ForeignException };

// True while the journal is on or a fault is planned; everything else is skipped when false.
VYKExport extern bool g_observing;

// Records the call when the journal is on, then raises if the fault plan says so.
VYKExport void Call(const char* operation, const std::string& target, std::vector<std::string> arguments);

// A platform call that the journal and the fault plan can see; the target and the arguments
// are only computed while something observes.
#define VYK_OBSERVE(operation, target, ...)                                      \
  do {                                                                           \
    if (vykhooks::g_observing) vykhooks::Call(operation, target, {__VA_ARGS__}); \
  } while (0)

// A journaled operation that answers a status: records and raises as Call does, then gives the
// failure status the fault plan holds for this call, or S_OK. On a failure the operation does
// nothing more.
VYKExport HRESULT CallStatus(const char* operation, const std::string& target, std::vector<std::string> arguments);

#define VYK_OBSERVE_STATUS(status, operation, target, ...)                                      \
  do {                                                                                          \
    if (vykhooks::g_observing) status = vykhooks::CallStatus(operation, target, {__VA_ARGS__}); \
  } while (0)

VYKExport void JournalStart();
VYKExport void JournalStop();
VYKExport void JournalClear();
VYKExport const std::vector<JournalEntry>& JournalEntries();

// The `nth` call (1-based, counted from now) of `operation` raises.
VYKExport void PlanFault(const std::string& operation, int nth, FaultKind kind);
// The `nth` observed call (1-based, counted from now), whatever its operation, raises.
VYKExport void PlanFaultOnAnyCall(int nth, FaultKind kind);
// Called once a planned fault fires, just before it raises, with the failing operation.
using FireHandler = std::function<void(const std::string& operation)>;
VYKExport void SetFireHandler(FireHandler handler);
// The platform error the last fault raised (no reference; for identity checks), and the text
// of the last one of either kind ("" before any).
VYKExport const VYKBaseUnknown* LastInjectedError();
VYKExport const std::string& LastInjectedText();
// The `nth` call (1-based, counted from now) of `operation`, a journaled operation that answers
// a status, answers `status` and does nothing.
VYKExport void PlanFailureStatus(const std::string& operation, int nth, HRESULT status);
// `identity` (its own identity object) refuses the interface; or every object of a late type.
VYKExport void PlanRefusal(VYKBaseUnknown* identity, const std::string& interfaceName);
VYKExport void PlanRefusalForType(const std::string& lateType, const std::string& interfaceName);
VYKExport void PlanMissingStartUp(const std::string& lateType);
VYKExport void ResetPlan();
VYKExport bool Refuses(VYKBaseUnknown* identity, const IID& iid);
VYKExport bool StartUpMissing(const std::string& lateType);

// Live platform objects, less those that live for the process by design (keys, catalogs).
VYKExport long LiveObjects();
VYKExport void MarkImmortal(VYKBaseUnknown* object);

// The folder that holds the platform library (for defaults placed next to it).
VYKExport std::string PlatformLibraryFolder();

// Replaces what VYKFatalError does before it stops the process (it may throw); null restores.
using FatalHandler = std::function<void(const std::string& message)>;
VYKExport void SetFatalHandler(FatalHandler handler);

}  // namespace vykhooks
