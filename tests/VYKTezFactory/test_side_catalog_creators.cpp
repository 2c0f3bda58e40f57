// The private factory's side-catalog features: drafts, cross lofts, beads and symbolic group
// results, each from its own catalog through the spec modeler's start-up handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKICatalogManager.h"
#include "VYKIHUXBead.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIHUXSymbolicGroupResult.h"
#include "VYKIHUXXLoft.h"
#include "VYKIPrtDraft.h"
#include "VYKIPrtProceduralView.h"
#include "VYKMathConstants.h"
#include "factory_test_support.h"

namespace {

using factory_test::FactoryPart;
using factory_test::Lines;
using factory_test::LinesOf;

// A part closed at the end, its live objects audited.
struct SidePart : FactoryPart {
  // Handles, journals and fault plans declared after the part in a test are destroyed before it,
  // in reverse order of declaration, so the bead, loft or draft a test holds is let go before the
  // document closes. Keep the part first when adding a local.
  ~SidePart() { doc->Close(); }
};
// Adds nothing to the audited base. Each test builds its part inside its own body, so the document
// is already closed when the fixture's TearDown runs.
struct SideCatalogs : hux_test::AuditedTest {};

// ===== Beads.

struct BeadParameterCase {
  // Serves twice: as the bead's attribute that holds the parameter and as the parameter's own
  // name.
  const char* attribute;
  // Compared with the parameter's real value as stored, so the two angles are in radians: 15
  // degrees is about 0.2618.
  double value;
  // Also tells the kind: true expects a "Length" with a manipulator, false an "Angle" without one.
  bool ranged;
};
// The seven parameters, named from "VYKHUXBeadNLS", in the order they are made.
const BeadParameterCase kBeadParameters[] = {
    {"H", 0.005, true},
    {"W", 0.005, true},
    {"R1", 0.005, true},
    {"R2", 0.006, true},
    {"A1", 15 * VYKDegreeToRadian, false},
    {"A2", 15 * VYKDegreeToRadian, false},
    {"FilletRadius", 0.002, true},
};

// Compares whole journal lists, so an additional call, a missing one or a change of order fails
// here. The parameters are then read back from the bead itself, which shows that the values were
// kept and not just passed.
TEST_F(SideCatalogs, ABeadGetsItsOptionsTwoUprightDirectionsAndItsSevenParameters) {
  SidePart part;
  VYKIHUXBead_var bead;
  vyktest::Journal journal;
  // An assertion that ends the test, because the checks below use the bead.
  ASSERT_EQ(part.privateFactory->CreateBead(bead), S_OK);
  ASSERT_TRUE(bead);
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHUXBead.feat")) << "the handler opens it";
  EXPECT_EQ(journal.Lines("VYKIHUXBead::"),
            (Lines{"VYKIHUXBead::SetIntegerOption(HUXBead.1; 1)", "VYKIHUXBead::SetFirstBooleanOption(HUXBead.1; 1)",
                   "VYKIHUXBead::SetSecondBooleanOption(HUXBead.1; 0)",
                   "VYKIHUXBead::SetFirstDirection(HUXBead.1; HUXDirection.1)",
                   "VYKIHUXBead::SetSecondDirection(HUXBead.1; HUXDirection.2)",
                   "VYKIHUXBead::SetDimensions(HUXBead.1; H, W, R1, R2, A1, A2)",
                   "VYKIHUXBead::SetFilletRadius(HUXBead.1; FilletRadius)"}));
  // Two new directions along (0, 0, 1), each without an element.
  EXPECT_EQ(journal.Lines("VYKIHUXDirection::"), (Lines{"VYKIHUXDirection::SetComponents(HUXDirection.1; 0, 0, 1)",
                                                        "VYKIHUXDirection::SetElement(HUXDirection.1; (null))",
                                                        "VYKIHUXDirection::SetComponents(HUXDirection.2; 0, 0, 1)",
                                                        "VYKIHUXDirection::SetElement(HUXDirection.2; (null))"}));
  // The five lengths get their range, the two angles no manipulator at all.
  EXPECT_EQ(LinesOf(journal, {"VYKINukParm::CreateManipulator", "VYKIParmManipulator::"}),
            (Lines{"VYKINukParm::CreateManipulator(H)", "VYKIParmManipulator::SetRange(H; 0, 1, 0, 0)",
                   "VYKINukParm::CreateManipulator(W)", "VYKIParmManipulator::SetRange(W; 0, 1, 0, 0)",
                   "VYKINukParm::CreateManipulator(R1)", "VYKIParmManipulator::SetRange(R1; 0, 1, 0, 0)",
                   "VYKINukParm::CreateManipulator(R2)", "VYKIParmManipulator::SetRange(R2; 0, 1, 0, 0)",
                   "VYKINukParm::CreateManipulator(FilletRadius)",
                   "VYKIParmManipulator::SetRange(FilletRadius; 0, 1, 0, 0)"}));
  // The bead's own configuration and datum mark (the directions get theirs from their creator).
  Lines onBead;
  // The two directions are made during the same creation and bring lines of their own. Matching
  // the opening parenthesis with the name keeps the calls whose first argument is the bead.
  for (const std::string& line : LinesOf(journal, {"VYKISurfacicDatumBehavior::", "VYKIAlgorithmConfiguration::"}))
    if (line.find("(HUXBead.1") != std::string::npos) onBead.push_back(line);
  EXPECT_EQ(onBead, (Lines{"VYKIAlgorithmConfiguration::InitConfiguration(HUXBead.1)",
                           "VYKISurfacicDatumBehavior::UnsetDatum(HUXBead.1)"}));
  for (const BeadParameterCase& c : kBeadParameters) {
    SCOPED_TRACE(c.attribute);
    // Goes from the bead through the attribute to the held object, then asks that object for its
    // parameter interface; an empty handle means that either step failed.
    VYKINukParm_var parm(hux_test::HeldObject(VYKISpecObject_var(bead), c.attribute));
    ASSERT_TRUE(parm);
    EXPECT_EQ(parm->Name().ToStdString(), c.attribute);
    EXPECT_DOUBLE_EQ(parm->Value()->AsReal(), c.value);
    // The double negation turns the manipulator into a plain bool, so that it can be compared with
    // the flag.
    EXPECT_EQ(!!parm->Manipulator(), c.ranged);
    EXPECT_EQ(parm->Type().ToStdString(), c.ranged ? "Length" : "Angle");
  }
}

// The options come first and do not need the public factory; the directions and parameters do.
// Refusing that interface on the container therefore cuts the sequence after the third call, and
// the status is still S_OK.
TEST_F(SideCatalogs, ABeadWithoutThePublicFactoryIsMadeWithItsOptionsOnly) {
  SidePart part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIHUXFactory");
  VYKIHUXBead_var bead;
  vyktest::Journal journal;
  EXPECT_EQ(part.privateFactory->CreateBead(bead), S_OK);
  ASSERT_TRUE(bead);
  EXPECT_EQ(journal.Lines("VYKIHUXBead::"),
            (Lines{"VYKIHUXBead::SetIntegerOption(HUXBead.1; 1)", "VYKIHUXBead::SetFirstBooleanOption(HUXBead.1; 1)",
                   "VYKIHUXBead::SetSecondBooleanOption(HUXBead.1; 0)"}));
  EXPECT_TRUE(journal.Lines("InstanciateLitteral").empty());
  EXPECT_TRUE(journal.Lines("VYKIHUXDirection::").empty());
}

// A creator's call with its out argument, which must come back empty.
template <class Out, class Call>
std::function<HRESULT(SidePart&)> LeavingOutEmpty(Call call) {
  // The call is captured by value because the returned function outlives this one: the table of
  // cases keeps it and runs it later.
  return [call](SidePart& part) {
    Out out;
    const HRESULT status = call(part, out);
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value; the
    // status still goes back to be compared.
    EXPECT_FALSE(out);
    return status;
  };
}

// Without the start-up, E_FAIL and nothing made; a failed bead, loft or draft is not removed.
TEST_F(SideCatalogs, WithoutTheirStartUpTheDraftLoftAndBeadFail) {
  struct Case {
    // Both the start-up to hide and the stem of the feature's name: "HUXBead" gives "HUXBead.1",
    // the first of its type in a new part.
    const char* startUp;
    std::function<HRESULT(SidePart&)> create;
  };
  const Case cases[] = {
      {"HUXDraft", LeavingOutEmpty<VYKIPrtDraft_var>(
                       [](SidePart& p, VYKIPrtDraft_var& out) { return p.privateFactory->CreateDraft(out, 0, 0); })},
      {"HUXXLoft", LeavingOutEmpty<VYKIHUXXLoft_var>(
                       [](SidePart& p, VYKIHUXXLoft_var& out) { return p.privateFactory->CreateXLoft(out); })},
      {"HUXBead", LeavingOutEmpty<VYKIHUXBead_var>(
                      [](SidePart& p, VYKIHUXBead_var& out) { return p.privateFactory->CreateBead(out); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startUp);
    // A new part for each case, so that the number in the feature's name starts again at 1 and the
    // plan of one case does not reach the next.
    SidePart part;
    vyktest::FaultPlan plan;
    plan.HideStartUp(c.startUp);
    vyktest::Journal journal;
    EXPECT_EQ(c.create(part), E_FAIL);
    EXPECT_TRUE(part.Feature(std::string(c.startUp) + ".1") == nullptr);
    // No configuration call at all shows that the creator stopped before working on a feature.
    EXPECT_TRUE(journal.Lines("VYKIAlgorithmConfiguration::").empty());
  }
}

TEST_F(SideCatalogs, ACrossLoftIsConfiguredAndNotADatum) {
  SidePart part;
  VYKIHUXXLoft_var loft;
  vyktest::Journal journal;
  ASSERT_EQ(part.privateFactory->CreateXLoft(loft), S_OK);
  ASSERT_TRUE(loft);
  // One list for three interfaces, in the order of the calls: the feature must exist before it is
  // configured, and the datum mark is cleared last.
  EXPECT_EQ(LinesOf(journal, {"VYKOsmSUHandler::", "VYKIAlgorithmConfiguration::", "VYKISurfacicDatumBehavior::"}),
            (Lines{"VYKOsmSUHandler::Instanciate(VYKFeatCont; HUXXLoft, VYKHUXXLoft.feat, )",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXXLoft.1)",
                   "VYKISurfacicDatumBehavior::UnsetDatum(HUXXLoft.1)"}));
  // Reads the mark back from the loft, where the journal shows just that the call was made.
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(loft), 0) << "not a datum";
}

// A failed setting of a bead stays: its error reaches the caller, the bead stays in the container.
TEST_F(SideCatalogs, AnErrorInsideABeadReachesTheCallerAndTheBeadStays) {
  SidePart part;
  vyktest::FaultPlan plan;
  // The first setting a bead receives, so the error comes when the feature exists but has no
  // option, direction or parameter yet.
  plan.RaiseOnCall("VYKIHUXBead::SetIntegerOption");
  VYKIHUXBead_var bead;
  VYKError* err = vyktest::CatchPlatformError([&] { part.privateFactory->CreateBead(bead); });
  ASSERT_NE(err, nullptr);
  // Compares addresses and not messages: the caller must get the very object that was injected,
  // not a new error made from it. The cast brings both sides to the same base type.
  EXPECT_EQ(static_cast<const VYKBaseUnknown*>(err), vyktest::FaultPlan::LastInjectedError());
  // The error belongs to the test once caught, so it is flushed after its last use.
  err->Flush();
  EXPECT_TRUE(part.Feature("HUXBead.1"));
}

// ===== Drafts.

// What the draft's column of the variant table sets, in order.
Lines VariantSettings(int variant) {
  const std::string d = "VYKIPrtDraft::";
  // Variant 1 has its own column of eight calls; the other value tested, 0, takes this one of
  // five. Variant 1 sets two sides and two angles, with indexes 1 and 2, where variant 0 sets
  // index 1 alone.
  if (variant != 1)
    return {d + "SetSideOption(HUXDraft.1; 0, 1)", d + "SetFirstOption(HUXDraft.1; 0)",
            d + "SetIndexedOption(HUXDraft.1; 0, 1)", d + "SetAngle(HUXDraft.1; 5, 1)",
            d + "SetRealOption(HUXDraft.1; 0.1)"};
  // The closing QueryElement is listed among the settings because the tests collect every line
  // that begins with "VYKIPrtDraft::", whether it sets something or not.
  return {d + "SetSideOption(HUXDraft.1; 1, 1)", d + "SetSideOption(HUXDraft.1; 1, 2)",
          d + "SetSecondOption(HUXDraft.1; 3)",  d + "SetThirdOption(HUXDraft.1; 1)",
          d + "SetAngle(HUXDraft.1; 5, 1)",      d + "SetAngle(HUXDraft.1; 5, 2)",
          d + "SetRealOption(HUXDraft.1; 0.1)",  d + "QueryElement(HUXDraft.1; VYKISpecObject)"};
}

struct DraftModeCase {
  int mode;
  // Read from the finished draft through its feature-type interface. It depends on the mode and
  // not on the variant: modes 0 to 4 give 2, 1, 0, 0, 1.
  int field16;
  // Holds lines of VYKIHUXProceduralView alone. The insertion of mode 0 goes through another
  // interface and is counted in the next test.
  Lines insertion;
};
const DraftModeCase kDraftModes[] = {
    // Mode 0 inserts through VYKIPrtProceduralView, which drafts do not answer yet: skipped.
    {0, 2, {}}, {1, 1, {"VYKIHUXProceduralView::InsertInProceduralView(HUXDraft.1; (null), 1, (null))"}}, {2, 0, {}},
    {3, 0, {}}, {4, 1, {"VYKIHUXProceduralView::InsertInProceduralView(HUXDraft.1; (null), 1, (null))"}},
};

// Five modes by two variants, ten drafts, each in its own part. The mode decides the insertion and
// the field, the variant decides the settings, and the steps around them are the same for all ten.
TEST_F(SideCatalogs, ADraftByModeAndVariant) {
  for (const DraftModeCase& c : kDraftModes) {
    for (int variant : {0, 1}) {
      SCOPED_TRACE("mode " + std::to_string(c.mode) + ", variant " + std::to_string(variant));
      SidePart part;
      VYKIPrtDraft_var draft;
      vyktest::Journal journal;
      ASSERT_EQ(part.privateFactory->CreateDraft(draft, c.mode, variant), S_OK);
      ASSERT_TRUE(draft);
      // The order matters: mode, configuration, insertion if there is one, pulling direction with
      // its option, then the variant's settings.
      const Lines expected = factory_test::Concat({{"VYKIPrtDraft::SetMode(HUXDraft.1; " + std::to_string(c.mode) + ")",
                                                    "VYKIAlgorithmConfiguration::InitConfiguration(HUXDraft.1)"},
                                                   c.insertion,
                                                   {"VYKIPrtDraft::SetPullingDirection(HUXDraft.1; HUXPullDir.1, 1)",
                                                    "VYKIPrtDraft::SetPullingDirectionOption(HUXDraft.1; 0, 1)"},
                                                   VariantSettings(variant)});
      // The datum interface is collected although no such line is expected: unlike beads and cross
      // lofts, a draft gets no datum call, and one added later would show here.
      EXPECT_EQ(LinesOf(journal, {"VYKIPrtDraft::", "VYKIAlgorithmConfiguration::", "VYKIHUXProceduralView::",
                                  "VYKISurfacicDatumBehavior::"}),
                expected);
      EXPECT_EQ(VYKIHUXFeatureType_var(draft)->GetVisuGraphField16(), c.field16);
    }
  }
}

// Drafts answer the part's procedural view through their shape-feature extension, which hands
// the insertion to the run-time implementation library.
TEST_F(SideCatalogs, ADraftOfModeZeroGoesIntoThePartsProceduralView) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    SidePart part;
    VYKIPrtDraft_var draft;
    vyktest::Journal journal;
    ASSERT_EQ(part.privateFactory->CreateDraft(draft, mode, 0), S_OK);
    // Exactly one insertion for mode 0. Mode 1 is inserted too, but through VYKIHUXProceduralView,
    // so it counts as zero here, like mode 2, which has no insertion.
    EXPECT_EQ(journal.Calls("VYKITezShapeFeature::InsertInProceduralView").size(), mode == 0 ? 1u : 0u);
  }
}

// With the start-up of the direction hidden, both calls about the pulling direction disappear,
// while the mode before them and the eight settings of variant 1 after them stay, and the status
// is S_OK.
TEST_F(SideCatalogs, ADraftWithoutItsPullingDirectionStillGetsItsSettings) {
  SidePart part;
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXPullDir");
  VYKIPrtDraft_var draft;
  vyktest::Journal journal;
  ASSERT_EQ(part.privateFactory->CreateDraft(draft, 2, 1), S_OK);
  EXPECT_EQ(journal.Lines("VYKIPrtDraft::"),
            factory_test::Concat({{"VYKIPrtDraft::SetMode(HUXDraft.1; 2)"}, VariantSettings(1)}));
}

// ===== Symbolic group results.

enum class GroupOp { Plain, ForInput, WithNames };
const char* Name(GroupOp op) {
  switch (op) {
    case GroupOp::Plain:
      return "CreateSymbolicGroupResult";
    case GroupOp::ForInput:
      return "CreateSymbolicGroupResultForInput";
    case GroupOp::WithNames:
      return "CreateSymbolicGroupResultWithNames";
  }
  // Reached just for a value outside the enumerators. The switch has no default, so a compiler can
  // warn when an operation is added without its name.
  return "?";
}

// What one call gave: its status, the caller's pointer, and for the operation with names what
// its `out` holds.
struct GroupOutcome {
  // Stays S_OK if an error escapes from the call, so it means something only when `raised` is
  // false.
  HRESULT status = S_OK;
  bool handed = false;
  bool raised = false;
};

// Gives the three operations one form, so that a single table can drive them. An error that
// escapes is caught, noted in `raised` and flushed here; it does not end the test.
GroupOutcome CallGroup(GroupOp op, SidePart& part, const VYKListValVYKUnicodeString& names) {
  GroupOutcome outcome;
  VYKError* err = vyktest::CatchPlatformError([&] {
    if (op == GroupOp::WithNames) {
      VYKIHUXSymbolicGroupResult_var out;
      outcome.status = part.privateFactory->CreateSymbolicGroupResultWithNames(names, out);
      outcome.handed = !!out;
      // Leaves the lambda, not CallGroup; the outcome is still completed below.
      return;
    }
    VYKIHUXSymbolicGroupResult* out = nullptr;
    // Looked up by name, so the caller must have made "HUXPoint.1" in the part beforehand for the
    // operation with an input. The plain one does not use it.
    VYKISpecObject_var input = part.Feature("HUXPoint.1");
    outcome.status = op == GroupOp::Plain ? part.privateFactory->CreateSymbolicGroupResult(&out)
                                          : part.privateFactory->CreateSymbolicGroupResultForInput(input, &out);
    outcome.handed = out != nullptr;
    // A plain pointer comes with a reference that the caller owns, unlike the smart handle above,
    // which releases itself. Without this release the result would stay alive after the test.
    if (out) out->Release();
  });
  outcome.raised = err != nullptr;
  if (err) err->Flush();
  return outcome;
}

struct GroupCase {
  const char* name;
  // Arms the plan just before the call; null means that nothing is made to fail.
  std::function<void(vyktest::FaultPlan&)> fault;
  GroupOp op;
  HRESULT status;
  bool handed;   // the caller's pointer, or `out`, holds the result
  bool removed;  // the feature made was removed
  // Compared when the status is S_OK; the failing cases leave it empty and it is not read.
  Lines mode;    // the mode calls on the feature
};

// Fails the first call of the operation, which is enough because each case makes a single result.
void FailOn(vyktest::FaultPlan& plan, const char* operation) { plan.FailOnCall(operation, 1); }

// Mode 4 belongs to the plain operation, mode 0 to the other two. Both strings must be defined
// above the table, which copies them when it is initialized.
const std::string kMode4 = "VYKIHUXSymbolicGroupResult::SetMode(HUXSymbolicGroupResult.1; 4)";
const std::string kMode0 = "VYKIHUXSymbolicGroupResult::SetMode(HUXSymbolicGroupResult.1; 0)";

// Each row pairs a fault with one operation, since the same fault can end in different ways. When
// the mode fails, the plain operation still gives S_OK and keeps the feature, the one with an
// input gives E_FAIL with no pointer, and the one with names gives E_FAIL with `out` filled
// although the feature was removed.
const GroupCase kGroupCases[] = {
    {"made", nullptr, GroupOp::Plain, S_OK, true, false, {kMode4}},
    {"made", nullptr, GroupOp::ForInput, S_OK, true, false, {kMode0}},
    {"made", nullptr, GroupOp::WithNames, S_OK, true, false, {kMode0}},
    // The configuration's status decides for the two with a plain pointer, not for the third.
    {"configuration fails",
     [](auto& p) { FailOn(p, "VYKIAlgorithmConfiguration::InitConfiguration"); },
     GroupOp::Plain,
     E_FAIL,
     false,
     true,
     {}},
    {"configuration fails",
     [](auto& p) { FailOn(p, "VYKIAlgorithmConfiguration::InitConfiguration"); },
     GroupOp::ForInput,
     E_FAIL,
     false,
     true,
     {}},
    {"configuration fails",
     [](auto& p) { FailOn(p, "VYKIAlgorithmConfiguration::InitConfiguration"); },
     GroupOp::WithNames,
     S_OK,
     true,
     false,
     {kMode0}},
    {"input fails",
     [](auto& p) { FailOn(p, "VYKIHUXSymbolicGroupResult::SetInput"); },
     GroupOp::ForInput,
     E_FAIL,
     false,
     true,
     {}},
    // A failed naming is the status, the mode is not set, the feature goes, `out` still holds it.
    {"names fail",
     [](auto& p) { FailOn(p, "VYKIHUXSymbolicGroupResult::SetNames"); },
     GroupOp::WithNames,
     E_FAIL,
     true,
     true,
     {}},
    // The plain operation does not read the mode's status.
    {"mode fails",
     [](auto& p) { FailOn(p, "VYKIHUXSymbolicGroupResult::SetMode"); },
     GroupOp::Plain,
     S_OK,
     true,
     false,
     {kMode4}},
    {"mode fails",
     [](auto& p) { FailOn(p, "VYKIHUXSymbolicGroupResult::SetMode"); },
     GroupOp::ForInput,
     E_FAIL,
     false,
     true,
     {}},
    {"mode fails",
     [](auto& p) { FailOn(p, "VYKIHUXSymbolicGroupResult::SetMode"); },
     GroupOp::WithNames,
     E_FAIL,
     true,
     true,
     {}},
    // A feature without the interface: the query's own status for the plain operation; the
    // operation with names succeeds with an empty `out` and keeps the feature.
    {"no interface",
     [](auto& p) { p.RefuseForType("HUXSymbolicGroupResult", "VYKIHUXSymbolicGroupResult"); },
     GroupOp::Plain,
     E_NOINTERFACE,
     false,
     true,
     {}},
    {"no interface",
     [](auto& p) { p.RefuseForType("HUXSymbolicGroupResult", "VYKIHUXSymbolicGroupResult"); },
     GroupOp::ForInput,
     E_FAIL,
     false,
     true,
     {}},
    {"no interface",
     [](auto& p) { p.RefuseForType("HUXSymbolicGroupResult", "VYKIHUXSymbolicGroupResult"); },
     GroupOp::WithNames,
     S_OK,
     false,
     false,
     {}},
    // A platform error after the caller's pointer was filled: E_FAIL, and the pointer is taken
    // back (it was filled by the plain operation only).
    {"mode raises",
     [](auto& p) { p.RaiseOnCall("VYKIHUXSymbolicGroupResult::SetMode"); },
     GroupOp::Plain,
     E_FAIL,
     false,
     true,
     {}},
    {"mode raises",
     [](auto& p) { p.RaiseOnCall("VYKIHUXSymbolicGroupResult::SetMode"); },
     GroupOp::ForInput,
     E_FAIL,
     false,
     true,
     {}},
    {"mode raises",
     [](auto& p) { p.RaiseOnCall("VYKIHUXSymbolicGroupResult::SetMode"); },
     GroupOp::WithNames,
     E_FAIL,
     true,
     true,
     {}},
};

TEST_F(SideCatalogs, SymbolicGroupResultsOnSuccessAndOnEachFailure) {
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(std::string(Name(c.op)) + ", " + c.name);
    SidePart part;
    // The input of CreateSymbolicGroupResultForInput, made before the journal and the plan exist
    // so that neither takes part in its creation.
    VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
    VYKListValVYKUnicodeString names;
    names.Append(VYKUnicodeString("Face.1"));
    GroupOutcome outcome;
    vyktest::Journal journal;
    {
      // The plan lives in this inner scope and ends before the checks, so looking up the feature
      // below is not touched by the fault. The journal is outside it because its lines are still
      // read.
      vyktest::FaultPlan plan;
      if (c.fault) c.fault(plan);
      outcome = CallGroup(c.op, part, names);
    }
    EXPECT_FALSE(outcome.raised) << "platform errors are turned into E_FAIL";
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.handed, c.handed);
    const Lines removal = journal.Lines("LifeCycleObject::remove");
    EXPECT_EQ(removal, c.removed ? Lines{"LifeCycleObject::remove(HUXSymbolicGroupResult.1; 0)"} : Lines{});
    // Checks the removal a second way: the journal shows the call, the lookup by name shows
    // whether the feature is really gone from the part.
    EXPECT_EQ(!part.Feature("HUXSymbolicGroupResult.1"), c.removed);
    if (c.status != S_OK) continue;
    EXPECT_EQ(journal.Lines("VYKIHUXSymbolicGroupResult::SetMode"), c.mode);
    const Lines settings = journal.Lines("VYKIHUXSymbolicGroupResult::Set");
    // Leaves out the operation with names on a feature without the interface: it succeeds with an
    // empty `out`, so there is no setting to look at.
    if (c.op != GroupOp::Plain && c.handed) {
      ASSERT_FALSE(settings.empty());
      // The input or the names must be the first setting, before the mode, so a failure there
      // leaves the mode unset.
      EXPECT_EQ(settings.front(), c.op == GroupOp::ForInput
                                      ? "VYKIHUXSymbolicGroupResult::SetInput(HUXSymbolicGroupResult.1; HUXPoint.1)"
                                      : "VYKIHUXSymbolicGroupResult::SetNames(HUXSymbolicGroupResult.1; \"Face.1\")");
    }
  }
}

TEST_F(SideCatalogs, SymbolicGroupResultsWithMissingArgumentsOrStartUpMakeNothing) {
  {
    SidePart part;
    vyktest::Journal journal;
    EXPECT_EQ(part.privateFactory->CreateSymbolicGroupResult(nullptr), E_INVALIDARG);
    VYKIHUXSymbolicGroupResult* out = nullptr;
    EXPECT_EQ(part.privateFactory->CreateSymbolicGroupResultForInput(nullptr, &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
    // A valid input this time, so that the missing result pointer is the one reason left for
    // E_INVALIDARG.
    VYKISpecObject_var input = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
    EXPECT_EQ(part.privateFactory->CreateSymbolicGroupResultForInput(input, nullptr), E_INVALIDARG);
    // The point above was made while the journal was recording, but not through this handler, so
    // an empty list still shows that no group result was begun.
    EXPECT_TRUE(journal.Lines("VYKOsmSUHandler::").empty()) << "nothing instantiated";
  }
  for (GroupOp op : {GroupOp::Plain, GroupOp::ForInput, GroupOp::WithNames}) {
    SCOPED_TRACE(Name(op));
    SidePart part;
    VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
    vyktest::FaultPlan plan;
    plan.HideStartUp("HUXSymbolicGroupResult");
    vyktest::Journal journal;
    const GroupOutcome outcome = CallGroup(op, part, {});
    EXPECT_FALSE(outcome.raised);
    // Any failure code is accepted here; the exact one is left open.
    EXPECT_TRUE(FAILED(outcome.status));
    EXPECT_FALSE(outcome.handed);
    EXPECT_TRUE(journal.Lines("LifeCycleObject::").empty()) << "nothing to remove";
  }
}

TEST_F(SideCatalogs, ASymbolicGroupResultWithoutNamesIsNotNamed) {
  SidePart part;
  VYKIHUXSymbolicGroupResult_var out;
  vyktest::Journal journal;
  // An empty list skips the naming step altogether: SetNames is not called even with nothing in
  // it, and setting mode 0 is the single call on the result.
  EXPECT_EQ(part.privateFactory->CreateSymbolicGroupResultWithNames({}, out), S_OK);
  EXPECT_TRUE(out);
  EXPECT_EQ(journal.Lines("VYKIHUXSymbolicGroupResult::"), Lines{kMode0});
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(out), 0) << "not a datum";
}

}  // namespace
