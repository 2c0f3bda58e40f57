// The private factory's grid element creators: the kind each stamps, the setters each calls in
// order, the grid translation's own steps, and what a container without their start-ups gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VYKHUXKindInterfaces.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKTesting.h"
#include "creator_steps.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;
using namespace creator_steps;

// Names such as HUXBiDim.1 and HUXMonoDim.1 in the expected lines hold because each of these
// inputs is the first of its kind in its document, so another one made ahead of them would shift
// the numbers. The destructor closes the document while the member handles still exist, since
// members are destroyed after its body.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var support = factory->CreateBiDim();  // HUXBiDim.1
  VYKISpecObject_var point = factory->CreateZeroDim();  // HUXZeroDim.1
  VYKISpecObject_var line = factory->CreateMonoDim();   // HUXMonoDim.1
  VYKIHUXDirection_var direction = Direction();         // HUXDirection.1
  VYKINukParm_var first = Length("First", 1.0), second = Length("Second", 2.0);
  ~Part() { doc->Close(); }
};

struct GridCreators : hux_test::AuditedTest {};

const std::vector<std::string> kSetters = {"VYKIHUXPointOnPlane::", "VYKIHUXTranslate::", "VYKIHUXPlaneAngle::"};

// One row per creator and input variant. The call is kept as a function of Part because the table
// is built before any document exists and every run needs fresh inputs.
struct GridCase {
  const char* name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  int type;                // "Type" (the translation's is its own, written by its setter)
  const char* typeObject;  // the late type of "TypeObject"
  Lines setters;
};

// The number is 1 because each case starts from a new Part and makes a single grid feature. These
// strings must stay above kCases, whose initializers read them while it is being built.
const std::string kPoint = "HUXGridPoint.1", kPlane = "HUXGridPlane.1", kTranslate = "HUXGridTranslate.1";

const GridCase kCases[] = {
    {"grid point with a reference point",
     [](Part& p) {
       return VYKBaseUnknown_var(p.privateFactory->CreateGridPoint(p.support, p.point, p.first, p.second));
     },
     3,
     "HUXPointOnPlane",
     {On("VYKIHUXPointOnPlane::SetSupport", kPoint, "HUXBiDim.1"),
      On("VYKIHUXPointOnPlane::SetRefPoint", kPoint, "HUXZeroDim.1"),
      On("VYKIHUXPointOnPlane::SetCoordinates", kPoint, "First, Second")}},
    {"grid point without a reference point: it is not set",
     [](Part& p) {
       // With a null point the expected list has no SetRefPoint line at all, unlike the grid plane
       // below, where a null axis still gives a SetDirection line with "(null)".
       return VYKBaseUnknown_var(p.privateFactory->CreateGridPoint(p.support, nullptr, p.first, p.second));
     },
     3,
     "HUXPointOnPlane",
     {On("VYKIHUXPointOnPlane::SetSupport", kPoint, "HUXBiDim.1"),
      On("VYKIHUXPointOnPlane::SetCoordinates", kPoint, "First, Second")}},
    {"grid translation: type 0 last",
     [](Part& p) { return VYKBaseUnknown_var(p.privateFactory->CreateGridTranslate(p.line, p.direction, p.first)); },
     0,
     "(no such attribute)",
     {On("VYKIHUXTranslate::SetElementToTransform", kTranslate, "HUXMonoDim.1"),
      On("VYKIHUXTranslate::SetDirection", kTranslate, "HUXDirection.1"),
      On("VYKIHUXTranslate::SetDistance", kTranslate, "First"), On("VYKIHUXTranslate::SetType", kTranslate, "0")}},
    {"grid plane",
     [](Part& p) { return VYKBaseUnknown_var(p.privateFactory->CreateGridPlane(p.support, p.line, p.first, 1)); },
     9,
     "HUXPlaneAngle",
     {On("VYKIHUXPlaneAngle::SetRefPlane", kPlane, "HUXBiDim.1"),
      On("VYKIHUXPlaneAngle::SetDirection", kPlane, "HUXMonoDim.1"),
      On("VYKIHUXPlaneAngle::SetAngle", kPlane, "First")}},
    {"grid plane with an empty axis: still set",
     [](Part& p) { return VYKBaseUnknown_var(p.privateFactory->CreateGridPlane(p.support, nullptr, p.first, 1)); },
     9,
     "HUXPlaneAngle",
     {On("VYKIHUXPlaneAngle::SetRefPlane", kPlane, "HUXBiDim.1"),
      On("VYKIHUXPlaneAngle::SetDirection", kPlane, "(null)"), On("VYKIHUXPlaneAngle::SetAngle", kPlane, "First")}},
};

// The key is looked up first, so a feature without the attribute yields a fixed text instead of
// reaching TypeObjectOf. The translation's row in kCases holds the same text, so the two must
// change together.
std::string TypeObjectText(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
  return key ? factory_test::TypeObjectOf(feature) : "(no such attribute)";
}

TEST_F(GridCreators, EachStampsItsKindAndCallsItsSettersInOrder) {
  for (const GridCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Part part;
    // Started after the Part, so the calls that make the inputs stay out of it, and destroyed
    // before the Part closes the document.
    vyktest::Journal journal;
    VYKBaseUnknown_var made = c.create(part);
    ASSERT_TRUE(made);
    // Comparing whole lists fixes the order and also fails on a missing or additional setter call.
    EXPECT_EQ(factory_test::LinesOf(journal, kSetters), c.setters);
    EXPECT_EQ(factory_test::IntegerOf(made, "Type"), c.type);
    EXPECT_EQ(TypeObjectText(made), c.typeObject);
  }
}

// The translation alone is marked not a datum, activated and configured, all before its setters;
// the point and the plane are neither marked nor configured by their creators.
TEST_F(GridCreators, OnlyTheTranslationIsMarkedActivatedAndConfigured) {
  // One setter is enough to show that the three steps come first, because kCases already fixes
  // SetElementToTransform as the translation's first setter.
  const std::vector<std::string> steps = {"VYKISurfacicDatumBehavior::", "VYKIMechanicalProperties::",
                                          "VYKIAlgorithmConfiguration::", "VYKIHUXTranslate::SetElementToTransform"};
  for (const GridCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var made = c.create(part);
    // The kind makers configure the type objects: only the grid feature's own steps count here.
    Lines got;
    // The object called follows the opening parenthesis and arguments come after a semicolon, so
    // this keeps calls made on a grid feature and drops those that merely take one as an argument.
    for (const std::string& line : factory_test::LinesOf(journal, steps))
      if (line.find("(HUXGrid") != std::string::npos) got.push_back(line);
    // Converted to a string so that the text is compared, not two pointers.
    if (std::string(c.typeObject) == "(no such attribute)") {
      EXPECT_EQ(got, (Lines{NotDatum(kTranslate), Activate(kTranslate), Configure(kTranslate),
                            On("VYKIHUXTranslate::SetElementToTransform", kTranslate, "HUXMonoDim.1")}));
      EXPECT_EQ(VYKTezDatumServices::IsADatum(made, 0), 0);
    } else {
      EXPECT_EQ(got, Lines{});
    }
  }
}

TEST_F(GridCreators, TheGridPlaneTakesItsOrientation) {
  for (int orientation : {-1, 1}) {
    SCOPED_TRACE(orientation);
    Part part;
    VYKIHUXPlaneAngle_var plane =
        part.privateFactory->CreateGridPlane(part.support, part.line, part.first, orientation);
    // Starts at 0, which is neither orientation tried, so a getter that wrote nothing would fail
    // the comparison below.
    int read = 0;
    ASSERT_EQ(VYKIHUXPlane_var(plane)->GetOrientation(read), S_OK);
    EXPECT_EQ(read, orientation);
  }
}

// Without the start-up there is no feature: the result is empty and no error is raised; the
// point and the plane still make their type object.
TEST_F(GridCreators, WithoutTheStartUpNothingIsMadeButTheTypeObject) {
  struct Missing {
    const char* startUp;
    std::function<VYKBaseUnknown_var(Part&)> create;
    const char* typeObject;  // "" for none
  };
  const Missing cases[] = {
      {"HUXGridPoint",
       [](Part& p) {
         return VYKBaseUnknown_var(p.privateFactory->CreateGridPoint(p.support, p.point, p.first, p.second));
       },
       "HUXPointOnPlane"},
      {"HUXGridTranslate",
       [](Part& p) { return VYKBaseUnknown_var(p.privateFactory->CreateGridTranslate(p.line, p.direction, p.first)); },
       ""},
      {"HUXGridPlane",
       [](Part& p) { return VYKBaseUnknown_var(p.privateFactory->CreateGridPlane(p.support, p.line, p.first, -1)); },
       "HUXPlaneAngle"},
  };
  for (const Missing& c : cases) {
    SCOPED_TRACE(c.startUp);
    Part part;
    vyktest::FaultPlan plan;
    // Hidden only after the Part has made its inputs, so the creator alone meets the missing
    // start-up.
    plan.HideStartUp(c.startUp);
    vyktest::Journal journal;
    VYKBaseUnknown_var made;
    VYKError* err = vyktest::CatchPlatformError([&] { made = c.create(part); });
    // An error would leave the result empty as well, so this check is what tells a quiet empty
    // return from a raised one.
    EXPECT_EQ(err, nullptr);
    EXPECT_FALSE(made);
    Lines expected{Start(c.startUp)};
    // The grid start-up is asked for first even though it is hidden, then the type object's: two
    // lines for HUXGridPoint, one for HUXGridTranslate, whose text is empty.
    if (*c.typeObject) expected.push_back(Start(c.typeObject));
    // The wide "VYKIHUX" filter would let any setter call through, so equality also shows that no
    // setter ran.
    EXPECT_EQ(factory_test::LinesOf(journal, {"VYKIKRVFeatureFactory::", "VYKIHUX"}), expected);
  }
}

}  // namespace
