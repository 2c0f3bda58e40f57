// The spec-object update: the store's own, or the update of the extension registered for
// VYKISpecObject on the feature's late-type chain; the store keeps answering the interface
// itself.
#include <gtest/gtest.h>

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKMfMechanicalFeature.h"
#include "VYKTesting.h"

namespace {

// Checks which update answers when Update is called on a spec object: the store's own or that of
// an extension. The fixture writes this catalog, opens it in a new part and makes features from
// its start-ups. TstUpdSub reaches the extension only through its base TstUpdOwn, while
// TstUpdPlain has none. A journal and the returned value then tell the two updates apart.
const char* kCatalog = R"(catalog TstUpdates
type TstUpdPlain
type TstUpdOwn
type TstUpdSub : TstUpdOwn
startup TstUpdPlain
startup TstUpdSub
)";

// An extension of "TstUpdOwn" with an update of its own.
class OwnUpdate : public VYKMfMechanicalFeature {
  VYKDeclareClass;

 public:
  static VYKBaseUnknown* CreateItself() { return new OwnUpdate; }
  // Returns 42 where the store's update returns 1, so the result alone shows which one ran.
  int Update(VYKBaseUnknown_var domain) override {
    lastDomain = domain.Get();
    return 42;
  }
  // Static because the tests never hold the extension instance; it keeps a bare address for
  // comparison and no reference.
  static inline VYKBaseUnknown* lastDomain = nullptr;
};
VYKImplementClass(OwnUpdate, 2, VYKMfMechanicalFeature, "TstUpdOwn", "Tests")
VYKBaseUnknown* CreateOwnUpdate(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(extended, OwnUpdate::MetaObject(), iid, OwnUpdate::CreateItself,
                       [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
                         // The cast holds because CreateItself, passed just before, makes nothing
                         // but OwnUpdate objects.
                         return new VYKTieVYKISpecObject<OwnUpdate>(static_cast<OwnUpdate*>(impl));
                       });
}
// Its constructor runs during static initialization, so the entry exists before a test body
// starts.
VYKFillDictionary g_ownUpdate(OwnUpdate::MetaObject(), VYKISpecObject::MetaObject(), CreateOwnUpdate, nullptr, 1);

struct SpecUpdate : ::testing::Test {
  vyktest::CatalogDirectory dir;
  VYKIDocument_var doc;
  VYKIContainer_var cont;
  void SetUp() override {
    // The file has to be written before OpenCatalog asks for it by name.
    dir.Write("TstUpdates.feat", kCatalog);
    doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
    cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
    VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("TstUpdates.feat", "VYKIContainer"));
  }
  VYKISpecObject_var Make(const char* type) {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, "TstUpdates.feat", ""));
  }
};

TEST_F(SpecUpdate, WithoutAnExtensionTheStoreMarksTheFeatureUpToDate) {
  VYKISpecObject_var plain = Make("TstUpdPlain");
  // Cleared first, so that the 1 read back below can only come from Update.
  plain->SetUpToDate(0);
  vyktest::Journal journal;
  EXPECT_EQ(plain->Update(nullptr), 1);
  EXPECT_EQ(plain->IsUpToDate(), 1);
  const std::vector<std::string> expected = {
      vyktest::Call{"VYKISpecObject::Update", plain->GetName().ToStdString(), {"(null)"}}.ToString()};
  EXPECT_EQ(journal.Lines("VYKISpecObject::Update"), expected);
}

TEST_F(SpecUpdate, TheExtensionOnTheLateTypeChainUpdatesAndTheStoreKeepsItsIdentity) {
  VYKISpecObject_var sub = Make("TstUpdSub");
  VYKISpecObject* own = sub.Get();
  sub->SetUpToDate(0);
  VYKISpecObject_var domain = Make("TstUpdPlain");
  vyktest::Journal journal;
  EXPECT_EQ(sub->Update(domain), 42);
  EXPECT_EQ(OwnUpdate::lastDomain, domain->GetImpl());
  EXPECT_TRUE(journal.Calls("VYKISpecObject::Update").empty()) << "the store's own update is not run";
  // Still 0 from the reset above, since the extension's update leaves the flag alone.
  EXPECT_EQ(sub->IsUpToDate(), 0);
  EXPECT_EQ(VYKISpecObject_var(sub).Get(), own);
  // Asking again from the handle or from the implementation gives the same pointer, although the
  // dictionary has a VYKISpecObject entry for the extension.
  EXPECT_EQ(VYKISpecObject_var(sub->GetImpl()).Get(), own);
}

}  // namespace
