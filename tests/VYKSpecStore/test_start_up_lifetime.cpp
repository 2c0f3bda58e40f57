// A feature instantiated from a start-up of another container outlives nothing it should not:
// it holds that start-up, and once the start-up's document is closed it answers none, never a
// freed object (run under AddressSanitizer, a read of freed memory fails the test).
#include <gtest/gtest.h>

#include "../common/hux_test_part.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISpecObject.h"
#include "VYKTesting.h"

namespace {

struct OpenPart : hux_test::Document {
  OpenPart() { VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "test")); }
  VYKISpecObject_var StartUp(const char* type) const {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->GetStartUp(type, "VYKHybridShape.feat"));
  }
};

struct StartUpLifetime : hux_test::AuditedTest {};

TEST_F(StartUpLifetime, AFeatureOfAnotherContainersStartUpAnswersNoneOnceThatDocumentIsClosed) {
  OpenPart target;
  VYKISpecObject_var copy;
  {
    OpenPart source;
    VYKISpecObject_var startUp = source.StartUp("HUXPoint");
    ASSERT_TRUE(startUp);
    copy = VYKISpecObject_var::Adopt(startUp->Instanciate("Copied", target.cont, 0));
    ASSERT_TRUE(copy);
    VYKISpecObject_var held = VYKISpecObject_var::Adopt(copy->GetStartUp());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetImpl(), startUp->GetImpl()) << "while the source is open, its start-up";
    source.doc->Close();
  }
  // The source document, its container and every handle on them are gone.
  EXPECT_FALSE(VYKISpecObject_var::Adopt(copy->GetStartUp()));
  EXPECT_EQ(copy->GetType().ToStdString(), "HUXPoint");
  copy = nullptr;
  target.doc->Close();
}

TEST_F(StartUpLifetime, AStartUpOfAClosedDocumentGivesAFeatureWithoutOne) {
  OpenPart target;
  VYKISpecObject_var startUp;
  {
    OpenPart source;
    startUp = source.StartUp("HUXLine");
    source.doc->Close();
  }
  VYKISpecObject_var copy = VYKISpecObject_var::Adopt(startUp->Instanciate("Late", target.cont, 0));
  ASSERT_TRUE(copy);
  startUp = nullptr;
  EXPECT_FALSE(VYKISpecObject_var::Adopt(copy->GetStartUp()));
  copy = nullptr;
  target.doc->Close();
}

TEST_F(StartUpLifetime, AFeatureOfItsOwnContainersStartUpAnswersItUntilTheDocumentCloses) {
  OpenPart part;
  VYKISpecObject_var feature = VYKISpecObject_var::Adopt(
      VYKIKRVFeatureFactory_var(part.cont)->InstanciateStartUp("HUXPoint", "VYKHybridShape.feat", ""));
  VYKISpecObject_var startUp = VYKISpecObject_var::Adopt(feature->GetStartUp());
  ASSERT_TRUE(startUp);
  EXPECT_EQ(startUp->GetImpl(), part.StartUp("HUXPoint")->GetImpl());
  startUp = nullptr;
  part.doc->Close();
  EXPECT_FALSE(VYKISpecObject_var::Adopt(feature->GetStartUp()));
}

}  // namespace
