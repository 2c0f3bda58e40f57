#pragma once
// Test support: the journal of platform calls, the fault plan, the live-object audit, fatal
// error interception and small catalogs written by a test. Linked into tests and the tour only.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKBaseUnknown.h"
#include "VYKError.h"

namespace vyktest {

struct Call {
  std::string operation;
  std::string target;
  std::vector<std::string> arguments;
  // "operation(target; a, b, c)"
  std::string ToString() const;
  bool operator==(const Call& o) const {
    return operation == o.operation && target == o.target && arguments == o.arguments;
  }
};

// The journal: off by default. While a Journal object lives, calls are recorded.
class Journal {
 public:
  Journal();
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  std::vector<Call> Calls() const;
  // The calls whose operation starts with `prefix`, in order.
  std::vector<Call> Calls(const std::string& prefix) const;
  std::vector<std::string> Lines(const std::string& prefix = "") const;
  void Clear();
};

// The fault plan; reset when the object goes.
class FaultPlan {
 public:
  FaultPlan() = default;
  ~FaultPlan();
  FaultPlan(const FaultPlan&) = delete;
  FaultPlan& operator=(const FaultPlan&) = delete;
  // The nth call (1-based, from now) of a platform operation raises a VYKInternalError.
  void RaiseOnCall(const std::string& operation, int nth = 1);
  // The same, with a std::runtime_error: an exception that is not a platform error.
  void ThrowForeignOnCall(const std::string& operation, int nth = 1);
  // The nth journaled platform call (1-based, from now), whatever its operation, raises a
  // VYKInternalError, or throws a std::runtime_error: what a sweep over every call uses.
  void RaiseOnAnyCall(int nth);
  void ThrowForeignOnAnyCall(int nth);
  // Runs when a planned fault fires, before it raises, with the failing operation's name: the
  // moment to see what the caller had made so far.
  void OnFire(std::function<void(const std::string& operation)> handler);
  // The platform error the last fired fault raised (for identity, never dereferenced), null
  // when it threw a foreign exception; and the text the last one carried.
  static const VYKBaseUnknown* LastInjectedError();
  static std::string LastInjectedText();
  // The nth call (1-based, from now) of a journaled operation that answers a status answers
  // `status` (a failure) and does nothing. The parameter factory's manipulator maker
  // (VYKINukParmFactory::CreateParmManipulator) takes the same plan and then makes none.
  void FailOnCall(const std::string& operation, int nth, HRESULT status = E_FAIL);
  // The object (any interface of it) refuses the interface.
  void Refuse(VYKBaseUnknown* object, const std::string& interfaceName);
  void RefuseForType(const std::string& lateType, const std::string& interfaceName);
  void HideStartUp(const std::string& lateType);
};

// Features of that late type (or its sub-types) made from now on are not kinds of the feature
// modeler's root class (MfRoot), as features of catalogs outside the modeler are not.
void MarkOutsideFeatureRoot(const std::string& lateType);
// The feature modeler's set services, as a test sets them; reset when the object goes.
class SetServicesPlan {
 public:
  SetServicesPlan() = default;
  ~SetServicesPlan();
  SetServicesPlan(const SetServicesPlan&) = delete;
  SetServicesPlan& operator=(const SetServicesPlan&) = delete;
  // VYKIMmiSetServices::CheckFeature answers `answer` for the feature (S_OK for any other).
  void Answer(VYKBaseUnknown* feature, HRESULT answer);
  // VYKMmiImplementServicesAccess::CreateMmiSetServices answers `status` and makes nothing.
  void FailCreation(HRESULT status = E_FAIL);
};

// Live platform objects (process-lifetime ones excluded).
long LiveObjects();

// Records the live count on construction; Leaked() is what has appeared since.
class LiveObjectAudit {
 public:
  LiveObjectAudit() : _start(LiveObjects()) {}
  long Leaked() const { return LiveObjects() - _start; }

 private:
  long _start;
};

// Thrown by VYKFatalError while a FatalErrorTrap lives.
struct FatalErrorCaught : std::runtime_error {
  using std::runtime_error::runtime_error;
};
class FatalErrorTrap {
 public:
  FatalErrorTrap();
  ~FatalErrorTrap();
  FatalErrorTrap(const FatalErrorTrap&) = delete;
  FatalErrorTrap& operator=(const FatalErrorTrap&) = delete;
};

// Writes catalog files into a fresh directory in front of the catalog search path; the
// directory is removed (and dropped from the path) with the object.
class CatalogDirectory {
 public:
  CatalogDirectory();
  ~CatalogDirectory();
  CatalogDirectory(const CatalogDirectory&) = delete;
  CatalogDirectory& operator=(const CatalogDirectory&) = delete;
  void Write(const std::string& fileName, const std::string& text) const;
  const std::string& Path() const { return _dir; }

 private:
  std::string _dir;
};

// Runs `body`, expecting a platform error; returns it (the caller releases it), or null
// when nothing was raised.
template <class Body>
VYKError* CatchPlatformError(Body&& body) {
  VYKTry { body(); }
  VYKCatch(VYKError, err) { return err; }
  VYKEndTry return nullptr;
}

// The text of a platform error and flushes it; "" for null.
std::string TakeMessage(VYKError* error);

}  // namespace vyktest
