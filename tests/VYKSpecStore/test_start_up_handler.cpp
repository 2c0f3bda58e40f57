// The spec modeler's start-up handler: it finds its start-up in a container, opening the
// catalog there when needed, and instantiates it.
#include <gtest/gtest.h>

#include "../common/hux_test_part.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKOsmSUHandler.h"
#include "VYKTesting.h"

namespace {

// Drives the start-up handler against a real part document: retrieving a start-up, instantiating
// it, and failing in both. Each handler is built from a type and a catalog file, and gets the
// container only at the call. Results come back through an output handle, which the tests check
// along with the return code. The journal shows what was called, and a fault plan forces a
// failure. The part closes its document on destruction, so a test that has already closed it makes
// a second Close call.
struct HandlerPart : hux_test::Document {
  ~HandlerPart() { doc->Close(); }
};
struct StartUpHandler : hux_test::AuditedTest {};

TEST_F(StartUpHandler, RetrievingOpensTheCatalogInTheContainerOnce) {
  HandlerPart part;
  const VYKOsmSUHandler handler("HUXBead", "", "VYKHUXBead.feat");
  vyktest::Journal journal;
  VYKISpecObject_var startUp;
  ASSERT_EQ(handler.RetrieveSU(startUp, part.cont), S_OK);
  ASSERT_TRUE(startUp);
  EXPECT_EQ(startUp->GetType().ToStdString(), "HUXBead");
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHUXBead.feat"));
  // The catalog is open by now, so this second retrieval must add no OpenCatalog line to the
  // journal.
  ASSERT_EQ(handler.RetrieveSU(startUp, part.cont), S_OK);
  EXPECT_EQ(journal.Lines("VYKICatalogManager::OpenCatalog"),
            std::vector<std::string>{"VYKICatalogManager::OpenCatalog(VYKFeatCont; VYKHUXBead.feat, )"});
}

TEST_F(StartUpHandler, WithoutTheStartUpRetrievingAndInstantiatingFail) {
  HandlerPart part;
  VYKISpecObject_var held = VYKISpecObject_var::Adopt(
      VYKIKRVFeatureFactory_var(part.cont)->InstanciateStartUp("HUXBead", "VYKHUXBead.feat", ""));
  for (const char* type : {"HUXNoSuchType", "HUXPoint"}) {  // the second is the main catalog's
    SCOPED_TRACE(type);
    const VYKOsmSUHandler handler(type, "", "VYKHUXBead.feat");
    // Starts out holding a live feature, so an empty handle afterwards proves that the failing
    // call cleared it and did not just leave it unset.
    VYKISpecObject_var out = held;
    EXPECT_EQ(handler.RetrieveSU(out, part.cont), E_FAIL);
    EXPECT_FALSE(out);
    out = held;
    EXPECT_EQ(handler.Instanciate(out, part.cont, ""), E_FAIL);
    EXPECT_FALSE(out);
  }
  // An empty container handle gives a return code here, whereas a closed document or an unreadable
  // catalog raises an error.
  EXPECT_EQ(VYKOsmSUHandler("HUXBead", "", "VYKHUXBead.feat").RetrieveSU(held, VYKIContainer_var()), E_FAIL)
      << "no container";
}

TEST_F(StartUpHandler, InstantiatingMakesANumberedOrNamedFeatureOfTheContainer) {
  HandlerPart part;
  const VYKOsmSUHandler handler("HUXSymbolicGroupResult", "", "VYKHUXSymbolicGroupResult.feat");
  VYKISpecObject_var first, second;
  vyktest::Journal journal;
  ASSERT_EQ(handler.Instanciate(first, part.cont, ""), S_OK);
  ASSERT_EQ(handler.Instanciate(second, part.cont, "Named"), S_OK);
  // An empty name makes the feature take its type plus a number, here .1 for the first; a given
  // name is used as it stands.
  EXPECT_EQ(first->GetName().ToStdString(), "HUXSymbolicGroupResult.1");
  EXPECT_EQ(second->GetName().ToStdString(), "Named");
  EXPECT_EQ(VYKIContainer_var::Adopt(first->GetFeatContainer()).Get(), part.cont.Get());
  // Only the first handler line is compared, the call for the unnamed feature, hence the empty
  // last argument.
  EXPECT_EQ(journal.Lines("VYKOsmSUHandler::").front(),
            "VYKOsmSUHandler::Instanciate(VYKFeatCont; HUXSymbolicGroupResult, VYKHUXSymbolicGroupResult.feat, )");
}

TEST_F(StartUpHandler, TheFaultPlanCanMakeAnInstantiationFailWithNothingMade) {
  HandlerPart part;
  const VYKOsmSUHandler handler("HUXXLoft", "", "VYKHUXXLoft.feat");
  vyktest::FaultPlan plan;
  // E_NOTIMPL differs from the E_FAIL the handler gives for a start-up it cannot find, so the code
  // seen below must come from the plan.
  plan.FailOnCall("VYKOsmSUHandler::Instanciate", 1, E_NOTIMPL);
  VYKISpecObject_var out;
  EXPECT_EQ(handler.Instanciate(out, part.cont, ""), E_NOTIMPL);
  EXPECT_FALSE(out);
  // The catalog is still closed, so the planned failure took effect before the handler reached its
  // own work.
  EXPECT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHUXXLoft.feat")) << "nothing done";
}

TEST_F(StartUpHandler, ACatalogThatCannotBeReadOrAClosedDocumentRaises) {
  {
    // The inner scope ends this part, closing its document, before the second part is made.
    HandlerPart part;
    VYKISpecObject_var out;
    VYKError* err = vyktest::CatchPlatformError(
        [&] { VYKOsmSUHandler("HUXBead", "", "VYKNoSuchCatalog.feat").RetrieveSU(out, part.cont); });
    EXPECT_NE(err, nullptr);
    // The message has to name the catalog file that could not be read.
    EXPECT_NE(vyktest::TakeMessage(err).find("VYKNoSuchCatalog.feat"), std::string::npos);
  }
  HandlerPart part;
  // The container handle is still held after this, so the call below gets a container whose
  // document is closed, not an empty handle.
  part.doc->Close();
  VYKISpecObject_var out;
  VYKError* err = vyktest::CatchPlatformError(
      [&] { VYKOsmSUHandler("HUXBead", "", "VYKHUXBead.feat").Instanciate(out, part.cont, ""); });
  EXPECT_NE(err, nullptr);
  vyktest::TakeMessage(err);
  EXPECT_FALSE(out);
}

}  // namespace
