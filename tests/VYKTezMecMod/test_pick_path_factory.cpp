// The pick-path factory of the B-Rep container, and the whole road of a pick as the feature
// modeler plays it, with no viewer: a part, a working support and its cartesian grid, the
// document's B-Rep container asked for the factory, a pick path, the picked object through its
// grid interface, and the persistent grid feature that featurizing it makes.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "VYKIAlias.h"
#include "VYKIFeaturize.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKILinkableObject.h"
#include "VYKINukRelation.h"
#include "VYKIPrtContainer.h"
#include "VYKIRepBRepAccessFactory.h"
#include "VYKIRepBRepWYDGridLine.h"
#include "VYKIRepBRepWYDGridPlane.h"
#include "VYKIRepBRepWYDGridPoint.h"
#include "VYKLine.h"
#include "VYKTesting.h"
#include "VYKTezMfBrpContainerRepBRepAccessFactoryExt.h"
#include "VYKTezRepBRepGridLineImpl.h"
#include "grid_pick_support.h"

namespace {

using Lines = std::vector<std::string>;

// Origin (1, 2, 3), first direction x, second y; steps 10 ("Step1") and 5 ("Step3").
struct PickedPart : hux_test::GridPickPart {
  // These members are initialised in the order written, so privateFactory has to stand before the
  // two steps it creates, and brep before the factory asked of it.
  VYKIHUXPrivateFactory_var privateFactory{cont};
  VYKISpecObject_var lineOne = factory->CreateMonoDim();
  VYKISpecObject_var lineTwo = factory->CreateMonoDim();
  VYKISpecObject_var origin = factory->CreateZeroDim();
  VYKINukParm_var firstStep = privateFactory->CreateStoredLengthParm(10.0, "Step1");
  VYKINukParm_var secondStep = privateFactory->CreateStoredLengthParm(5.0, "Step3");
  // Adopt takes over the reference that GetContainer hands out, whereas picks asks the container
  // for another interface and stays null when that is refused.
  VYKIContainer_var brep = VYKIContainer_var::Adopt(doc->GetContainer("VYKMFBRP"));
  VYKIRepBRepAccessFactory_var picks{brep};

  PickedPart() {
    VYKISpecObject_var::Adopt(VYKIPrtContainer_var(cont)->GetPart());
    grid->GetFirstDirection();
    grid->SetStepParameter1(firstStep);
    grid->SetStepParameter3(secondStep);
    SetAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    VYKISpecAttrAccess_var access(workingSupport);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("GeometricData"));
    // The attribute is emptied first, so that nothing set earlier stays beside the two lines and
    // the origin.
    access->UnsetValue(key);
    for (const VYKISpecObject_var& e : {lineOne, lineTwo, origin}) access->SetSpecObject(key, e, 0, 0);
  }
  // Turns a position counted in grid steps into a model point: At(3, -2) gives x = 1 + 30 = 31 and
  // y = 2 - 10 = -8, at the origin's height z = 3.
  static VYKMathPointf At(double a, double b) {
    return {static_cast<float>(1 + 10 * a), static_cast<float>(2 + 5 * b), 3.0f};
  }
  // The path lives only until this call returns while the tests go on using the result, so the
  // made object must not depend on the path itself. The type is a plain int so that a test can
  // also pass numbers for which nothing is made.
  VYKBaseUnknown_var PickAt(VYKMathPointf at, int type) {
    VYKPickPath path(at);
    return picks->CreateRepBRepAccess(VYKBaseUnknown_var(grid), VYKBaseUnknown_var(), &path,
                                      static_cast<VYKMfRepBRepAccessElementType>(type));
  }
  // The body of the formula that drives the parameter of that name, and its input's name.
  std::string FormulaOf(const char* parameter) const {
    VYKListValVYKISpecObject_var* features = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(features);
    std::string formula = "(no parameter)";
    // The list counts from 1, and a null list falls through to "(no parameter)". The loop goes on
    // after a match, so a later parameter of the same name replaces the formula found before.
    for (int i = 1; features && i <= features->Size(); ++i) {
      if ((*features)[i]->GetName().ToStdString() != parameter) continue;
      VYKINukRelation_var relation = VYKINukRelation_var::Adopt(VYKINukParm_var((*features)[i])->Relation());
      // A parameter that exists but has no relation gives "none", which keeps a missing formula
      // apart from a missing parameter.
      if (!relation) return "none";
      VYKListValVYKBaseUnknown_var inputs = relation->Inputs();
      // One input gives a text such as "a1*3 over Step1". With no input or several the name
      // becomes "?", which matches none of the expected texts.
      formula = relation->Body().ToStdString() + " over " +
                (inputs.Size() == 1 ? VYKISpecObject_var(inputs[1])->GetName().ToStdString() : "?");
    }
    delete features;
    return formula;
  }
};

struct PickPathFactory : hux_test::AuditedTest {};

// The interface's name when the result holds the object through that interface itself.
template <class Itf>
std::string HeldAs(const VYKBaseUnknown_var& result) {
  // Asking for Itf is not enough, since an object may answer it through another pointer. Only when
  // the answer, cast to the base, is the very pointer in the result was the result already held
  // through Itf.
  VYKSmartPtr<Itf> itf(result);
  return itf && static_cast<VYKBaseUnknown*>(itf.Get()) == result.Get() ? Itf::ClassName() : "another interface";
}

TEST_F(PickPathFactory, IsAnExtensionOfTheBRepContainer) {
  VYKMetaClass* meta = VYKTezMfBrpContainerRepBRepAccessFactoryExt::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "VYKTezMfBrpContainerRepBRepAccessFactoryExt");
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBase(), VYKIRepBRepAccessFactory::MetaObject());
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKMFBRP"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  hux_test::ExpectRegisteredOnce("VYKTezMfBrpContainerRepBRepAccessFactoryExt", "VYKMFBRP", "VYKIRepBRepAccessFactory",
                                 &CreateBOAVYKIRepBRepAccessFactoryVYKTezMfBrpContainerRepBRepAccessFactoryExt);
}

struct RoadCase {
  // 0 asks for a grid point, 1 and 2 for a grid line, 3 and 4 for a grid plane.
  int type;
  double a, b;  // the steps from the grid origin where the pick hits
  const char* gridInterface;
  const char* feature;
  // Each pair is a parameter's name and the text FormulaOf must return for it.
  std::vector<std::pair<const char*, std::string>> formulas;
};

TEST_F(PickPathFactory, APickBecomesAPersistentGridFeature) {
  // The multiplier in a formula is the pick's offset from the grid origin divided by a step. At(0,
  // 2.5) is y = 14.5, and 12.5 / 5 gives 2.5, so picks between grid lines are not rounded. Types 3
  // and 4 pick the same point, (11, 12, 3): the first counts 2 steps of Step3, the second 1 step
  // of Step1.
  const std::vector<RoadCase> cases = {
      {0,
       3,
       -2,
       "VYKIRepBRepWYDGridPoint",
       "HUXGridPoint",
       {{"HStep", "a1*3 over Step1"}, {"VStep", "a1*-2 over Step3"}}},
      {1, 0, 2.5, "VYKIRepBRepWYDGridLine", "HUXGridTranslate", {{"TranslateStep", "a1*2.5 over Step3"}}},
      {2, 2, 0, "VYKIRepBRepWYDGridLine", "HUXGridTranslate", {{"TranslateStep", "a1*2 over Step1"}}},
      {3, 1, 2, "VYKIRepBRepWYDGridPlane", "HUXGridPlane", {{"TranslateStep", "a1*2 over Step3"}}},
      {4, 1, 2, "VYKIRepBRepWYDGridPlane", "HUXGridPlane", {{"TranslateStep", "a1*1 over Step1"}}},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case needs a part of its own: four of the five name their parameter TranslateStep, and
    // FormulaOf searches the whole container by name.
    PickedPart part;
    ASSERT_TRUE(part.picks) << "the B-Rep container answers the factory";
    VYKBaseUnknown_var picked = part.PickAt(PickedPart::At(c.a, c.b), c.type);
    ASSERT_TRUE(picked);
    // The interface is a template argument, so the type known at run time has to select one of
    // three instantiations.
    const std::string held = c.type == 0   ? HeldAs<VYKIRepBRepWYDGridPoint>(picked)
                             : c.type <= 2 ? HeldAs<VYKIRepBRepWYDGridLine>(picked)
                                           : HeldAs<VYKIRepBRepWYDGridPlane>(picked);
    EXPECT_EQ(held, c.gridInterface) << "held through its grid interface";
    VYKIFeaturize_var featurize(picked);
    ASSERT_TRUE(featurize);
    VYKISpecObject_var feature = featurize->FeaturizeF();
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->GetType().ToStdString(), c.feature);
    for (const auto& [parameter, formula] : c.formulas) EXPECT_EQ(part.FormulaOf(parameter), formula) << parameter;
  }
}

TEST_F(PickPathFactory, OtherTypesAndNullPathsMakeNothing) {
  PickedPart part;
  vyktest::Journal journal;
  // Counted once the part stands, so that the comparison at the end sees only what the refused
  // requests leave behind.
  long live = vyktest::LiveObjects();
  for (int type : {5, -1, 99}) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(part.PickAt({1, 2, 3}, type));
  }
  EXPECT_TRUE(journal.Lines("VYKPickPath::").empty()) << "the path is not read";
  // Called directly because PickAt always supplies a path; here the type is a valid one and only
  // the path is missing.
  EXPECT_FALSE(
      part.picks->CreateRepBRepAccess(VYKBaseUnknown_var(part.grid), VYKBaseUnknown_var(), nullptr, VYKMfGridPoint));
  EXPECT_EQ(vyktest::LiveObjects(), live) << "nothing made";
}

TEST_F(PickPathFactory, ThePickKeepsItsSinglePrecision) {
  PickedPart part;
  // 0.1f widened to double is about 0.1000000015, not 0.1, so the two checks on x show that the
  // coordinate was widened and not recomputed. 1.5 is exact in both precisions.
  VYKLine_var line(part.PickAt({0.1f, 1.5f, 0.0f}, 2));
  ASSERT_TRUE(line);
  const VYKMathPoint origin = line->GetOrigin();
  EXPECT_EQ(origin.GetX(), static_cast<double>(0.1f));
  EXPECT_NE(origin.GetX(), 0.1);
  EXPECT_EQ(origin.GetY(), 1.5);
  auto* impl = dynamic_cast<VYKTezRepBRepGridLineImpl*>(line->GetImpl());
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->GetWYDRepOrientation(), VYKMfGridLineSecondDirection);
  // The implementations are compared, since two interface pointers to one object may differ.
  EXPECT_EQ(impl->GetMasterFeature()->GetImpl(), part.grid->GetImpl());
}

TEST_F(PickPathFactory, TwoPicksAreTwoObjectsWithOneIdentifier) {
  PickedPart part;
  VYKBaseUnknown_var first = part.PickAt({1.5f, 2.5f, 0.0f}, 2);
  VYKBaseUnknown_var second = part.PickAt({1.5f, 2.5f, 0.0f}, 2);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  _SEQUENCE_octet a, b;
  // Both start at 9, a value the call has to overwrite, so reading 0 afterwards shows that the
  // flag was really set.
  unsigned char fa = 9, fb = 9;
  VYKIRepBRepWYDGridLine_var(first)->GetIdentifier(a, fa);
  VYKIRepBRepWYDGridLine_var(second)->GetIdentifier(b, fb);
  // The lengths are asserted before the loop, which indexes 16 octets of both sequences.
  ASSERT_EQ(a.length(), 16u);
  ASSERT_EQ(b.length(), 16u);
  for (unsigned long i = 0; i < 16; ++i) EXPECT_EQ(a[i], b[i]) << i;
  EXPECT_EQ(fa, 0);
  EXPECT_EQ(VYKIRepBRepWYDGridLine_var(first)->GetDimension(), 1);
}

TEST_F(PickPathFactory, NoObjectOutlivesTheClosedDocument) {
  // Taken before the part is built, so the part's own objects must be gone as well once the inner
  // block ends.
  long live = vyktest::LiveObjects();
  {
    PickedPart part;
    for (int type = 0; type <= 4; ++type) {
      VYKBaseUnknown_var picked = part.PickAt({1, 2, 3}, type);
      ASSERT_TRUE(picked);
      VYKIAlias_var(picked)->GetAlias();
    }
  }
  EXPECT_EQ(vyktest::LiveObjects(), live);
}

}  // namespace
