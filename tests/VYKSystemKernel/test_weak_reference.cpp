// Weak references and the query by an interface's name.
#include <gtest/gtest.h>

#include "VYKBaseUnknown_WR.h"
#include "VYKIContainer.h"
#include "VYKIDocument.h"
#include "VYKInterfaceLookup.h"
#include "VYKMetaClass.h"
#include "VYKTesting.h"

namespace {

// Follows a document through weak references and through queries by interface name. The tests
// compare identities with GetImpl(), because an interface pointer need not be the object itself.
// Raw results that carry a reference are put into handles with Adopt, and the audit in TearDown
// fails a test that leaves an object alive.
struct WeakReference : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0); }
};

TEST_F(WeakReference, ReadsTheObjectWithoutHoldingItAndEmptyOnceItIsGone) {
  VYKIDocument* document = VYKNewDocument("Part");
  VYKBaseUnknown_WR weak(document);
  VYKBaseUnknown_WR copy = weak;
  {
    // Get() hands out a counted handle. It sits in a block of its own because, still held, it
    // would keep the object alive past the Release below.
    VYKBaseUnknown_var read = weak.Get();
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Get(), document->GetImpl());
  }
  // The weak references count nothing: the one reference made with the document is the last.
  document->Release();
  EXPECT_TRUE(weak.IsEmpty());
  EXPECT_FALSE(weak.Get());
  EXPECT_FALSE(copy.Get());
  EXPECT_TRUE(VYKBaseUnknown_WR().IsEmpty());
}

TEST_F(WeakReference, PointsAtTheObjectAnInterfaceStandsFor) {
  VYKIDocument_var document = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var container = VYKIContainer_var::Adopt(document->GetContainer("VYKFeatCont"));
  VYKBaseUnknown_WR weak(container);
  EXPECT_EQ(weak.Get().Get(), container->GetImpl());
  // Emptied by assignment while the container still lives.
  weak = nullptr;
  EXPECT_TRUE(weak.IsEmpty());
  document->Close();
}

TEST_F(WeakReference, TheQueryByNameHandsOutTheIdentity) {
  VYKIDocument_var document = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKBaseUnknown_var self = VYKBaseUnknown_var::Adopt(VYKQueryInterfaceByName(document, "VYKBaseUnknown"));
  EXPECT_EQ(self.Get(), document->GetImpl());
  // Names are known once the interface's metaclass is made, as a registration makes it.
  VYKIDocument::MetaObject();
  VYKIContainer::MetaObject();
  VYKBaseUnknown_var asDocument = VYKBaseUnknown_var::Adopt(VYKQueryInterfaceByName(document, "VYKIDocument"));
  EXPECT_TRUE(VYKIDocument_var(asDocument));
  // The name is known here, so null means that the document does not answer this interface.
  EXPECT_EQ(VYKQueryInterfaceByName(document, "VYKIContainer"), nullptr);
  EXPECT_EQ(VYKQueryInterfaceByName(document, "NoSuchInterface"), nullptr);
  EXPECT_EQ(VYKQueryInterfaceByName(nullptr, "VYKBaseUnknown"), nullptr);
  document->Close();
}

}  // namespace
