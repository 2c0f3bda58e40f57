// The factory utilities: the main catalog's name and opening, start-up instantiation, the
// current factories and geometry factory, the scope, the datum mode, with the statuses and
// the lines that travel with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "../common/hux_test_part.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIGeometricalElement.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMetaClass.h"
#include "VYKTesting.h"
#include "VYKTezFactoryUtilities.h"

namespace {

// A stand-in value for out arguments, to see whether a call touched them: the geometry factory
// of a part that has nothing to do with the call.
class Sentinel : public VYKGeoFactory {
  VYKDeclareClass;

 public:
  double GetResolution() override { return -1.0; }

 protected:
  // Answers the geometry factory interface itself and leaves the rest to the base class, so a
  // handle to VYKGeoFactory can be obtained from a Sentinel.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKGeoFactory>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(Sentinel, 1, VYKBaseUnknown, "VYKNull", "Tests")

struct Part : hux_test::Document {
  // The destructor closes the document, but nothing here opens the catalog: a test that needs
  // start-ups calls OpenHUXCatalog first, which lets the tests below also check the state before
  // the opening.
  ~Part() { doc->Close(); }
};

// Looks up the record kept for a status and compares its outcome, file and line. The line tells
// apart returns that share an outcome, such as 124 and 132 in GetGeoFactory, so moving a return
// statement in the utilities changes the numbers expected here. The assertion on a missing record
// leaves only this helper; the calling test goes on.
void ExpectStatus(HRESULT hr, bool success, int line) {
  const VYKError::ReturnRecord* r = VYKError::GetReturnRecord(hr);
  ASSERT_NE(r, nullptr) << "not a recorded status";
  EXPECT_EQ(SUCCEEDED(hr), success);
  EXPECT_EQ(r->file, "VYKTezFactoryUtilities");
  EXPECT_EQ(r->line, line);
}

struct FactoryUtilities : hux_test::AuditedTest {};

// The name takes 19 characters and its terminator, indexes 0 to 19, so the write to index 21
// touches the last of the 22 bytes without disturbing the string. The caller owns the buffer and
// releases it with free.
TEST(CatalogName, IsAMallocBufferOf22BytesHoldingTheMainCatalog) {
  char* name = VYKTezFactoryUtilities::GetHUXCatalogName();
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "VYKHybridShape.feat");
  EXPECT_EQ(std::strlen(name), 19u);
  name[21] = 'x';   // the buffer is 22 bytes: the sanitizer catches a shorter one
  std::free(name);  // and a buffer that did not come from malloc
}

TEST_F(FactoryUtilities, OpenHUXCatalogOpensTheMainCatalogInTheContainer) {
  Part part;
  vyktest::Journal journal;
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  EXPECT_EQ(
      journal.Lines("VYKICatalogManager"),
      std::vector<std::string>{"VYKICatalogManager::OpenCatalog(VYKFeatCont; VYKHybridShape.feat, VYKIContainer)"});
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));
}

// Two ways to have no manager: a container that refuses the interface, and an empty container
// handle. Neither may raise an error or reach a catalog call.
TEST_F(FactoryUtilities, OpenHUXCatalogDoesNothingWithoutACatalogManager) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKICatalogManager");
  vyktest::Journal journal;
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  VYKTezFactoryUtilities::OpenHUXCatalog(VYKIContainer_var());
  EXPECT_TRUE(journal.Calls("VYKICatalogManager").empty());
}

TEST_F(FactoryUtilities, AFailedOpeningReachesTheCallerAndFreesTheName) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKICatalogManager::OpenCatalog");
  VYKError* err = vyktest::CatchPlatformError([&] { VYKTezFactoryUtilities::OpenHUXCatalog(part.cont); });
  ASSERT_NE(err, nullptr);  // not caught inside; the leak checker sees a lost name buffer
  err->Flush();
}

TEST_F(FactoryUtilities, InstanciateHUXStartUp) {
  Part part;
  EXPECT_FALSE(VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont)) << "catalog not open";
  EXPECT_FALSE(VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", VYKIContainer_var()));
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  // Started after the catalog is opened, so that the expected list holds the instantiation alone.
  vyktest::Journal journal;
  VYKISpecObject_var point = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetType().ToStdString(), "HUXPoint");
  EXPECT_EQ(journal.Lines(),
            std::vector<std::string>{
                "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXPoint, VYKHybridShape.feat, )"});
  // With the catalog open, an unknown type still gives an empty handle and not an error, the same
  // answer as for a closed catalog or an empty container.
  EXPECT_FALSE(VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXNoSuchType", part.cont));
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIKRVFeatureFactory");
  EXPECT_FALSE(VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont));
}

TEST_F(FactoryUtilities, CurrentFactoriesAndTheirStatuses) {
  Part part;
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  VYKISpecObject_var point = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
  VYKIHUXFactory_var expectedPublic(part.cont);
  VYKIHUXPrivateFactory_var expectedPrivate(part.cont);
  Part other;  // its factories stand for "a value the call must leave alone"
  VYKIHUXFactory_var otherPublic(other.cont);
  VYKIHUXPrivateFactory_var otherPrivate(other.cont);
  // Were these empty, the checks that an out argument was left alone would compare null with null
  // and prove nothing.
  ASSERT_TRUE(otherPublic && otherPrivate) << "the container answers both factory interfaces";

  VYKIHUXFactory_var pub = otherPublic;
  ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXFactory(VYKISpecObject_var(), pub), false, 141);
  EXPECT_EQ(pub.Get(), otherPublic.Get()) << "an empty feature leaves the out argument";
  ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXFactory(point, pub), true, 145);
  EXPECT_EQ(pub.Get(), expectedPublic.Get()) << "the feature's container's factory";
  // Put back to the other part's factory, since pub already holds the expected one from the call
  // on the feature and would hide a call that wrote nothing.
  pub = otherPublic;
  ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXFactory(part.cont, pub), true, 151);
  EXPECT_EQ(pub.Get(), expectedPublic.Get());

  VYKIHUXPrivateFactory_var priv = otherPrivate;
  ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(VYKISpecObject_var(), priv), false, 156);
  EXPECT_EQ(priv.Get(), otherPrivate.Get());
  ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(point, priv), true, 160);
  EXPECT_EQ(priv.Get(), expectedPrivate.Get());
  // Refilled so that the empty handle expected below can only come from the call having
  // overwritten it.
  priv = otherPrivate;
  {
    vyktest::FaultPlan plan;
    plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
    ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(part.cont, priv), true, 165);
    EXPECT_FALSE(priv) << "a container without a private factory: success and an empty factory";
    pub = otherPublic;
    plan.Refuse(part.cont, "VYKIHUXFactory");
    ExpectStatus(VYKTezFactoryUtilities::GetCurrentHUXFactory(point, pub), true, 145);
    EXPECT_FALSE(pub) << "success even when the cast gives nothing";
  }
}

TEST_F(FactoryUtilities, GeometryFactoryOfTheContainerOrOfAFeature) {
  Part part;
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  VYKISpecObject_var point = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
  VYKGeoFactory_var geo;
  ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(part.cont, geo), true, 128);
  ASSERT_TRUE(geo);
  EXPECT_GT(geo->GetResolution(), 0.0);
  VYKGeoFactory_var fromFeature;
  // The feature form reports the same line as the container form, here 128 and below 124 for a
  // refused part container. Only the empty feature has a line of its own, 132.
  ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(point, fromFeature), true, 128);
  EXPECT_EQ(fromFeature.Get(), geo.Get()) << "one geometry factory per part";
  ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(VYKISpecObject_var(), fromFeature), false, 132);
  {
    vyktest::FaultPlan plan;
    plan.Refuse(part.cont, "VYKIPrtContainer");
    // A recognisable non-empty value: both failing calls must leave this very object in the
    // handle, which an empty handle could not show.
    VYKGeoFactory_var untouched = VYKGeoFactory_var::Adopt(new Sentinel);
    VYKGeoFactory* before = untouched.Get();
    ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(part.cont, untouched), false, 124);
    ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(point, untouched), false, 124);
    EXPECT_EQ(untouched.Get(), before) << "a container that is no part container leaves the out argument";
  }
  // The test's own references to the geometry factory are dropped before the document that
  // provided it is closed.
  geo = nullptr;
  fromFeature = nullptr;
  part.doc->Close();
  VYKGeoFactory_var none;
  {
    SCOPED_TRACE("closed document: no factory");
    ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(part.cont, none), false, 128);
  }
  {
    SCOPED_TRACE("a detached feature");
    // The handle is not empty, so this is not the 132 case; the feature no longer leads to a part
    // container, hence 124.
    ExpectStatus(VYKTezFactoryUtilities::GetGeoFactory(point, none), false, 124);
  }
}

// A body with no geometry of its own: the test only compares its identity and counts the calls
// made with it.
class ProbeBody : public hux_test::Answering<VYKBody> {
  VYKDeclareClass;
};
VYKImplementClass(ProbeBody, 1, VYKBaseUnknown, "VYKNull", "Tests")

TEST_F(FactoryUtilities, CreateScopePutsTheBodyInTheNewScope) {
  Part part;
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  VYKISpecObject_var point = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
  VYKBody_var body = VYKBody_var::Adopt(new ProbeBody);
  vyktest::Journal journal;
  ExpectStatus(VYKTezFactoryUtilities::CreateScope(point, body), true, 117);
  // An empty body still gives a new scope and success, but no SetBodyList call, which is why the
  // journal below has three lines for two calls.
  ExpectStatus(VYKTezFactoryUtilities::CreateScope(point, VYKBody_var()), true, 117);
  EXPECT_EQ(journal.Lines("VYKIGeometricalElement"),
            (std::vector<std::string>{"VYKIGeometricalElement::CreateScope(HUXPoint.1)",
                                      "VYKIGeometricalElement::SetBodyList(HUXPoint.1; 1)",
                                      "VYKIGeometricalElement::CreateScope(HUXPoint.1)"}));
  // The previous scope was made without a body, so the body is placed once more before the result
  // is read back.
  ExpectStatus(VYKTezFactoryUtilities::CreateScope(point, body), true, 117);
  VYKBody_var result = VYKBody_var::Adopt(VYKIGeometricalElement_var(point)->GetBodyResult());
  EXPECT_EQ(result.Get(), body.Get());
  vyktest::FaultPlan plan;
  plan.Refuse(point, "VYKIGeometricalElement");
  ExpectStatus(VYKTezFactoryUtilities::CreateScope(point, body), false, 107);
  ExpectStatus(VYKTezFactoryUtilities::CreateScope(VYKISpecObject_var(), body), false, 107);
}

TEST_F(FactoryUtilities, SetDatumModeMarksTheFeatureAndAnswersZero) {
  Part part;
  VYKTezFactoryUtilities::OpenHUXCatalog(part.cont);
  VYKISpecObject_var point = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
  VYKISpecAttrAccess_var access(point);
  VYKISpecAttrKey_var visuGraph = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("VisuGraph"));
  // The top four bits of the 32-bit value. The cast to unsigned comes before the shift so that a
  // set sign bit is not carried down. For example 268435456, which is 1 shifted left by 28, gives
  // 1.
  auto topField = [&] { return static_cast<unsigned>(access->GetInteger(visuGraph)) >> 28; };
  // Zero gives 1 and each nonzero mode tried gives 2, negative ones included. The cases run on the
  // same feature in this order, so mode 5 has to change the field back from the 1 left by mode 0.
  const struct {
    int mode;
    unsigned field;
  } cases[] = {{1, 2}, {0, 1}, {5, 2}, {-1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(VYKTezFactoryUtilities::SetDatumMode(point, c.mode), 0);
    EXPECT_EQ(topField(), c.field);
  }
  EXPECT_EQ(VYKTezFactoryUtilities::SetDatumMode(VYKISpecObject_var(), 1), 0) << "an empty feature: nothing";
}

TEST(LoadHUXFenrixFunctions, SucceedsWithoutTouchingTheFlag) {
  // The 7 shows that the flag is not even normalised to 0 or 1.
  for (VYKBoolean start : {VYKBoolean(0), VYKBoolean(1), VYKBoolean(7)}) {
    VYKBoolean flag = start;
    ExpectStatus(VYKTezFactoryUtilities::LoadHUXFenrixFunctions(flag), true, 75);
    EXPECT_EQ(flag, start);
  }
}

}  // namespace
