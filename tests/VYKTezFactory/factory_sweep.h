// What the fault sweep and the bad-input table share: the list of built operations, read from
// the factories' own operation tables; the part each try runs in, with its inputs in one of
// several flavours; the table of argument makers, one row per operation; and the check that
// what a container holds refers to nothing removed.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKBody.h"
#include "VYKGeoFactory.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXDirection.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXLine.h"
#include "VYKIHUXPlane.h"
#include "VYKIHUXPoint.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukLaw.h"
#include "VYKINukParmFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKISpecScan.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKTesting.h"
#include "VYKTezFactoryUtilities.h"

namespace factory_sweep {

// Supplies the raw material for tests that run the built operations of both factories under many
// conditions. BuiltOperations lists what exists, and MakerOf finds the row that calls one of them.
// A SweepPart supplies the document, the factories and the inputs of one flavour, and the call
// comes back as an Outcome. ExpectNothingRefersToWhatIsGone can then walk the container and check
// its references. A SweepPart must be complete before observation starts, since its constructor
// itself makes features and parameters.
enum class Factory { Public, Private };
inline const char* FactoryName(Factory f) { return f == Factory::Public ? "public" : "private"; }

// The factory is part of the identity: names such as CreateTriDim and CreatePointDatum occur in
// both interfaces, so a name alone does not pick an operation.
struct Operation {
  Factory factory;
  std::string name;
};

// ----- The operations: each factory's interface table, less the rows of its not-yet-built
// table. This is the one place that knows where the operations are listed.

// The private factory's interface, in its order.
inline std::vector<std::string> PrivateInterfaceOperations() {
  // Each row of the included table expands to its name as a string followed by a comma, so the
  // table itself becomes the initializer list. The other columns are dropped.
  return {
#define VYK_HUX_PRIVATE_FACTORY_OPERATION(Order, Group, Result, Name, Parameters) #Name,
#include "VYKIHUXPrivateFactory.def"
  };
}

inline std::vector<std::string> PublicInterfaceOperations() {
  return {
#define VYK_HUX_FACTORY_OPERATION(Order, Family, Result, Name, Parameters) #Name,
#include "VYKIHUXFactory.def"
  };
}

// A set, because BuiltOperations only asks whether a name is in it. The order of the table does
// not matter here.
inline std::set<std::string> PublicLater() {
  return {
#define HUX_FACTORY_LATER(Result, Name, Parameters) #Name,
#include "../../HUXModelBasic/VYKTezFactory.m/src/VYKHUXFactoryLater.def"
  };
}

inline std::set<std::string> PrivateLater() {
  return {
#define HUX_PF_LATER(Result, Name, Parameters) #Name,
#include "../../HUXModelBasic/VYKTezFactory.m/src/VYKHUXPrivateFactoryLater.def"
  };
}

// Every operation of either interface, built or not.
inline std::vector<Operation> InterfaceOperations() {
  // Public operations come first, then private ones, each in the order of its table.
  // BuiltOperations keeps this order, so a sweep runs the same way each time.
  std::vector<Operation> all;
  for (const std::string& name : PublicInterfaceOperations()) all.push_back({Factory::Public, name});
  for (const std::string& name : PrivateInterfaceOperations()) all.push_back({Factory::Private, name});
  return all;
}

// The operations that are built: an operation taken out of its not-yet-built table is here.
inline std::vector<Operation> BuiltOperations() {
  // Fetched once before the loop, since each call builds a new set from its table.
  const std::set<std::string> publicLater = PublicLater(), privateLater = PrivateLater();
  std::vector<Operation> built;
  for (const Operation& op : InterfaceOperations()) {
    // The set is chosen by factory, so that a public operation still waiting to be built does not
    // hide a private one of the same name.
    const std::set<std::string>& later = op.factory == Factory::Public ? publicLater : privateLater;
    if (!later.count(op.name)) built.push_back(op);
  }
  return built;
}

// ----- The inputs.

// Valid inputs, or inputs of one kind of trouble.
enum class Flavour { Valid, Empty, ClosedDocument, NonFinite, Extreme, OddName, TakenName };
inline const char* FlavourName(Flavour f) {
  switch (f) {
    case Flavour::Valid:
      return "valid";
    case Flavour::Empty:
      return "empty inputs";
    case Flavour::ClosedDocument:
      return "inputs of a closed document";
    case Flavour::NonFinite:
      return "non-finite numbers";
    case Flavour::Extreme:
      return "extreme numbers";
    case Flavour::OddName:
      return "an odd name";
    case Flavour::TakenName:
      return "a name already taken";
  }
  // Reached only for a value outside the enumeration. The switch has no default, which lets a
  // compiler warn when a new flavour gets no text.
  return "?";
}

// What the argument makers hand to the operations. Features, parameters, directions and lists
// are made in the part (or in a document closed at once) before anything is observed.
struct Inputs {
  // These handles start out empty and stay so for the Empty flavour, which skips MakeFeatures. The
  // lists below are then empty too.
  VYKISpecObject_var point, point2, point3, line, line2, plane, curve, surface;
  VYKIHUXDirection_var direction;
  VYKINukParm_var length, length2, angle, ratio;
  VYKListValVYKISpecObject_var points, curves, surfaces;
  VYKListValVYKBaseUnknown_var radii;
  VYKINukLaw_var law;
  // Plain numbers have usable defaults, so a flavour need only overwrite the ones it is about.
  int orientation = 1, mode = 0, referenceNumber = 5, kindIndex = 0;
  VYKBoolean flag = 1;
  // The default points differ by (3, 4, 0) and so lie 5 apart. along has length 2, so it is a
  // direction that is not a unit vector, and across is perpendicular to it.
  double first[3] = {1.0, 2.0, 3.0}, second[3] = {4.0, 6.0, 3.0}, along[3] = {0.0, 0.0, 2.0},
         across[3] = {0.0, 1.0, 0.0};
  // Turns First(), Second(), Along(), Across() and Payload() into null together. Rows that name
  // the arrays directly, such as CreateLineDatumPtPt, still pass a real address.
  bool nullPointers = false;
  // The same coordinates as first and second, for the operations that take point objects instead
  // of three doubles.
  VYKMathPoint at{1.0, 2.0, 3.0}, to{4.0, 6.0, 3.0};
  VYKMathVector up{0.0, 0.0, 2.0};
  // A plane through (0, 0, 5), spanned by the x and y directions.
  VYKMathPlane ground{VYKMathPoint(0.0, 0.0, 5.0), VYKMathVector(1.0, 0.0, 0.0), VYKMathVector(0.0, 1.0, 0.0)};
  double value = 2.5;
  VYKUnicodeString name{"Datum A"};
  // Its address alone is used, as the untyped argument of ForwardToDatum.
  int payload = 7;

  // The coordinate pointers of the operations that take three doubles; null for empty inputs.
  const double* First() const { return nullPointers ? nullptr : first; }
  const double* Second() const { return nullPointers ? nullptr : second; }
  const double* Along() const { return nullPointers ? nullptr : along; }
  const double* Across() const { return nullPointers ? nullptr : across; }
  void* Payload() { return nullPointers ? nullptr : &payload; }
};

// A part with both factories made before anything is observed, the inputs of a flavour, and
// the document closed at the end.
struct SweepPart : hux_test::Document {
  // Members are initialized in the order of their declaration, after the base class has set up
  // cont. Both factories therefore exist before the constructor body makes the first feature.
  VYKIHUXFactory_var factory{cont};
  VYKIHUXPrivateFactory_var privateFactory{cont};
  // Adopt takes over the reference that GetGeometryFactory returns, and the conversion to the
  // typed handle asks that object for its interface. Held here so that the final check can ask it
  // about bodies.
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
  Inputs in;

  explicit SweepPart(Flavour flavour = Flavour::Valid) {
    if (flavour == Flavour::ClosedDocument) {
      // A second document, used for its inputs alone. The part under test keeps its own open
      // container, and the handles in the inputs outlive the block.
      hux_test::Document other;
      VYKIHUXFactory_var opened(other.cont);  // its creation opens the catalog there
      MakeFeatures(other.cont);
      // Closed only after the features are made and stored, so the inputs are real objects whose
      // document has gone, not empty handles.
      other.doc->Close();
    } else if (flavour != Flavour::Empty) {
      MakeFeatures(cont);
    }
    // Comes last, because several flavours replace values that MakeFeatures has just stored.
    Apply(flavour);
  }
  ~SweepPart() { doc->Close(); }

  // The features of the container, in the order they were made.
  std::vector<VYKISpecObject_var> Features() const {
    VYKListValVYKISpecObject_var* list = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(list);
    // The list arrives through an output parameter and is the caller's to delete. The owner frees
    // it even if copying an entry throws. If no list came back, the loop condition stops at once
    // and the result is empty.
    std::unique_ptr<VYKListValVYKISpecObject_var> owned(list);
    std::vector<VYKISpecObject_var> out;
    for (int i = 1; owned && i <= owned->Size(); ++i) out.push_back((*owned)[i]);
    return out;
  }
  std::vector<std::string> FeatureNames() const {
    std::vector<std::string> names;
    for (const VYKISpecObject_var& f : Features()) names.push_back(f->GetName().ToStdString());
    return names;
  }
  // True for an object the inputs hold (which may lie in a closed document).
  bool IsInput(VYKBaseUnknown* object) const {
    // Single inputs only: the lists points, curves and surfaces hold these same features, so they
    // need no entries of their own. The pointers are borrowed from the handles and valid as long
    // as those are unchanged.
    const std::vector<VYKBaseUnknown*> inputs = {in.point,   in.point2, in.point3,  in.line,      in.line2,
                                                 in.plane,   in.curve,  in.surface, in.direction, in.length,
                                                 in.length2, in.angle,  in.ratio,   in.law};
    // Compares the objects behind the interfaces, because two interface pointers to one object can
    // differ. A null on either side never matches.
    for (VYKBaseUnknown* input : inputs)
      if (input && object && input->GetImpl() == object->GetImpl()) return true;
    return false;
  }

 private:
  static VYKISpecObject_var Make(const VYKIContainer_var& container, const char* lateType) {
    // The const_cast passes the caller's own handle on as non-const, without a copy.
    return VYKTezFactoryUtilities::InstanciateHUXStartUp(lateType, const_cast<VYKIContainer_var&>(container));
  }
  // A parameter of that value, or none when the parameter factory refuses the value.
  static VYKINukParm_var Parm(const VYKIContainer_var& container, const char* name, double value) {
    VYKINukParm_var parm;
    // When the factory raises an error the assignment does not take place, so parm stays empty,
    // and the error is flushed here instead of leaving the constructor. For the flavours with bad
    // numbers this means that a refused value turns into an empty input.
    VYKTry { parm = VYKINukParmFactory_var(container)->CreateLength(name, value); }
    VYKCatch(VYKError, err) { err->Flush(); }
    VYKEndTry;
    return parm;
  }
  void MakeFeatures(const VYKIContainer_var& container) {
    // The three points are made first and in this order. The TakenName flavour relies on the first
    // of them bearing the name HUXPoint.1.
    in.point = Make(container, "HUXPoint");
    in.point2 = Make(container, "HUXPoint");
    in.point3 = Make(container, "HUXPoint");
    in.line = Make(container, "HUXLine");
    in.line2 = Make(container, "HUXLine");
    in.plane = Make(container, "HUXPlane");
    in.curve = Make(container, "HUXCircle");
    in.surface = Make(container, "HUXBiDim");
    in.direction = Make(container, "HUXDirection");
    // All four parameters come from CreateLength, so angle and ratio differ from the lengths in
    // name and value, not in how they are made.
    in.length = Parm(container, "Length", 10.0);
    in.length2 = Parm(container, "Second length", 20.0);
    in.angle = Parm(container, "Angle", 30.0);
    in.ratio = Parm(container, "Ratio", 0.5);
    // The lists share their features with the single inputs, so an operation can meet the same
    // object through both.
    for (const VYKISpecObject_var& p : {in.point, in.point2, in.point3}) in.points.Append(p);
    for (const VYKISpecObject_var& c : {in.curve, in.line}) in.curves.Append(c);
    for (const VYKISpecObject_var& s : {in.surface, in.plane}) in.surfaces.Append(s);
    // The list keeps its own handle to this 10.0 length. When Apply later replaces in.length, the
    // radius stays valid.
    in.radii.Append(VYKBaseUnknown_var(in.length));
    in.law = VYKINukParmFactory_var(container)->CreateLaw("Law");
  }
  // Spreads three numbers over the coordinates. With x, y and tiny, first becomes (x, x, x),
  // second (y, x, x), along (x, 0, 0) and across (0, tiny, 0), and the point and vector objects
  // follow the same pattern.
  void SetNumbers(double x, double y, double tiny) {
    for (double* c : {in.first, in.second}) c[0] = c[1] = c[2] = x;
    // After the loop, which has set this entry to x. The two points then differ in their first
    // coordinate only.
    in.second[0] = y;
    in.along[0] = x;
    in.along[1] = in.along[2] = 0.0;
    in.across[0] = in.across[2] = 0.0;
    in.across[1] = tiny;
    in.at.SetCoord(x, x, x);
    in.to.SetCoord(y, x, x);
    in.up.SetCoord(0.0, tiny, 0.0);
    // The origin alone moves, and the plane keeps its two directions.
    in.ground.SetOrigin(VYKMathPoint(x, 0.0, 0.0));
  }
  void Apply(Flavour flavour) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    switch (flavour) {
      // The handles are already empty, so what remains is to clear the numbers, the math objects
      // and the name. kindIndex is 0 by default.
      case Flavour::Empty:
        in.nullPointers = true;
        in.orientation = in.mode = in.referenceNumber = 0;
        in.flag = 0;
        in.value = 0.0;
        in.at = in.to = VYKMathPoint();
        in.up = VYKMathVector();
        in.ground = VYKMathPlane();
        in.name = VYKUnicodeString("");
        break;
      case Flavour::NonFinite:
        // NaN goes into the first point, positive infinity into one coordinate of the second, and
        // negative infinity into across and up, so different operations meet different kinds of
        // non-finite number.
        SetNumbers(nan, inf, -inf);
        // A new parameter takes the place of the valid one, while the features made before stay
        // valid. The trouble is thus confined to the numbers.
        in.length = Parm(cont, "Length", nan);
        in.length2 = Parm(cont, "Second length", inf);
        in.value = nan;
        break;
      case Flavour::Extreme:
        // Each value is finite, but simple arithmetic on them is not: 1e308 - (-1e308) = 2e308
        // exceeds the largest double and becomes infinite, while 1e-170 squared is 1e-340 and
        // becomes 0. A length computed from across or up by squaring is then zero although the
        // vector is not.
        SetNumbers(1e308, -1e308, 1e-170);
        in.length = Parm(cont, "Length", DBL_MAX);
        in.length2 = Parm(cont, "Second length", -DBL_MAX);
        in.value = DBL_MAX;
        // INT_MIN has no positive counterpart in an int, so code that negates an orientation or
        // takes its absolute value is put to the test.
        in.orientation = INT_MIN;
        // The CreateExtremumPolar row narrows this to a short, where the low 16 bits, all set,
        // give -1. The other rows pass the full value.
        in.mode = INT_MAX;
        in.referenceNumber = INT_MIN;
        in.kindIndex = INT_MAX;
        break;
      case Flavour::OddName:
        // Path separators, a line break, a tab, quotation marks and a two-byte UTF-8 letter make
        // 12 bytes, and the 4096 letters after them bring the name to 4108.
        in.name = VYKUnicodeString(std::string("a/../b\n\t\"\xc3\xa9\"") + std::string(4096, 'n'));
        break;
      case Flavour::TakenName:
        // The first input's own name.
        in.name = VYKUnicodeString("HUXPoint.1");
        break;
      case Flavour::Valid:
      case Flavour::ClosedDocument:
        break;
    }
  }
};

// ----- What an operation gives back.

struct Outcome {
  // Holds a counted reference, so what the operation made stays alive while the test looks at it,
  // even if the container lets go of it.
  VYKBaseUnknown_var result;
  // Tells which of the other two members counts. An operation that returns a status leaves result
  // empty, and Made() must then not judge by it.
  bool isStatus = false;
  HRESULT status = S_OK;

  // Without a result or a status Made() is false, although status starts as S_OK.
  Outcome() = default;
  // Accepts a handle of any interface type that derives from VYKBaseUnknown. The return type of
  // the operation picks between this constructor and the one for a status, so a row need not say
  // which kind it is.
  template <class T>
  Outcome(const VYKSmartPtr<T>& made) : result(static_cast<VYKBaseUnknown*>(made.Get())) {}
  Outcome(HRESULT hr) : isStatus(true), status(hr) {}
  // Something came back: a feature or a parameter, or a success status.
  bool Made() const { return isStatus ? SUCCEEDED(status) : !!result; }
};

// ----- The argument makers: one row per operation, calling it with the part's inputs.

struct Maker {
  // An aggregate: the plain row macros stop after the call, and discarded then takes its empty
  // default.
  Factory factory;
  const char* operation;
  std::function<Outcome(SweepPart&)> call;
  // The platform calls whose errors the operation is described to discard or to turn into its
  // status: a platform error injected there does not reach the caller. Anything else does.
  std::set<std::string> discarded = {};
};

// A row: the operation of that factory, called with the part's inputs named after it.
#define HUX_SWEEP_PUBLIC(Name, ...)                                                            \
  Maker {                                                                                      \
    Factory::Public, #Name, [](SweepPart& p) { return Outcome(p.factory->Name(__VA_ARGS__)); } \
  }
// The arguments are pasted into the lambda, so p names its parameter and they are evaluated at
// each call, with the part given then. Building the table calls no operation.
#define HUX_SWEEP_PRIVATE(Name, ...)                                                                   \
  Maker {                                                                                              \
    Factory::Private, #Name, [](SweepPart& p) { return Outcome(p.privateFactory->Name(__VA_ARGS__)); } \
  }
// The same, for an operation that discards the errors of the calls listed: ({"VYKIX::Call"}).
#define HUX_SWEEP_PUBLIC_DISCARDING(Name, Discarded, ...)                                       \
  Maker {                                                                                       \
    Factory::Public, #Name, [](SweepPart& p) { return Outcome(p.factory->Name(__VA_ARGS__)); }, \
        std::set<std::string> Discarded                                                         \
  }
// Discarded is written in parentheses, which keep the commas between several names from splitting
// the macro argument. They then serve as the constructor's own: ({"VYKIX::Call"}) gives a set with
// one name.
#define HUX_SWEEP_PRIVATE_DISCARDING(Name, Discarded, ...)                                              \
  Maker {                                                                                               \
    Factory::Private, #Name, [](SweepPart& p) { return Outcome(p.privateFactory->Name(__VA_ARGS__)); }, \
        std::set<std::string> Discarded                                                                 \
  }

inline const std::vector<Maker>& Makers() {
  // Built at the first call and kept until the program ends, so pointers from MakerOf stay valid.
  // The argument lists follow the operations' parameters, and one input may fill several places,
  // as the length does in CreatePointCoord. A new operation needs a row here to be callable
  // through MakerOf.
  static const std::vector<Maker> makers = {
      // ===== Public factory: frame.
      HUX_SWEEP_PUBLIC(CreateZeroDim),
      HUX_SWEEP_PUBLIC(CreateMonoDim),
      HUX_SWEEP_PUBLIC(CreateBiDim),
      HUX_SWEEP_PUBLIC(CreateTriDim),
      HUX_SWEEP_PUBLIC(ForwardToDatum, p.in.point, p.in.Payload(), p.in.mode),
      // ===== Points.
      HUX_SWEEP_PUBLIC(CreatePointDatum, p.in.First(), p.in.name),
      HUX_SWEEP_PUBLIC(CreatePointParameter),
      HUX_SWEEP_PUBLIC(CreatePointTangent, p.in.curve, p.in.direction),
      HUX_SWEEP_PUBLIC(CreatePointCenter, p.in.curve),
      HUX_SWEEP_PUBLIC(CreatePointOnSurface, p.in.surface, p.in.point, p.in.direction, p.in.length),
      HUX_SWEEP_PUBLIC(CreatePointOnPlane, p.in.plane, p.in.point, p.in.length, p.in.length2),
      HUX_SWEEP_PUBLIC(CreatePointOnCurve, p.in.curve, p.in.point, p.in.length, p.in.mode, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreatePointCoord, p.in.length, p.in.length2, p.in.length, p.in.point),
      HUX_SWEEP_PUBLIC(CreatePointCoordNoRef, p.in.length, p.in.length2, p.in.length),
      HUX_SWEEP_PUBLIC(CreatePointDatumCoord, p.in.First()),
      HUX_SWEEP_PUBLIC(CreatePointExplicit),
      HUX_SWEEP_PUBLIC(CreatePointBetween, p.in.point, p.in.point2, p.in.ratio, p.in.orientation, p.in.surface),
      HUX_SWEEP_PUBLIC(CreateCuttingPointOnCurve, p.in.curve, p.in.point, p.in.length, p.in.mode, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreateCuttingPointCoord, p.in.length, p.in.length2, p.in.length),
      // ===== Lines and axes.
      HUX_SWEEP_PUBLIC(CreateLineDatumPtPt, p.in.first, p.in.second, p.in.name),
      HUX_SWEEP_PUBLIC(CreateLineDatumPtDir, p.in.first, p.in.along, p.in.name),
      HUX_SWEEP_PUBLIC(CreateLineBisecting, p.in.line, p.in.line2, p.in.point, p.in.plane, p.in.length, p.in.length2,
                       p.in.orientation, p.in.mode),
      HUX_SWEEP_PUBLIC(CreateLineAngle, p.in.curve, p.in.surface, p.in.point, p.in.flag, p.in.length, p.in.length2,
                       p.in.angle, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreateLinePtDir, p.in.point, p.in.direction, p.in.length, p.in.length2, p.in.orientation,
                       p.in.surface),
      HUX_SWEEP_PUBLIC(CreateLinePtPt, p.in.point, p.in.point2, p.in.surface),
      HUX_SWEEP_PUBLIC(CreateLineDatumPtDirCoord, p.in.First(), p.in.Along()),
      HUX_SWEEP_PUBLIC(CreateLineDatumPtPtCoord, p.in.First(), p.in.Second()),
      HUX_SWEEP_PUBLIC(CreateLineExplicit),
      HUX_SWEEP_PUBLIC(CreateAxisExplicit, p.in.referenceNumber, p.in.First(), p.in.Along()),
      HUX_SWEEP_PUBLIC(CreateLineTangency, p.in.curve, p.in.point, p.in.length, p.in.length2, p.in.orientation,
                       p.in.surface),
      HUX_SWEEP_PUBLIC(CreateLineBiTangent, p.in.curve, p.in.line, p.in.surface),
      HUX_SWEEP_PUBLIC(CreateLineNormal, p.in.surface, p.in.point, p.in.length, p.in.length2, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreateAxisLine, p.in.line, p.in.mode, p.in.direction),
      // ===== Planes.
      HUX_SWEEP_PUBLIC(CreatePlaneDatum, p.in.ground, p.in.name),
      HUX_SWEEP_PUBLIC(CreatePlaneMean, p.in.points),
      HUX_SWEEP_PUBLIC(CreatePlaneAngle, p.in.plane, p.in.line, p.in.angle, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreatePlaneOffset, p.in.plane, p.in.length, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreatePlane1Curve, p.in.curve),
      HUX_SWEEP_PUBLIC(CreatePlane2Lines, p.in.line, p.in.line2, p.in.mode),
      HUX_SWEEP_PUBLIC(CreatePlane3Points, p.in.point, p.in.point2, p.in.point3),
      HUX_SWEEP_PUBLIC(CreatePlaneEquation, p.in.length, p.in.length2, p.in.ratio, p.in.length),
      HUX_SWEEP_PUBLIC(CreatePlaneDatumCoord, p.in.First(), p.in.Along(), p.in.Across()),
      HUX_SWEEP_PUBLIC(CreatePlaneExplicit),
      HUX_SWEEP_PUBLIC(CreatePlane1Line1Pt, p.in.point, p.in.line),
      HUX_SWEEP_PUBLIC(CreatePlaneTangent, p.in.surface, p.in.point),
      HUX_SWEEP_PUBLIC(CreatePlaneNormal, p.in.curve, p.in.point),
      HUX_SWEEP_PUBLIC(CreatePlaneOffsetPt, p.in.plane, p.in.point),
      HUX_SWEEP_PUBLIC(CreatePlaneBetween, p.in.plane, p.in.surface, p.in.ratio, p.in.orientation),
      // ===== Circles.
      HUX_SWEEP_PUBLIC(CreateCircleExplicit),
      HUX_SWEEP_PUBLIC(CreateCircleCenterAxis, p.in.line, p.in.point, p.in.length, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateCircle3Points, p.in.point, p.in.point2, p.in.point3),
      HUX_SWEEP_PUBLIC(CreateCircle2PointsRad, p.in.point, p.in.point2, p.in.surface, p.in.flag, p.in.length,
                       p.in.orientation),
      HUX_SWEEP_PUBLIC(CreateCircleCtrPt, p.in.point, p.in.point2, p.in.surface, p.in.flag, p.in.angle, p.in.angle),
      HUX_SWEEP_PUBLIC(CreateCircleCtrRad, p.in.point, p.in.surface, p.in.flag, p.in.length, p.in.angle, p.in.angle),
      HUX_SWEEP_PUBLIC(CreateCircleCenterTangent, p.in.point, p.in.curve, p.in.surface, p.in.length),
      HUX_SWEEP_PUBLIC(CreateCircleTritangent, p.in.line, p.in.line2, p.in.curve, p.in.surface, p.in.orientation,
                       p.in.orientation, p.in.mode),
      HUX_SWEEP_PUBLIC(CreateCircleBitangentPoint, p.in.line, p.in.curve, p.in.point, p.in.surface, p.in.orientation,
                       p.in.mode),
      HUX_SWEEP_PUBLIC(CreateCircleBitangentRadius, p.in.line, p.in.curve, p.in.surface, p.in.length, p.in.orientation,
                       p.in.mode),
      // ===== Transformations.
      HUX_SWEEP_PUBLIC(CreateSymmetry, p.in.point, p.in.plane),
      HUX_SWEEP_PUBLIC(CreateAxisToAxis, p.in.point, p.in.line, p.in.line2),
      HUX_SWEEP_PUBLIC(CreateScaling, p.in.point, p.in.point2, p.in.ratio),
      HUX_SWEEP_PUBLIC(CreateRotate),
      HUX_SWEEP_PUBLIC(CreateRotateAxisAngle, p.in.point, p.in.line, p.in.angle),
      HUX_SWEEP_PUBLIC(CreateTranslate),
      HUX_SWEEP_PUBLIC(CreateTranslateDirDist, p.in.point, p.in.direction, p.in.length),
      HUX_SWEEP_PUBLIC(CreateAffinity, p.in.point, p.in.point2, p.in.plane, p.in.line, p.in.ratio, p.in.ratio,
                       p.in.ratio),
      // ===== Directions, extrema, helix, spiral and law.
      HUX_SWEEP_PUBLIC(CreateDirection, p.in.length, p.in.length2, p.in.length),
      HUX_SWEEP_PUBLIC(CreateDirectionElement, p.in.line),
      HUX_SWEEP_PUBLIC(CreateNear, p.in.curve, p.in.point),
      HUX_SWEEP_PUBLIC(CreateExtremum, p.in.curve, p.in.direction, p.in.mode),
      HUX_SWEEP_PUBLIC(CreateExtremumPolar, static_cast<short>(p.in.mode), p.in.curve),
      HUX_SWEEP_PUBLIC(CreateHelix, p.in.point, p.in.flag, p.in.line, p.in.length, p.in.length2, p.in.flag, p.in.length,
                       p.in.angle, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateSpiral, p.in.mode, p.in.plane, p.in.point, p.in.direction, p.in.length, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateLawDistProj, p.in.curve, p.in.line, p.in.flag),
      // ===== Curves.
      HUX_SWEEP_PUBLIC(CreateSpline, p.in.points),
      HUX_SWEEP_PUBLIC(CreateSplineEmpty),
      HUX_SWEEP_PUBLIC(CreateCurvePt, p.in.point, p.in.direction, p.in.length, p.in.direction, p.in.length2),
      HUX_SWEEP_PUBLIC(CreateConic, p.in.surface, p.in.point, p.in.point2, p.in.curve, p.in.line, p.in.point3,
                       p.in.point, p.in.ratio, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateCurvePar, p.in.curve, p.in.surface, p.in.law, p.in.flag, p.in.mode, p.in.flag, p.in.flag,
                       p.in.mode),
      HUX_SWEEP_PUBLIC(CreateCurveParValue, p.in.curve, p.in.surface, p.in.length, p.in.flag, p.in.mode, p.in.flag,
                       p.in.mode),
      HUX_SWEEP_PUBLIC(CreateRollingOffset),
      HUX_SWEEP_PUBLIC(CreateConnect, p.in.curve, p.in.point, p.in.orientation, p.in.mode, p.in.length, p.in.line,
                       p.in.point2, p.in.orientation, p.in.mode, p.in.length2, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateCorner, p.in.curve, p.in.line, p.in.surface, p.in.length, p.in.orientation,
                       p.in.orientation, p.in.flag),
      HUX_SWEEP_PUBLIC(Create3DCorner, p.in.curve, p.in.line, p.in.direction, p.in.length, p.in.orientation,
                       p.in.orientation, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateCurveSmooth, p.in.curve),
      HUX_SWEEP_PUBLIC(CreateCombine, p.in.curve, p.in.direction, p.in.line, p.in.direction, p.in.mode, p.in.mode),
      HUX_SWEEP_PUBLIC(CreateReflectLine, p.in.surface, p.in.direction, p.in.angle, p.in.mode, p.in.orientation),
      HUX_SWEEP_PUBLIC(CreateSpine, p.in.curves, p.in.point),
      HUX_SWEEP_PUBLIC(CreateSpineEmpty),
      HUX_SWEEP_PUBLIC(CreatePolyline, p.in.points, p.in.radii),
      HUX_SWEEP_PUBLIC(CreatePolylineEmpty),
      HUX_SWEEP_PUBLIC(Create3DCurveOffset, p.in.curve, p.in.direction, p.in.length, p.in.length2, p.in.ratio),
      // ===== Surfaces.
      HUX_SWEEP_PUBLIC(CreateExtrude, p.in.curve, p.in.direction, p.in.length, p.in.length2, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateCylinder, p.in.point, p.in.direction, p.in.length, p.in.length, p.in.length2, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateRevol, p.in.curve, p.in.line, p.in.angle, p.in.angle, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateOffset, p.in.surface, p.in.length, p.in.flag, p.in.flag),
      HUX_SWEEP_PUBLIC(CreateFill, p.in.curves, p.in.surfaces, p.in.mode, p.in.point),
      HUX_SWEEP_PUBLIC(CreateFillBoundaries, p.in.curves, p.in.surfaces, p.in.mode),
      HUX_SWEEP_PUBLIC(CreateFillEmpty),
      HUX_SWEEP_PUBLIC(CreateBlend),
      HUX_SWEEP_PUBLIC(CreateSphere, p.in.point, p.in.line, p.in.length, p.in.angle, p.in.angle, p.in.angle,
                       p.in.angle),
      // ===== Private factory: the dimension it makes for the public one, parameters, kinds.
      HUX_SWEEP_PRIVATE(CreateTriDim),
      HUX_SWEEP_PRIVATE(CreateStoredLengthParm, p.in.value, p.in.name),
      HUX_SWEEP_PRIVATE(CreateLengthParm, p.in.value, p.in.name),
      HUX_SWEEP_PRIVATE(CreateAngleParm, p.in.value, p.in.name),
      HUX_SWEEP_PRIVATE(CreateStoredAngleParm, p.in.value, p.in.name),
      HUX_SWEEP_PRIVATE(CreateRealParm, p.in.value, p.in.name),
      HUX_SWEEP_PRIVATE(CreatePointTypeObject, p.in.kindIndex),
      HUX_SWEEP_PRIVATE(CreateLineTypeObject, p.in.kindIndex),
      HUX_SWEEP_PRIVATE(CreatePlaneTypeObject, p.in.kindIndex),
      HUX_SWEEP_PRIVATE(CreateCircleTypeObject, p.in.kindIndex),
      HUX_SWEEP_PRIVATE(CreateSweepTypeObject, p.in.kindIndex),
      HUX_SWEEP_PRIVATE(CreateFilletTypeObject, p.in.kindIndex),
      // ===== Datum creators.
      HUX_SWEEP_PRIVATE(CreatePointDatum, p.in.at, p.in.name),
      HUX_SWEEP_PRIVATE(CreateLineDatumPtPt, p.in.at, p.in.to, p.in.name),
      HUX_SWEEP_PRIVATE(CreateLineDatumPtDir, p.in.at, p.in.up, p.in.name),
      HUX_SWEEP_PRIVATE(CreatePlaneDatum, p.in.ground, p.in.name),
      HUX_SWEEP_PRIVATE(CreateNoModifyPlaneDatum, p.in.ground, p.in.name),
  };
  return makers;
}

inline const Maker* MakerOf(const Operation& op) {
  // Both parts must match, since the two factories share names. A linear search is enough for a
  // table of this size.
  for (const Maker& m : Makers())
    if (m.factory == op.factory && op.name == m.operation) return &m;
  // Null says that the operation has no row. The caller must check for it before using the maker.
  return nullptr;
}

// ----- What a container holds, read back.

// Nothing a feature of the container holds is gone: its references are attached to a document
// (or are inputs the caller gave), its aggregated features are in the container with it as
// their father, its start-up answers, and its result body is still in the geometry factory.
inline void ExpectNothingRefersToWhatIsGone(const SweepPart& part) {
  // One reading of the container serves the whole check, so listed() judges each reference against
  // the same set of features.
  const std::vector<VYKISpecObject_var> features = part.Features();
  // Compares identities, not interface pointers. The object must not be null, which the loop below
  // ensures before it asks.
  auto listed = [&](VYKBaseUnknown* object) {
    for (const VYKISpecObject_var& f : features)
      if (f->GetImpl() == object->GetImpl()) return true;
    return false;
  };
  for (const VYKISpecObject_var& feature : features) {
    const std::string name = feature->GetName().ToStdString();
    VYKIContainer_var container = VYKIContainer_var::Adopt(feature->GetFeatContainer());
    // Being attached is not enough: the container must be the part's own. As an EXPECT it lets the
    // walk go on, so one run reports every broken feature.
    EXPECT_TRUE(container && container->GetImpl() == part.cont->GetImpl()) << name << " is not attached";
    // A feature without a start-up passes. If there is one, it must still belong to some
    // container, which need not be this one.
    if (VYKISpecObject_var startUp = VYKISpecObject_var::Adopt(feature->GetStartUp())) {
      EXPECT_TRUE(VYKIContainer_var::Adopt(startUp->GetFeatContainer())) << "the start-up of " << name;
    }

    VYKISpecAttrAccess_var access(feature);
    VYKISpecAttrSet_var set(feature);
    VYKListValVYKISpecAttrKey_var keys;
    access->ListAttrKeys(keys);
    for (int k = 1; k <= keys.Size(); ++k) {
      VYKListValVYKISpecObject_var values;
      // A failure here means that the attribute has no features to list, so it is passed over and
      // not reported.
      if (FAILED(set->ListSpecObjects(keys[k], values))) continue;
      // Decides which rule applies. An aggregated feature must be in this container and name this
      // feature as its father, while an ordinary reference need only lead to something attached.
      const bool component = access->GetAttrKind(keys[k]) == tk_component;
      for (int i = 1; i <= values.Size(); ++i) {
        const VYKISpecObject_var& held = values[i];
        // An empty place refers to nothing, so it cannot refer to something removed.
        if (!held) continue;
        if (component) {
          EXPECT_TRUE(listed(held)) << name << " aggregates a feature the container no longer holds";
          VYKISpecObject_var father = VYKISpecObject_var::Adopt(held->GetFather());
          EXPECT_TRUE(father && father->GetImpl() == feature->GetImpl()) << "the father of what " << name << " holds";
        } else if (!part.IsInput(held)) {
          // Inputs are left out of this test because those of the ClosedDocument flavour are
          // detached from the start. For anything else a missing container means that the feature
          // was removed while still referred to.
          EXPECT_TRUE(VYKIContainer_var::Adopt(held->GetFeatContainer())) << name << " refers to a detached feature";
        }
      }
    }

    VYKIGeometricalElement_var element(feature);
    // Features without the geometrical interface have no result body to check.
    if (!element) continue;
    VYKBody_var body = VYKBody_var::Adopt(element->GetBodyResult());
    // Having no body is accepted. One that exists must still be known to the part's geometry
    // factory, because a feature could otherwise keep a handle to a body that has been removed
    // there.
    if (body) {
      EXPECT_EQ(part.geo->HasObject(body), 1) << "the body of " << name << " was removed from the geometry factory";
    }
  }
}

}  // namespace factory_sweep
