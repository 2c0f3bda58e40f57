// Every geometric-object operation of the geometry tables as a call the tests can make on a
// class C that has them, with default arguments; and what the grid element objects answer to
// each name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "VYKGeometry.h"
#include "VYKLine.h"
#include "VYKTesting.h"

namespace hux_test {

template <class C>
struct GeometryRow {
  std::string name;
  std::function<void(C*)> call;
};

template <class C, class R, class... A>
std::function<void(C*)> CallWithDefaults(R (C::*operation)(A...)) {
  return [operation](C* object) {
    std::tuple<std::decay_t<A>...> arguments{};
    std::apply([&](auto&... a) { (void)(object->*operation)(a...); }, arguments);
  };
}
template <class C, class R, class... A>
std::function<void(C*)> CallWithDefaults(R (C::*operation)(A...) const) {
  return [operation](C* object) {
    std::tuple<std::decay_t<A>...> arguments{};
    std::apply([&](auto&... a) { (void)(object->*operation)(a...); }, arguments);
  };
}

// The rows of one table, in its order.
#define HUX_TEST_GEOMETRY_ROW(Result, Name, Parameters, Arguments, Qualifier) \
  {#Name, CallWithDefaults(static_cast<Result(C::*) Parameters Qualifier>(&C::Name))},

template <class C>
std::vector<GeometryRow<C>> GeometryBaseRows() {
  return {
#define VYK_OPERATION HUX_TEST_GEOMETRY_ROW
#include "VYKGeometry.def"
#undef VYK_OPERATION
  };
}

// The rows of VYKCurve.def and VYKLine.def (C: the interface that declares them, or a class
// that has them).
template <class C>
std::vector<GeometryRow<C>> CurveRows() {
  return {
#define VYK_OPERATION HUX_TEST_GEOMETRY_ROW
#include "VYKCurve.def"
#undef VYK_OPERATION
  };
}
template <class C>
std::vector<GeometryRow<C>> LineRows() {
  return {
#define VYK_OPERATION HUX_TEST_GEOMETRY_ROW
#include "VYKLine.def"
#undef VYK_OPERATION
  };
}

// What the grid element objects answer to the base operations, by name (overloads alike).
enum class GeometryAnswer { Tolerance, Null, Impossible, NotYet };
inline const std::map<std::string, GeometryAnswer>& GridGeometryAnswers() {
  using A = GeometryAnswer;
  static const std::map<std::string, GeometryAnswer> answers = {
      {"GetToleranceObject", A::Tolerance},
      {"GetContainer", A::Null},
      {"GetImplementJOM", A::Null},
      {"IsImplementJOMRemoved", A::Null},
      {"IsSameTypeAs", A::Null},
      {"IsJOMGen1", A::Null},
      {"ApplyTransformation", A::Impossible},
      {"Check", A::Impossible},
      {"CloneAndMove3D", A::Impossible},
      {"Completed", A::Impossible},
      {"CompletedFreeze", A::Impossible},
      {"GetAllLinks", A::Impossible},
      {"GetLinks", A::Impossible},
      {"GetPersistentTag", A::Impossible},
      {"GetUseCount", A::Impossible},
      {"IsATypeOf", A::Impossible},
      {"IsDeepConfused", A::Impossible},
      {"IsExplicit", A::Impossible},
      {"IsModifiable", A::Impossible},
      {"Move3D", A::Impossible},
      {"SetExplicit", A::Impossible},
      {"SetMode", A::Impossible},
      {"Clone", A::NotYet},
      {"DeleteAllAttribute", A::NotYet},
      {"DeleteAttribute", A::NotYet},
      {"GetAdvancedBoundingBox", A::NotYet},
      {"GetAdvancedBox", A::NotYet},
      {"GetAttribute", A::NotYet},
      {"GetBoundingBox", A::NotYet},
      {"GetInternalMaxAdvancedBoundingBox", A::NotYet},
      {"GetListAttribute", A::NotYet},
      {"GetNextAttribute", A::NotYet},
      {"HasBeenCompletedAsNoMoreModifiable", A::NotYet},
      {"HasBeenLoaded", A::NotYet},
      {"IsAdvancedBoundingBoxTypeAvailable", A::NotYet},
      {"PropagateQuery", A::NotYet},
      {"PutAttribute", A::NotYet},
      {"ReleaseAttribute", A::NotYet},
  };
  return answers;
}

inline const char* ErrorKindOf(GeometryAnswer answer) {
  return answer == GeometryAnswer::Impossible ? "VYKMfErrImpossibleOperation" : "VYKMfErrNotYetImplemented";
}

// What one call did: the modeler error it raised ("" for none), where from, and the trace-hook
// calls it made.
struct RaiseOutcome {
  std::string error, file;
  int line = 0;
  std::vector<std::string> hooks;
};
inline RaiseOutcome Outcome(const std::function<void()>& body) {
  RaiseOutcome outcome;
  vyktest::Journal journal;
  if (VYKError* err = vyktest::CatchPlatformError(body)) {
    outcome.error = err->IsAKindOf("VYKMfErrImpossibleOperation") ? "impossible"
                    : err->IsAKindOf("VYKMfErrNotYetImplemented") ? "not yet"
                                                                  : err->IsA();
    outcome.file = err->GetSourceFile();
    outcome.line = err->GetSourceLine();
    err->Flush();
  }
  outcome.hooks = journal.Lines("VYKMmrBftier");
  return outcome;
}
// The hook call expected before a raise from that place.
inline std::vector<std::string> HookFor(const RaiseOutcome& o) {
  return {"VYKMmrBftier::ZyvaMmrBftier(VYKMfRaise; 33339, " + std::to_string(o.line) + ", " + o.file + ")"};
}

}  // namespace hux_test
