// The stand-in's implementation of the kind interfaces: which features answer which kind,
// what a setter journals, and where it stores its arguments; with the platform pieces the
// create protocol calls (tolerance, surface-design settings, design concept, the part of a
// container, datum data).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKFillDictionary.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKHUXSettings.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIHUXDatum.h"
#include "VYKIHUXDatumTempo.h"
#include "VYKIKRVConceptManager.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKIPrtPart.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKMetaClass.h"
#include "VYKOsmSUHandler.h"
#include "VYKTesting.h"
#include "VYKTezUtilitiesTolerantModeling.h"
#include "shape_design_test_part.h"

namespace {

using Lines = std::vector<std::string>;

using Part = shape_design_test::Part;

// Counts live objects around each test: the audit is built before the body runs and read in
// TearDown, once the body's locals are gone. The one test on the settings object does without this
// fixture and so without the leak check.
struct KindInterfaces : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0); }
};

VYKISpecAttrAccess_var AccessOf(const VYKISpecObject_var& feature) { return VYKISpecAttrAccess_var(feature); }

// The key is taken from the feature it will be used on, so callers pass the same feature to
// AccessOf and KeyOf.
VYKISpecAttrKey_var KeyOf(const VYKISpecObject_var& feature, const char* attribute) {
  return VYKISpecAttrKey_var::Adopt(AccessOf(feature)->GetAttrKey(attribute));
}

using hux_test::Held;

// A point of the kind made from `kind`: a "HUXPoint" holding a type object of that start-up.
VYKISpecObject_var PointOfKind(const Part& part, const char* kind) {
  // The point itself answers the kind interfaces, while the setters store their arguments on the
  // type object linked here. The point's own "Type" attribute is left alone, which a later test
  // relies on when it expects "(unset)".
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var typeObject = part.Make(kind);
  AccessOf(point)->SetSpecObject(KeyOf(point, "TypeObject"), typeObject, 0, 0);
  return point;
}

// ===== Which features answer which kind.

// What a feature answers for a kind: nothing, or an extension of the feature itself.
enum class Answered { No, ByTheFeature, Otherwise };
// Building the smart pointer queries the feature for the interface and leaves it empty when the
// feature does not answer. Comparing the implementations then tells an extension of this feature
// from an answer given by some other object.
template <class I>
Answered AnswerOf(const VYKISpecObject_var& feature) {
  VYKSmartPtr<I> itf(feature);
  if (!itf) return Answered::No;
  return itf->GetImpl() == feature->GetImpl() ? Answered::ByTheFeature : Answered::Otherwise;
}

// A row with answers set expects ByTheFeature and one without expects No, so Otherwise fails the
// test in both cases.
struct Answer {
  const char* itf;
  Answered (*answer)(const VYKISpecObject_var& feature);
  const char* lateType;
  bool answers;
};
// Takes the printed name and the query function from the same token, so a row cannot name one
// interface and test another.
#define HUX_ANSWER(Itf, LateType, Answers) \
  { #Itf, &AnswerOf < Itf>, LateType, Answers }
// The feature kinds and the interfaces they are driven through. A sub-type answers for its
// family; the plane family's own interface is the library's, not the platform's.
const Answer kAnswers[] = {
    HUX_ANSWER(VYKIHUXPointCoord, "HUXPoint", true),
    HUX_ANSWER(VYKIHUXPointCoord, "HUXCuttingPoint", true),
    HUX_ANSWER(VYKIHUXPointCoord, "HUXPointCoord", false),
    HUX_ANSWER(VYKIHUXPointCoord, "HUXLine", false),
    HUX_ANSWER(VYKIHUXPoint, "HUXPoint", true),
    HUX_ANSWER(VYKIHUXPointBetween, "HUXPoint", true),
    HUX_ANSWER(VYKIHUXLinePtDir, "HUXLine", true),
    HUX_ANSWER(VYKIHUXLinePtDir, "HUXAxisExplicit", true),
    HUX_ANSWER(VYKIHUXAxisExplicit, "HUXAxisExplicit", true),
    HUX_ANSWER(VYKIHUXAxisExplicit, "HUXLine", false),
    HUX_ANSWER(VYKIHUXAxisLine, "HUXAxisLine", true),
    HUX_ANSWER(VYKIHUXAxisLine, "HUXLine", false),
    HUX_ANSWER(VYKIHUXPlaneAngle, "HUXPlane", true),
    HUX_ANSWER(VYKIHUXPlane, "HUXPlane", true),  // served by the library's plane extension
    HUX_ANSWER(VYKIHUXCircleCtrRad, "HUXCircle", true),
    HUX_ANSWER(VYKIHUXSpline, "HUXCurve", true),
    HUX_ANSWER(VYKIHUXPolyline, "HUXLineCorner", true),
    HUX_ANSWER(VYKIHUX3DCurveOffset, "HUX3DCurveOffset", true),
    HUX_ANSWER(VYKIHUXCurveCst, "HUXCurvePt", true),
    HUX_ANSWER(VYKIHUXCurveCst, "HUXCurve", false),
    HUX_ANSWER(VYKIHUXRevol, "HUXRevol", true),
    HUX_ANSWER(VYKIHUXSweepConic, "HUXSweep", true),
    HUX_ANSWER(VYKIHUXFilletTriTangent, "HUXFillet", true),
    HUX_ANSWER(VYKIHUXSurfaceSimplification, "HUXSurfaceSimplification", true),
    HUX_ANSWER(VYKIHUXHealing, "HUXHealing", true),
    HUX_ANSWER(VYKIHUXHealing, "HUXAssemble", false),
    HUX_ANSWER(VYKIHUXPositionTransfo, "HUXPositionTransfo", true),
    HUX_ANSWER(VYKIHUXDirection, "HUXDirection", true),
    HUX_ANSWER(VYKIHUXDirection, "HUXLine", false),
    HUX_ANSWER(VYKIHUXAxisToAxis, "HUXAxisToAxis", true),
    HUX_ANSWER(VYKIHUXTransfo, "HUXSymmetry", true),
    HUX_ANSWER(VYKIHUXTransfo, "HUXGridTranslate", true),
    HUX_ANSWER(VYKIHUXTransfo, "HUXPositionTransfo", false),
    HUX_ANSWER(VYKIHUXTranslate, "HUXGridTranslate", true),
    HUX_ANSWER(VYKIHUXExtremumPolar, "HUXExtremumPolar", true),
    HUX_ANSWER(VYKIHUXExtremumPolar, "HUXExtremum", false),
};

TEST_F(KindInterfaces, FeaturesAnswerTheKindsOfTheirFamily) {
  Part part;
  for (const Answer& a : kAnswers) {
    SCOPED_TRACE(std::string(a.itf) + " on " + a.lateType);
    // A fresh feature for each row, all in one document, so no row depends on what an earlier one
    // queried.
    VYKISpecObject_var feature = part.Make(a.lateType);
    ASSERT_TRUE(feature);
    // For example, "HUXPoint" answers VYKIHUXPointCoord but "HUXPointCoord" does not: the point
    // answers, not the type object that it holds.
    EXPECT_EQ(a.answer(feature), a.answers ? Answered::ByTheFeature : Answered::No);
  }
}

// Every row of the table: an interface with its identifier and metaclass, served for a late
// type of the catalog (or for none), by a class of its own.
// A feature of a kind that a side catalog declares, through the start-up handler (which opens
// the catalog); empty when none of them holds the type.
VYKISpecObject_var SideCatalogFeature(const VYKIContainer_var& container, const char* lateType) {
  // Tries the catalogs in this order and stops at the first that makes the feature, so a type
  // declared in two of them would come from the earlier one.
  for (const char* catalog : {"VYKHUXXLoft.feat", "VYKHUXBead.feat", "VYKHUXSymbolicGroupResult.feat"}) {
    // Declared inside the loop so that a failed attempt leaves nothing behind for the next
    // catalog.
    VYKISpecObject_var feature;
    if (SUCCEEDED(VYKOsmSUHandler(lateType, "", catalog).Instanciate(feature, container, ""))) return feature;
  }
  return {};
}

TEST_F(KindInterfaces, EveryKindOfTheTableIsDeclaredAndServedForACatalogType) {
  // The identifier is held by reference because its address is compared with the one the metaclass
  // returns; a copy in the row would make that check fail.
  struct Row {
    const char* itf;
    VYKMetaClass* meta;
    const IID& iid;
    Answered (*answer)(const VYKISpecObject_var& feature);
    const char* lateType;
  };
  // The rows are generated from the kinds table by redefining its macro, so a kind added to the
  // table is tested without a change here.
  const Row rows[] = {
#define VYK_HUX_KIND(Itf, LateType) {#Itf, Itf::MetaObject(), Itf::ClassId(), &AnswerOf<Itf>, LateType},
#include "VYKHUXKinds.def"
  };
  Part part;
  std::vector<VYKDictionaryEntry> dictionary = VYKListDictionary();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.itf);
    EXPECT_STREQ(r.iid.name, r.itf);
    ASSERT_NE(r.meta, nullptr);
    EXPECT_EQ(r.meta->GetIID(), &r.iid);
    int registrations = 0;
    for (const VYKDictionaryEntry& e : dictionary) {
      // rfind with position 0 is a test for a prefix. Entries for the same interface served by
      // other classes are passed over, so they neither count nor need to match the table's late
      // type.
      if (e.interfaceName != r.itf || e.className.rfind("VYKHUXRecording", 0) != 0) continue;
      ++registrations;  // the platform's; the library may serve a kind of its own
      EXPECT_EQ(e.lateType, r.lateType);
      EXPECT_EQ(e.className, "VYKHUXRecording" + std::string(r.itf));
    }
    // A row with an empty late type has no feature to make, so the test checks that the platform
    // registers nothing for it and moves on.
    if (!*r.lateType) {
      EXPECT_EQ(registrations, 0) << "served by another library";
      continue;
    }
    EXPECT_EQ(registrations, 1);
    VYKISpecObject_var feature = part.Make(r.lateType);
    // The main catalog comes first; the side catalogs are opened only for a type it does not hold.
    if (!feature) feature = SideCatalogFeature(part.cont, r.lateType);
    ASSERT_TRUE(feature) << "a late type of the main catalog or of a side catalog";
    // The dictionary entry alone does not show that the class works, so a real feature is queried
    // as well.
    EXPECT_EQ(r.answer(feature), Answered::ByTheFeature);
  }
}

// ===== What a setter does.

TEST_F(KindInterfaces, ASetterJournalsItsCallAndFillsTheRolesOfTheTypeObject) {
  Part part;
  VYKISpecObject_var point = PointOfKind(part, "HUXPointCoord");
  VYKISpecObject_var typeObject =
      VYKISpecObject_var::Adopt(AccessOf(point)->GetSpecObject(KeyOf(point, "TypeObject"), 0));
  // The names matter more than the values here: they are what the journal and the stored lists
  // show, so distinct names reveal a swapped order.
  VYKINukParm_var x = part.Length("X", 0.01), y = part.Length("Y", 0.02), z = part.Length("Z", 0.03);
  VYKISpecObject_var reference = part.Make("HUXZeroDim");
  VYKIHUXPointCoord_var coord(point);
  ASSERT_TRUE(coord);

  // Opened after the setup, and read with a filter that leaves out the generic attribute writes a
  // setter makes underneath.
  vyktest::Journal journal;
  EXPECT_EQ(coord->SetCoordinates(x, y, z), S_OK);
  EXPECT_EQ(journal.Lines("VYKIHUX"), Lines{"VYKIHUXPointCoord::SetCoordinates(HUXPoint.1; X, Y, Z)"});
  EXPECT_EQ(Held(typeObject, "Values"), (Lines{"X", "Y", "Z"}));

  // A second call replaces the values; the reference point is a single value.
  EXPECT_EQ(coord->SetCoordinates(z, nullptr, x), S_OK);
  // A null argument keeps its place in the list: Z, null, X stays three entries long and X remains
  // third.
  EXPECT_EQ(Held(typeObject, "Values"), (Lines{"Z", "(null)", "X"}));
  coord->SetRefPoint(reference);
  EXPECT_EQ(Held(typeObject, "RefPoint"), Lines{"HUXZeroDim.1"});
  coord->SetRefPoint(nullptr);
  // "(null)" means the attribute was written with no feature, unlike "(unset)", which means it was
  // never written.
  EXPECT_EQ(Held(typeObject, "RefPoint"), Lines{"(null)"});
  EXPECT_EQ(journal.Lines("VYKIHUX"), (Lines{"VYKIHUXPointCoord::SetCoordinates(HUXPoint.1; X, Y, Z)",
                                             "VYKIHUXPointCoord::SetCoordinates(HUXPoint.1; Z, (null), X)",
                                             "VYKIHUXPointCoord::SetRefPoint(HUXPoint.1; HUXZeroDim.1)",
                                             "VYKIHUXPointCoord::SetRefPoint(HUXPoint.1; (null))"}));
  EXPECT_EQ(Held(point, "Type"), Lines{"(unset)"}) << "the setters write only their roles";
}

// Arguments of one role fill a list from its first position: the affinity's three ratios.
TEST_F(KindInterfaces, TheAffinityKeepsItsThreeRatiosInOrder) {
  Part part;
  // The affinity has no separate type object, so its roles are attributes of the feature itself.
  VYKISpecObject_var affinity = part.Make("HUXAffinity");
  // Length parameters stand in for the ratios, since the test reads back names and order and not
  // magnitudes.
  VYKINukParm_var x = part.Length("X", 1.0), y = part.Length("Y", 2.0), z = part.Length("Z", 3.0);
  vyktest::Journal journal;
  EXPECT_EQ(VYKIHUXAffinity_var(affinity)->SetRatios(x, y, z), S_OK);
  EXPECT_EQ(journal.Lines("VYKIHUX"), Lines{"VYKIHUXAffinity::SetRatios(HUXAffinity.1; X, Y, Z)"});
  EXPECT_EQ(Held(affinity, "Ratio"), (Lines{"X", "Y", "Z"}));
}

// A role "Name#i" names its attribute by the call's argument i: the conic's passing
// constraints go to "Element1" to "Element3" by their index; an index that names no attribute
// of the kind writes nothing, and nothing fails.
TEST_F(KindInterfaces, AnIndexedRoleNamesItsAttributeByTheCallsArgument) {
  Part part;
  VYKISpecObject_var conic = part.Make("HUXConic");
  VYKISpecObject_var first = part.Make("HUXCurvePt"), second = part.Make("HUXCurvePt");
  VYKIHUXConic_var kind(conic);
  ASSERT_TRUE(kind);
  vyktest::Journal journal;
  // Index 2 is appended to the role's base name, which gives "Element2"; index 3 gives "Element3"
  // in the same way.
  EXPECT_EQ(kind->SetElement(first, 2), S_OK);
  EXPECT_EQ(kind->SetElement(second, 3), S_OK);
  // "Element7" is no attribute of the conic, so the call still returns S_OK and stores nothing.
  EXPECT_EQ(kind->SetElement(first, 7), S_OK);
  EXPECT_EQ(Held(conic, "Element1"), Lines{"(unset)"});
  EXPECT_EQ(Held(conic, "Element2"), Lines{"HUXCurvePt.1"});
  EXPECT_EQ(Held(conic, "Element3"), Lines{"HUXCurvePt.2"});
  // Read without a filter to show the writes too: each stored call leaves its own line followed by
  // the attribute write, and the call with index 7 leaves its own line alone.
  EXPECT_EQ(journal.Lines(), (Lines{"VYKIHUXConic::SetElement(HUXConic.1; HUXCurvePt.1, 2)",
                                    "VYKISpecAttrAccess::SetSpecObject(HUXConic.1; Element2, HUXCurvePt.1, 0)",
                                    "VYKIHUXConic::SetElement(HUXConic.1; HUXCurvePt.2, 3)",
                                    "VYKISpecAttrAccess::SetSpecObject(HUXConic.1; Element3, HUXCurvePt.2, 0)",
                                    "VYKIHUXConic::SetElement(HUXConic.1; HUXCurvePt.1, 7)"}));
}

// A point whose type object is of another kind, or that has none, keeps what it can: the call
// is journaled, nothing is written, nothing fails.
TEST_F(KindInterfaces, ASetterStoresNothingWhereNoAttributeHoldsItsRole) {
  Part part;
  VYKINukParm_var x = part.Length("X", 0.01);
  struct Case {
    const char* name;
    VYKISpecObject_var point;
  };
  // The points are built before any journal opens, because linking a type object is an attribute
  // write that would otherwise spoil the count of one below.
  const Case cases[] = {
      {"no type object", part.Make("HUXPoint")},
      {"a type object of another kind", PointOfKind(part, "HUXPointCenter")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vyktest::Journal journal;
    EXPECT_EQ(VYKIHUXPointCoord_var(c.point)->SetCoordinates(x, x, x), S_OK);
    EXPECT_EQ(journal.Lines().size(), 1u) << "the call, and no write";
  }
}

TEST_F(KindInterfaces, AFeatureCanRefuseItsKind) {
  Part part;
  VYKISpecObject_var point = PointOfKind(part, "HUXPointCoord");
  VYKISpecObject_var other = PointOfKind(part, "HUXPointCoord");
  {
    vyktest::FaultPlan plan;
    // This refusal applies to one feature and one interface, so the other point of the same type
    // still answers.
    plan.Refuse(point, "VYKIHUXPointCoord");
    EXPECT_FALSE(VYKIHUXPointCoord_var(point));
    EXPECT_TRUE(VYKIHUXPoint_var(point)) << "only the refused kind";
    EXPECT_TRUE(VYKIHUXPointCoord_var(other));
    // Widens the refusal to the whole type, and the second point, which answered a moment ago, now
    // refuses as well.
    plan.RefuseForType("HUXPoint", "VYKIHUXPointCoord");
    EXPECT_FALSE(VYKIHUXPointCoord_var(other));
  }
  // Each check builds a new smart pointer, and so a new query, which is how the end of the plan
  // becomes visible.
  EXPECT_TRUE(VYKIHUXPointCoord_var(point)) << "the refusal ends with its plan";
}

TEST_F(KindInterfaces, AFailedSetterStoresNothing) {
  Part part;
  VYKISpecObject_var point = PointOfKind(part, "HUXPointCoord");
  VYKISpecObject_var typeObject =
      VYKISpecObject_var::Adopt(AccessOf(point)->GetSpecObject(KeyOf(point, "TypeObject"), 0));
  VYKINukParm_var x = part.Length("X", 0.01);
  VYKIHUXPointCoord_var coord(point);
  vyktest::FaultPlan plan;
  // The call is named as the journal writes it, interface and method joined by "::".
  plan.RaiseOnCall("VYKIHUXPointCoord::SetCoordinates");
  VYKError* err = vyktest::CatchPlatformError([&] { coord->SetCoordinates(x, x, x); });
  ASSERT_NE(err, nullptr);
  err->Flush();
  // "(unset)" rather than a partial list shows that the raise came before the first value was
  // stored.
  EXPECT_EQ(Held(typeObject, "Values"), Lines{"(unset)"});
}

// ===== The pieces the create protocol calls.

TEST_F(KindInterfaces, TheLayDownToleranceIsStoredOnGeometricFeatures) {
  Part part;
  VYKISpecObject_var line = part.Make("HUXLine");
  // An internal feature serves as the one that is not geometric; the tolerance is refused for it
  // with E_FAIL, the same code as for a null feature.
  VYKISpecObject_var inner = part.Make("HUXInternal");
  vyktest::Journal journal;
  EXPECT_EQ(VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(line), S_OK);
  // Compared with the platform's own tolerance and not with a literal, so the test holds whatever
  // that value is.
  EXPECT_DOUBLE_EQ(AccessOf(line)->GetDouble(KeyOf(line, "NewTMLayDownTolerance"), 0),
                   VYKTezUtilitiesTolerantModeling::GetLayDownTolerance());
  EXPECT_EQ(VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(inner), E_FAIL);
  EXPECT_EQ(VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(nullptr), E_FAIL);
  // The two failed calls are journaled like the successful one, so a line in the journal does not
  // prove that anything was stored.
  EXPECT_EQ(journal.Lines("VYKTezUtilitiesTolerantModeling"),
            (Lines{"VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(HUXLine.1)",
                   "VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(HUXInternal.1)",
                   "VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance((null))"}));
}

// The settings are shared by the whole process, so the order matters: the mode is switched on, the
// object closed, then reopened. This leaves later tests an open object with its defaults.
TEST(SurfaceSettings, StartWithTheModeOffAndCanBeClosed) {
  VYKHUXSettings* settings = VYKHUXSettings::GetHUXSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetInheritGPMode(), 0);
  // Moves the mode off its default so that the 0 read after reopening proves a reset.
  settings->SetInheritGPMode(1);
  EXPECT_EQ(VYKHUXSettings::GetHUXSettings()->GetInheritGPMode(), 1) << "one settings object for the session";
  VYKHUXSettings::CloseHUXSettings();
  EXPECT_EQ(VYKHUXSettings::GetHUXSettings(), nullptr);
  // The first pointer is not used after the close; the object is fetched again each time.
  VYKHUXSettings::OpenHUXSettings();
  ASSERT_NE(VYKHUXSettings::GetHUXSettings(), nullptr);
  EXPECT_EQ(VYKHUXSettings::GetHUXSettings()->GetInheritGPMode(), 0) << "reopened with the defaults";
}

TEST_F(KindInterfaces, TheContainerMakesItsPartOnceWhenFirstAsked) {
  // Declared outside the block so that the part feature outlives the document that is closed at
  // the block's end.
  VYKISpecObject_var kept;
  {
    Part part;
    VYKIPrtContainer_var partContainer(part.cont);
    vyktest::Journal journal;
    VYKISpecObject_var thePart = VYKISpecObject_var::Adopt(partContainer->GetPart());
    ASSERT_TRUE(thePart);
    EXPECT_EQ(thePart->GetType().ToStdString(), "MechanicalPart");
    EXPECT_TRUE(VYKIPrtPart_var(thePart));
    EXPECT_EQ(VYKIContainer_var::Adopt(thePart->GetFeatContainer()).Get(), part.cont.Get());
    VYKISpecObject_var again = VYKISpecObject_var::Adopt(partContainer->GetPart());
    // The same pointer comes back, so the second call finds the existing part instead of making
    // another.
    EXPECT_EQ(again.Get(), thePart.Get());
    // Both calls are journaled, although the second makes nothing.
    EXPECT_EQ(journal.Lines(),
              (Lines{"VYKIPrtContainer::GetPart(VYKFeatCont)", "VYKIPrtContainer::GetPart(VYKFeatCont)"}));
    kept = thePart;
  }
  // The feature can still be called after its document has closed, but its container is now null.
  EXPECT_FALSE(VYKIContainer_var::Adopt(kept->GetFeatContainer())) << "detached with its document";
}

TEST_F(KindInterfaces, NoPartOnceTheDocumentIsClosed) {
  // Made by hand instead of through Part, whose destructor would close the document a second time.
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIPrtContainer_var partContainer = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  doc->Close();
  // The container pointer is still held and callable; the call returns null and does not raise.
  EXPECT_EQ(partContainer->GetPart(), nullptr);
}

TEST_F(KindInterfaces, PartsAndFeaturesKeepADesignConcept) {
  Part part;
  VYKISpecObject_var thePart = VYKISpecObject_var::Adopt(VYKIPrtContainer_var(part.cont)->GetPart());
  VYKISpecObject_var direction = part.Make("HUXDirection");
  // This inner feature plays two roles: it is the concept given to both holders, and at the end
  // the example of a feature that has no concept manager.
  VYKISpecObject_var designConcept = part.Make("HUXInternal");
  for (const VYKISpecObject_var& holder : {thePart, direction}) {
    SCOPED_TRACE(holder->GetName().ToStdString());
    VYKIKRVConceptManager_var concepts(holder);
    ASSERT_TRUE(concepts);
    VYKBaseUnknown_var held;
    // The part is handled first, so finding nothing on the direction in the second pass also shows
    // that a concept set on one holder does not appear on the other.
    EXPECT_EQ(concepts->GetConcept(held, 0), S_FALSE);
    EXPECT_FALSE(held);
    EXPECT_EQ(concepts->SetConcept(designConcept, 0), S_OK);
    EXPECT_EQ(concepts->GetConcept(held, 0), S_OK);
    // The concept comes back as the base interface, so the feature pointer is cast to the same
    // type before the two are compared.
    EXPECT_EQ(held.Get(), static_cast<VYKBaseUnknown*>(designConcept.Get()));
  }
  EXPECT_FALSE(VYKIKRVConceptManager_var(designConcept)) << "inner features have none";
}

TEST_F(KindInterfaces, TheDatumBehaviourTakesAMode) {
  Part part;
  VYKISpecObject_var surface = part.Make("HUXBiDim");
  VYKISurfacicDatumBehavior_var datum(surface);
  vyktest::Journal journal;
  datum->SetDatumMode(1);
  // The mode is seen in the top four bits of the 32-bit attribute: 0x20000000 shifted right by 28
  // gives 2. The cast to unsigned keeps a set top bit from being extended by the shift.
  EXPECT_EQ(static_cast<unsigned>(AccessOf(surface)->GetInteger(KeyOf(surface, "VisuGraph"), 0)) >> 28, 2u);
  datum->SetDatumMode(0);
  // Mode 0 gives 1 in those bits and does not clear them, so a reader must not take 0 there to
  // mean that the mode is off.
  EXPECT_EQ(static_cast<unsigned>(AccessOf(surface)->GetInteger(KeyOf(surface, "VisuGraph"), 0)) >> 28, 1u);
  EXPECT_EQ(journal.Lines("VYKISurfacicDatumBehavior"),
            (Lines{"VYKISurfacicDatumBehavior::SetDatumMode(HUXBiDim.1; 1)",
                   "VYKISurfacicDatumBehavior::SetDatumMode(HUXBiDim.1; 0)"}));
}

// The mode starts at 0, is journaled when set and read back as set; inner features have none.
TEST_F(KindInterfaces, GeometricFeaturesKeepADatumTemporaryMode) {
  Part part;
  VYKISpecObject_var direction = part.Make("HUXDirection");
  VYKIHUXDatumTempo_var tempo(direction);
  ASSERT_TRUE(tempo);
  EXPECT_TRUE(VYKIHUXDatumTempo_var(part.Make("HUXLine")));
  EXPECT_FALSE(VYKIHUXDatumTempo_var(part.Make("HUXInternal")));
  // Starts at a value the call should not return, so the 0 below must have been written by it.
  int mode = -1;
  EXPECT_EQ(tempo->GetTempoMode(mode), S_OK);
  EXPECT_EQ(mode, 0);
  vyktest::Journal journal;
  EXPECT_EQ(tempo->SetTempoMode(1), S_OK);
  tempo->GetTempoMode(mode);
  EXPECT_EQ(mode, 1);
  // Queries the interface anew from the feature, to show that the mode belongs to the feature and
  // not to one interface pointer.
  EXPECT_EQ(VYKIHUXDatumTempo_var(direction)->GetTempoMode(mode), S_OK);
  EXPECT_EQ(mode, 1) << "one mode per feature, whatever the query";
  // The reads made since the journal opened leave no line; the setter alone is journaled.
  EXPECT_EQ(journal.Lines(), Lines{"VYKIHUXDatumTempo::SetTempoMode(HUXDirection.1; 1)"});
  {
    vyktest::FaultPlan plan;
    // The raise is limited to this block, and the value 2 it interrupts differs from the stored 1,
    // so a write that slipped through would show.
    plan.RaiseOnCall("VYKIHUXDatumTempo::SetTempoMode");
    VYKError* err = vyktest::CatchPlatformError([&] { tempo->SetTempoMode(2); });
    ASSERT_NE(err, nullptr);
    err->Flush();
  }
  tempo->GetTempoMode(mode);
  EXPECT_EQ(mode, 1) << "a failed call keeps the mode";
}

TEST_F(KindInterfaces, GeometricFeaturesKeepTheirDatumData) {
  Part part;
  VYKISpecObject_var line = part.Make("HUXLine");
  VYKIHUXDatum_var datum(line);
  ASSERT_TRUE(datum);
  EXPECT_FALSE(VYKIHUXDatum_var(part.Make("HUXInternal")));
  // Both outputs start with values other than the expected ones, so the null and the 0 prove that
  // the call writes them when no data has been set.
  void* data = &part;
  int value = -1;
  datum->GetDatumData(data, value);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(value, 0);
  // The feature hands back this very address, so the object pointed to is neither copied nor read
  // here.
  int payload = 0;
  EXPECT_EQ(datum->SetDatumData(&payload, 5), S_OK);
  // A null pointer is refused as a whole: the 6 passed with it must not replace the 5 kept with
  // the earlier pointer.
  EXPECT_EQ(datum->SetDatumData(nullptr, 6), E_INVALIDARG);
  datum->GetDatumData(data, value);
  EXPECT_EQ(data, &payload);
  EXPECT_EQ(value, 5) << "a refused call keeps what was kept";
}

}  // namespace
