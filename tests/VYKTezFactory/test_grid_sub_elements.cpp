// The grid sub-element factory: the grid point, line and plane made of a picked grid element, on
// a working support whose cartesian grid has the axis, steps and geometric elements each test
// gives it. The picked elements are grid element objects of the base class, made directly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/hux_test_grid.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKHUXWorkingSupportSubElemsFactoryExt.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKINukRelationFactory.h"
#include "VYKINukRelationSet.h"
#include "VYKIParmAsStored.h"
#include "VYKIParmPublisher.h"
#include "VYKIPrtContainer.h"
#include "VYKNukEngine.h"
#include "VYKTesting.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezRepBRepAccessImpl.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;

// Origin (1, 2, 3), first direction x, second direction y; steps 10 and 5 (stored values).
constexpr double kFirstStep = 10.0, kSecondStep = 5.0;
const VYKMathPoint kOrigin(1.0, 2.0, 3.0);
const VYKMathVector kFirst(1.0, 0.0, 0.0), kSecond(0.0, 1.0, 0.0);

std::string NameOf(VYKBaseUnknown* object) {
  VYKISpecObject_var feature(object);
  return feature ? feature->GetName().ToStdString() : std::string("(none)");
}

struct GridPart : factory_test::FactoryPart {
  VYKIHUXWorkingSupportSubElemsFactory_var subElements{cont};
  VYKISpecObject_var support = factory->CreateBiDim();    // HUXBiDim.1
  VYKISpecObject_var lineOne = factory->CreateMonoDim();  // HUXMonoDim.1: along the first direction
  VYKISpecObject_var lineTwo = factory->CreateMonoDim();  // HUXMonoDim.2: along the second
  VYKISpecObject_var origin = factory->CreateZeroDim();   // HUXZeroDim.1
  VYKIHUXWorkingSupport_var workingSupport = VYKIHUXWorkingSupportFactory_var(cont)->CreateWorkingSupport(support, 1);
  VYKIHUXCartesianGrid_var grid{workingSupport->GetActiveGrid()};
  VYKINukParm_var firstStep = privateFactory->CreateStoredLengthParm(kFirstStep, "Step1");
  VYKINukParm_var secondStep = privateFactory->CreateStoredLengthParm(kSecondStep, "Step3");

  GridPart() {
    // What the platform makes on first request (the part, the grid's first direction) is made
    // now, so that a test sees only what the factory makes.
    VYKISpecObject_var::Adopt(VYKIPrtContainer_var(cont)->GetPart());
    grid->GetFirstDirection();
    grid->SetStepParameter1(firstStep);
    grid->SetStepParameter3(secondStep);
    SetAxis(kOrigin, kFirst, kSecond);
    SetElements({lineOne, lineTwo, origin});
  }
  ~GridPart() { doc->Close(); }

  void SetAxis(const VYKMathPoint& o, const VYKMathVector& d1, const VYKMathVector& d2) {
    hux_test::SetGridAxis(grid, o, d1, d2);
  }
  void SetElements(std::initializer_list<VYKISpecObject_var> elements) {
    VYKISpecAttrAccess_var access(workingSupport);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("GeometricData"));
    access->UnsetValue(key);
    for (const VYKISpecObject_var& e : elements) access->SetSpecObject(key, e, 0, 0);
  }
  // A picked grid element of the base class on this grid.
  VYKSmartPtr<VYKTezRepBRepAccessImpl> Pick(VYKMathPoint at, int type) const {
    return VYKSmartPtr<VYKTezRepBRepAccessImpl>::Adopt(
        new VYKTezRepBRepAccessImpl(VYKBaseUnknown_var(grid), at, static_cast<VYKMfRepBRepAccessElementType>(type)));
  }
  // The point at `a` first steps and `b` second steps from the origin.
  static VYKMathPoint At(double a, double b) {
    return kOrigin + kFirst * (a * kFirstStep) + kSecond * (b * kSecondStep);
  }

  // What the container holds: its features (parameters among them) and its relations.
  size_t FeatureCount() const { return hux_test::FeatureCount(cont); }
  int RelationCount() const { return VYKINukRelationFactory_var(cont)->ListRelations().Size(); }
};

// The formula that drives the parameter of that name: its body and its input's name; "none".
struct Formula {
  std::string body, input;
  bool operator==(const Formula& o) const { return body == o.body && input == o.input; }
};
void PrintTo(const Formula& f, std::ostream* os) { *os << "{" << f.body << " over " << f.input << "}"; }

Formula FormulaOf(const GridPart& part, const char* parameter) {
  VYKINukParm_var parm(part.Feature(parameter));
  if (!parm) return {"(no parameter)", ""};
  VYKINukRelation_var relation = VYKINukRelation_var::Adopt(parm->Relation());
  if (!relation) return {"none", ""};
  VYKListValVYKBaseUnknown_var inputs = relation->Inputs();
  return {relation->Body().ToStdString(), inputs.Size() == 1 ? NameOf(inputs[1]) : "?"};
}

double StoredOf(const GridPart& part, const char* parameter) {
  VYKIParmAsStored_var stored(part.Feature(parameter));
  return stored ? stored->ValueStored() : -999.0;
}

struct GridSubElements : hux_test::AuditedTest {};

// The factory's class and its registration.
TEST_F(GridSubElements, IsRegisteredOnTheFeatureContainer) {
  GridPart part;
  ASSERT_TRUE(part.subElements);
  VYKMetaClass* meta = VYKHUXWorkingSupportSubElemsFactoryExt::MetaObject();
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBase(), VYKIHUXWorkingSupportSubElemsFactory::MetaObject());
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(VYKHUXWorkingSupportSubElemsFactoryExt));
  EXPECT_TRUE(part.subElements->IsAKindOf("VYKHUXWorkingSupportSubElemsFactoryExt"));
}

// A point three first steps and minus two second steps from the origin of an orthogonal grid.
TEST_F(GridSubElements, AGridPointIsPlacedByItsStepCounts) {
  GridPart part;
  vyktest::Journal journal;
  VYKISpecObject_var point = part.subElements->CreateGridPoint(part.Pick(GridPart::At(3, -2), 0));
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetType().ToStdString(), "HUXGridPoint");
  EXPECT_EQ(FormulaOf(part, "HStep"), (Formula{"a1*3", "Step1"}));
  EXPECT_EQ(FormulaOf(part, "VStep"), (Formula{"a1*-2", "Step3"}));
  // Activated and evaluated: the parameters follow the grid.
  EXPECT_DOUBLE_EQ(StoredOf(part, "HStep"), 30.0);
  EXPECT_DOUBLE_EQ(StoredOf(part, "VStep"), -10.0);
  EXPECT_EQ(VYKINukParm_var(part.Feature("HStep"))->UserAccess(), 0);
  EXPECT_EQ(VYKINukParm_var(part.Feature("VStep"))->UserAccess(), 0);
  // Filed in the working support's relation set.
  VYKINukRelationSet_var set(VYKIParmPublisher_var(part.workingSupport)->RelationSet());
  ASSERT_TRUE(set);
  EXPECT_EQ(set->Relations().Size(), 2);
  const std::string p = NameOf(point);
  EXPECT_EQ(factory_test::LinesOf(journal, {"VYKIHUXPointOnPlane::", "VYKISpecObject::Update"}),
            (Lines{"VYKIHUXPointOnPlane::SetSupport(" + p + "; HUXBiDim.1)",
                   "VYKIHUXPointOnPlane::SetRefPoint(" + p + "; HUXZeroDim.1)",
                   "VYKIHUXPointOnPlane::SetCoordinates(" + p + "; HStep, VStep)",
                   "VYKIHUXPointOnPlane::SetDirection(" + p + "; " + NameOf(part.grid->GetFirstDirection()) + ")",
                   "VYKIHUXPointOnPlane::SetSecondDirection(" + p + "; (0, 1, 0))",
                   "VYKISpecObject::Update(" + p + "; (null))"}));
}

// The counts split the picked vector against the second direction alone, as they always did:
// on a grid whose directions are not at right angles, a point one first step from the origin
// counts the part of it across the second direction, not its steps along the first.
TEST_F(GridSubElements, TheCountsSplitAgainstTheSecondDirection) {
  GridPart part;
  part.SetAxis(kOrigin, kFirst, VYKMathVector(1.0, 1.0, 0.0));
  VYKMathPoint picked = kOrigin + kFirst * kFirstStep;
  ASSERT_TRUE(part.subElements->CreateGridPoint(part.Pick(picked, 0)));
  // v = (10, 0, 0): along (1, 1, 0) it is (5, 5, 0), across it (5, -5, 0); both of length 7.07107.
  EXPECT_EQ(FormulaOf(part, "HStep").body, "a1*0.707107");
  EXPECT_EQ(FormulaOf(part, "VStep").body, "a1*1.41421");
}

// Which element a grid line moves, along which direction and by which step.
TEST_F(GridSubElements, AGridLineMovesTheElementOfItsType) {
  struct Case {
    int type;
    VYKMathPoint at;
    const char* moved;
    bool newDirection;  // made from the second line, else the grid's first direction
    Formula formula;
  };
  const Case cases[] = {
      {1, GridPart::At(0, 2.5), "HUXMonoDim.1", true, {"a1*2.5", "Step3"}},
      {2, GridPart::At(2, 0), "HUXMonoDim.2", false, {"a1*2", "Step1"}},
      {0, GridPart::At(-4, 1), "HUXMonoDim.2", false, {"a1*-4", "Step1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GridPart part;
    VYKIHUXDirection_var gridDirection = part.grid->GetFirstDirection();
    VYKISpecObject_var line = part.subElements->CreateGridTranslateElement(part.Pick(c.at, c.type));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetType().ToStdString(), "HUXGridTranslate");
    EXPECT_EQ(hux_test::Held(line, "ToTransfor"), Lines{c.moved});
    EXPECT_EQ(FormulaOf(part, "TranslateStep"), c.formula);
    VYKISpecObject_var direction = hux_test::HeldObject(line, "Direction");
    ASSERT_TRUE(direction);
    if (c.newDirection) {
      EXPECT_NE(direction->GetImpl(), gridDirection->GetImpl());
      EXPECT_EQ(hux_test::Held(direction, "ElementDir"), Lines{"HUXMonoDim.2"});
    } else {
      EXPECT_EQ(direction->GetImpl(), gridDirection->GetImpl());
    }
    EXPECT_EQ(factory_test::IntegerOf(line, "Type"), 0);
  }
}

// The count in the formula is written with "%g": six significant digits, exponent form from a
// million on, a count that differs from a whole number only beyond that written whole.
TEST_F(GridSubElements, TheCountIsWrittenWithSixSignificantDigits) {
  struct Case {
    double count;
    const char* body;
  };
  const Case cases[] = {
      {2.5, "a1*2.5"},     {0.0, "a1*0"},      {1.0 / 3.0, "a1*0.333333"}, {1234567.0, "a1*1.23457e+06"},
      {2.0000001, "a1*2"}, {-0.75, "a1*-0.75"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    GridPart part;
    VYKISpecObject_var line = part.subElements->CreateGridTranslateElement(part.Pick(GridPart::At(c.count, 0), 2));
    ASSERT_TRUE(line);
    EXPECT_EQ(FormulaOf(part, "TranslateStep").body, c.body);
  }
}

// Steps that hold no stored value count 0.
TEST_F(GridSubElements, AStepWithoutAStoredValueCountsZero) {
  GridPart part;
  // A feature that is a parameter of the engine's own but holds no value (a direction: the
  // dimension types are the library's own knowledge parameters).
  VYKNukEngine::DeclareParameterType("HUXDirection");
  VYKISpecObject_var notStored = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXDirection", part.cont);
  ASSERT_TRUE(VYKINukParm_var(notStored));
  part.grid->SetStepParameter1(VYKINukParm_var(notStored));
  VYKISpecObject_var line = part.subElements->CreateGridTranslateElement(part.Pick(GridPart::At(3, 0), 2));
  ASSERT_TRUE(line);
  EXPECT_EQ(FormulaOf(part, "TranslateStep"), (Formula{"a1*0", NameOf(notStored)}));
}

TEST_F(GridSubElements, AGridPlaneStandsOnTheLineOfItsType) {
  struct Case {
    int type;
    const char* moved;
  };
  const Case cases[] = {{3, "HUXMonoDim.1"}, {4, "HUXMonoDim.2"}, {7, "HUXMonoDim.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GridPart part;
    vyktest::Journal journal;
    VYKISpecObject_var plane = part.subElements->CreateGridPlane(part.Pick(GridPart::At(1, 1), c.type));
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->GetType().ToStdString(), "HUXGridPlane");
    VYKISpecObject_var line = part.Feature("HUXGridTranslate.1");
    ASSERT_TRUE(line);
    EXPECT_EQ(hux_test::Held(line, "ToTransfor"), Lines{c.moved});
    const std::string p = NameOf(plane);
    EXPECT_EQ(factory_test::LinesOf(journal, {"VYKIHUXPlaneAngle::"}),
              (Lines{"VYKIHUXPlaneAngle::SetRefPlane(" + p + "; HUXBiDim.1)",
                     "VYKIHUXPlaneAngle::SetDirection(" + p + "; HUXGridTranslate.1)",
                     "VYKIHUXPlaneAngle::SetAngle(" + p + "; AngleNormal)"}));
    EXPECT_DOUBLE_EQ(StoredOf(part, "AngleNormal"), 90.0);
    int orientation = 0;
    VYKIHUXPlane_var(plane)->GetOrientation(orientation);
    EXPECT_EQ(orientation, 1);
  }
}

// What cannot be made leaves the container as it was: a grid step of stored value 0 (which has
// no count; its division was left unguarded), no element, a grid without a working support.
TEST_F(GridSubElements, WhatCannotBeMadeLeavesNothingBehind) {
  enum class Op { Point, Line, Plane };
  struct Fault {
    const char* name;
    std::function<void(GridPart&)> arrange;
    bool nullElement;
    int lineType, planeType;  // the line and plane that use the step in question
  };
  const Fault faults[] = {
      {"zero first step", [](GridPart& p) { VYKIParmAsStored_var(p.firstStep)->ValuateStored(0.0); }, false, 2, 4},
      {"zero second step", [](GridPart& p) { VYKIParmAsStored_var(p.secondStep)->ValuateStored(0.0); }, false, 1, 3},
      {"null element", [](GridPart&) {}, true, 1, 3},
      {"a grid without a working support",
       [](GridPart& p) {
         p.grid = VYKIHUXWorkingSupportFactory_var(p.cont)->CreateCartesianGrid();
         p.grid->GetFirstDirection();
         p.grid->SetStepParameter1(p.firstStep);
         p.grid->SetStepParameter3(p.secondStep);
       },
       false, 1, 3},
  };
  for (const Fault& f : faults) {
    for (Op op : {Op::Point, Op::Line, Op::Plane}) {
      const int type = op == Op::Point ? 0 : op == Op::Line ? f.lineType : f.planeType;
      SCOPED_TRACE(std::string(f.name) + ", element type " + std::to_string(type));
      GridPart part;
      f.arrange(part);
      auto element = part.Pick(GridPart::At(1, 1), type);
      VYKTezRepBRepAccessImpl* picked = f.nullElement ? nullptr : element.Get();
      const size_t features = part.FeatureCount();
      const int relations = part.RelationCount();
      VYKISpecObject_var made = op == Op::Point  ? part.subElements->CreateGridPoint(picked)
                                : op == Op::Line ? part.subElements->CreateGridTranslateElement(picked)
                                                 : part.subElements->CreateGridPlane(picked);
      EXPECT_FALSE(made);
      EXPECT_EQ(part.FeatureCount(), features);
      EXPECT_EQ(part.RelationCount(), relations);
    }
  }
}

// A platform error on the way is discarded; what was made stays in the container, and the result
// is what had been assigned before it: the grid point, the grid plane, but no grid line.
TEST_F(GridSubElements, ADiscardedErrorKeepsWhatWasMade) {
  struct Case {
    const char* name;
    int type;
    std::function<VYKISpecObject_var(GridPart&, VYKTezRepBRepAccessImpl*)> make;
    int failingUpdate;   // which update raises
    const char* result;  // the late type of the result, "" for none
    const char* stays;   // a feature that stays in the container
  };
  const Case cases[] = {
      {"point", 0, [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridPoint(e); }, 1,
       "HUXGridPoint", "HUXGridPoint.1"},
      {"line", 2, [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridTranslateElement(e); },
       1, "", "HUXGridTranslate.1"},
      {"plane, at its line", 4,
       [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridPlane(e); }, 1, "",
       "HUXGridTranslate.1"},
      {"plane, at itself", 4, [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridPlane(e); },
       2, "HUXGridPlane", "HUXGridPlane.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridPart part;
    auto element = part.Pick(GridPart::At(1, 1), c.type);
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKISpecObject::Update", c.failingUpdate);
    vyktest::Journal journal;  // the fault plan watches journaled calls
    VYKISpecObject_var made;
    VYKError* err = vyktest::CatchPlatformError([&] { made = c.make(part, element); });
    EXPECT_EQ(err, nullptr);
    EXPECT_EQ(made ? made->GetType().ToStdString() : std::string(), c.result);
    EXPECT_TRUE(part.Feature(c.stays));
  }
}

// Without a relation factory a grid point makes nothing; a grid line or plane leaves its
// "TranslateStep" without a formula, and the new direction of a line along the first direction.
TEST_F(GridSubElements, WithoutARelationFactoryOnlyTheLinesFirstPiecesStay) {
  struct Case {
    const char* name;
    int type;
    std::function<VYKISpecObject_var(GridPart&, VYKTezRepBRepAccessImpl*)> make;
    Lines left;  // the late types of what is left
  };
  const Case cases[] = {
      {"point", 0, [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridPoint(e); }, {}},
      {"line 1",
       1,
       [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridTranslateElement(e); },
       {"HUXDirection", "VYKParmLength"}},
      {"line 2",
       2,
       [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridTranslateElement(e); },
       {"VYKParmLength"}},
      {"plane 3",
       3,
       [](GridPart& p, VYKTezRepBRepAccessImpl* e) { return p.subElements->CreateGridPlane(e); },
       {"HUXDirection", "VYKParmLength"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridPart part;
    auto element = part.Pick(GridPart::At(1, 1), c.type);
    const size_t before = part.FeatureCount();
    vyktest::FaultPlan plan;
    plan.Refuse(part.cont, "VYKINukRelationFactory");
    EXPECT_FALSE(c.make(part, element));
    VYKListValVYKISpecObject_var* features = nullptr;
    VYKISpecScan_var(part.cont)->ListFeatures(features);
    Lines left;
    for (int i = static_cast<int>(before) + 1; features && i <= features->Size(); ++i)
      left.push_back((*features)[i]->GetType().ToStdString());
    delete features;
    EXPECT_EQ(left, c.left);
    if (!c.left.empty()) {
      EXPECT_EQ(FormulaOf(part, "TranslateStep").body, "none");
    }
  }
}

// Element 3 that cannot be read: the grid-in element stands for it. A projection marked
// "NO_MODIFY" as element 3: the projection's support is the point's support.
TEST_F(GridSubElements, TheReferencePointAndSupportOfAGridPoint) {
  {
    GridPart part;
    VYKISpecObject_var gridIn = part.factory->CreateZeroDim();
    part.workingSupport->SetGridIn(gridIn);
    part.SetElements({part.lineOne, part.lineTwo});
    VYKISpecObject_var point = part.subElements->CreateGridPoint(part.Pick(GridPart::At(1, 1), 0));
    ASSERT_TRUE(point);
    EXPECT_EQ(hux_test::Held(factory_test::TypeObjectFeatureOf(point), "RefPoint"), Lines{NameOf(gridIn)});
  }
  for (bool marked : {true, false}) {
    SCOPED_TRACE(marked ? "marked" : "not marked");
    GridPart part;
    VYKISpecObject_var projection = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXProject", part.cont);
    VYKISpecObject_var onto = part.factory->CreateBiDim();
    VYKISpecAttrAccess_var(projection)->SetSpecObject(hux_test::Key(projection, "Support"), onto, 0, 0);
    if (marked) VYKISpecAttrKey_var::Adopt(projection->AddAttribute("NO_MODIFY", tk_integer, 0));
    part.SetElements({part.lineOne, part.lineTwo, projection});
    VYKISpecObject_var point = part.subElements->CreateGridPoint(part.Pick(GridPart::At(1, 1), 0));
    ASSERT_TRUE(point);
    EXPECT_EQ(hux_test::Held(factory_test::TypeObjectFeatureOf(point), "Support"),
              Lines{marked ? NameOf(onto) : std::string("HUXBiDim.1")});
  }
}

}  // namespace
