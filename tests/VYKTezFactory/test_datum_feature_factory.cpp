// The feature modeler's factory of datum features: the private datum creators when data is
// given, the public explicit creators otherwise, the new feature handed back as a mechanical
// feature; the status follows what the out argument holds afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKIGeometricalElement.h"
#include "VYKIMmiFactoryOfHUXFeatures.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "factory_test_support.h"

namespace {

using factory_test::FactoryPart;

struct DatumPart : FactoryPart {
  VYKIMmiFactoryOfHUXFeatures_var datums{cont};
  VYKMathPoint at{1.0, 2.0, 3.0}, to{4.0, 6.0, 3.0};
  VYKMathPlane ground{VYKMathPoint(0.0, 0.0, 5.0), VYKMathVector(1.0, 0.0, 0.0), VYKMathVector(0.0, 1.0, 0.0)};
  ~DatumPart() { doc->Close(); }
  // The names of the container's features.
  std::vector<std::string> Names() const {
    VYKListValVYKISpecObject_var* features = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(features);
    std::vector<std::string> names;
    for (int i = 1; features && i <= features->Size(); ++i) names.push_back((*features)[i]->GetName().ToStdString());
    delete features;
    return names;
  }
};
struct DatumFeatureFactory : hux_test::AuditedTest {};

enum class Path { Private, Public, None };

struct Case {
  const char* name;
  std::function<HRESULT(DatumPart&, VYKIMmiMechanicalFeature_var&)> call;
  const char* made;  // the late type of the feature made, "" for none
  Path path;
  const char* refusedFactory;  // the factory the path asks the container for
};

const Case kCases[] = {
    {"point with data", [](DatumPart& p, auto& out) { return p.datums->CreateDatumPoint(&p.at, out); }, "HUXPoint",
     Path::Private, "VYKIHUXPrivateFactory"},
    {"point without data", [](DatumPart& p, auto& out) { return p.datums->CreateDatumPoint(nullptr, out); }, "HUXPoint",
     Path::Public, "VYKIHUXFactory"},
    {"line through two points", [](DatumPart& p, auto& out) { return p.datums->CreateDatumLine(&p.at, &p.to, out); },
     "HUXLine", Path::Private, "VYKIHUXPrivateFactory"},
    // One point missing: the explicit line, which ignores the other.
    {"line without its second point",
     [](DatumPart& p, auto& out) { return p.datums->CreateDatumLine(&p.at, nullptr, out); }, "HUXLine", Path::Public,
     "VYKIHUXFactory"},
    {"line without its first point",
     [](DatumPart& p, auto& out) { return p.datums->CreateDatumLine(nullptr, &p.to, out); }, "HUXLine", Path::Public,
     "VYKIHUXFactory"},
    {"line without data", [](DatumPart& p, auto& out) { return p.datums->CreateDatumLine(nullptr, nullptr, out); },
     "HUXLine", Path::Public, "VYKIHUXFactory"},
    {"circle", [](DatumPart& p, auto& out) { return p.datums->CreateDatumCircle(out); }, "HUXCircle", Path::Public,
     "VYKIHUXFactory"},
    {"plane with data", [](DatumPart& p, auto& out) { return p.datums->CreateDatumPlane(&p.ground, out); }, "HUXPlane",
     Path::Private, "VYKIHUXPrivateFactory"},
    {"plane without data", [](DatumPart& p, auto& out) { return p.datums->CreateDatumPlane(nullptr, out); }, "HUXPlane",
     Path::Public, "VYKIHUXFactory"},
    {"dimension -1", [](DatumPart& p, auto& out) { return p.datums->CreateDatumOfDimension(-1, out); }, "", Path::None,
     "VYKIHUXFactory"},
    {"dimension 0", [](DatumPart& p, auto& out) { return p.datums->CreateDatumOfDimension(0, out); }, "HUXZeroDim",
     Path::Public, "VYKIHUXFactory"},
    {"dimension 1", [](DatumPart& p, auto& out) { return p.datums->CreateDatumOfDimension(1, out); }, "HUXMonoDim",
     Path::Public, "VYKIHUXFactory"},
    {"dimension 2", [](DatumPart& p, auto& out) { return p.datums->CreateDatumOfDimension(2, out); }, "HUXBiDim",
     Path::Public, "VYKIHUXFactory"},
    {"dimension 3", [](DatumPart& p, auto& out) { return p.datums->CreateDatumOfDimension(3, out); }, "HUXTriDim",
     Path::Public, "VYKIHUXFactory"},
    {"dimension 4", [](DatumPart& p, auto& out) { return p.datums->CreateDatumOfDimension(4, out); }, "", Path::None,
     "VYKIHUXFactory"},
};

// The feature that the out argument holds on entry, or none.
VYKIMmiMechanicalFeature_var Entry(DatumPart& part, bool holding) {
  if (!holding) return {};
  return VYKIMmiMechanicalFeature_var(VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXMonoDim", part.cont));
}

TEST_F(DatumFeatureFactory, EachOperationWithAndWithoutDataWithAnEmptyOrAFilledOutArgument) {
  for (const Case& c : kCases) {
    for (bool holding : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (holding ? ", out holding a feature" : ", out empty"));
      DatumPart part;
      VYKIMmiMechanicalFeature_var out = Entry(part, holding);
      VYKBaseUnknown* entry = out.Get();
      const std::vector<std::string> before = part.Names();
      const HRESULT status = c.call(part, out);
      const std::vector<std::string> after = part.Names();
      if (c.path == Path::None) {
        // No creator: nothing made, `out` as on entry, the status from it.
        EXPECT_EQ(after, before);
        EXPECT_EQ(out.Get(), entry);
        EXPECT_EQ(status, holding ? S_OK : E_FAIL);
        continue;
      }
      EXPECT_EQ(status, S_OK);
      ASSERT_TRUE(out);
      EXPECT_NE(out.Get(), entry) << "the new feature replaces what `out` held";
      VYKISpecObject_var made(out);
      EXPECT_EQ(made->GetType().ToStdString(), c.made);
      EXPECT_NE(VYKTezDatumServices::ReadDatumInfo(made), 0) << "a datum";
      // The private creators give the feature its body; the explicit ones make it without geometry.
      VYKIGeometricalElement_var element(made);
      const bool hasBody = element && VYKBody_var::Adopt(element->GetBodyResult());
      EXPECT_EQ(hasBody, c.path == Path::Private);
    }
  }
}

// A container that refuses the factory of the path: no creator is called and the status says
// what `out` held on entry, but for the circle, which fails whatever it held.
TEST_F(DatumFeatureFactory, AContainerRefusingTheFactoryCallsNoCreator) {
  for (const Case& c : kCases) {
    for (bool holding : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + " without " + c.refusedFactory + (holding ? ", out holding" : ", out empty"));
      DatumPart part;
      VYKIMmiMechanicalFeature_var out = Entry(part, holding);
      VYKBaseUnknown* entry = out.Get();
      const std::vector<std::string> before = part.Names();
      vyktest::FaultPlan plan;
      plan.Refuse(part.cont, c.refusedFactory);
      const HRESULT status = c.call(part, out);
      EXPECT_EQ(part.Names(), before) << "no creator called";
      EXPECT_EQ(out.Get(), entry);
      const bool circle = std::string(c.name) == "circle";
      EXPECT_EQ(status, holding && !circle ? S_OK : E_FAIL);
    }
  }
}

// A feature that is no mechanical feature: an empty `out` and E_FAIL; the feature stays.
TEST_F(DatumFeatureFactory, AFeatureThatIsNoMechanicalFeatureGivesAnEmptyOutAndStays) {
  DatumPart part;
  VYKIMmiMechanicalFeature_var out = Entry(part, true);
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXPoint", "VYKIMmiMechanicalFeature");
  EXPECT_EQ(part.datums->CreateDatumPoint(nullptr, out), E_FAIL);
  EXPECT_FALSE(out);
  EXPECT_TRUE(part.Feature("HUXPoint.1"));
}

// No try block: an error of a creator reaches the caller as raised.
TEST_F(DatumFeatureFactory, AnErrorOfACreatorReachesTheCaller) {
  DatumPart part;
  VYKIMmiMechanicalFeature_var out;
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKIKRVFeatureFactory::InstanciateStartUp");
  VYKError* err = vyktest::CatchPlatformError([&] { part.datums->CreateDatumCircle(out); });
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(static_cast<const VYKBaseUnknown*>(err), vyktest::FaultPlan::LastInjectedError());
  err->Flush();
}

TEST_F(DatumFeatureFactory, IsServedOnTheContainerByItsClass) {
  DatumPart part;
  ASSERT_TRUE(part.datums);
  EXPECT_STREQ(part.datums->IsA(), "VYKTezFactoryOfHUXFeatures");
  EXPECT_TRUE(part.datums->IsAKindOf("VYKIMmiFactoryOfHUXFeatures"));
  // Its metaclass derives from the interface's, not from the adapter's it is built on.
  EXPECT_FALSE(part.datums->IsAKindOf("VYKIMmiFactoryOfHUXFeaturesAdapter"));
}

}  // namespace
