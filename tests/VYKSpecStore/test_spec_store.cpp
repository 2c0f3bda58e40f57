// The spec store as the library relies on it: catalogs opened per container, start-ups,
// keys one per (catalog, attribute name), attribute values, and documents that free what
// they held when closed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "VYKCatalogSettings.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKILinkableObject.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKISpecScan.h"
#include "VYKKeySetMechMod.h"
#include "VYKSpecGetCatalogKey.h"
#include "VYKTesting.h"

namespace {

// Written to a file before each test. TstPoint and TstLine share TstGeom's attributes and each
// declare a Type of their own; TstGeom alone has no start-up, so no feature can be made of it
// directly. A component attribute makes its owner the father of the value, while a specobject
// attribute only refers to it. The comment on the first line is passed over, so the catalog line
// still counts as the first.
const char* kCatalog = R"(# a small catalog for the spec store's tests
catalog TstShapes
type TstGeom
  integer VisuGraph
  component Component
type TstPoint : TstGeom
  integer Type
  component TypeObject
  list double Values
type TstLine : TstGeom
  integer Type
  specobject Start
  specobject End
  boolean Infinite
  string Label
type TstKind
startup TstPoint
startup TstLine
startup TstKind
)";

// A bare document and its feature container, with no catalog open, since several tests need to see
// what happens before one is. The container handle is declared after the document because it is
// taken from it, and is therefore released first.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  // Opens the catalog for this container only. The returned reference is dropped at the end of the
  // call; the catalog stays open without it.
  void Open(const char* file = "TstShapes.feat") {
    VYKICatalog_var cat = VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));
  }
  // Answers a null handle when the catalog is not open here or has no such start-up, so tests of a
  // refusal can check the result directly.
  VYKISpecObject_var Make(const char* type, const char* file = "TstShapes.feat") {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
};

// Each test gets its own catalog directory and its own count of live platform objects.
struct SpecStore : ::testing::Test {
  vyktest::CatalogDirectory dir;
  vyktest::LiveObjectAudit audit;
  // The file exists before the body runs, but nothing has read it yet: each test opens it itself.
  void SetUp() override { dir.Write("TstShapes.feat", kCatalog); }
  // Runs after the test body has returned, when its documents and handles are already destroyed. A
  // reference that was not adopted or released anywhere in the body shows up here.
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0) << "platform objects left after the documents went"; }
};

// Shorthand that adopts the key's reference. The handle is null when the feature's type has no
// attribute of that name.
VYKISpecAttrKey_var Key(VYKISpecObject* f, const char* name) {
  return VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(f)->GetAttrKey(name));
}

TEST_F(SpecStore, StartUpsExistOnlyAfterTheCatalogIsOpenedInThatContainer) {
  // Two documents side by side, to show that opening a catalog in one container does nothing for
  // the other.
  Part a, b;
  EXPECT_FALSE(a.Make("TstPoint")) << "catalog not open";
  a.Open();
  VYKISpecObject_var p = a.Make("TstPoint");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetName().ToStdString(), "TstPoint.1");
  // Numbering goes on from the first point. It is kept per container: the first point made in b
  // further down is .1 again.
  EXPECT_EQ(a.Make("TstPoint")->GetName().ToStdString(), "TstPoint.2");
  EXPECT_FALSE(a.Make("TstNoSuchType"));
  EXPECT_FALSE(a.Make("TstGeom")) << "a type without a start-up";
  EXPECT_FALSE(b.Make("TstPoint")) << "opened in another container only";
  b.Open();
  EXPECT_EQ(b.Make("TstPoint")->GetName().ToStdString(), "TstPoint.1");
  // The start-up a feature was made from carries the plain type name, without a number.
  VYKISpecObject_var su = VYKISpecObject_var::Adopt(p->GetStartUp());
  ASSERT_TRUE(su);
  EXPECT_EQ(su->GetName().ToStdString(), "TstPoint");
  VYKIContainer_var home = VYKIContainer_var::Adopt(p->GetFeatContainer());
  EXPECT_EQ(home.Get(), a.cont.Get());
}

TEST_F(SpecStore, KeysAreOnePerCatalogAndAttributeName) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint"), l = part.Make("TstLine");
  // TstPoint and TstLine each declare Type. They still share one key, since a key stands for a
  // name in a catalog and not for a type; keys can thus be compared by pointer.
  VYKISpecAttrKey_var pointType = Key(p, "Type"), lineType = Key(l, "Type");
  ASSERT_TRUE(pointType);
  EXPECT_EQ(pointType.Get(), lineType.Get()) << "same attribute name, same catalog";
  EXPECT_EQ(Key(p, "VisuGraph").Get(), Key(l, "VisuGraph").Get()) << "inherited from the super type";
  EXPECT_FALSE(Key(p, "Infinite")) << "not an attribute of this type";
  VYKISpecAttrKey* slot = nullptr;
  // Looks the key up by catalog and attribute name and writes it into the slot. The test neither
  // adopts nor releases this pointer.
  VYKSpecGetCatalogKey(VYKISpecAttrAccess_var(p), "TstShapes", "Type", &slot);
  EXPECT_EQ(slot, pointType.Get());
  // Starts as null and must still be null after both lookups: an unknown name, of an attribute or
  // of a catalog, raises no error, so the caller has to test the result. The object passed may be
  // null too.
  VYKISpecAttrKey* missing = nullptr;
  VYKSpecGetCatalogKey(nullptr, "TstShapes", "NoSuchAttribute", &missing);
  EXPECT_EQ(missing, nullptr);
  VYKSpecGetCatalogKey(nullptr, "NoSuchCatalog", "Type", &missing);
  EXPECT_EQ(missing, nullptr);
  EXPECT_STREQ(slot->GetCatalogName(), "TstShapes");
  // Repeated calls must give the same pointer, as the keys of one attribute are not made anew each
  // time.
  EXPECT_EQ(VYKKeySetMechMod::GetKeyMechanicalPart_ReferencePlanes(nullptr),
            VYKKeySetMechMod::GetKeyMechanicalPart_ReferencePlanes(nullptr));
  EXPECT_STREQ(VYKKeySetMechMod::GetKeyMechanicalFeature_FtrList(nullptr)->GetName(), "FtrList");
}

TEST_F(SpecStore, SubTypesFollowTheCatalogHierarchy) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint");
  EXPECT_EQ(p->GetType().ToStdString(), "TstPoint");
  // A type counts as a sub type of itself; sister types such as TstLine do not match, even though
  // they share a super type.
  EXPECT_TRUE(p->IsSubTypeOf("TstPoint"));
  EXPECT_TRUE(p->IsSubTypeOf("TstGeom"));
  EXPECT_FALSE(p->IsSubTypeOf("TstLine"));
  EXPECT_FALSE(p->IsSubTypeOf("TstKind"));
  EXPECT_EQ(VYKGetLateSuperType("TstPoint"), "TstGeom");
}

TEST_F(SpecStore, AttributeValuesOfEveryKind) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint"), l = part.Make("TstLine"), k = part.Make("TstKind");
  VYKISpecAttrAccess_var pa(p), la(l);
  VYKISpecAttrKey_var type = Key(p, "Type"), values = Key(p, "Values"), typeObject = Key(p, "TypeObject");
  VYKISpecAttrKey_var infinite = Key(l, "Infinite"), label = Key(l, "Label"), start = Key(l, "Start");

  EXPECT_FALSE(pa->IsValuated(type));
  // Asking with a key of another type is allowed and answers false, whereas writing with such a
  // key raises an error.
  EXPECT_FALSE(pa->IsValuated(infinite)) << "an attribute of another type is never valued";
  // An unvalued attribute reads the same as one holding 0, so IsValuated is the only way to tell
  // them apart.
  EXPECT_EQ(pa->GetInteger(type), 0) << "unvalued reads give 0";
  pa->SetInteger(type, 4);
  EXPECT_TRUE(pa->IsValuated(type));
  EXPECT_EQ(pa->GetInteger(type), 4);
  la->SetBoolean(infinite, 1);
  EXPECT_EQ(la->GetBoolean(infinite), 1);
  la->SetString(label, "axis");
  EXPECT_EQ(la->GetString(label).ToStdString(), "axis");

  // The list grows to 1.5 and then 1.5, 2.5; writing 3.5 at index 2 replaces the second value, so
  // the size stays 2. Indexes count from 1.
  pa->SetDouble(values, 1.5);  // index 0 appends to a list
  pa->SetDouble(values, 2.5);
  pa->SetDouble(values, 3.5, 2);
  EXPECT_EQ(pa->GetListSize(values), 2);
  EXPECT_DOUBLE_EQ(pa->GetDouble(values, 1), 1.5);
  EXPECT_DOUBLE_EQ(pa->GetDouble(values, 2), 3.5);

  la->SetSpecObject(start, p);
  // GetSpecObject hands out a reference, so the result is adopted; a plain handle built from it
  // would leave one too many.
  VYKISpecObject_var got = VYKISpecObject_var::Adopt(la->GetSpecObject(start));
  EXPECT_EQ(got.Get(), p.Get());
  // Answers the position counted from 1, or 0 when the attribute does not hold the feature.
  EXPECT_EQ(la->LocateSpecObject(start, p), 1);
  EXPECT_EQ(la->LocateSpecObject(start, l), 0);

  // This interface reports with a status. TypeObject is a component attribute, so the write also
  // makes p the father of k.
  EXPECT_EQ(VYKISpecAttrSet_var(p)->SetSpecObject(typeObject, k, 0), S_OK);
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(k->GetFather());
  EXPECT_EQ(father.Get(), p.Get()) << "an aggregated feature has its owner as father";
  // ListFeatures allocates the list for the caller, who deletes it below. Only the aggregated k is
  // in it.
  VYKListValVYKISpecObject_var* children = nullptr;
  ASSERT_EQ(VYKISpecScan_var(p)->ListFeatures(children), S_OK);
  ASSERT_EQ(children->Size(), 1);
  EXPECT_EQ((*children)[1].Get(), k.Get());
  delete children;

  // Taking the value away also undoes the father link; the feature itself lives on through its
  // handle.
  pa->UnsetValue(typeObject);
  EXPECT_FALSE(VYKISpecObject_var::Adopt(k->GetFather())) << "unset: no father any more";
  pa->SetAttrFlag(type, 1);
  EXPECT_EQ(pa->GetAttrFlag(type), 1);
}

TEST_F(SpecStore, WrongAttributeUseIsAClearPlatformError) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint"), l = part.Make("TstLine");
  VYKISpecAttrAccess_var pa(p);
  VYKISpecAttrKey_var type = Key(p, "Type"), values = Key(p, "Values"), infinite = Key(l, "Infinite");
  // Each case pairs a call with a piece of the message it must raise. Values is empty here, so
  // index 5 lies beyond the one place that could be appended, and even reading index 1 is outside
  // the list.
  const struct {
    const char* what;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"key of another type", [&] { pa->SetBoolean(infinite, 1); }, "has no attribute \"Infinite\""},
      {"wrong kind", [&] { pa->SetDouble(type, 1.0); }, "is integer"},
      {"null key", [&] { pa->SetInteger(nullptr, 1); }, "null key"},
      {"index on a single value", [&] { pa->SetInteger(type, 1, 2); }, "not a list"},
      {"index past a list", [&] { pa->SetDouble(values, 1.0, 5); }, "outside list"},
      {"read past a list", [&] { (void)pa->GetDouble(values, 1); }, "outside list"},
      {"attribute added twice", [&] { VYKISpecAttrKey_var::Adopt(p->AddAttribute("Type", tk_integer, 0)); },
       "already has"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The text is empty when the call raises nothing, so a write wrongly accepted fails the search
    // below as well.
    std::string message = vyktest::TakeMessage(vyktest::CatchPlatformError(c.call));
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  // Five of the seven calls are refused writes to p, and three of them aim at Type; none may leave
  // a value behind.
  EXPECT_FALSE(pa->IsValuated(type)) << "a refused write leaves nothing";
}

TEST_F(SpecStore, RefusedSelfAggregationLeavesTheSlotAsItWas) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint"), q = part.Make("TstPoint");
  VYKISpecAttrAccess_var pa(p);
  VYKISpecAttrKey_var component = Key(p, "Component");
  // The slot is filled first, so the refused write has an old child it could lose.
  pa->SetSpecObject(component, q);
  // The refusal has to come before the old child is let go; otherwise q would already have lost
  // its father when the error is raised.
  std::string message = vyktest::TakeMessage(vyktest::CatchPlatformError([&] { pa->SetSpecObject(component, p); }));
  EXPECT_NE(message.find("cannot aggregate itself"), std::string::npos) << message;
  EXPECT_EQ(VYKISpecObject_var::Adopt(pa->GetSpecObject(component)).Get(), q.Get()) << "the old child stays";
  EXPECT_EQ(VYKISpecObject_var::Adopt(q->GetFather()).Get(), p.Get());
  EXPECT_FALSE(VYKISpecObject_var::Adopt(p->GetFather())) << "no father of itself";
}

TEST_F(SpecStore, AttributesAddedToOneFeature) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint"), q = part.Make("TstPoint");
  // The attribute is added to this feature alone, not to its type. The returned key carries a
  // reference, which the handle adopts.
  VYKISpecAttrKey_var fixed = VYKISpecAttrKey_var::Adopt(p->AddAttribute("fixed", 28, 0));
  ASSERT_TRUE(fixed);
  EXPECT_EQ(Key(p, "fixed").Get(), fixed.Get());
  EXPECT_FALSE(Key(q, "fixed")) << "only the feature it was added to";
  // An added attribute is read and written through the same access interface as those declared in
  // the catalog.
  VYKISpecAttrAccess_var(p)->SetInteger(fixed, 1);
  EXPECT_EQ(VYKISpecAttrAccess_var(p)->GetInteger(fixed), 1);
}

TEST_F(SpecStore, MalformedCatalogGivesAnErrorWithFileAndLineAndLoadsNothing) {
  // Each message starts with the file and the line where the reader gave up, counted from 1. In
  // the second case the wrong kind stands on the third line, hence TstBad.feat:3.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"type TstBad1\n", "TstBad.feat:1: the first line must be"},
      {"catalog TstBad\ntype TstBad1\n  integr Count\n", "TstBad.feat:3: unknown attribute kind \"integr\""},
      {"catalog TstBad\n  integer Count\n", "TstBad.feat:2: attribute outside a type"},
      {"catalog TstBad\ntype TstBad1 : TstNowhere\n", "TstBad.feat:2: unknown super type"},
      {"catalog TstBad\ntype TstBad1\ntype TstBad1\n", "TstBad.feat:3: type \"TstBad1\" is already declared"},
      {"catalog TstBad\ntype TstBad1\nstartup TstElse\n", "TstBad.feat:3: start-up of a type"},
      {"catalog TstBad\ntype TstBad1\nfrobnicate\n", "TstBad.feat:3: unknown line"},
      {"catalog TstShapes\n", "TstBad.feat:1: catalog name \"TstShapes\" is already used"},
      {"catalog TstBad\ntype TstBad1\n  integer A\n  double A\n", "TstBad.feat:4: attribute \"A\" declared twice"},
  };
  Part part;
  // Needed by the case that reuses the name TstShapes: it is only taken once this catalog has been
  // read.
  part.Open();  // its catalog name is taken
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The same file name is written anew for each case, which works because a failed request
    // leaves no trace of the file.
    dir.Write("TstBad.feat", c.text);
    std::string message = vyktest::TakeMessage(vyktest::CatchPlatformError([&] { part.Open("TstBad.feat"); }));
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // TstBad1 is declared correctly in several of these texts before the bad line, so this shows
    // that earlier lines are undone as well.
    EXPECT_FALSE(VYKIsLateTypeKnown("TstBad1")) << "nothing half-loaded";
    EXPECT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("TstBad.feat"));
  }
  // The super type comes from TstShapes, which is already loaded, so no "uses" line is needed to
  // reach it. Loading also proves that the name TstBad was not left taken by the failures before.
  dir.Write("TstBad.feat", "catalog TstBad\ntype TstBad1 : TstGeom\nstartup TstBad1\n");
  part.Open("TstBad.feat");
  EXPECT_TRUE(part.Make("TstBad1", "TstBad.feat")->IsSubTypeOf("TstGeom")) << "a mended file loads";
}

TEST_F(SpecStore, ACatalogCannotTakeANameOrTypeFromAFileItUses) {
  Part part;
  dir.Write("TstUsedDup.feat", "catalog TstUserDup\ntype TstUsedT\n");
  dir.Write("TstUserDup.feat", "catalog TstUserDup\nuses TstUsedDup.feat\ntype TstUserOwn\n");
  std::string message = vyktest::TakeMessage(vyktest::CatchPlatformError([&] { part.Open("TstUserDup.feat"); }));
  EXPECT_NE(message.find("TstUserDup.feat:2: catalog name \"TstUserDup\""), std::string::npos) << message;
  // The type that follows the "uses" line was never reached, and the catalog is not counted as
  // open.
  EXPECT_FALSE(VYKIsLateTypeKnown("TstUserOwn")) << "nothing half-loaded";
  EXPECT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("TstUserDup.feat"));

  dir.Write("TstUsedType.feat", "catalog TstUsedType\ntype TstShared\n");
  dir.Write("TstUserType.feat", "catalog TstUserType\ntype TstShared\nuses TstUsedType.feat\n");
  message = vyktest::TakeMessage(vyktest::CatchPlatformError([&] { part.Open("TstUserType.feat"); }));
  EXPECT_NE(message.find("TstUserType.feat:3: type \"TstShared\""), std::string::npos) << message;
  EXPECT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("TstUserType.feat"));
}

TEST_F(SpecStore, CatalogNamesCannotLeaveTheSearchPath) {
  Part part;
  // Path parts are refused even where they might lead to an existing file, such as sub/.
  // NoSuch.feat is a plain name that no catalog directory holds. Only the presence of an error is
  // checked, not its text.
  for (const char* name : {"../TstShapes.feat", "/tmp/TstShapes.feat", "sub/TstShapes.feat", "", "NoSuch.feat"}) {
    SCOPED_TRACE(name);
    std::string message = vyktest::TakeMessage(vyktest::CatchPlatformError([&] { part.Open(name); }));
    EXPECT_FALSE(message.empty());
  }
}

TEST_F(SpecStore, ClosingTheDocumentFreesFeaturesThatPointAtEachOther) {
  {
    Part part;
    part.Open();
    VYKISpecObject_var a = part.Make("TstLine"), b = part.Make("TstLine");
    // The two lines refer to each other, so each holds a reference to the other and counting alone
    // would never free them. Closing the document has to break the ring.
    VYKISpecAttrAccess_var(a)->SetSpecObject(Key(a, "Start"), b);
    VYKISpecAttrAccess_var(b)->SetSpecObject(Key(b, "Start"), a);
    EXPECT_EQ(part.doc->IsDirty(), 0);
    // Set to a value that is neither clean nor dirty, so the 0 read below must have been written
    // by the call.
    int dirty = -1;
    EXPECT_EQ(VYKGetDocumentDirtyStatus(part.doc, dirty), S_OK);
    EXPECT_EQ(dirty, 0);
    part.doc->SetDirty(1);
    EXPECT_EQ(VYKGetDocumentDirtyStatus(part.doc, dirty), S_OK);
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(VYKILinkableObject_var(a)->GetDocument(), part.doc.Get());
    // Closed while a and b are still held: the features outlive the document, but no longer belong
    // to a container or a document.
    part.doc->Close();
    // A closed document answers with a failure status, so a caller cannot take the last value in
    // dirty for an answer.
    EXPECT_EQ(VYKGetDocumentDirtyStatus(part.doc, dirty), E_FAIL);
    EXPECT_FALSE(VYKIContainer_var::Adopt(a->GetFeatContainer())) << "a closed document's feature is detached";
    EXPECT_EQ(VYKILinkableObject_var(a)->GetDocument(), nullptr);
  }
  // The fixture's audit checks that nothing is left.
}

TEST_F(SpecStore, JournalAndFaultPlanSeeTheStoreCalls) {
  Part part;
  // Started before the catalog is opened, so that the opening is recorded too.
  vyktest::Journal journal;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint");
  VYKISpecAttrAccess_var(p)->SetInteger(Key(p, "Type"), 3);
  // The whole journal is compared: fetching the key leaves no line of its own. The last 0 of
  // SetInteger is the index the call left to its default, and the empty last argument of
  // InstanciateStartUp is the name Make passes.
  EXPECT_EQ(journal.Lines(), (std::vector<std::string>{
                                 "VYKICatalogManager::OpenCatalog(VYKFeatCont; TstShapes.feat, VYKIContainer)",
                                 "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; TstPoint, TstShapes.feat, )",
                                 "VYKISpecAttrAccess::SetInteger(TstPoint.1; Type, 3, 0)",
                             }));
  vyktest::FaultPlan plan;
  // Counting starts with the plan, so the point made earlier does not count: the next Make
  // succeeds, the second raises and the third succeeds again.
  plan.RaiseOnCall("VYKIKRVFeatureFactory::InstanciateStartUp", 2);
  EXPECT_TRUE(part.Make("TstPoint"));
  VYKError* err = vyktest::CatchPlatformError([&] { part.Make("TstPoint"); });
  ASSERT_NE(err, nullptr);
  EXPECT_NE(std::string(err->GetMessageText()).find("injected"), std::string::npos);
  err->Flush();
  EXPECT_TRUE(part.Make("TstPoint")) << "a planned fault fires once";
  // Throws a standard exception instead of a platform error, which lets tests see how code copes
  // with one that the platform's own error handling does not know.
  plan.ThrowForeignOnCall("VYKISpecAttrAccess::SetInteger");
  EXPECT_THROW(VYKISpecAttrAccess_var(p)->SetInteger(Key(p, "Type"), 1), std::runtime_error);
  // Only the named start-up disappears; the catalog stays open and its other types can still be
  // made.
  plan.HideStartUp("TstLine");
  EXPECT_FALSE(part.Make("TstLine"));
  EXPECT_TRUE(part.Make("TstKind"));
}

// Each type's attributes are laid out once, its super types' first: a value lands in its own
// attribute whatever the type that declared it, and no two attributes share a place.
TEST_F(SpecStore, AttributesOfSuperTypesAreReachedThroughTheSubTypesLayout) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint"), l = part.Make("TstLine");
  VYKISpecAttrAccess_var pa(p);
  // VisuGraph is declared by TstGeom, so the key taken from the line also reaches the point's
  // value.
  VYKISpecAttrKey_var visu = Key(l, "VisuGraph"), type = Key(p, "Type");  // the super type's key, from another type
  // Both values are written before either is read, so two attributes sharing a place would show as
  // one value overwriting the other.
  pa->SetInteger(visu, 0x10000000);
  pa->SetInteger(type, 3);
  EXPECT_EQ(pa->GetInteger(visu), 0x10000000);
  EXPECT_EQ(pa->GetInteger(type), 3);
  EXPECT_FALSE(VYKISpecAttrAccess_var(l)->IsValuated(visu)) << "the line has a place of its own";
  VYKListValVYKISpecAttrKey_var keys;
  // Lists the keys of every attribute the feature has, valued or not: only VisuGraph and Type have
  // been set here.
  pa->ListAttrKeys(keys);
  std::vector<std::string> names;
  for (int i = 1; i <= keys.Size(); ++i) names.emplace_back(keys[i]->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"VisuGraph", "Component", "Type", "TypeObject", "Values"}))
      << "the super type's attributes first, each once";
}

TEST_F(SpecStore, AValueOverwrittenByOneOfAnotherSize) {
  Part part;
  part.Open();
  VYKISpecObject_var l = part.Make("TstLine"), a = part.Make("TstKind"), b = part.Make("TstKind");
  VYKISpecAttrAccess_var la(l);
  VYKISpecAttrKey_var label = Key(l, "Label"), start = Key(l, "Start");
  const std::string longText(200, 'x');
  // The lengths are 1, 200, 0 and 11, so the value both grows and shrinks, passes through empty
  // and is filled again in the same place.
  for (const std::string& text : {std::string("a"), longText, std::string(), std::string("short again")}) {
    SCOPED_TRACE(text.size());
    la->SetString(label, text.c_str());
    EXPECT_EQ(la->GetString(label).ToStdString(), text);
  }
  la->SetSpecObject(start, a);
  // If the first value were not released here, or the second not held, the fixture's audit or the
  // read below would show it.
  la->SetSpecObject(start, b);  // the first value is let go, the second held
  VYKISpecObject_var held = VYKISpecObject_var::Adopt(la->GetSpecObject(start));
  EXPECT_EQ(held.Get(), b.Get());
  // Writing null is not the same as UnsetValue: the attribute reads as null but still counts as
  // valued.
  la->SetSpecObject(start, nullptr);
  EXPECT_FALSE(VYKISpecObject_var::Adopt(la->GetSpecObject(start)));
  EXPECT_TRUE(la->IsValuated(start)) << "a null value is still a value";

  // A component overwritten: the old value no longer has this feature as its father.
  VYKISpecObject_var p = part.Make("TstPoint");
  VYKISpecAttrAccess_var pa(p);
  VYKISpecAttrKey_var typeObject = Key(p, "TypeObject");
  pa->SetSpecObject(typeObject, a);
  // Replacing a component moves the father link with it: a loses its father at the moment b gains
  // one.
  pa->SetSpecObject(typeObject, b);
  EXPECT_FALSE(VYKISpecObject_var::Adopt(a->GetFather()));
  EXPECT_EQ(VYKISpecObject_var::Adopt(b->GetFather()).Get(), p.Get());
}

TEST_F(SpecStore, AListAttributeGrowsAndIsCopiedWithItsFeature) {
  Part part;
  part.Open();
  VYKISpecObject_var p = part.Make("TstPoint");
  VYKISpecAttrAccess_var pa(p);
  VYKISpecAttrKey_var values = Key(p, "Values");
  constexpr int kCount = 100;
  // Appends 0.5, 1.0 and so on up to 50.0, enough to make the list grow many times. Multiples of
  // 0.5 are exact in a double, so the values can be compared for equality below.
  for (int i = 1; i <= kCount; ++i) pa->SetDouble(values, 0.5 * i);
  ASSERT_EQ(pa->GetListSize(values), kCount);
  // Index 50 held 25.0. The loop below checks that its neighbours 24.5 and 25.5 were not touched.
  pa->SetDouble(values, -1.0, 50);
  // Index 101 on a list of 100 is accepted as an append. One further would be refused, and reading
  // is stricter: index 102 raises an error once the list has 101 values.
  pa->SetDouble(values, 7.0, kCount + 1);  // one past the end appends
  ASSERT_EQ(pa->GetListSize(values), kCount + 1);
  for (int i = 1; i <= kCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pa->GetDouble(values, i), i == 50 ? -1.0 : 0.5 * i);
  }
  EXPECT_EQ(pa->GetDouble(values, kCount + 1), 7.0);
  EXPECT_FALSE(vyktest::TakeMessage(vyktest::CatchPlatformError([&] { pa->GetDouble(values, kCount + 2); })).empty());

  // The copy is taken with all 101 values in place. A key belongs to the attribute and not to the
  // feature, so the same key reads the copy.
  VYKISpecObject_var copy = VYKISpecObject_var::Adopt(p->Instanciate("", nullptr, 0));
  VYKISpecAttrAccess_var ca(copy);
  // The original is changed after the copy was made; if both shared one list, the copy would read
  // 99.0 where 0.5 is expected.
  pa->SetDouble(values, 99.0, 1);
  EXPECT_EQ(ca->GetListSize(values), kCount + 1);
  EXPECT_EQ(ca->GetDouble(values, 1), 0.5) << "the copy has values of its own";

  // Unsetting drops the whole list, so the next append lands at index 1 and not behind the old
  // values.
  pa->UnsetValue(values);
  EXPECT_EQ(pa->GetListSize(values), 0);
  pa->SetDouble(values, 2.0);
  EXPECT_EQ(pa->GetListSize(values), 1);
  EXPECT_EQ(pa->GetDouble(values, 1), 2.0);
}

TEST_F(SpecStore, AnObjectOfATypeFromASecondCatalog) {
  // TstArc extends a type of the other file and adds a Label of its own. TstLine also has a Label,
  // in the other catalog, which the end of this test uses.
  dir.Write("TstMore.feat",
            "catalog TstMore\nuses TstShapes.feat\ntype TstArc : TstPoint\n  double Radius\n  string Label\n"
            "startup TstArc\n");
  Part part;
  // The file with the "uses" line comes first, so it cannot rely on TstShapes being loaded
  // already. Both are opened because start-ups are taken from each.
  part.Open("TstMore.feat");
  part.Open();
  VYKISpecObject_var arc = part.Make("TstArc", "TstMore.feat"), line = part.Make("TstLine");
  ASSERT_TRUE(arc);
  VYKISpecAttrAccess_var aa(arc);
  VYKISpecAttrKey_var radius = Key(arc, "Radius"), type = Key(arc, "Type"), label = Key(arc, "Label");
  EXPECT_STREQ(radius->GetCatalogName(), "TstMore");
  // The key carries the catalog that declares the attribute, so the arc's Type is the very key a
  // TstLine gives.
  EXPECT_STREQ(type->GetCatalogName(), "TstShapes") << "inherited: the declaring catalog's key";
  EXPECT_EQ(type.Get(), Key(line, "Type").Get());
  aa->SetDouble(radius, 2.5);
  aa->SetInteger(type, 1);
  EXPECT_EQ(aa->GetDouble(radius), 2.5);
  EXPECT_EQ(aa->GetInteger(type), 1);
  // The main catalog's key of an attribute of the same name reaches the arc's own.
  VYKISpecAttrKey_var lineLabel = Key(line, "Label");
  // Same name but different catalogs, so these are two keys: one of TstShapes, one of TstMore.
  ASSERT_NE(lineLabel.Get(), label.Get());
  // The arc has no attribute under this key, so the store goes by its name and finds the arc's own
  // Label. Without an attribute of that name the write would be refused.
  aa->SetString(lineLabel, "by name");
  EXPECT_EQ(aa->GetString(label).ToStdString(), "by name");
  EXPECT_TRUE(arc->IsSubTypeOf("TstGeom"));
}

// The text of the error that opening `file` (whole, NUL bytes included) raises; "" when it opens.
std::string OpenError(Part& part, const std::string& file) {
  return vyktest::TakeMessage(vyktest::CatchPlatformError([&] {
    // Built from the std::string so that the full length is passed on. Part::Open takes a plain C
    // string and would stop at the first NUL byte.
    VYKICatalog_var::Adopt(VYKICatalogManager_var(part.cont)->OpenCatalog(VYKUnicodeString(file), "VYKIContainer"));
  }));
}

// Tells whether a catalog is loaded by asking for a key of one of its attributes. The slot stays
// null when either name is unknown, so the attribute must be one the catalog really declares.
bool CatalogKnown(const char* catalogName, const char* attributeName) {
  VYKISpecAttrKey* slot = nullptr;
  VYKSpecGetCatalogKey(nullptr, catalogName, attributeName, &slot);
  return slot != nullptr;
}

// Each kind of line broken once, after a "uses" line that read a sound file: the error names
// the file and the line, and the request keeps nothing, not even the file it used.
TEST_F(SpecStore, EachMalformedLineKindNamesFileAndLineAndKeepsNothing) {
  const std::string head = "catalog TstBroken\nuses TstBase.feat\ntype TstBroken1 : TstBaseT\n  integer Count\n";
  const struct {
    const char* kind;
    std::string text;
    const char* message;
  } cases[] = {
      {"catalog", head + "catalog TstAgain\n", "TstBroken.feat:5: a second \"catalog\" line"},
      {"catalog name", "catalog\n", "TstBroken.feat:1: \"catalog\" takes one name"},
      {"first line", "type TstBroken1\n", "TstBroken.feat:1: the first line must be \"catalog <name>\""},
      {"uses", head + "uses\n", "TstBroken.feat:5: \"uses\" takes one file name"},
      {"type", head + "type TstBroken2 :\n", "TstBroken.feat:5: a type is \"type <name> [: <super type>]\""},
      {"type's super type", head + "type TstBroken2 : TstNowhere\n", "TstBroken.feat:5: unknown super type"},
      {"attribute", head + "  integer\n", "TstBroken.feat:5: an attribute is \"[list] <kind> <name>\""},
      {"attribute kind", head + "  list integr Counts\n", "TstBroken.feat:5: unknown attribute kind \"integr\""},
      {"attribute twice", head + "  double Count\n", "TstBroken.feat:5: attribute \"Count\" declared twice"},
      {"start-up", head + "startup\n", "TstBroken.feat:5: \"startup\" takes one type name"},
      {"start-up of another catalog's type", head + "startup TstBaseT\n",
       "TstBroken.feat:5: start-up of a type this catalog does not declare: \"TstBaseT\""},
      {"unknown", head + "frobnicate now\n", "TstBroken.feat:5: unknown line \"frobnicate\""},
      {"end of file", "# nothing but a comment\n", "TstBroken.feat:1: empty catalog"},
  };
  // Sound and never rewritten, so whenever one of its names is unknown in the loop, the failed
  // request must have dropped it.
  dir.Write("TstBase.feat", "catalog TstBase\ntype TstBaseT\n  integer BaseCount\nstartup TstBaseT\n");
  Part part;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    dir.Write("TstBroken.feat", c.text);
    std::string message = OpenError(part, "TstBroken.feat");
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // Type, attribute, used file and open state are each checked, because each could outlive the
    // failed request on its own.
    EXPECT_FALSE(VYKIsLateTypeKnown("TstBroken1"));
    EXPECT_FALSE(VYKIsLateTypeKnown("TstBaseT")) << "the used file goes with the request";
    EXPECT_FALSE(CatalogKnown("TstBase", "BaseCount"));
    EXPECT_FALSE(CatalogKnown("TstBroken", "Count"));
    EXPECT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("TstBroken.feat"));
  }
  // The same head with a correct fifth line. It loads under the same names, which shows that none
  // of the earlier failures left a name taken.
  dir.Write("TstBroken.feat", head + "startup TstBroken1\n");
  EXPECT_EQ(OpenError(part, "TstBroken.feat"), "") << "a mended file loads";
  EXPECT_TRUE(part.Make("TstBroken1", "TstBroken.feat")->IsSubTypeOf("TstBaseT"));
  EXPECT_TRUE(CatalogKnown("TstBase", "BaseCount")) << "with the file it uses";
}

// What the reader refuses of the files and names it is given, and what it passes over; each
// case its own file names, since a file read once stays read.
TEST_F(SpecStore, OnlyRegularFilesInsideTheCatalogDirectoriesAreRead) {
  using namespace std::string_literals;
  // Created after the fixture's directory and searched before it, so a case can put one thing in
  // front and another of the same name behind it.
  vyktest::CatalogDirectory front;  // searched before the fixture's directory
  // A directory that is not on the search path. The name must end in XXXXXX: mkdtemp replaces
  // those letters in the string itself, so outside holds the real path afterwards.
  std::string outside = (std::filesystem::temp_directory_path() / "vykoutside.XXXXXX").string();
  ASSERT_TRUE(mkdtemp(outside.data()));
  const std::string back = dir.Path();
  // Used by the NUL byte case, where it is stored under the name that would be left if the
  // requested name were cut short.
  const std::string valid = "catalog TstValid\ntype TstValidT\nstartup TstValidT\n";
  // The cases only describe their files; each setUp runs in the loop just before its own request.
  // An ASSERT inside one of them leaves that function alone, not the test, so the loop goes on.
  const struct {
    const char* name;
    std::function<void()> setUp;
    // A std::string, since one of the names has a NUL byte in it that a C string would lose.
    std::string file;     // opened
    std::string message;  // a part of the error; empty when the file loads
  } cases[] = {
      {"a directory", [&] { std::filesystem::create_directory(back + "/TstDir.feat"); }, "TstDir.feat",
       "passed over " + back + "/TstDir.feat: a directory"},
      {"a FIFO, never a wait for a writer", [&] { ASSERT_EQ(mkfifo((back + "/TstFifo.feat").c_str(), 0600), 0); },
       "TstFifo.feat", "passed over " + back + "/TstFifo.feat: a FIFO"},
      {"a FIFO in front of a regular file",
       [&] {
         // Opening a FIFO to read normally waits for a writer, so the reader has to look at the
         // kind of file first. It must pass over this one and go on to the regular file in the
         // next directory.
         ASSERT_EQ(mkfifo((front.Path() + "/TstShadow.feat").c_str(), 0600), 0);
         dir.Write("TstShadow.feat", "catalog TstShadow\ntype TstShadowT\n");
       },
       "TstShadow.feat", ""},
      {"a link leading out",
       [&] {
         // The temporary stream is destroyed at the end of the statement, so the text is on disk
         // before the link to it is made.
         std::ofstream(outside + "/TstOut.feat") << "catalog TstOut\ntype TstOutT\n";
         std::filesystem::create_symlink(outside + "/TstOut.feat", back + "/TstOut.feat");
       },
       "TstOut.feat", "catalog file " + back + "/TstOut.feat refused: a symbolic link"},
      {"a link to another catalog directory",
       [&] {
         dir.Write("TstLinked.target", "catalog TstLinked\ntype TstLinkedT\n");
         // The link lies in one catalog directory and its target in another, so it never leads out
         // of the search path and is followed. Its counterpart above differs only in where it
         // leads.
         std::filesystem::create_symlink(back + "/TstLinked.target", front.Path() + "/TstLinked.feat");
       },
       "TstLinked.feat", ""},
      {"a name with a NUL byte", [&] { dir.Write("TstNul", valid); }, "TstNul\0.feat"s,
       "catalog file name refused: \"TstNul\\0.feat\""},
      {"\"uses\" of a missing file", [&] { dir.Write("TstUser1.feat", "catalog TstUser1\nuses TstMissing.feat\n"); },
       "TstUser1.feat",
       "TstUser1.feat:2: cannot use TstMissing.feat: catalog file TstMissing.feat not found in the catalog search "
       "path"},
      {"\"uses\" of a name leaving the directories",
       [&] { dir.Write("TstUser2.feat", "catalog TstUser2\n\nuses ../TstShapes.feat\n"); }, "TstUser2.feat",
       "TstUser2.feat:3: cannot use ../TstShapes.feat: catalog file name refused"},
      {"\"uses\" of a name with a NUL byte",
       [&] { dir.Write("TstUser3.feat", "catalog TstUser3\nuses TstShapes\0.feat\n"s); }, "TstUser3.feat",
       "TstUser3.feat:2: cannot use TstShapes\\0.feat: catalog file name refused"},
      {"\"uses\" of a FIFO",
       [&] {
         ASSERT_EQ(mkfifo((back + "/TstUsedFifo.feat").c_str(), 0600), 0);
         dir.Write("TstUser4.feat", "catalog TstUser4\nuses TstUsedFifo.feat\n");
       },
       "TstUser4.feat", "TstUser4.feat:2: cannot use TstUsedFifo.feat: catalog file TstUsedFifo.feat not found"},
      {"a sub type's attribute of another kind",
       [&] {
         dir.Write("TstKinds1.feat",
                   "catalog TstKinds1\ntype TstKindsBase\n  integer Count\ntype TstKindsSub : TstKindsBase\n"
                   "  double Count\n");
       },
       "TstKinds1.feat",
       "TstKinds1.feat:5: attribute \"Count\" of TstKindsSub is \"double\" but \"integer\" in its super type "
       "TstKindsBase"},
      {"a sub type's attribute as a list, of a super type of another catalog",
       [&] {
         // A list of integers is another kind than a single integer. The super type that declares
         // VisuGraph is two steps up and in another catalog, and the message names that one,
         // TstGeom.
         dir.Write("TstKinds2.feat", "catalog TstKinds2\ntype TstKindsSide : TstPoint\n  list integer VisuGraph\n");
       },
       "TstKinds2.feat",
       "TstKinds2.feat:3: attribute \"VisuGraph\" of TstKindsSide is \"list integer\" but \"integer\" in its super "
       "type TstGeom"},
      {"a sub type's attribute of the same kind",
       [&] { dir.Write("TstKinds3.feat", "catalog TstKinds3\ntype TstKindsSame : TstPoint\n  integer VisuGraph\n"); },
       "TstKinds3.feat", ""},
  };
  Part part;
  // Must come before the loop: two cases derive from TstPoint without a "uses" line and would
  // otherwise fail with an unknown super type.
  part.Open();  // TstShapes.feat, the super types of the cross-catalog cases
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    std::string message = OpenError(part, c.file);
    if (c.message.empty()) {
      EXPECT_EQ(message, "");
      // The name is passed at its full length here too, as it was when the file was opened.
      EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen(VYKUnicodeString(c.file)));
    } else {
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  // These checks come after the loop because they look for types, not messages: a refused file
  // must not have been read at all, and one accepted must have come from the right place.
  EXPECT_FALSE(VYKIsLateTypeKnown("TstOutT")) << "nothing read through the link that leads out";
  // TstNul exists and is a sound catalog, so a reader that stopped at the NUL byte would have
  // loaded this type.
  EXPECT_FALSE(VYKIsLateTypeKnown("TstValidT")) << "nothing read from the name cut at the NUL byte";
  EXPECT_FALSE(VYKIsLateTypeKnown("TstKindsSub"));
  EXPECT_TRUE(VYKIsLateTypeKnown("TstShadowT")) << "the FIFO was passed over for the regular file behind it";
  EXPECT_TRUE(VYKIsLateTypeKnown("TstLinkedT"));
  // No fixture owns this directory, so the test removes it. The form taking an error code does not
  // throw, and a failed clean-up does not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(outside, ec);
}

}  // namespace
