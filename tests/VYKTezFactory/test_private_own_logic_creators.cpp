// The private factory's creators with logic of their own: the local inverse, and the reuse of
// an existing inverse by GetOrCreateInverseLocal (with the set services and the pointing
// objects it owns on every way out); the two curve-point constraints and the "Tension" of the
// second; the mid-surface and its "OffsetRatio". Then how errors of the members without a try
// block of their own (or with one around part of them) reach the caller.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIMechanicalProperties.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "creator_steps.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;
using namespace creator_steps;

// The member initialisers run after the base constructor, so the factory is already there when the
// element is made. The destructor body closes the document before the element handle and the base
// members are released.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var element = factory->CreateZeroDim();  // HUXZeroDim.1
  ~Part() { doc->Close(); }

  // An inverse of the element, set as the public factory's inverse is.
  VYKISpecObject_var Inverse(const char* lateType, int orientation, bool active) {
    // Made straight from the start-up and not through the private factory, so a test can choose
    // the late type, the orientation and the activity of the inverse independently of one another.
    VYKISpecObject_var inverse = VYKTezFactoryUtilities::InstanciateHUXStartUp(lateType, cont);
    VYKIHUXInverse_var kind(inverse);
    kind->SetElement(element);
    kind->SetOrientation(orientation);
    // A candidate described as active is left as its start-up made it; just the inactive one is
    // changed here.
    if (!active) VYKIMechanicalProperties_var(inverse)->InActivate();
    return inverse;
  }
  // Tests compare two counts taken around a call, so features that the part holds beforehand, such
  // as HUXZeroDim.1, cancel out.
  int FeatureCount() const {
    // The scan hands back a list that is deleted here. A pointer that stays null counts as no
    // features, and deleting null does nothing.
    VYKListValVYKISpecObject_var* features = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(features);
    const int count = features ? features->Size() : 0;
    delete features;
    return count;
  }
};

struct OwnLogicCreators : hux_test::AuditedTest {};

// Turns a raw interface pointer into a feature handle to read the name under which the journal
// records that feature.
std::string NameOf(VYKBaseUnknown* object) { return VYKISpecObject_var(object)->GetName().ToStdString(); }

// The new local inverse: its element, orientation -1, configured, active and not a datum.
void ExpectANewLocalInverseOf(const VYKISpecObject_var& made, const vyktest::Journal& journal) {
  // A failed ASSERT leaves this helper but not the test that called it, so a caller must not go on
  // to use an empty result after the call.
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetType().ToStdString(), "HUXInverseLocal");
  const std::string name = made->GetName().ToStdString();
  EXPECT_EQ(HeldBy(made, "InverseElem"), Lines{"HUXZeroDim.1"});
  // The orientation is read twice, as the stored attribute in text form and through the interface
  // on the next line, so a setter and a getter that disagree are noticed.
  EXPECT_EQ(HeldBy(made, "InverseOrientation"), Lines{"-1"});
  EXPECT_EQ(VYKIHUXInverse_var(made)->GetInverseOrientation(), -1);
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(made)->GetConfigurationCount(), 1);
  // The journal must have been opened after the part and its candidates were prepared: exactly one
  // activation is expected, and it must be the one of the new feature.
  EXPECT_EQ(journal.Lines("VYKIMechanicalProperties::Activate"), Lines{Activate(name)});
  EXPECT_EQ(VYKIMechanicalProperties_var(made)->IsInactive(), 0);
  // Zero is the mark left by declaring a feature not a datum; a feature whose datum information
  // was not written reads -1.
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(made), 0);
}

// The inputs go in before the configuration, and the activation and the datum mark come last. The
// whole list is compared, so a step that is added, lost or moved fails the test.
TEST_F(OwnLogicCreators, TheLocalInverseInvertsItsElementAndIsActiveConfiguredAndNotADatum) {
  Part part;
  // Opened after the part is built, which keeps the creation of HUXZeroDim.1 out of the expected
  // steps.
  vyktest::Journal journal;
  VYKIHUXInverseLocal_var local = part.privateFactory->CreateInverseLocal(part.element);
  const std::string l = "HUXInverseLocal.1";
  EXPECT_EQ(CreatorSteps(journal),
            (Lines{Start("HUXInverseLocal"), On("VYKIHUXInverse::SetInverseElem", l, "HUXZeroDim.1"),
                   On("VYKIHUXInverse::SetInverseOrientation", l, "-1"), Configure(l), Activate(l), NotDatum(l)}));
  ExpectANewLocalInverseOf(VYKISpecObject_var(local), journal);
}

// The single Start step shows that the creator does try the start-up and then stops, with no
// setter, configuration or activation called on an empty handle.
TEST_F(OwnLogicCreators, WithoutItsStartUpTheLocalInverseIsEmpty) {
  Part part;
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXInverseLocal");
  vyktest::Journal journal;
  EXPECT_FALSE(part.privateFactory->CreateInverseLocal(part.element));
  EXPECT_EQ(CreatorSteps(journal), Lines{Start("HUXInverseLocal")});
}

// An inverse of the element already in the container, before the call.
struct Candidate {
  // The late type chooses between a plain HUXInverse, which may be reused, and a HUXInverseLocal,
  // which is passed over even when its other values fit.
  const char* lateType;
  int orientation;
  bool active;
  HRESULT check;  // what the set services answer for it
};

// One scenario for the walk. The numbers in the reused and checked fields are positions in the
// candidates of the same row, starting at 0.
struct ReuseCase {
  const char* name;
  std::vector<Candidate> candidates;
  // False makes the creation of the set services fail, whatever the candidates would have
  // answered.
  bool servicesAvailable;
  int reused;                // index of the candidate handed back, -1 when a new one is made
  std::vector<int> checked;  // the candidates the set services are asked about, in order
};

// Meets all the conditions at once. The rows below copy it or change one of its values, so it has
// to be defined above the table.
const Candidate kFits = {"HUXInverse", -1, true, S_OK};

// S_FALSE is a success code, yet its row expects a new inverse: the answer must be S_OK itself. In
// the row with three candidates, 0 is asked and rejected, 1 is inactive and so skipped without
// being asked, and 2 is asked and taken, which gives reused 2 and checked {0, 2}.
const ReuseCase kReuseCases[] = {
    {"nothing points to the element", {}, true, -1, {}},
    {"an active inverse of -1 that the set services accept", {kFits}, true, 0, {0}},
    {"its orientation is 1", {{"HUXInverse", 1, true, S_OK}}, true, -1, {}},
    {"it is deactivated", {{"HUXInverse", -1, false, S_OK}}, true, -1, {}},
    {"the set services answer S_FALSE", {{"HUXInverse", -1, true, S_FALSE}}, true, -1, {0}},
    {"the set services answer E_FAIL", {{"HUXInverse", -1, true, E_FAIL}}, true, -1, {0}},
    {"only a local inverse points to it", {{"HUXInverseLocal", -1, true, S_OK}}, true, -1, {}},
    {"several fit: the first in the list", {{"HUXInverse", 1, true, S_OK}, kFits, kFits}, true, 1, {1}},
    {"the first rejected, the second taken",
     {{"HUXInverse", -1, true, S_FALSE}, {"HUXInverse", -1, false, S_OK}, kFits},
     true,
     2,
     {0, 2}},
    {"the set services cannot be had", {kFits}, false, -1, {}},
};

TEST_F(OwnLogicCreators, AnExistingInverseIsReusedOnlyWhenItFitsEveryCondition) {
  for (const ReuseCase& c : kReuseCases) {
    SCOPED_TRACE(c.name);
    // A fresh part for each row restarts the feature names and leaves no inverse of an earlier row
    // pointing to the element.
    Part part;
    vyktest::SetServicesPlan services;
    std::vector<VYKISpecObject_var> candidates;
    for (const Candidate& candidate : c.candidates) {
      // Creation order matters: the expected indices assume that the walk meets the candidates in
      // the order in which they are made here.
      candidates.push_back(part.Inverse(candidate.lateType, candidate.orientation, candidate.active));
      services.Answer(candidates.back(), candidate.check);
    }
    // With no set services a fitting candidate cannot be confirmed, so the row expects a new local
    // inverse and no CheckFeature call.
    if (!c.servicesAvailable) services.FailCreation();
    // Taken once the candidates exist, so a reuse leaves the count as it is and a new inverse adds
    // one.
    const int before = part.FeatureCount();
    // Opened after the candidates are prepared. Their own element and orientation setters would
    // otherwise be recorded and break the check that a reused inverse is left unchanged.
    vyktest::Journal journal;
    VYKISpecObject_var made = part.privateFactory->GetOrCreateInverseLocal(part.element);

    // Candidates turned down for their orientation, activity or type are missing from this list,
    // which shows that the set services are asked last, about those that passed the other tests.
    Lines checked;
    for (int index : c.checked)
      checked.push_back(On("VYKIMmiSetServices::CheckFeature", "VYKMmiSetServices", NameOf(candidates[index])));
    EXPECT_EQ(journal.Lines("VYKIMmiSetServices::CheckFeature"), checked);
    if (c.reused >= 0) {
      ASSERT_TRUE(made);
      // The implementation objects are compared, not the handles, because two handles can reach
      // one feature through different interfaces.
      EXPECT_EQ(made->GetImpl(), candidates[c.reused]->GetImpl());
      EXPECT_EQ(part.FeatureCount(), before) << "nothing made";
      EXPECT_TRUE(journal.Lines("VYKIHUXInverse::Set").empty()) << "nothing changed on it";
    } else {
      // The journal is handed over as well, so the single activation expected there also shows
      // that no rejected candidate was activated on the way.
      ExpectANewLocalInverseOf(made, journal);
      EXPECT_EQ(part.FeatureCount(), before + 1);
    }
  }
}

// The walk's calls, in order, on an inverse that fits: the creation of the set services, the
// pointing objects, then orientation, activity and the set services' answer.
TEST_F(OwnLogicCreators, TheWalkAsksForTheSetServicesThenThePointingInverses) {
  Part part;
  VYKISpecObject_var inverse = part.Inverse("HUXInverse", -1, true);
  vyktest::Journal journal;
  VYKISpecObject_var made = part.privateFactory->GetOrCreateInverseLocal(part.element);
  EXPECT_EQ(made->GetImpl(), inverse->GetImpl());
  // Lines without a filter gives back everything the journal recorded, so besides the order this
  // checks that no further recorded call is made, such as a setter on the inverse that is reused.
  EXPECT_EQ(journal.Lines(),
            (Lines{On("VYKMmiImplementServicesAccess::CreateMmiSetServices", "VYKMmiSetServices"),
                   On("VYKISpecAttrAccess::ListPointingObjects", "HUXZeroDim.1", "VYKIHUXInverse, 0, 0"),
                   On("VYKIHUXInverse::GetInverseOrientation", "HUXInverse.1"),
                   On("VYKIMmiSetServices::CheckFeature", "VYKMmiSetServices", "HUXInverse.1")}));
}

// The set services and the list of pointing objects are owned by the walk: an error raised
// while an entry is tested reaches the caller as it was raised (the walk has no try block),
// and neither is left behind; no local inverse is made. Any other exception passes the same way.
TEST_F(OwnLogicCreators, AnErrorDuringTheWalkReachesTheCallerWithNothingLeaked) {
  // The three operations stop the walk at different points: while the list is being obtained, at
  // the first test of an entry, and at the question put to the set services.
  for (const char* operation : {"VYKIHUXInverse::GetInverseOrientation", "VYKIMmiSetServices::CheckFeature",
                                "VYKISpecAttrAccess::ListPointingObjects"}) {
    for (bool foreign : {false, true}) {
      SCOPED_TRACE(std::string(operation) + (foreign ? ", foreign" : ""));
      // Stands outside the inner block so that the part, the fault plan and the handles are gone
      // by the time the leaks are counted.
      vyktest::LiveObjectAudit local;
      {
        Part part;
        // A fitting inverse is needed for the fault to strike: with nothing pointing to the
        // element, neither the orientation nor the set services would be asked for.
        part.Inverse("HUXInverse", -1, true);
        const int before = part.FeatureCount();
        // Set up after the part, the inverse and the first count, so the fault cannot hit the
        // preparation.
        vyktest::FaultPlan plan;
        if (foreign) {
          plan.ThrowForeignOnCall(operation);
          // A foreign exception is an ordinary C++ one, so it is checked by its type and there is
          // no platform error to flush.
          EXPECT_THROW(part.privateFactory->GetOrCreateInverseLocal(part.element), std::runtime_error);
        } else {
          plan.RaiseOnCall(operation);
          VYKError* err =
              vyktest::CatchPlatformError([&] { part.privateFactory->GetOrCreateInverseLocal(part.element); });
          ASSERT_NE(err, nullptr);
          EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in " + std::string(operation) + " (call 1)");
          // An error thrown on by a try block arrives with an empty source file. Finding the
          // raising file here therefore shows that no block caught the error on its way.
          EXPECT_NE(std::string(err->GetSourceFile()).find("VYKHooks.cpp"), std::string::npos)
              << "unchanged: where it was raised, " << err->GetSourceFile();
          // Flushed inside the audited block, before the leaks are counted.
          err->Flush();
        }
        // Counted while the part is still open; the inverse made beforehand is in both numbers.
        EXPECT_EQ(part.FeatureCount(), before) << "no local inverse";
      }
      EXPECT_EQ(local.Leaked(), 0);
    }
  }
}

// When the element does not answer VYKISpecAttrAccess its pointing objects cannot be listed. That
// is treated like an empty list: no error is raised and a local inverse is made.
TEST_F(OwnLogicCreators, AnElementWithoutAttributeAccessGetsANewLocalInverse) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.element, "VYKISpecAttrAccess");
  vyktest::Journal journal;
  VYKISpecObject_var made = part.privateFactory->GetOrCreateInverseLocal(part.element);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetType().ToStdString(), "HUXInverseLocal");
  EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::ListPointingObjects").empty());
}

// ===== Curve points.

// What a parameter's manipulator holds; all -1 without a manipulator or a range.
struct Range {
  // The values start at -1 so that a parameter without a range cannot be mistaken for one whose
  // limits and modes are 0.
  double lower = -1;
  int lowerMode = -1;
  double upper = -1;
  int upperMode = -1;
  bool hasStep = false;
  double step = 0.0;
  // Limits and modes must match exactly, while the step has a tolerance of 1e-12. The step is
  // compared when both sides have one; without a step its value plays no part.
  bool operator==(const Range& o) const {
    return lower == o.lower && lowerMode == o.lowerMode && upper == o.upper && upperMode == o.upperMode &&
           hasStep == o.hasStep && (!hasStep || std::abs(step - o.step) < 1e-12);
  }
};
// GoogleTest finds this overload through the namespace of Range and uses it in failure messages.
// The range expected of the mid-surface prints as (0, 1, 1, 1) step 0.1.
void PrintTo(const Range& r, std::ostream* os) {
  *os << "(" << r.lower << ", " << r.lowerMode << ", " << r.upper << ", " << r.upperMode << ")";
  if (r.hasStep) *os << " step " << r.step;
}
Range RangeOf(const VYKINukParm_var& parameter) {
  Range range;
  VYKIParmManipulator_var manipulator = parameter->Manipulator();
  // GetRange writes straight into the fields. If it does not answer S_OK, a fresh Range is
  // returned in place of this one, so values written halfway cannot show.
  if (!manipulator || manipulator->GetRange(range.lower, range.lowerMode, range.upper, range.upperMode) != S_OK)
    return {};
  // Any answer but S_OK counts as having no step, which is a normal state and does not empty the
  // range read before.
  range.hasStep = manipulator->GetStep(range.step) == S_OK;
  return range;
}

TEST_F(OwnLogicCreators, TheCurvePointHoldsItsPointAndNothingElse) {
  Part part;
  vyktest::Journal journal;
  VYKISpecObject_var point = part.privateFactory->CreateCurvePt(part.element);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetType().ToStdString(), "HUXCurvePt");
  EXPECT_EQ(HeldBy(point, "Pt"), Lines{"HUXZeroDim.1"});
  // The attribute exists on this type but stays empty here, whereas the constrained curve point
  // keeps its tension in it.
  EXPECT_EQ(HeldBy(point, "TgtNorme"), Lines{"(unset)"});
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(point)->GetConfigurationCount(), 0) << "not configured";
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), -1) << "its datum information untouched";
  // One single write is expected. A second attribute set through SetSpecObject, even to null,
  // would add a line and fail.
  EXPECT_EQ(journal.Lines("VYKISpecAttrAccess::SetSpecObject"),
            Lines{On("VYKISpecAttrAccess::SetSpecObject", "HUXCurvePt.1", "Pt, HUXZeroDim.1, 0")});
}

// The plain curve point has one input; this one also gets the integer 0 as its mode and a
// parameter made by the creator itself. It too is neither configured nor marked.
TEST_F(OwnLogicCreators, TheConstrainedCurvePointHoldsItsPointModeAndTension) {
  Part part;
  VYKISpecObject_var point = part.privateFactory->CreateCurvePtCstCrv(part.element);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetType().ToStdString(), "HUXCurvePtCstCrv");
  EXPECT_EQ(HeldBy(point, "Pt"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(HeldBy(point, "Mode"), Lines{"0"});
  VYKISpecAttrAccess_var access(point);
  // The parameter is named Tension but is held under the attribute TgtNorme, so it has to be
  // looked up by the attribute's key and not by its own name.
  VYKINukParm_var tension = VYKISpecObject_var::Adopt(access->GetSpecObject(hux_test::Key(point, "TgtNorme"), 0));
  ASSERT_TRUE(tension);
  EXPECT_EQ(tension->Name().ToStdString(), "Tension");
  EXPECT_NEAR(tension->Value()->AsReal(), 1.0, 1e-12);
  // A parameter without a manipulator would read -1 in the first four fields, so this comparison
  // also shows that the range was really set.
  EXPECT_EQ(RangeOf(tension), (Range{0.0, 2, 0.0, 0, false, 0.0})) << "no step";
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(point)->GetConfigurationCount(), 0);
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), -1);
}

// The tension's parameter factory is used untested: without one the null-pointer error reaches
// the caller, after the point and the mode were written.
TEST_F(OwnLogicCreators, AConstrainedCurvePointWithoutParameterFactoryRaisesTheNullPointerError) {
  Part part;
  vyktest::FaultPlan plan;
  // Refused on the container, which is where the creator asks for the parameter factory. The point
  // is already made by then.
  plan.Refuse(part.cont, "VYKINukParmFactory");
  VYKError* err = vyktest::CatchPlatformError([&] { part.privateFactory->CreateCurvePtCstCrv(part.element); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
  err->Flush();
  // The call ended in an error and handed nothing back, so the half-made point is found by its
  // name. It stays in the container with the attributes written before the error.
  VYKISpecObject_var point = part.Feature("HUXCurvePtCstCrv.1");
  ASSERT_TRUE(point);
  EXPECT_EQ(HeldBy(point, "Pt"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(HeldBy(point, "Mode"), Lines{"0"});
  EXPECT_EQ(HeldBy(point, "TgtNorme"), Lines{"(unset)"});
}

// A catalog whose curve points have no "Pt" gives no key for it: the write is skipped, for the
// plain curve point as for the constrained one, and nothing is raised.
TEST_F(OwnLogicCreators, ACurvePointWithoutPtInItsCatalogIsMadeWithoutIt) {
  hux_test::CatalogPart part;
  // The replacement catalog declares HUXCurvePt with TgtNorme alone, so looking up a key for Pt
  // fails while the start-up itself is still found.
  part.dir.Write("VYKHybridShape.feat",
                 "catalog VYKHybridShape\n"
                 "type HUXInternal\n"
                 "type HUXCurvePt : HUXInternal\n"
                 "  specobject TgtNorme\n"
                 "startup HUXCurvePt\n");
  VYKIHUXPrivateFactory_var factory(part.cont);
  ASSERT_TRUE(factory);
  vyktest::Journal journal;
  // Declared outside the lambda so that the result can still be tested once the error catcher has
  // returned.
  VYKISpecObject_var point;
  VYKError* err = vyktest::CatchPlatformError([&] { point = factory->CreateCurvePt(nullptr); });
  // The streamed message is evaluated when the comparison fails, so TakeMessage is not called on a
  // null error.
  EXPECT_EQ(err, nullptr) << vyktest::TakeMessage(err);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetType().ToStdString(), "HUXCurvePt");
  // The filter is the interface name up to the colons, so it covers the setters of attribute
  // access whatever type of value they write.
  EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::").empty()) << "nothing written";
  part.doc->Close();
}

TEST_F(OwnLogicCreators, WithoutTheirStartUpsTheCurvePointsAreEmpty) {
  for (const char* lateType : {"HUXCurvePt", "HUXCurvePtCstCrv"}) {
    SCOPED_TRACE(lateType);
    Part part;
    vyktest::FaultPlan plan;
    plan.HideStartUp(lateType);
    vyktest::Journal journal;
    // Compared as strings, since the loop variable is a character pointer and comparing pointers
    // would not compare the text.
    const bool constrained = std::string(lateType) == "HUXCurvePtCstCrv";
    VYKISpecObject_var point = constrained ? part.privateFactory->CreateCurvePtCstCrv(part.element)
                                           : part.privateFactory->CreateCurvePt(part.element);
    EXPECT_FALSE(point);
    // The one Start step also shows that the constrained creator tests its result before it writes
    // the mode or makes the tension.
    EXPECT_EQ(CreatorSteps(journal), Lines{Start(lateType)}) << "no parameter made";
  }
}

// ===== The mid-surface.

TEST_F(OwnLogicCreators, TheMidSurfaceHoldsItsOffsetRatioWithItsRangeAndStep) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXMidSurface_var mid;
  EXPECT_EQ(part.privateFactory->CreateMidSurface(mid), S_OK);
  ASSERT_TRUE(mid);
  const std::string m = "HUXMidSurface.1";
  EXPECT_EQ(HeldBy(mid, "OffsetRatio"), Lines{"OffsetRatio"});
  VYKISpecAttrAccess_var access(mid);
  VYKINukParm_var ratio =
      VYKISpecObject_var::Adopt(access->GetSpecObject(hux_test::Key(VYKISpecObject_var(mid), "OffsetRatio"), 0));
  ASSERT_TRUE(ratio);
  EXPECT_NEAR(ratio->Value()->AsReal(), 0.5, 1e-12);
  // The starting value 0.5 lies midway between the limits 0 and 1. Unlike the tension, this
  // parameter has a step, 0.1, which the comparison checks within its tolerance.
  EXPECT_EQ(RangeOf(ratio), (Range{0.0, 1, 1.0, 1, true, 0.1}));
  EXPECT_EQ(journal.Lines("VYKIHUXMidSurface::"), (Lines{On("VYKIHUXMidSurface::SetOffsetRatio", m, "OffsetRatio"),
                                                         On("VYKIHUXMidSurface::SetIntegerOption", m, "1"),
                                                         On("VYKIHUXMidSurface::SetBooleanOption", m, "0")}));
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(mid)->GetConfigurationCount(), 1);
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(mid), 0);
}

// Here a missing parameter factory is tolerated: the creator skips the ratio, still writes both
// options and answers S_OK. The constrained curve point raises the null-pointer error in the same
// situation.
TEST_F(OwnLogicCreators, WithoutAParameterFactoryTheMidSurfaceHasNoOffsetRatio) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKINukParmFactory");
  vyktest::Journal journal;
  VYKIHUXMidSurface_var mid;
  EXPECT_EQ(part.privateFactory->CreateMidSurface(mid), S_OK);
  ASSERT_TRUE(mid);
  const std::string m = "HUXMidSurface.1";
  EXPECT_EQ(HeldBy(mid, "OffsetRatio"), Lines{"(unset)"});
  EXPECT_EQ(journal.Lines("VYKIHUXMidSurface::"), (Lines{On("VYKIHUXMidSurface::SetIntegerOption", m, "1"),
                                                         On("VYKIHUXMidSurface::SetBooleanOption", m, "0")}));
}

TEST_F(OwnLogicCreators, WithoutItsStartUpTheMidSurfaceAnswersEFail) {
  Part part;
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXMidSurface");
  VYKIHUXMidSurface_var mid;
  // The status is the signal of failure here: no error is raised, and the out handle stays empty.
  EXPECT_EQ(part.privateFactory->CreateMidSurface(mid), E_FAIL);
  EXPECT_FALSE(mid);
}

// ===== Errors.

struct Operation {
  // The call receives the part as an argument, so one entry can be run again on a fresh part for
  // another fault.
  const char* name;
  std::function<void(Part&)> call;
};

TEST_F(OwnLogicCreators, TheGuardedMembersThrowEveryErrorOn) {
  const std::vector<Operation> operations = {
      {"CreateInverseLocal", [](Part& p) { p.privateFactory->CreateInverseLocal(p.element); }},
      {"CreateMidSurface",
       [](Part& p) {
         VYKIHUXMidSurface_var out;
         p.privateFactory->CreateMidSurface(out);
       }},
  };
  // The part type is passed as the template argument, because the calls need the element that this
  // Part adds to the common base.
  factory_test::ExpectFaultsAtEveryStepReachTheCaller<Part>(operations);
}

// Where a member has no try block around a call, an error of that call reaches the caller as it
// was raised; where a try block of its own or of the public factory is around it, it is thrown
// on by that block. Nothing is leaked either way.
struct Unguarded {
  // The operation is a bare pointer to text, so the string behind it has to outlive the table.
  const char* name;
  const char* operation;
  bool thrownOn;
  std::function<void(Part&)> call;
};

TEST_F(OwnLogicCreators, MembersWithoutATryBlockLetErrorsThroughAsRaised) {
  // The out handle is local to the lambda and released when the call ends, so it cannot show up as
  // a leak.
  const auto disconnect = [](Part& p) {
    VYKIHUXDisconnect_var out;
    p.privateFactory->CreateDisconnect(out);
  };
  const auto removeTopology = [](Part& p) {
    VYKIHUXExtractMulti_var out;
    p.privateFactory->CreateMultiRemoveTopology(out);
  };
  const auto extrapolation = [](Part& p) { p.privateFactory->CreateExtrapolExtrapolationElements(); };
  const auto multiExtract = [](Part& p) { p.privateFactory->CreateMultiExtractPrivate(nullptr); };
  const auto curvePt = [](Part& p) { p.privateFactory->CreateCurvePt(p.element); };
  const auto curvePtCstCrv = [](Part& p) { p.privateFactory->CreateCurvePtCstCrv(p.element); };
  const auto inverse = [](Part& p) { p.privateFactory->GetOrCreateInverseLocal(p.element); };
  // Kept in a named string because the table stores its c_str pointer; a temporary would be gone
  // before the loop reads it.
  const std::string startUp = "VYKIKRVFeatureFactory::InstanciateStartUp";
  // One member can appear with both outcomes. For CreateMultiExtractPrivate the start-up runs
  // inside the public factory's try block, but the option is set afterwards outside it.
  // GetOrCreateInverseLocal has no block around its walk, yet its start-up runs within
  // CreateInverseLocal, which has one.
  const std::vector<Unguarded> cases = {
      {"CreateDisconnect", startUp.c_str(), false, disconnect},
      {"CreateDisconnect", "VYKIAlgorithmConfiguration::InitConfiguration", false, disconnect},
      {"CreateMultiRemoveTopology", "VYKIMechanicalProperties::Activate", false, removeTopology},
      {"CreateMultiRemoveTopology", "VYKISurfacicDatumBehavior::UnsetDatum", false, removeTopology},
      {"CreateExtrapolExtrapolationElements", startUp.c_str(), false, extrapolation},
      {"CreateMultiExtractPrivate", startUp.c_str(), true, multiExtract},
      {"CreateMultiExtractPrivate", "VYKIHUXExtractMultiPrivate::SetBooleanOption", false, multiExtract},
      {"CreateCurvePt", startUp.c_str(), true, curvePt},
      {"CreateCurvePt", "VYKISpecAttrAccess::SetSpecObject", false, curvePt},
      {"CreateCurvePtCstCrv", "VYKISpecAttrAccess::SetInteger", false, curvePtCstCrv},
      {"CreateCurvePtCstCrv", "VYKIParmManipulator::SetRange", false, curvePtCstCrv},
      {"GetOrCreateInverseLocal", startUp.c_str(), true, inverse},
  };
  for (const Unguarded& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + c.operation);
    vyktest::LiveObjectAudit local;
    {
      Part part;
      vyktest::FaultPlan plan;
      // Armed after the part is built, since making the element uses a start-up too. The first
      // call counted is thus the member's own.
      plan.RaiseOnCall(c.operation);
      VYKError* err = vyktest::CatchPlatformError([&] { c.call(part); });
      ASSERT_NE(err, nullptr);
      // The message is the same in both outcomes. What tells them apart is the source file, which
      // is empty once a try block has thrown the error on.
      EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in " + std::string(c.operation) + " (call 1)");
      if (c.thrownOn)
        EXPECT_STREQ(err->GetSourceFile(), "") << "thrown on by a try block";
      else
        EXPECT_NE(std::string(err->GetSourceFile()).find("VYKHooks.cpp"), std::string::npos) << "as raised";
      err->Flush();
    }
    EXPECT_EQ(local.Leaked(), 0);
  }
}

}  // namespace
