// The direction, near, extremum, polar extremum, helix, spiral and law creators of the public
// factory: the order of each operation's steps, the helix's optional inputs, the polar
// extremum's two parameters, and the two statics that attach them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKIHUXDatumTempo.h"
#include "VYKIHUXFactory.h"
#include "VYKINukParm.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezPrivateExtremumPolar.h"
#include "creator_steps.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;
using namespace creator_steps;

// The inputs; the direction made here is HUXDirection.1, so a direction that a creator makes is
// HUXDirection.2.
struct Part : factory_test::FactoryPart {
  // Members are initialized in the order they stand, on the factory that the base has already set
  // up. The expected steps name these inputs by type and number, so a further input of one of the
  // creators' own types would shift the names the tables expect.
  VYKISpecObject_var element = factory->CreateZeroDim();    // HUXZeroDim.1
  VYKISpecObject_var reference = factory->CreateMonoDim();  // HUXMonoDim.1
  VYKISpecObject_var support = factory->CreateBiDim();      // HUXBiDim.1
  // Made by the bare start-up call and not by a creator, so it also serves as the direction whose
  // mode no creator has touched.
  VYKIHUXDirection_var direction{VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXDirection", cont)};
  // The step lines show a parameter by its name, so four different names make a swapped argument
  // visible.
  VYKINukParm_var first = Length("First", 1.0), second = Length("Second", 2.0), third = Length("Third", 3.0);
  VYKINukParm_var fourth = Length("Fourth", 4.0);
  // The body runs before the member handles are destroyed, so the document is closed while they
  // are still held.
  ~Part() { doc->Close(); }
};

struct DirectionCreators : hux_test::AuditedTest {};

// One creator call with the complete list of steps it has to log. The result is held as the base
// handle so that creators with different return types fit in one table.
struct StepsCase {
  const char* name;
  const char* lateType;
  std::function<VYKBaseUnknown_var(Part&)> create;
  Lines steps;
};

// The number is 1 because each row runs in a part of its own, where the creator makes the first
// feature of its type. These strings are initialized at run time in the order they stand, so they
// have to stay above the tables built from them.
const std::string kDir = "HUXDirection.2", kNear = "HUXNear.1", kExt = "HUXExtremum.1", kPol = "HUXExtremumPolar.1",
                  kHel = "HUXHelix.1", kSpi = "HUXSpiral.1", kLaw = "HUXLawDistProj.1";

// Puts the start and the two closing steps around a helix's setters. The helix is marked as no
// datum before it is configured, the reverse of the near, extremum and law rows.
Lines HelixSteps(const Lines& setters) {
  return Lines{Start("HUXHelix")} + setters + Lines{NotDatum(kHel), Configure(kHel)};
}
// The six setters that run whatever the optional inputs are, in the order of the first six
// arguments. The values are those the helix rows pass: element, 1, reference, first, second, 0.
const Lines kHelixFirstSetters = {
    On("VYKIHUXHelix::SetFirstElement", kHel, "HUXZeroDim.1"),  On("VYKIHUXHelix::SetFirstFlag", kHel, "1"),
    On("VYKIHUXHelix::SetSecondElement", kHel, "HUXMonoDim.1"), On("VYKIHUXHelix::SetFirstParm", kHel, "First"),
    On("VYKIHUXHelix::SetSecondParm", kHel, "Second"),          On("VYKIHUXHelix::SetSecondFlag", kHel, "0")};

// The order of the closing steps is part of each expectation and differs by creator: near, the
// extremum, the law and the directions configure before the mark as no datum, while the polar
// extremum, helix and spiral do it after. The rows can't be brought to one common order.
const StepsCase kStepsCases[] = {
    {"direction by three ratios", "HUXDirection",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateDirection(p.first, p.second, p.third)); },
     DirectionStart() + Lines{On("VYKIHUXDirection::SetRatios", kDir, "First, Second, Third"), TempoMode(kDir),
                              Configure(kDir), NotDatum(kDir)}},
    {"direction along an element", "HUXDirection",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateDirectionElement(p.reference)); },
     DirectionStart() + Lines{On("VYKIHUXDirection::SetComponents", kDir, "0, 0, 1"),
                              On("VYKIHUXDirection::SetElement", kDir, "HUXMonoDim.1"), TempoMode(kDir),
                              Configure(kDir), NotDatum(kDir)}},
    {"direction along an empty element: the z axis", "HUXDirection",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateDirectionElement(nullptr)); },
     DirectionStart() + Lines{On("VYKIHUXDirection::SetComponents", kDir, "0, 0, 1"),
                              On("VYKIHUXDirection::SetElement", kDir, "(null)"), TempoMode(kDir), Configure(kDir),
                              NotDatum(kDir)}},
    {"near",
     "HUXNear",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateNear(p.support, p.element)); },
     {Start("HUXNear"), On("VYKIHUXNear::SetMultiElement", kNear, "HUXBiDim.1"),
      On("VYKIHUXNear::SetReferenceElement", kNear, "HUXZeroDim.1"), Configure(kNear), ConfigureSpecific(kNear),
      NotDatum(kNear)}},
    {"extremum: its type first",
     "HUXExtremum",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtremum(p.reference, p.direction, 2)); },
     {Start("HUXExtremum"), Tolerance(kExt), On("VYKIHUXExtremum::SetExtremumType", kExt, "2"),
      On("VYKIHUXExtremum::SetReference", kExt, "HUXMonoDim.1"),
      On("VYKIHUXExtremum::SetDirection", kExt, "HUXDirection.1"), Configure(kExt), ConfigureSpecific(kExt),
      NotDatum(kExt)}},
    {"polar extremum",
     "HUXExtremumPolar",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtremumPolar(-3, p.reference)); },
     {Start("HUXExtremumPolar"), Tolerance(kPol), On("VYKIHUXExtremumPolar::SetExtremumType", kPol, "-3"),
      On("VYKIHUXExtremumPolar::SetProfile", kPol, "HUXMonoDim.1"),
      "VYKINukParmFactory::CreateLength(VYKFeatCont; Radius, 0)", "VYKIParmAsStored::ValuateStored(Radius; 100000)",
      "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle, 0)", "VYKIParmAsStored::ValuateStored(Angle; 100000)",
      "VYKINukParm::SetUserAccess(Radius; 1)", "VYKINukParm::SetUserAccess(Angle; 1)",
      On("VYKISpecAttrAccess::SetSpecObject", kPol, "Radius, Radius, 0"),
      On("VYKISpecAttrAccess::SetSpecObject", kPol, "Angle, Angle, 0"), NotDatum(kPol), Configure(kPol)}},
    {"helix with its seventh and eighth inputs: the eighth before the ninth, the seventh last", "HUXHelix",
     [](Part& p) {
       // Setter names and argument places cross over here: the seventh argument, Third, goes to
       // SetThirdParm, the eighth, Fourth, to SetFourthParm, and the ninth, 1, to SetThirdFlag.
       // The calls come in the order eighth, ninth, seventh.
       return VYKBaseUnknown_var(
           p.factory->CreateHelix(p.element, 1, p.reference, p.first, p.second, 0, p.third, p.fourth, 1));
     },
     HelixSteps(kHelixFirstSetters + Lines{On("VYKIHUXHelix::SetFourthParm", kHel, "Fourth"),
                                           On("VYKIHUXHelix::SetThirdFlag", kHel, "1"),
                                           On("VYKIHUXHelix::SetThirdParm", kHel, "Third")})},
    {"helix without its seventh input", "HUXHelix",
     [](Part& p) {
       // An empty seventh input leaves its setter out altogether; it is not called with null,
       // unlike the spiral's empty element, which is handed on as (null).
       return VYKBaseUnknown_var(
           p.factory->CreateHelix(p.element, 1, p.reference, p.first, p.second, 0, nullptr, p.fourth, 1));
     },
     HelixSteps(kHelixFirstSetters +
                Lines{On("VYKIHUXHelix::SetFourthParm", kHel, "Fourth"), On("VYKIHUXHelix::SetThirdFlag", kHel, "1")})},
    {"helix without its eighth input", "HUXHelix",
     [](Part& p) {
       // With the eighth input empty, the flag follows directly on the six common setters.
       return VYKBaseUnknown_var(
           p.factory->CreateHelix(p.element, 1, p.reference, p.first, p.second, 0, p.third, nullptr, 1));
     },
     HelixSteps(kHelixFirstSetters +
                Lines{On("VYKIHUXHelix::SetThirdFlag", kHel, "1"), On("VYKIHUXHelix::SetThirdParm", kHel, "Third")})},
    {"helix without either: seven setters", "HUXHelix",
     [](Part& p) {
       // The ninth input is a plain flag and depends on neither parameter, so its setter still
       // runs: six common setters and this one make seven.
       return VYKBaseUnknown_var(
           p.factory->CreateHelix(p.element, 1, p.reference, p.first, p.second, 0, nullptr, nullptr, 1));
     },
     HelixSteps(kHelixFirstSetters + Lines{On("VYKIHUXHelix::SetThirdFlag", kHel, "1")})},
    {"spiral, an empty input handed on",
     "HUXSpiral",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSpiral(4, p.support, nullptr, p.element, p.first, 1)); },
     {Start("HUXSpiral"), On("VYKIHUXSpiral::SetFirstOption", kSpi, "4"),
      On("VYKIHUXSpiral::SetFirstElement", kSpi, "HUXBiDim.1"), On("VYKIHUXSpiral::SetSecondElement", kSpi, "(null)"),
      On("VYKIHUXSpiral::SetThirdElement", kSpi, "HUXZeroDim.1"), On("VYKIHUXSpiral::SetFirstParm", kSpi, "First"),
      On("VYKIHUXSpiral::SetFirstFlag", kSpi, "1"), NotDatum(kSpi), Configure(kSpi)}},
    {"law",
     "HUXLawDistProj",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLawDistProj(p.reference, p.element, 1)); },
     {Start("HUXLawDistProj"), On("VYKIHUXLawDistProj::SetReference", kLaw, "HUXMonoDim.1"),
      On("VYKIHUXLawDistProj::SetDefinition", kLaw, "HUXZeroDim.1"), On("VYKIHUXLawDistProj::SetOption", kLaw, "1"),
      Configure(kLaw), NotDatum(kLaw)}},
};

// Compares the whole list for each row, so a step that is missing, added or moved fails the row,
// and not just a wrong value.
TEST_F(DirectionCreators, EachOperationRunsItsStepsInItsOwnOrder) {
  for (const StepsCase& c : kStepsCases) {
    SCOPED_TRACE(c.name);
    Part part;
    // Started after the part is built, since the expected lists hold the creator's steps alone and
    // none from making the inputs.
    vyktest::Journal journal;
    VYKBaseUnknown_var result = c.create(part);
    // A failed ASSERT leaves the test function, so the rows after an empty result are not run; the
    // checks below need a feature to read.
    ASSERT_TRUE(result);
    EXPECT_EQ(CreatorSteps(journal), c.steps);
    EXPECT_EQ(VYKISpecObject_var(result)->GetType().ToStdString(), c.lateType);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(result), 0) << "not a datum";
  }
}

// The two directions stay temporary datums, with the mode readable on the feature.
TEST_F(DirectionCreators, ADirectionIsLeftInDatumTemporaryMode) {
  Part part;
  VYKIHUXDirection_var byRatios = part.factory->CreateDirection(part.first, part.second, part.third);
  VYKIHUXDirection_var byElement = part.factory->CreateDirectionElement(part.reference);
  for (const VYKIHUXDirection_var& direction : {byRatios, byElement}) {
    // Starts at a value that is neither 0 nor 1, so a call that leaves it unwritten can't pass for
    // a mode.
    int mode = -1;
    ASSERT_EQ(VYKIHUXDatumTempo_var(direction)->GetTempoMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
  }
  // Reads back from the feature what the steps table only sees as a call: the first ratio is held
  // as X and the third as Z.
  EXPECT_EQ(HeldBy(byRatios, "RatioX"), Lines{"First"});
  EXPECT_EQ(HeldBy(byRatios, "RatioZ"), Lines{"Third"});
  EXPECT_EQ(HeldBy(byElement, "ElementDir"), Lines{"HUXMonoDim.1"});
  // The counter-check: a direction from the bare start-up reads 0, so the 1 above comes from the
  // creators and is not what a new direction starts with.
  int mode = -1;
  VYKIHUXDatumTempo_var(part.direction)->GetTempoMode(mode);
  EXPECT_EQ(mode, 0) << "a direction the factory did not make";
}

// ===== The polar extremum's parameters.

// Both are made before either gets its user access, and each step is done for the radius
// before the angle; both hold the stored value 100000 and user access 1.
TEST_F(DirectionCreators, ThePolarExtremumMakesAndAttachesItsRadiusAndAngle) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXExtremumPolar_var extremum = part.factory->CreateExtremumPolar(1, part.reference);
  ASSERT_TRUE(extremum);
  const Lines parameterSteps = {"VYKINukParmFactory::CreateLength(VYKFeatCont; Radius, 0)",
                                "VYKIParmAsStored::ValuateStored(Radius; 100000)",
                                "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle, 0)",
                                "VYKIParmAsStored::ValuateStored(Angle; 100000)",
                                "VYKINukParm::SetUserAccess(Radius; 1)",
                                "VYKINukParm::SetUserAccess(Angle; 1)",
                                On("VYKISpecAttrAccess::SetSpecObject", kPol, "Radius, Radius, 0"),
                                On("VYKISpecAttrAccess::SetSpecObject", kPol, "Angle, Angle, 0")};
  Lines seen;
  // Keeps the steps that mention either parameter and drops the rest, such as the profile setter,
  // which names neither. A further step on one of the two would be kept and break the comparison.
  for (const std::string& line : CreatorSteps(journal))
    if (line.find("Radius") != std::string::npos || line.find("Angle") != std::string::npos) seen.push_back(line);
  EXPECT_EQ(seen, parameterSteps);
  for (const char* name : {"Radius", "Angle"}) {
    SCOPED_TRACE(name);
    VYKISpecAttrAccess_var access(extremum);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(name));
    // Fetches the parameter through the extremum's own attribute, which shows that it is attached
    // and not merely created in the container.
    VYKINukParm_var parm = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
    ASSERT_TRUE(parm);
    EXPECT_EQ(parm->Name().ToStdString(), name);
    // Both parameters are created with 0 and then valuated, so reading 100000 shows that the
    // second step took effect.
    EXPECT_DOUBLE_EQ(VYKIParmAsStored_var(parm)->ValueStored(), 100000.0);
    EXPECT_EQ(parm->UserAccess(), 1);
  }
  EXPECT_EQ(HeldBy(extremum, "Profile"), Lines{"HUXMonoDim.1"});
  EXPECT_EQ(HeldBy(extremum, "ExtremumType"), Lines{"1"});
}

// An extremum that cannot hold its parameters still comes out: the statics' failure is not
// looked at.
TEST_F(DirectionCreators, APolarExtremumWithoutAttributeSetGoesOnWithoutItsParameters) {
  Part part;
  vyktest::FaultPlan plan;
  // Refused by late type because the extremum does not exist yet; the creator makes it inside the
  // call below. The plan has to be in place before that call.
  plan.RefuseForType("HUXExtremumPolar", "VYKISpecAttrSet");
  VYKIHUXExtremumPolar_var extremum;
  // The handle is declared outside the lambda so that the feature can still be examined once the
  // call has returned without an error.
  EXPECT_EQ(vyktest::CatchPlatformError([&] { extremum = part.factory->CreateExtremumPolar(1, part.reference); }),
            nullptr);
  ASSERT_TRUE(extremum);
  // Both attributes stay unset, so a caller who gets an extremum back can't conclude from that
  // alone that it has its radius and angle.
  EXPECT_EQ(HeldBy(extremum, "Radius"), Lines{"(unset)"});
  EXPECT_EQ(HeldBy(extremum, "Angle"), Lines{"(unset)"});
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(extremum), 0);
}

// ===== The two statics.

struct StaticCase {
  const char* name;
  // The two statics share one signature, so a plain function pointer lets the same checks run on
  // both.
  HRESULT (*set)(VYKIHUXExtremumPolar_var, VYKINukParm_var);
  const char* written;
  // The attribute of the other static, which has to stay unset in every case; this catches a
  // static that writes to the wrong name.
  const char* untouched;
};
const StaticCase kStatics[] = {
    {"SetRadius", &VYKTezPrivateExtremumPolar::SetRadius, "Radius", "Angle"},
    {"SetAngle", &VYKTezPrivateExtremumPolar::SetAngle, "Angle", "Radius"},
};

// What the static is handed: a working extremum, one that refuses one of two interfaces, or an
// empty handle.
enum class Extremum { WithAccess, AccessRefused, AttributeSetRefused, Empty };
struct ExtremumCase {
  const char* name;
  Extremum extremum;
  // Stands for status and attribute together: true expects S_OK and the parameter held, false
  // expects E_FAIL and the attribute still unset.
  bool written;
};
// Refusing either interface alone is enough to make the write fail, so the statics need both of
// them.
const ExtremumCase kExtremumCases[] = {
    {"attribute access present", Extremum::WithAccess, true},
    {"attribute access refused", Extremum::AccessRefused, false},
    {"attribute set refused", Extremum::AttributeSetRefused, false},
    {"empty extremum", Extremum::Empty, false},
};

// Runs two statics against four extremum states, eight combinations, each in a new part so that no
// attribute written by one is seen by the next.
TEST_F(DirectionCreators, TheStaticsWriteTheirOwnAttributeOrGiveEFail) {
  for (const StaticCase& s : kStatics) {
    for (const ExtremumCase& c : kExtremumCases) {
      SCOPED_TRACE(std::string(s.name) + ", " + c.name);
      Part part;
      // Kept apart from the handle given to the static: in the empty case the static never
      // receives this feature, yet its attributes are still read afterwards.
      VYKISpecObject_var feature = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXExtremumPolar", part.cont);
      VYKIHUXExtremumPolar_var extremum(feature);
      ASSERT_TRUE(extremum);
      // Preset to success, so in the failing cases E_FAIL can only come from the static itself.
      HRESULT status = S_OK;
      {
        // The plan lives only in this inner block, so it is gone before the attributes are read
        // back below.
        vyktest::FaultPlan plan;
        // The feature already exists here, so the refusal is set on this one object and not on its
        // whole type.
        if (c.extremum == Extremum::AccessRefused) plan.Refuse(feature, "VYKISpecAttrAccess");
        if (c.extremum == Extremum::AttributeSetRefused) plan.Refuse(feature, "VYKISpecAttrSet");
        EXPECT_EQ(vyktest::CatchPlatformError([&] {
                    status = s.set(c.extremum == Extremum::Empty ? VYKIHUXExtremumPolar_var() : extremum, part.first);
                  }),
                  nullptr)
            << "no error reaches the caller";
      }
      if (c.written) {
        EXPECT_EQ(status, S_OK);
        // The attribute holds the parameter that was passed in, whose name is First; it needn't be
        // called Radius or Angle to be attached.
        EXPECT_EQ(HeldBy(feature, s.written), Lines{"First"});
      } else {
        EXPECT_EQ(status, E_FAIL);
        EXPECT_EQ(HeldBy(feature, s.written), Lines{"(unset)"});
      }
      EXPECT_EQ(HeldBy(feature, s.untouched), Lines{"(unset)"}) << "the other statics' attribute";
    }
  }
}

}  // namespace
