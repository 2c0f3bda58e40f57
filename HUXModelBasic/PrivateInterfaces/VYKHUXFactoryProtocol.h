#pragma once
// The steps that the public factory's create operations are made of. Each operation runs the
// steps it needs, in its own order; the step names are the protocol's:
//
//   C1  LoadKnowledgeFunctions        the knowledge-function hook, first of all
//   C2  Guarded                       the try block around the rest of the operation; its
//   C10                               handler throws every caught platform error on, the same
//                                     object; anything else passes through untouched
//   C3  VYKHUXFactory::InstanciateFeature
//   C4  StampPointKind ... StampFilletKind, or MakeTypeObject then WriteKind: "Type" and
//       "TypeObject" of a sub-typed family
//   C5  StoreTolerance
//   C6  the kind cast and the setters, written in each operation
//   C7c VYKHUXFactory::ApplyInheritGPMode
//   C8  InitConfiguration, InitSpecificConfiguration
//   C9  SetDatumMode
//
// No step catches an error of its own, except the attribute-access queries of C4 (see
// AttributeAccessOf).
#include <cstring>
#include <utility>

#include "VYKError.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrKey.h"
#include "VYKISpecObject.h"
#include "VYKMathVector.h"
#include "VYKTypes.h"
#include "VYKUnicodeString.h"

class VYKExport VYKHUXFactoryProtocol {
 public:
  VYKHUXFactoryProtocol() = delete;

  // A name constant (a late type's char constant, or any text that outlives the call) seen as
  // a string without copying it; null gives the empty string.
  static VYKUnicodeString ConstantName(const char* name) {
    return name ? VYKUnicodeString(name, std::strlen(name), VYKUnicodeString::LiteralTag{}) : VYKUnicodeString();
  }

  // C1. The status is not looked at.
  static void LoadKnowledgeFunctions(VYKBoolean& flag);

  // C2 and C10: runs `body` in a platform try block and returns its result. A caught platform
  // error is thrown on unchanged; the body's smart pointers are released as it passes.
  template <class Body>
  static auto Guarded(Body&& body) -> decltype(body()) {
    VYKTry { return std::forward<Body>(body)(); }
    VYKCatch(VYKError, err) { VYKRethrow(err); }
    VYKEndTry;
  }

  // The family step of an operation that has none.
  struct NoFamilyStep {
    void operator()(const VYKISpecObject_var&) const {}
  };

  // C6 and C9 of an operation that hands out its kind interface: the kind cast, the kind's
  // setters on a feature that answers it, the family step whether or not it answered, then the
  // mark "not a datum". The result is the kind interface, empty on a feature without it.
  template <class Kind, class Setters, class Family = NoFamilyStep>
  static Kind DriveKind(const VYKISpecObject_var& feature, Setters&& setters, Family&& family = {}) {
    Kind kind(feature);
    if (!!kind) std::forward<Setters>(setters)(kind);
    std::forward<Family>(family)(feature);
    SetDatumMode(feature, 0);
    return kind;
  }

  // The whole of such an operation: C1, then in the try block of C2/C10 the feature that `make`
  // instantiates and stamps (C3 to C5, in the family's order), and DriveKind.
  template <class Kind, class Make, class Setters, class Family = NoFamilyStep>
  static Kind CreateKind(VYKBoolean& flag, Make&& make, Setters&& setters, Family&& family = {}) {
    LoadKnowledgeFunctions(flag);
    return Guarded([&] {
      VYKISpecObject_var feature = std::forward<Make>(make)();
      return DriveKind<Kind>(feature, std::forward<Setters>(setters), std::forward<Family>(family));
    });
  }

  // A sub-typed family: the late type whose keys hold "Type" and "TypeObject", its two key
  // slots, and its kind maker in the private factory.
  struct KindFamily {
    const char* lateType;
    VYKISpecAttrKey** typeSlot;
    VYKISpecAttrKey** typeObjectSlot;
    VYKISpecObject_var (VYKIHUXPrivateFactory::*makeTypeObject)(int index);
  };
  static const KindFamily Points, Lines, Planes, Circles, Sweeps, Fillets;

  // C4, whole: the type object of `index` from the private factory of the feature's container,
  // then "Type" and "TypeObject". An empty feature, or a container without a private factory,
  // raises the platform's null-pointer error. An index the maker does not know gives an empty
  // type object, written as such.
  static void StampKind(const KindFamily& family, const VYKISpecObject_var& feature, int index);
  static void StampPointKind(const VYKISpecObject_var& feature, int index) { StampKind(Points, feature, index); }
  static void StampLineKind(const VYKISpecObject_var& feature, int index) { StampKind(Lines, feature, index); }
  static void StampPlaneKind(const VYKISpecObject_var& feature, int index) { StampKind(Planes, feature, index); }
  static void StampCircleKind(const VYKISpecObject_var& feature, int index) { StampKind(Circles, feature, index); }
  static void StampSweepKind(const VYKISpecObject_var& feature, int index) { StampKind(Sweeps, feature, index); }
  static void StampFilletKind(const VYKISpecObject_var& feature, int index) { StampKind(Fillets, feature, index); }
  // C4 in its two halves, for the operations that look at the type object before writing it.
  static VYKISpecObject_var MakeTypeObject(const KindFamily& family, const VYKISpecObject_var& feature, int index);
  // Each write asks for the feature's attribute access anew (AttributeAccessOf) and is skipped
  // without one; errors of the key lookup and of the writes go on.
  static void WriteKind(const KindFamily& family, VYKBaseUnknown* feature, int index,
                        const VYKISpecObject_var& typeObject);

  // The attribute access of the feature's implementation object; empty for an empty feature. A
  // platform error raised while it is asked for is discarded (the feature then has no access);
  // any other error goes on.
  static VYKISpecAttrAccess_var AttributeAccessOf(VYKBaseUnknown* feature);

  // C5: the lay-down tolerance, on a feature that is not empty; the status is not looked at.
  static void StoreTolerance(const VYKISpecObject_var& feature);

  // The direction of the datum creators that take three doubles: one of squared length exactly
  // 1 is handed on as it is; a zero or missing one stands for x; any other is scaled to 1.
  static VYKMathVector NormalizedDirection(const double* coords);
  // C8, on an object that answers the algorithm configuration; nothing otherwise.
  static void InitConfiguration(VYKBaseUnknown* object);
  static void InitSpecificConfiguration(VYKBaseUnknown* object);
  // C9: 0 not a datum, 1 a datum; nothing for an empty feature.
  static void SetDatumMode(const VYKISpecObject_var& feature, int mode);
};
