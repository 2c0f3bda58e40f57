// The grid element access object, the base of the picked grid points, lines and planes: its
// class, its identifier, what it answers while its grid lives and once the grid is gone, its
// path and its connector.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKIConnectable.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKISpecScan.h"
#include "VYKISymbolicLink.h"
#include "VYKTesting.h"
#include "VYKTezRepBRepAccessImpl.h"

namespace {

using Access = VYKSmartPtr<VYKTezRepBRepAccessImpl>;

// A part with a working support and its grid; the grid has the B-Rep number 7.
struct GridPart : hux_test::Document {
  VYKIHUXFactory_var factory{cont};  // opens the main catalog
  VYKIHUXWorkingSupport_var workingSupport =
      VYKIHUXWorkingSupportFactory_var(cont)->CreateWorkingSupport(factory->CreateBiDim(), 1);
  VYKISpecObject_var grid{workingSupport->GetActiveGrid()};

  GridPart() {
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(grid->AddAttribute("BRepNumber", tk_integer, 0));
    VYKISpecAttrAccess_var(grid)->SetInteger(key, 7, 0);
  }
  ~GridPart() { doc->Close(); }

  Access Pick(VYKMathPoint at, int type) const {
    return Access::Adopt(
        new VYKTezRepBRepAccessImpl(VYKBaseUnknown_var(grid), at, static_cast<VYKMfRepBRepAccessElementType>(type)));
  }
  size_t FeatureCount() const { return hux_test::FeatureCount(cont); }
};

std::vector<int> Octets(const _SEQUENCE_octet& sequence) {
  std::vector<int> octets;
  for (unsigned long i = 0; i < sequence.length(); ++i) octets.push_back(sequence[i]);
  return octets;
}

struct GridElementAccess : hux_test::AuditedTest {};

TEST_F(GridElementAccess, IsAnUnregisteredClassOfTheAdapter) {
  VYKMetaClass* meta = VYKTezRepBRepAccessImpl::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "VYKTezRepBRepAccessImpl");
  EXPECT_EQ(meta->GetClassKind(), 1);
  EXPECT_EQ(meta->GetBase(), VYKImplementationAdapter::MetaObject());
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKNull"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(VYKTezRepBRepAccessImpl));
  EXPECT_EQ(VYKTezRepBRepAccessImpl::CreateItself(), nullptr);
  for (const VYKDictionaryEntry& e : VYKListDictionary()) EXPECT_NE(e.className, "VYKTezRepBRepAccessImpl");
}

TEST_F(GridElementAccess, KeepsWhatItWasMadeWith) {
  GridPart part;
  VYKMathPoint at(1.5, -2.0, 3.0);
  Access access = part.Pick(at, 3);
  EXPECT_EQ(access->GetMathPickedPoint(), at);
  EXPECT_EQ(access->GetMasterFeature()->GetImpl(), part.grid->GetImpl());
  EXPECT_EQ(access->GetWYDRepOrientation(), VYKMfGridPlaneFirstDirection);
  // Nothing is validated: an empty master and any type are kept.
  VYKMathPoint nowhere;
  Access empty = Access::Adopt(
      new VYKTezRepBRepAccessImpl(VYKBaseUnknown_var(), nowhere, static_cast<VYKMfRepBRepAccessElementType>(99)));
  EXPECT_FALSE(empty->GetMasterFeature());
  EXPECT_EQ(static_cast<int>(empty->GetWYDRepOrientation()), 99);
}

// Four little-endian words: 0, 1, the grid's B-Rep number, the element type; the flag 0. Two
// picks of one type on one grid share it, wherever they hit.
TEST_F(GridElementAccess, TheIdentifierNamesTheGridAndTheElementType) {
  GridPart part;
  _SEQUENCE_octet first(3), second;
  first.length(3);
  unsigned char flag = 9;
  part.Pick(VYKMathPoint(1.0, 2.0, 3.0), 4)->GetIdentifier(first, flag);
  const std::vector<int> expected = {0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 4, 0, 0, 0};
  EXPECT_EQ(Octets(first), expected);
  EXPECT_EQ(first.maximum(), 16u);
  EXPECT_EQ(flag, 0);
  part.Pick(VYKMathPoint(-8.0, 0.5, 0.0), 4)->GetIdentifier(second, flag);
  EXPECT_EQ(Octets(second), expected);
}

TEST_F(GridElementAccess, TheLinkableObjectAnswers) {
  GridPart part;
  Access access = part.Pick(VYKMathPoint(), 0);
  EXPECT_EQ(access->GetName(VYKNameKindInternal), nullptr);
  for (const _SEQUENCE_octet& empty : {access->GetName_B(VYKNameKindInternal), access->GetAdditionalInfos(),
                                       access->GetLastModificationId(), access->GetLocatorType()})
    EXPECT_EQ(empty.length(), 0u);
  // The document is that of the grid's B-Rep container: the part.
  EXPECT_EQ(access->GetDocument(), part.doc.Get());
  VYKISymbolicLink_var link = VYKISymbolicLink_var::Adopt(access->GetSymbolicLink());
  ASSERT_TRUE(link);
  EXPECT_EQ(link->GetPointedObject().Get(), access->GetImpl());
  EXPECT_STREQ(link->GetInterfaceName(), "VYKISymbolicLink");
  EXPECT_EQ(access->GetOrientation(), 0);
  EXPECT_EQ(access->GetOrientation(VYKBaseUnknown_var(part.grid)), 0);
  EXPECT_EQ(access->GetFavoritePoint(VYKBaseUnknown_var(part.grid)), VYKMathPoint(0.0, 0.0, 0.0));
  // The grid is no container.
  EXPECT_FALSE(access->GetBRepContainer());
  VYKBaseUnknown_var named = VYKBaseUnknown_var::Adopt(access->GetNamingContext("VYKIHUXCartesianGrid"));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->GetImpl(), part.grid->GetImpl());
  EXPECT_TRUE(VYKIHUXCartesianGrid_var(named));
  EXPECT_EQ(access->GetNamingContext("VYKIHUXMask"), nullptr);
  EXPECT_EQ(access->GetNamingContext("NoSuchInterface"), nullptr);
}

TEST_F(GridElementAccess, TheConnector) {
  GridPart part;
  Access access = part.Pick(VYKMathPoint(), 0);
  VYKIConnectable_var connectable = access->GiveAssociatedConnectable();
  ASSERT_TRUE(connectable);
  EXPECT_EQ(connectable->GetImpl(), part.grid->GetImpl());
  access->SetConnectorElement(VYKILinkableObject_var(part.grid));
  EXPECT_TRUE(access->GiveConnectorType().IsEmpty());
  EXPECT_EQ(access->ListConnections(), nullptr);
  EXPECT_EQ(access->ListFamilies(), nullptr);
  std::unique_ptr<VYKMathTransformation> first(access->GiveContext()), second(access->GiveContext());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->IsIdentity());
  EXPECT_TRUE(second->IsIdentity());
  VYKListValVYKBaseUnknown_var evaluated = access->Evaluate("anything", first.get());
  ASSERT_EQ(evaluated.Size(), 1);
  EXPECT_EQ(evaluated[1]->GetImpl(), access->GetImpl());
  EXPECT_EQ(access->Evaluate(nullptr, nullptr).Size(), 1);
  VYKILinkableObject_var reference = access->GiveReferenceObject();
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->GetImpl(), access->GetImpl());
}

// The base class is no grid line, point or plane: it featurizes nothing, and makes nothing.
TEST_F(GridElementAccess, AnObjectOfTheBaseClassFeaturizesNothing) {
  GridPart part;
  Access access = part.Pick(VYKMathPoint(1.0, 1.0, 0.0), 1);
  const size_t before = part.FeatureCount();
  EXPECT_FALSE(access->FeaturizeF());
  EXPECT_FALSE(access->FeaturizeR());
  EXPECT_FALSE(access->FeaturizeWire(VYKBaseUnknown_var(part.grid), 3ul));
  EXPECT_FALSE(access->FeaturizeF(VYKIContainer_var(part.cont), VYKIContainer_var(part.cont)));
  EXPECT_EQ(part.FeatureCount(), before);
}

// Held weakly, the grid may go: every answer that needs it is then empty, and no platform
// service is asked for anything but the B-Rep number of nothing.
TEST_F(GridElementAccess, OnceTheGridIsGoneItsAnswersAreEmpty) {
  Access access;
  {
    GridPart part;
    access = part.Pick(VYKMathPoint(2.0, 0.0, 0.0), 2);
  }
  EXPECT_FALSE(access->GetMasterFeature());
  vyktest::Journal journal;
  EXPECT_FALSE(access->FeaturizeF());
  EXPECT_EQ(access->GetNamingContext("VYKBaseUnknown"), nullptr);
  EXPECT_FALSE(access->GiveAssociatedConnectable());
  EXPECT_FALSE(access->GetBRepContainer());
  EXPECT_EQ(access->GetDocument(), nullptr);
  EXPECT_EQ(journal.Lines(), std::vector<std::string>{});
  _SEQUENCE_octet identifier;
  unsigned char flag = 1;
  access->GetIdentifier(identifier, flag);
  EXPECT_EQ(Octets(identifier), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(journal.Lines(), std::vector<std::string>{"VYKMfBRepServices::GetDiezele((null))"});
}

// The path ends with the object: after the path of the grid's working support, or alone in a
// new path when there is no path to take.
TEST_F(GridElementAccess, ThePathEndsWithTheObject) {
  struct Case {
    const char* name;
    bool refusePathAccess, refuseContainer;
    int size;
  };
  const Case cases[] = {
      {"through the working support", false, false, 2},
      {"the working support has no path access", true, false, 1},
      {"the document does not authorise its feature container", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridPart part;
    Access access = part.Pick(VYKMathPoint(), 0);
    vyktest::FaultPlan plan;
    if (c.refusePathAccess) plan.Refuse(part.workingSupport, "VYKIPathAccess");
    if (c.refuseContainer) plan.FailOnCall("VYKMfBRepServices::SpecContainerAuthorized", 1);
    VYKSmartPtr<VYKPathElement> path = VYKSmartPtr<VYKPathElement>::Adopt(access->ExtractPathElement());
    ASSERT_TRUE(path);
    ASSERT_EQ(path->GetSize(), c.size);
    EXPECT_EQ((*path)[c.size - 1]->GetImpl(), access->GetImpl());
    if (c.size == 2) {
      EXPECT_EQ((*path)[0]->GetImpl(), part.workingSupport->GetImpl());
    }
  }
}

}  // namespace
