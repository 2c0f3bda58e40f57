// The operation creators of the public factory: the platform calls of each, in order, with the
// fixed values they hand over; the two fillet kinds; the extrapolation by a length and up to an
// element; the boundary's limits; the grid set with empty inputs; the two forwarding operations;
// and what a missing start-up, a refused kind interface and a failing call give the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKIHUXFactory.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;

// Short names for the step builders that the expected sequences are written with. This one takes
// the start-up's type name, as in New("HUXSplit"), because the feature has no instance name before
// it is made.
const auto New = Step::New;
// From here on the builders take the instance name, as in Tolerance("HUXTrim.1").
const auto Tolerance = Step::Tolerance;
const auto Activated = Step::Activated;
const auto Configured = Step::Configured;
// Unlike the four above, this gives a whole Lines, so it is joined to a sequence with + and does
// not stand inside the braces.
const auto NotADatum = Step::NotADatum;

// Two points (HUXZeroDim.1, .2), three curves (HUXMonoDim.1 to .3), two surfaces (HUXBiDim.1,
// .2), a direction (HUXDirection.1) and a length "R".
struct Part : factory_test::FactoryPart {
  // The base is built first, so factory is ready here. The members are then made in the order they
  // are declared, and that order gives the numbers in their names: p1 is HUXZeroDim.1 and p2 is
  // HUXZeroDim.2. Reordering or inserting a member of the same type changes the names that the
  // expected lines spell out.
  VYKISpecObject_var p1 = factory->CreateZeroDim(), p2 = factory->CreateZeroDim();
  VYKISpecObject_var c1 = factory->CreateMonoDim(), c2 = factory->CreateMonoDim(), c3 = factory->CreateMonoDim();
  VYKISpecObject_var s1 = factory->CreateBiDim(), s2 = factory->CreateBiDim();
  // Handed to the projection and the grid set, where it is journaled as HUXDirection.1.
  VYKIHUXDirection_var d1 = Direction();
  // The name is what the journal shows when the parameter is handed on, as in
  // SetLength(HUXExtrapol.1; 1, R) and SetRadius(HUXFillet.1; R). It also tells this length from
  // the one named "Length" that the extrapolation up to an element makes for itself.
  VYKINukParm_var r = Length("R", 0.01);
  // The body runs before the members are released, so the document is closed while the handles
  // above still exist.
  ~Part() { doc->Close(); }
};

// The fixture holds no part of its own. A test works on a Part made for it, so that instance
// numbers start again at 1 and the fixed names in the tables hold.
struct OperationCreators : hux_test::AuditedTest {};

// Builds a journal line from an interface and a call with its arguments: "VYKIHUXTrim" and
// "SetSimplify(HUXTrim.1; 0)" give "VYKIHUXTrim::SetSimplify(HUXTrim.1; 0)".
std::string Call(const std::string& kind, const std::string& call) { return kind + "::" + call; }
// Expected for the intersection alone, right after its Configured step.
std::string Specific(const std::string& f) {
  return "VYKIAlgorithmConfiguration::InitSpecificConfiguration(" + f + ")";
}
// The mode is the fixed 1. Only the projection expects this line, and it does so with and without
// its kind interface.
std::string TempoMode(const std::string& f) { return "VYKIHUXDatumTempo::SetTempoMode(" + f + "; 1)"; }
// The tool flag is the fixed 1. It closes each grid set sequence and stands where the other
// creators have their not-datum mark.
std::string Tool(const std::string& f) { return "VYKIHUXTool::SetTool(" + f + "; 1)"; }
// The "Length" parameter of the extrapolation up to an element: a length of 0.0.
const Lines kUntilLength = {"VYKINukParmFactory::CreateLength(VYKFeatCont; Length, 0)",
                            "VYKINukParm::Valuate(Length; 0)"};

using OperationCase = CreatorCase<Part>;

// Each row gives the creator's name, the call, the start-up's type, the kind interface, the name
// of the result, the full sequence, and the shorter sequence left when the kind interface is
// refused. An eighth value is set only where a missing start-up raises an error. The arguments
// show where each input goes: in CreateIntersect(c1, s1, 1, 4) the 1 reaches the third option and
// the 4 the fourth, while the first two stay 0. The rows use kUntilLength and the builders, so
// those must stay defined above the table.
const OperationCase kOperationCases[] = {
    // The first two options fixed at 0; both configurations only with the kind.
    {"CreateIntersect", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateIntersect(p.c1, p.s1, 1, 4)); },
     "HUXIntersect", "VYKIHUXIntersect", "HUXIntersect.1",
     Lines{New("HUXIntersect"), Call("VYKIHUXIntersect", "SetFirstElement(HUXIntersect.1; HUXMonoDim.1)"),
           Call("VYKIHUXIntersect", "SetSecondElement(HUXIntersect.1; HUXBiDim.1)"),
           Call("VYKIHUXIntersect", "SetFirstOption(HUXIntersect.1; 0)"),
           Call("VYKIHUXIntersect", "SetSecondOption(HUXIntersect.1; 0)"),
           Call("VYKIHUXIntersect", "SetThirdOption(HUXIntersect.1; 1)"),
           Call("VYKIHUXIntersect", "SetFourthOption(HUXIntersect.1; 4)"), Configured("HUXIntersect.1"),
           Specific("HUXIntersect.1")} +
         NotADatum("HUXIntersect.1"),
     Lines{New("HUXIntersect")} + NotADatum("HUXIntersect.1")},
    // The support before the direction, a reference to 0 for the third option; the
    // datum-temporary mode after the mark, also without the kind.
    {"CreateProject", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateProject(p.c1, p.s1, p.d1, 1, 2)); },
     "HUXProject", "VYKIHUXProject", "HUXProject.1",
     Lines{New("HUXProject"), Call("VYKIHUXProject", "SetElementToProject(HUXProject.1; HUXMonoDim.1)"),
           Call("VYKIHUXProject", "SetSupport(HUXProject.1; HUXBiDim.1)"),
           Call("VYKIHUXProject", "SetDirection(HUXProject.1; HUXDirection.1)"),
           Call("VYKIHUXProject", "SetFirstOption(HUXProject.1; 1)"),
           Call("VYKIHUXProject", "SetSecondOption(HUXProject.1; 2)"),
           Call("VYKIHUXProject", "SetThirdOption(HUXProject.1; 0)")} +
         NotADatum("HUXProject.1") + Lines{TempoMode("HUXProject.1"), Configured("HUXProject.1")},
     Lines{New("HUXProject")} + NotADatum("HUXProject.1") + Lines{TempoMode("HUXProject.1")}},
    // An empty support and no intersections computed, after the orientation.
    {"CreateSplit", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSplit(p.s1, p.s2, -1)); }, "HUXSplit",
     "VYKIHUXSplit", "HUXSplit.1",
     Lines{New("HUXSplit"), Call("VYKIHUXSplit", "SetToCut(HUXSplit.1; HUXBiDim.1)"),
           Call("VYKIHUXSplit", "SetCutting(HUXSplit.1; HUXBiDim.2)"),
           Call("VYKIHUXSplit", "SetOrientation(HUXSplit.1; -1)"),
           Call("VYKIHUXSplit", "SetSupport(HUXSplit.1; (null))"),
           Call("VYKIHUXSplit", "SetIntersectionsComputation(HUXSplit.1; 0)"), Activated("HUXSplit.1"),
           Configured("HUXSplit.1")} +
         NotADatum("HUXSplit.1"),
     Lines{New("HUXSplit")} + NotADatum("HUXSplit.1")},
    // The tolerance after the activation.
    {"CreateSplitEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSplitEmpty()); }, "HUXSplit",
     "VYKIHUXSplit", "HUXSplit.1",
     Lines{New("HUXSplit"), Activated("HUXSplit.1"), Tolerance("HUXSplit.1")} + NotADatum("HUXSplit.1") +
         Lines{Configured("HUXSplit.1")},
     Lines{New("HUXSplit"), Tolerance("HUXSplit.1")} + NotADatum("HUXSplit.1")},
    // The first orientation between the elements; configured after the mark.
    {"CreateTrim", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateTrim(p.s1, 1, p.s2, -1)); }, "HUXTrim",
     "VYKIHUXTrim", "HUXTrim.1",
     Lines{New("HUXTrim"), Tolerance("HUXTrim.1"), Call("VYKIHUXTrim", "SetFirstElement(HUXTrim.1; HUXBiDim.1)"),
           Call("VYKIHUXTrim", "SetFirstOrientation(HUXTrim.1; 1)"),
           Call("VYKIHUXTrim", "SetSecondElement(HUXTrim.1; HUXBiDim.2)"),
           Call("VYKIHUXTrim", "SetSecondOrientation(HUXTrim.1; -1)"), Call("VYKIHUXTrim", "SetSimplify(HUXTrim.1; 0)"),
           Call("VYKIHUXTrim", "SetSupport(HUXTrim.1; (null))")} +
         NotADatum("HUXTrim.1") + Lines{Configured("HUXTrim.1")},
     Lines{New("HUXTrim"), Tolerance("HUXTrim.1")} + NotADatum("HUXTrim.1")},
    // By a length: limit type 0 and no limiting element.
    {"CreateExtrapol",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtrapol(p.c1, p.s1, p.r, 1, 2, 1, 3)); }, "HUXExtrapol",
     "VYKIHUXExtrapol", "HUXExtrapol.1",
     Lines{New("HUXExtrapol"), Tolerance("HUXExtrapol.1"),
           Call("VYKIHUXExtrapol", "SetToExtrapol(HUXExtrapol.1; 1, HUXMonoDim.1)"),
           Call("VYKIHUXExtrapol", "SetSupport(HUXExtrapol.1; HUXBiDim.1)"),
           Call("VYKIHUXExtrapol", "SetLimitType(HUXExtrapol.1; 1, 0)"),
           Call("VYKIHUXExtrapol", "SetLength(HUXExtrapol.1; 1, R)"),
           Call("VYKIHUXExtrapol", "SetUntil(HUXExtrapol.1; 1, (null))"),
           Call("VYKIHUXExtrapol", "SetContinuityType(HUXExtrapol.1; 1, 1)"),
           Call("VYKIHUXExtrapol", "SetTransitionType(HUXExtrapol.1; 2)"),
           Call("VYKIHUXExtrapol", "SetAssemble(HUXExtrapol.1; 1)"),
           Call("VYKIHUXExtrapol", "SetInternalEdges(HUXExtrapol.1; (null))"),
           Call("VYKIHUXExtrapol", "SetPropagationMode(HUXExtrapol.1; 3)"), Activated("HUXExtrapol.1"),
           Configured("HUXExtrapol.1")} +
         NotADatum("HUXExtrapol.1"),
     Lines{New("HUXExtrapol"), Tolerance("HUXExtrapol.1")} + NotADatum("HUXExtrapol.1")},
    // Up to an element: limit type 1, a new "Length" made before the tolerance, whatever the kind.
    {"CreateExtrapolUntil",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtrapolUntil(p.c1, p.s1, p.s2, 0, 1, 0, 2)); },
     "HUXExtrapol", "VYKIHUXExtrapol", "HUXExtrapol.1",
     Lines{New("HUXExtrapol")} + kUntilLength +
         Lines{Tolerance("HUXExtrapol.1"), Call("VYKIHUXExtrapol", "SetToExtrapol(HUXExtrapol.1; 1, HUXMonoDim.1)"),
               Call("VYKIHUXExtrapol", "SetSupport(HUXExtrapol.1; HUXBiDim.1)"),
               Call("VYKIHUXExtrapol", "SetLimitType(HUXExtrapol.1; 1, 1)"),
               Call("VYKIHUXExtrapol", "SetLength(HUXExtrapol.1; 1, Length)"),
               Call("VYKIHUXExtrapol", "SetUntil(HUXExtrapol.1; 1, HUXBiDim.2)"),
               Call("VYKIHUXExtrapol", "SetContinuityType(HUXExtrapol.1; 1, 0)"),
               Call("VYKIHUXExtrapol", "SetTransitionType(HUXExtrapol.1; 1)"),
               Call("VYKIHUXExtrapol", "SetAssemble(HUXExtrapol.1; 0)"),
               Call("VYKIHUXExtrapol", "SetInternalEdges(HUXExtrapol.1; (null))"),
               Call("VYKIHUXExtrapol", "SetPropagationMode(HUXExtrapol.1; 2)"), Activated("HUXExtrapol.1"),
               Configured("HUXExtrapol.1")} +
         NotADatum("HUXExtrapol.1"),
     Lines{New("HUXExtrapol")} + kUntilLength + Lines{Tolerance("HUXExtrapol.1")} + NotADatum("HUXExtrapol.1"),
     WithoutStartUp::NullPointerError},
    // The fourth argument to the second limit, the fifth to the first; marked through the result.
    {"CreateBoundary",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateBoundary(p.c1, p.s1, 2, p.p1, p.p2, 3, 4)); },
     "HUXBoundary", "VYKIHUXBoundary", "HUXBoundary.1",
     Lines{New("HUXBoundary"), Call("VYKIHUXBoundary", "SetBoundary(HUXBoundary.1; HUXMonoDim.1)"),
           Call("VYKIHUXBoundary", "SetSupport(HUXBoundary.1; HUXBiDim.1)"),
           Call("VYKIHUXBoundary", "SetPropagationType(HUXBoundary.1; 2)"),
           Call("VYKIHUXBoundary", "SetLimit2(HUXBoundary.1; HUXZeroDim.1)"),
           Call("VYKIHUXBoundary", "SetLimit1(HUXBoundary.1; HUXZeroDim.2)"),
           Call("VYKIHUXBoundary", "SetLimitOrientation1(HUXBoundary.1; 3)"),
           Call("VYKIHUXBoundary", "SetLimitOrientation2(HUXBoundary.1; 4)"), Configured("HUXBoundary.1")} +
         NotADatum("HUXBoundary.1"),
     Lines{New("HUXBoundary")}},
    // Always -1; configured, then activated; marked through the result.
    {"CreateInverse", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateInverse(p.c1)); }, "HUXInverse",
     "VYKIHUXInverse", "HUXInverse.1",
     Lines{New("HUXInverse"), Call("VYKIHUXInverse", "SetElement(HUXInverse.1; HUXMonoDim.1)"),
           Call("VYKIHUXInverse", "SetOrientation(HUXInverse.1; -1)"), Configured("HUXInverse.1"),
           Activated("HUXInverse.1")} +
         NotADatum("HUXInverse.1"),
     Lines{New("HUXInverse")}},
    // Not the complement; configured on the feature, also without the kind.
    {"CreateExtract", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtract(p.s1, 2)); }, "HUXExtract",
     "VYKIHUXExtractSolide", "HUXExtract.1",
     Lines{New("HUXExtract"), Call("VYKIHUXExtractSolide", "SetExtractElem(HUXExtract.1; HUXBiDim.1)"),
           Call("VYKIHUXExtractSolide", "SetExtractType(HUXExtract.1; 2)"),
           Call("VYKIHUXExtractSolide", "SetComplementary(HUXExtract.1; 0)"), Configured("HUXExtract.1")} +
         NotADatum("HUXExtract.1"),
     Lines{New("HUXExtract"), Configured("HUXExtract.1")} + NotADatum("HUXExtract.1")},
    // A tool, never marked nor configured; an empty input is left out, the flag never.
    {"CreateGridSet",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateGridSet(p.p1, p.d1, 1)); },
     "HUXGridSet",
     "VYKIHUXGridSet",
     "HUXGridSet.1",
     {New("HUXGridSet"), Call("VYKIHUXGridSet", "SetOrigin(HUXGridSet.1; HUXZeroDim.1)"),
      Call("VYKIHUXGridSet", "SetDirection(HUXGridSet.1; HUXDirection.1)"),
      Call("VYKIHUXGridSet", "SetInversion(HUXGridSet.1; 1)"), Tool("HUXGridSet.1")},
     {New("HUXGridSet"), Tool("HUXGridSet.1")}},
    {"CreateGridSet, empty origin",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateGridSet(nullptr, p.d1, 0)); },
     "HUXGridSet",
     "VYKIHUXGridSet",
     "HUXGridSet.1",
     {New("HUXGridSet"), Call("VYKIHUXGridSet", "SetDirection(HUXGridSet.1; HUXDirection.1)"),
      Call("VYKIHUXGridSet", "SetInversion(HUXGridSet.1; 0)"), Tool("HUXGridSet.1")},
     {}},
    {"CreateGridSet, empty inputs",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateGridSet(nullptr, nullptr, 1)); },
     "HUXGridSet",
     "VYKIHUXGridSet",
     "HUXGridSet.1",
     {New("HUXGridSet"), Call("VYKIHUXGridSet", "SetInversion(HUXGridSet.1; 1)"), Tool("HUXGridSet.1")},
     {}},
};

// The same table is passed to the three failure tests at the end, so a row added for its sequence
// must also be right for a missing start-up, a refused kind and a failing call.
TEST_F(OperationCreators, EachCreatorMakesItsCallsInItsOrder) {
  factory_test::ExpectEachCreatorMakesItsCallsInItsOrder<Part>(kOperationCases);
}

// The journal shows which setters are called; this test reads the values back from the finished
// features, so it also covers the way from a setter to its attribute.
TEST_F(OperationCreators, TheKindsKeepTheirInputsUnderTheCatalogsAttributes) {
  Part part;
  // The two points and the two orientations are followed separately, since only the points change
  // places: p1 is given first but goes to SetLimit2, and p2 goes to SetLimit1.
  VYKISpecObject_var boundary = part.factory->CreateBoundary(part.c1, part.s1, 2, part.p1, part.p2, 3, 4);
  // The limits exchanged on the way, as every caller has them.
  EXPECT_EQ(hux_test::Held(boundary, "BoundaryTo"), Lines{"HUXZeroDim.1"});
  // p2, the fifth argument, went in through SetLimit1 and is therefore found as the start of the
  // boundary.
  EXPECT_EQ(hux_test::Held(boundary, "BoundaryFrom"), Lines{"HUXZeroDim.2"});
  // The orientations are not exchanged: the sixth argument, 3, belongs to the first limit, which
  // holds the fifth argument p2. A caller's point and orientation therefore pair up crosswise.
  EXPECT_EQ(IntegerOf(boundary, "BoundaryOrientationFrom"), 3);
  EXPECT_EQ(IntegerOf(boundary, "BoundaryOrientationTo"), 4);

  // The same arguments as in the table row, with s2 as the element to reach.
  VYKISpecObject_var extrapol = part.factory->CreateExtrapolUntil(part.c1, part.s1, part.s2, 0, 1, 0, 2);
  EXPECT_EQ(IntegerOf(extrapol, "LimitType"), 1);
  // The limiting element is held here, whereas the extrapolation by a length hands an empty one to
  // SetUntil.
  EXPECT_EQ(hux_test::Held(extrapol, "Until"), Lines{"HUXBiDim.2"});
  // This is the parameter the creator made for itself with the value 0, not the part's "R", which
  // this call is never given.
  EXPECT_EQ(hux_test::Held(extrapol, "Length"), Lines{"Length"});

  // CreateInverse takes no orientation, so the -1 read back below can only come from the creator.
  VYKIHUXInverse_var inverse = part.factory->CreateInverse(part.c1);
  EXPECT_EQ(inverse->GetInverseOrientation(), -1);

  VYKIHUXGridSet_var gridSet = part.factory->CreateGridSet(part.p1, part.d1, 1);
  // Handles of different interfaces on one object need not hold equal pointers, so the
  // implementations behind them are compared.
  EXPECT_EQ(gridSet->GetOrigin().Get()->GetImpl(), part.p1->GetImpl());
  EXPECT_EQ(gridSet->GetDirection().Get()->GetImpl(), part.d1->GetImpl());
  // Both inputs are left out here, so neither setter is called and the getters below must answer
  // empty. It is the second grid set of this part, which does no harm because no instance name is
  // checked.
  VYKIHUXGridSet_var bare = part.factory->CreateGridSet(nullptr, nullptr, 0);
  EXPECT_FALSE(bare->GetOrigin());
  EXPECT_FALSE(bare->GetDirection());
}

// ===== The fillets: sub-typed, kinds 0 and 1.

const std::string kFillet = "HUXFillet.1";

// The steps shared by both fillet kinds before any setter runs. Two features are made, the fillet
// and its type object, and only the type object is configured. The fillet is then stamped with the
// kind number and linked to the type object. For kind 1 the stamp is SetInteger(HUXFillet.1; Type,
// 1, 0) and the link names HUXFilletTriTangent.1. The fixed ".1" holds only for the first fillet
// of its kind in a part.
Lines FilletStart(int kind, const std::string& typeObject) {
  return {New("HUXFillet"), New(typeObject), Configured(typeObject + ".1"),
          "VYKISpecAttrAccess::SetInteger(HUXFillet.1; Type, " + std::to_string(kind) + ", 0)",
          "VYKISpecAttrAccess::SetSpecObject(HUXFillet.1; TypeObject, " + typeObject + ".1, 0)"};
}

// One fillet kind. The index is both the number stamped in the Type attribute and the key that
// pairs the kind with its sub-type test. The kind interface is asked of the fillet feature, while
// typeObject names the separate start-up linked to it. The steps leave out the shared start and
// the final mark, which FilletSteps adds.
struct FilletCase {
  std::string name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  int index;
  const char* kindInterface;
  const char* typeObject;
  Lines steps;  // the kind's setters
};

// The setters name HUXFillet.1 and not the type object, as they are called on the fillet itself.
// In the first row the orientations 1 and -1 and the modes 2 and 3 all differ, so two exchanged
// arguments would show in the journal. The second row adds the element to remove and a third
// orientation.
const FilletCase kFilletCases[] = {
    {"CreateFilletBiTangent",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateFilletBiTangent(p.s1, p.s2, 1, -1, p.r, 2, 3)); },
     0,
     "VYKIHUXFilletBiTangent",
     "HUXFilletBiTangent",
     {Call("VYKIHUXFilletBiTangent", "SetFirstElement(HUXFillet.1; HUXBiDim.1)"),
      Call("VYKIHUXFilletBiTangent", "SetSecondElement(HUXFillet.1; HUXBiDim.2)"),
      Call("VYKIHUXFilletBiTangent", "SetFirstOrientation(HUXFillet.1; 1)"),
      Call("VYKIHUXFilletBiTangent", "SetSecondOrientation(HUXFillet.1; -1)"),
      Call("VYKIHUXFilletBiTangent", "SetRadius(HUXFillet.1; R)"),
      Call("VYKIHUXFilletBiTangent", "SetSupportsTrim(HUXFillet.1; 2)"),
      Call("VYKIHUXFilletBiTangent", "SetRibbonRelimitation(HUXFillet.1; 3)")}},
    {"CreateFilletTriTangent",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateFilletTriTangent(p.s1, p.s2, p.c1, 1, -1, 1, 0, 1)); },
     1,
     "VYKIHUXFilletTriTangent",
     "HUXFilletTriTangent",
     {Call("VYKIHUXFilletTriTangent", "SetFirstElement(HUXFillet.1; HUXBiDim.1)"),
      Call("VYKIHUXFilletTriTangent", "SetSecondElement(HUXFillet.1; HUXBiDim.2)"),
      Call("VYKIHUXFilletTriTangent", "SetRemoveElement(HUXFillet.1; HUXMonoDim.1)"),
      Call("VYKIHUXFilletTriTangent", "SetFirstOrientation(HUXFillet.1; 1)"),
      Call("VYKIHUXFilletTriTangent", "SetSecondOrientation(HUXFillet.1; -1)"),
      Call("VYKIHUXFilletTriTangent", "SetThirdOrientation(HUXFillet.1; 1)"),
      Call("VYKIHUXFilletTriTangent", "SetSupportsTrim(HUXFillet.1; 0)"),
      Call("VYKIHUXFilletTriTangent", "SetRibbonRelimitation(HUXFillet.1; 1)")}},
};

// Joins the shared start, the kind's setters and the mark in the order they must run. The start
// has 5 lines, so the mark follows 12 lines for the two-element fillet (5 + 7) and 13 for the
// other (5 + 8).
Lines FilletSteps(const FilletCase& c) { return FilletStart(c.index, c.typeObject) + c.steps + NotADatum(kFillet); }

// Stamped, driven and marked, never configured.
TEST_F(OperationCreators, EachFilletMakesItsCallsInItsOrder) {
  for (const FilletCase& c : kFilletCases) {
    SCOPED_TRACE(c.name);
    // A new part for each kind keeps the fillet's name at HUXFillet.1 in both rounds.
    Part part;
    // Started after the part, so that making the input points, curves and surfaces is not among
    // the recorded steps.
    vyktest::Journal journal;
    VYKBaseUnknown_var fillet = c.create(part);
    // Compared before the checks below, which read the fillet themselves and could add calls to
    // the journal.
    EXPECT_EQ(StepsOf(journal), FilletSteps(c));
    ASSERT_TRUE(fillet);
    EXPECT_EQ(TypeObjectOf(fillet), c.typeObject);
    // Reads the mark back from the feature, in addition to seeing its call in the journal.
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(fillet), 0);
  }
}

// Pairs a public sub-type test with the kind it should accept. The index must equal that of the
// matching FilletCase, as it is the only link between the two tables.
struct FilletTest {
  const char* name;
  int (*test)(VYKBaseUnknown*, const IID&);
  int index;
};
const FilletTest kFilletTests[] = {
    {"VYKTezIsAFilletBiTangent", VYKTezIsAFilletBiTangent, 0},
    {"VYKTezIsAFilletTriTangent", VYKTezIsAFilletTriTangent, 1},
};

// Crosses the two tables: with two fillets and two tests there are four pairs, and the test should
// accept the fillet only in the two pairs where the indexes are equal.
TEST_F(OperationCreators, EachFilletAnswersItsOwnSubTypeTestAndNoOther) {
  factory_test::ExpectEachAnswersItsOwnSubTypeTestAndNoOther<Part>(kFilletCases, kFilletTests);
}

TEST_F(OperationCreators, AFilletWithoutItsStartUpRaisesTheNullPointerError) {
  // The lambda gives the same start-up for both kinds: it is the shared fillet that is missing
  // here, not the type object named in the case.
  factory_test::ExpectAMissingStartUpRaisesTheNullPointerError<Part>(kFilletCases,
                                                                     [](const FilletCase&) { return "HUXFillet"; });
}

// Stamped and marked, no setter.
TEST_F(OperationCreators, AFilletRefusingItsKindIsStampedAndMarked) {
  for (const FilletCase& c : kFilletCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    // Only the kind interface is refused, and only on the fillet's type. The fillet, its type
    // object and the attribute access still work, which is why the stamping is expected below.
    plan.RefuseForType("HUXFillet", c.kindInterface);
    vyktest::Journal journal;
    // Declared outside the lambda so that it can still be examined after the call. It must be
    // empty because the creator gives nothing back, not because an error cut the assignment short,
    // and the null error on the next line rules that out.
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    // The full sequence of FilletSteps with the kind's setters taken out; the mark does not depend
    // on the kind interface.
    EXPECT_EQ(StepsOf(journal), FilletStart(c.index, c.typeObject) + NotADatum(kFillet));
    // The result is empty, so the feature has to be fetched from the part by name. It stays there
    // with its kind number stamped.
    EXPECT_EQ(TypeOf(part.Feature(kFillet)), c.index);
  }
}

TEST_F(OperationCreators, AFailingFilletCallReachesTheCallerAndLeaksNothing) {
  // FilletSteps supplies the calls to fail for each kind. The first lambda checks what is left in
  // the part after a failure. The last one answers false for operations that begin with
  // VYKISpecAttrAccess::, which are the two attribute writes of the stamping; rfind with position
  // 0 matches only at the start of the name.
  factory_test::ExpectAFailingCallReachesTheCaller<Part>(
      kFilletCases, FilletSteps,
      [](Part& part, std::size_t i) {
        // The first step is the making of the fillet itself, so nothing can be expected in the
        // part when that one fails.
        if (i > 0) {
          // A later failure does not undo the fillet: it stays in the part although the caller
          // gets an error and no result.
          EXPECT_TRUE(part.Feature(kFillet));
        }
      },
      [](const std::string& operation) { return operation.rfind("VYKISpecAttrAccess::", 0) != 0; });
}

// ===== The forwarding operations.

TEST_F(OperationCreators, TheForwardingOperationsHandOverWhatThePrivateFactoryMakes) {
  Part part;
  VYKIHUXSurfaceSimplification_var simplification = part.factory->CreateSurfaceSimplification();
  ASSERT_TRUE(simplification);
  // The type is asked through the general feature interface, since the handle returned is of the
  // operation's own interface.
  EXPECT_EQ(VYKISpecObject_var(simplification)->GetType().ToStdString(), "HUXSurfaceSimplification");
  // Starts empty, so the check that it is set after the call proves that the factory filled it.
  VYKIHUXMidSurface_var mid;
  EXPECT_EQ(part.factory->CreateMidSurface(mid), S_OK);
  ASSERT_TRUE(mid);
  EXPECT_EQ(VYKISpecObject_var(mid)->GetType().ToStdString(), "HUXMidSurface");
}

// Without the private factory: an empty simplification, and E_FAIL with the caller's out
// argument as it was; nothing raised, nothing made.
TEST_F(OperationCreators, WithoutThePrivateFactoryTheForwardingOperationsMakeNothing) {
  Part part;
  VYKIHUXMidSurface_var given;
  // Made through the private factory directly, and before that factory is refused. A filled handle
  // is needed here: with an empty one, an out argument left alone could not be told from one that
  // was cleared.
  ASSERT_EQ(part.privateFactory->CreateMidSurface(given), S_OK);
  vyktest::FaultPlan plan;
  // The refusal is placed on the part's container, so the public factory stays usable while the
  // private one cannot be reached from it.
  plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
  // Begins after the feature above was made, so the empty list expected at the end covers only the
  // two forwarded calls.
  vyktest::Journal journal;
  VYKIHUXSurfaceSimplification_var simplification;
  VYKIHUXMidSurface_var out = given;
  // Starts as a success, so the E_FAIL checked below must have come from the call.
  HRESULT status = S_OK;
  // Both operations run inside one catch. If the first raised an error, the second would not run
  // and status would still be S_OK.
  EXPECT_EQ(vyktest::CatchPlatformError([&] {
              simplification = part.factory->CreateSurfaceSimplification();
              status = part.factory->CreateMidSurface(out);
            }),
            nullptr);
  EXPECT_FALSE(simplification);
  EXPECT_EQ(status, E_FAIL);
  // The same pointer as before the call: the out argument was neither emptied nor replaced.
  EXPECT_EQ(out.Get(), given.Get());
  EXPECT_EQ(StepsOf(journal), Lines{});
}

// ===== Failures of the other creators.

// The extrapolation up to an element raises the null-pointer error; the grid set and the
// others give an empty result without error.
TEST_F(OperationCreators, AMissingStartUpGivesAnEmptyResultOrTheNullPointerError) {
  // CreateExtrapolUntil is the only row that carries WithoutStartUp::NullPointerError; the others
  // leave that field at its default, which stands for the empty result.
  factory_test::ExpectAMissingStartUpGivesAnEmptyResult<Part>(kOperationCases);
}

// What still runs on a feature without its kind; the boundary and the inverse stop at once.
TEST_F(OperationCreators, ARefusedKindInterfaceGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt) {
  // Uses the shorter sequence of each row. For the boundary and the inverse it is the making of
  // the feature alone, without even the mark, while the extract is still configured and marked.
  factory_test::ExpectARefusedKindGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt<Part>(kOperationCases);
}

TEST_F(OperationCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  // Runs over the full table, so a failure is tried for creators with few calls, such as the empty
  // split, as well as for the long extrapolations.
  factory_test::ExpectEachCreatorsFailingCallsToReachTheCaller<Part>(kOperationCases);
}

}  // namespace
