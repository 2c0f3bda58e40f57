#pragma once
// The steps that the public factory's create operations are made of, and what the family files
// of the factories share. Each operation runs the steps it needs, in its own order; the road of
// a sub-typed feature is:
//
//   LoadKnowledgeFunctions        the knowledge-function hook, first of all
//   Guarded                       the try block around the rest of the operation; its handler
//                                 throws every caught platform error on, the same object;
//                                 anything else passes through untouched
//   InstanciateFeature            the family's start-up (VYKHUXFactory::InstanciateFeature)
//   Stamp<Family>Kind             "Type" and "TypeObject" of a sub-typed family (or
//                                 MakeTypeObject then WriteKind)
//   StoreTolerance                the lay-down tolerance
//   DriveKind                     the kind cast and the kind's setters, each input handed on
//                                 through Cast, then the family step (Oriented, ...)
//   ApplyInheritGPMode            the copy node (VYKHUXFactory::ApplyInheritGPMode)
//   InitConfiguration             the algorithm configuration (and InitSpecificConfiguration)
//   SetDatumMode                  the datum mark
//
// No step catches an error of its own, except the attribute-access queries of the kind stamp
// (see AttributeAccessOf).
#include <cstring>
#include <utility>

#include "VYKError.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParm.h"
#include "VYKIParmManipulator.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrKey.h"
#include "VYKISpecObject.h"
#include "VYKMathVector.h"
#include "VYKSmartPtr.h"
#include "VYKTezKinds.h"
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

  // The knowledge-function hook. The status is not looked at.
  static void LoadKnowledgeFunctions(VYKBoolean& flag);
  // The same for the private factory's creators, which keep no flag of their own.
  static void LoadKnowledgeFunctions();

  // The try block: runs `body` in a platform try block and returns its result. A caught platform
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

  // The kind's setters and the datum mark of an operation that hands out its kind interface:
  // the kind cast, the kind's setters on a feature that answers it, the family step whether or
  // not it answered, then the mark "not a datum". The result is the kind interface, empty on a
  // feature without it.
  template <class Kind, class Setters, class Family = NoFamilyStep>
  static Kind DriveKind(const VYKISpecObject_var& feature, Setters&& setters, Family&& family = {}) {
    Kind kind(feature);
    if (!!kind) std::forward<Setters>(setters)(kind);
    std::forward<Family>(family)(feature);
    SetDatumMode(feature, kNotADatum);
    return kind;
  }

  // The whole of such an operation: the knowledge-function hook, then in the try block the
  // feature that `make` instantiates and stamps (with its tolerance, in the family's order), and
  // DriveKind.
  template <class Kind, class Make, class Setters, class Family = NoFamilyStep>
  static Kind CreateKind(VYKBoolean& flag, Make&& make, Setters&& setters, Family&& family = {}) {
    LoadKnowledgeFunctions(flag);
    return Guarded([&] {
      VYKISpecObject_var feature = std::forward<Make>(make)();
      return DriveKind<Kind>(feature, std::forward<Setters>(setters), std::forward<Family>(family));
    });
  }

  // An operation whose result is set late: LoadKnowledgeFunctions, then Guarded around the body,
  // which makes and drives the feature and hands it back; the result is the feature cast to the
  // kind once the try block has closed, so that an operation that raised hands out nothing.
  template <class Kind, class Body>
  static Kind CreateLate(VYKBoolean& flag, Body&& body) {
    LoadKnowledgeFunctions(flag);
    VYKISpecObject_var feature = Guarded(std::forward<Body>(body));
    return Kind(feature);
  }

  // A private-factory creator that hands its feature out through `out` with a status: the
  // knowledge-function hook, then in the try block the feature that `make` instantiates, cast
  // into `out`; when that gave one, the configuration of the feature, its mark "not a datum"
  // through the datum behaviour, then `setUp` (out) for the kind's own settings. S_OK once set
  // up, E_FAIL when `out` stayed empty; a platform error is thrown on, not turned into a status.
  template <class Out, class Make, class SetUp>
  static HRESULT CreateConfigured(Out& out, Make&& make, SetUp&& setUp) {
    HRESULT status = E_FAIL;
    LoadKnowledgeFunctions();
    Guarded([&] {
      VYKISpecObject_var feature = std::forward<Make>(make)();
      out = feature;
      if (!out) return;
      InitConfiguration(feature);
      UnsetDatum(feature);
      std::forward<SetUp>(setUp)(out);
      status = S_OK;
    });
    return status;
  }

  // A sub-typed family: the late type whose keys hold "Type" and "TypeObject", its two key
  // slots, and its kind maker in the private factory.
  struct KindFamily {
    const char* lateType;
    VYKISpecAttrKey** typeSlot;
    VYKISpecAttrKey** typeObjectSlot;
    VYKISpecObject_var (VYKIHUXPrivateFactory::*makeTypeObject)(int index);
  };

  // The index of the family's kind handed out as KindInterface (VYKTezKindIndices.def).
  template <VYKTezKindFamily Family, class KindInterface>
  static constexpr int KindIndex = VYKTezKindIndex<Family, KindInterface>::value;

  // The kind stamp, whole: the type object of `index` from the private factory of the feature's
  // container, then "Type" and "TypeObject". An empty feature, or a container without a private
  // factory, raises the platform's null-pointer error. An index the maker does not know gives an
  // empty type object, written as such.
  static void StampKind(const KindFamily& family, const VYKISpecObject_var& feature, int index);

  // Each family of the kind table: its KindFamily (Points, Lines, ...), and its stamps
  // Stamp<Family>Kind(feature, index) and Stamp<Family>Kind<KindInterface>(feature), the second
  // with the index of the table's row for that interface.
#define HUX_KIND_FAMILY(Family)                                                        \
  static const KindFamily Family##s;                                                   \
  static void Stamp##Family##Kind(const VYKISpecObject_var& feature, int index) {      \
    StampKind(Family##s, feature, index);                                              \
  }                                                                                    \
  template <class KindInterface>                                                       \
  static void Stamp##Family##Kind(const VYKISpecObject_var& feature) {                 \
    StampKind(Family##s, feature, KindIndex<VYKTezKindFamily::Family, KindInterface>); \
  }
#include "VYKTezKindIndices.def"

  // The kind stamp in its two halves, for the operations that look at the type object before writing it.
  static VYKISpecObject_var MakeTypeObject(const KindFamily& family, const VYKISpecObject_var& feature, int index);
  // Each write asks for the feature's attribute access anew (AttributeAccessOf) and is skipped
  // without one; errors of the key lookup and of the writes go on.
  static void WriteKind(const KindFamily& family, VYKBaseUnknown* feature, int index,
                        const VYKISpecObject_var& typeObject);

  // The attribute access of the feature's implementation object; empty for an empty feature. A
  // platform error raised while it is asked for is discarded (the feature then has no access);
  // any other error goes on.
  static VYKISpecAttrAccess_var AttributeAccessOf(VYKBaseUnknown* feature);

  // The lay-down tolerance, on a feature that is not empty; the status is not looked at.
  static void StoreTolerance(const VYKISpecObject_var& feature);
  // The factory's start-up of `lateType`, and its lay-down tolerance.
  template <class Factory>
  static VYKISpecObject_var InstanciateTolerant(Factory& factory, const char* lateType) {
    VYKISpecObject_var feature = factory.InstanciateFeature(lateType);
    StoreTolerance(feature);
    return feature;
  }

  // The direction of the datum creators that take three doubles: one of squared length exactly
  // 1 is handed on as it is; an exactly zero or missing one stands for x; any other is scaled to
  // 1, however tiny or huge its components.
  static VYKMathVector NormalizedDirection(const double* coords);
  // The algorithm configuration, on an object that answers it; nothing otherwise.
  static void InitConfiguration(VYKBaseUnknown* object);
  static void InitSpecificConfiguration(VYKBaseUnknown* object);
  // The activation of an object that answers the mechanical properties; nothing otherwise.
  static void Activate(VYKBaseUnknown* object);
  // The datum-temporary mode of a feature that is a temporary datum until its user takes it
  // over, on an object that answers it; nothing otherwise.
  static void SetTempoMode(VYKBaseUnknown* object);
  // The tool flag of a feature that is a tool of what holds it, not a result of its own, on an
  // object that answers it; nothing otherwise.
  static void MarkTool(VYKBaseUnknown* object);

  // The stored value of a parameter that answers the stored-value interface; false, and
  // nothing done, for one that does not.
  static bool StoreValue(VYKBaseUnknown* parameter, double value);
  // The bounds and step a parameter is edited within, and the modes of the bounds.
  struct Range {
    double lower;
    int lowerMode;
    double upper;
    int upperMode;
    double step;
  };
  // A new manipulator of the container's parameter factory, given `range` and attached to the
  // parameter; false, and nothing done, when the container has no parameter factory or it
  // makes no manipulator.
  static bool AttachRange(const VYKINukParm_var& parameter, VYKBaseUnknown* container, const Range& range);

  // The datum mark: kNotADatum or kDatum; nothing for an empty feature.
  static constexpr int kNotADatum = 0;
  static constexpr int kDatum = 1;
  static void SetDatumMode(const VYKISpecObject_var& feature, int mode);
  // The mark "not a datum" through the datum behaviour, on an object that answers it.
  static void UnsetDatum(VYKBaseUnknown* object);

  // An input handed to its setter: a fresh smart pointer of the setter's parameter type, made by
  // a query of that interface on the caller's object, so an input that does not answer it
  // arrives empty. Every family passes its inputs this way but for the operations that declare
  // their inputs with the setters' own types and hand them on as they are.
  template <class To, class From>
  static To Cast(const VYKSmartPtr<From>& from) {
    return To(static_cast<VYKBaseUnknown*>(from.Get()));
  }

  // The family step of the kinds whose orientation is the family's: written through the family
  // interface (VYKIHUXLine_var, VYKIHUXPlane_var, ...), so that it is written even on a feature
  // that does not answer its kind; nothing on a feature without the family interface.
  template <class FamilyInterface>
  static void Orient(const VYKISpecObject_var& feature, int orientation) {
    FamilyInterface family(feature);
    if (!!family) family->SetOrientation(orientation);
  }
  // The same as the family step handed to CreateKind or DriveKind.
  template <class FamilyInterface>
  static auto Oriented(int orientation) {
    return [orientation](const VYKISpecObject_var& feature) { Orient<FamilyInterface>(feature, orientation); };
  }

  // The raise of an operation not built yet: the feature modeler's trace hook records the place,
  // then VYKMfErrNotYetImplemented is thrown from it. `line` and `file` are those of the
  // not-yet-built table's row. Kept inside the library: no client raises on its behalf.
  [[noreturn]] __attribute__((visibility("hidden"))) static void RaiseNotYetImplemented(int line, const char* file);
};
