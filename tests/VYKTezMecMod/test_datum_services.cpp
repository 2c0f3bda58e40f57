// Datum services: the stored mark in the top field of "VisuGraph" read back for every field
// value, IsADatum over the stored mark, the knowledge-parameter rule, the three tests of
// features that predate the mark and the write-back in a dirty or clean document, and SetDatum
// through the platform's datum behaviour.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKINukParm.h"
#include "VYKISpecAttrAccess.h"
#include "VYKNukEngine.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "mecmod_test_support.h"

// Reaches the private helpers of the datum services.
struct VYKTezDatumServicesProbe {
  static void GetDatumMaskAndDecal(int index, int& mask, int& shift) {
    VYKTezDatumServices::GetDatumMaskAndDecal(index, mask, shift);
  }
  static HRESULT SetDatumFromIsADatum(VYKBaseUnknown* object, int mode) {
    return VYKTezDatumServices::SetDatumFromIsADatum(object, mode);
  }
};

namespace {

constexpr const char* kMain = "VYKHybridShape.feat";

struct Part : hux_test::Document {
  Part() { Open(kMain); }
  void Open(const char* file) {
    VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));
  }
  VYKISpecObject_var Make(const char* type, const char* file = kMain) {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
};

using hux_test::Key;
void SetVisuGraph(VYKISpecObject* feature, std::uint32_t value) {
  VYKISpecAttrAccess_var(feature)->SetInteger(Key(feature, "VisuGraph"), static_cast<int>(value), 0);
}
bool VisuGraphValued(VYKISpecObject* feature) {
  return VYKISpecAttrAccess_var(feature)->IsValuated(Key(feature, "VisuGraph")) != 0;
}
std::uint32_t VisuGraph(VYKISpecObject* feature) {
  return static_cast<std::uint32_t>(VYKISpecAttrAccess_var(feature)->GetInteger(Key(feature, "VisuGraph"), 0));
}
void Hold(VYKISpecObject* feature, const char* attribute, VYKISpecObject* held) {
  VYKISpecAttrAccess_var(feature)->SetSpecObject(Key(feature, attribute), held, 0, 0);
}

// Every spec-store write and datum mark an operation made.
std::vector<std::string> Writes(const vyktest::Journal& journal) {
  std::vector<std::string> out;
  for (const auto& c : journal.Calls())
    if (c.operation.rfind("VYKISurfacicDatumBehavior::", 0) == 0 ||
        c.operation.rfind("VYKISpecAttrAccess::Set", 0) == 0)
      out.push_back(c.ToString());
  return out;
}

struct DatumServices : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the documents went"; }
};

// The read-back is the stored integer shifted right by 28 with its sign bit copied in, less 1,
// whatever the three other fields hold: 0 reads -1, 1 reads 0, 7 reads 6, and 8 to 15 (the sign
// bit set) read -9 to -2.
TEST_F(DatumServices, ReadDatumInfoShiftsTheTopFieldDownWithItsSignBit) {
  struct Case {
    std::uint32_t top;
    int expected;
  };
  const Case cases[] = {{0, -1}, {1, 0},  {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},
                        {8, -9}, {9, -8}, {10, -7}, {11, -6}, {12, -5}, {13, -4}, {14, -3}, {15, -2}};
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  for (const Case& c : cases) {
    for (std::uint32_t others : {0x00000000u, 0x0FFFFFFFu, 0x0A5B3C7Du}) {
      SCOPED_TRACE("top field " + std::to_string(c.top) + ", other bits " + std::to_string(others));
      SetVisuGraph(point, (c.top << 28) | others);
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), c.expected);
    }
  }
}

TEST_F(DatumServices, ReadDatumInfoIsMinusOneWithoutAStoredValue) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), -1) << "unvalued VisuGraph";
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(nullptr), -1) << "null object";
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(part.doc), -1) << "not a feature: no attribute access";

  SetVisuGraph(point, 2u << 28);
  vyktest::FaultPlan plan;
  plan.Refuse(point, "VYKISpecAttrAccess");
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), -1) << "a stored mark behind a refused access";
}

// A stored mark answers at once and is never written back, with or without the update flag.
TEST_F(DatumServices, IsADatumAnswersAStoredMarkAndWritesNothing) {
  struct Case {
    std::uint32_t top;
    int expected;
  };
  const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {7, 6}};
  Part part;
  part.doc->SetDirty(1);
  VYKISpecObject_var point = part.Make("HUXPoint");
  for (const Case& c : cases) {
    for (VYKBoolean update : {VYKBoolean(0), VYKBoolean(1)}) {
      SCOPED_TRACE("top field " + std::to_string(c.top) + ", update " + std::to_string(update));
      const std::uint32_t stored = (c.top << 28) | 0x00345678u;
      SetVisuGraph(point, stored);
      vyktest::Journal journal;
      EXPECT_EQ(VYKTezDatumServices::IsADatum(point, update), c.expected);
      EXPECT_EQ(Writes(journal), std::vector<std::string>{});
      EXPECT_EQ(VisuGraph(point), stored);
    }
  }
  EXPECT_EQ(VYKTezDatumServices::IsADatum(nullptr, 1), -1);
}

// A top field of 8 to 15 reads back negative and is not the -1 of "nothing stored": without
// "NO_MODIFY" that value itself is the answer, with it the answer is 0. With the update flag in
// a modified document the answer is stored as any other: -9 marks a datum, 0 unmarks.
TEST_F(DatumServices, IsADatumOnANegativeReadBackAnswersItOrZeroUnderNoModify) {
  struct Case {
    std::uint32_t top;
    bool noModify;
    VYKBoolean update;
    int expected;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {8, false, 0, -9, {}},
      {8, true, 0, 0, {}},
      {15, false, 0, -2, {}},
      {15, true, 0, 0, {}},
      {8, false, 1, -9, {"VYKISurfacicDatumBehavior::SetDatum"}},
      {8, true, 1, 0, {"VYKISurfacicDatumBehavior::UnsetDatum"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("top field " + std::to_string(c.top) + (c.noModify ? ", NO_MODIFY" : "") + ", update " +
                 std::to_string(c.update));
    Part part;
    part.doc->SetDirty(1);
    // Held and pointed-to features would tell "not a datum" if the old-feature judgement ran.
    VYKISpecObject_var point = part.Make("HUXPoint");
    Hold(point, "TypeObject", part.Make("HUXPointCoord"));
    if (c.noModify) VYKISpecAttrKey_var::Adopt(point->AddAttribute("NO_MODIFY", tk_integer, 0));
    SetVisuGraph(point, (c.top << 28) | 0x00345678u);
    vyktest::Journal journal;
    EXPECT_EQ(VYKTezDatumServices::IsADatum(point, c.update), c.expected);
    std::vector<std::string> marks;
    for (const auto& call : journal.Calls("VYKISurfacicDatumBehavior::")) marks.push_back(call.operation);
    EXPECT_EQ(marks, c.marks);
  }
}

// A datum that a naming relation drives as a knowledge parameter is not a datum of its own;
// any other relation, or none, leaves the stored answer.
TEST_F(DatumServices, IsADatumOfADatumDrivenByANamingRelationIsZero) {
  vyktest::CatalogDirectory dir;
  dir.Write("TestDatumParm.feat",
            "catalog TestDatumParm\nuses VYKHybridShape.feat\n"
            "type TestKnowledgePoint : HUXPoint\nstartup TestKnowledgePoint\n");
  VYKNukEngine::DeclareParameterType("TestKnowledgePoint");

  enum Drive { NotAParameter, NoRelation, PlainRelation, NamingRelation };
  struct Case {
    Drive drive;
    std::uint32_t top;
    int expected;
  };
  const Case cases[] = {
      {NotAParameter, 2, 1},  {NoRelation, 2, 1},    {PlainRelation, 2, 1},  {NamingRelation, 2, 0},
      {NamingRelation, 5, 0}, {PlainRelation, 5, 4}, {NamingRelation, 1, 0},
  };
  Part part;
  part.Open("TestDatumParm.feat");
  for (const Case& c : cases) {
    SCOPED_TRACE("drive " + std::to_string(c.drive) + ", top field " + std::to_string(c.top));
    VYKISpecObject_var point = part.Make(c.drive == NotAParameter ? "HUXPoint" : "TestKnowledgePoint",
                                         c.drive == NotAParameter ? kMain : "TestDatumParm.feat");
    ASSERT_TRUE(point);
    // Points are knowledge parameters: the one that is not refuses the interface.
    vyktest::FaultPlan plan;
    if (c.drive == NotAParameter) plan.Refuse(point, "VYKINukParm");
    ASSERT_EQ(!VYKINukParm_var(point), c.drive == NotAParameter);
    if (c.drive == PlainRelation || c.drive == NamingRelation) {
      VYKINukRelation_var relation =
          VYKINukRelation_var::Adopt(VYKNukEngine::NewRelation("Formula.1", c.drive == NamingRelation));
      VYKINukParm_var(point)->SetRelation(relation);
    }
    SetVisuGraph(point, c.top << 28);
    vyktest::Journal journal;
    EXPECT_EQ(VYKTezDatumServices::IsADatum(point, 1), c.expected);
    EXPECT_EQ(Writes(journal), std::vector<std::string>{});
    // "Not a datum" is stored information that needs no look at the parameter.
    if (c.top == 1) {
      EXPECT_TRUE(journal.Calls("VYKINukParm::").empty());
    }
  }
}

// Features that predate the stored mark: judged from what they hold and point to.
TEST_F(DatumServices, IsADatumJudgesAFeatureWithoutStoredMark) {
  struct Case {
    const char* what;
    const char* type;
    const char* holds;   // a feature aggregated in "TypeObject", or null
    const char* points;  // a feature pointed to by "PositioningAxis", or null
    bool noModify;       // the "NO_MODIFY" mark
    bool refuseScan;
    int expected;
  };
  const Case cases[] = {
      {"holds and points to nothing: made without inputs", "HUXPoint", nullptr, nullptr, false, false, 1},
      {"holds a point by coordinates", "HUXPoint", "HUXPointCoord", nullptr, false, false, 0},
      {"holds a plane by equation", "HUXPlane", "HUXPlaneEquation", nullptr, false, false, 0},
      {"holds an explicit kind: points to it all the same", "HUXPoint", "HUXInternal", nullptr, false, false, 0},
      {"points to another feature", "HUXPoint", nullptr, "HUXPoint", false, false, 0},
      {"points to a direction", "HUXPoint", nullptr, "HUXDirection", false, false, 0},
      {"is a direction", "HUXDirection", nullptr, nullptr, false, false, 0},
      {"carries NO_MODIFY", "HUXPoint", nullptr, nullptr, true, false, 0},
      {"carries NO_MODIFY, holds a point by coordinates", "HUXPoint", "HUXPointCoord", nullptr, true, false, 0},
      {"cannot be scanned", "HUXPoint", nullptr, nullptr, false, true, 0},
      {"cannot be scanned, points to a feature", "HUXPoint", nullptr, "HUXPoint", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Part part;
    VYKISpecObject_var feature = part.Make(c.type);
    ASSERT_TRUE(feature);
    if (c.holds) Hold(feature, "TypeObject", part.Make(c.holds));
    if (c.points) Hold(feature, "PositioningAxis", part.Make(c.points));
    if (c.noModify) VYKISpecAttrKey_var::Adopt(feature->AddAttribute("NO_MODIFY", tk_integer, 0));
    vyktest::FaultPlan plan;
    if (c.refuseScan) plan.Refuse(feature, "VYKISpecScan");
    vyktest::Journal journal;
    EXPECT_EQ(VYKTezDatumServices::IsADatum(feature, 0), c.expected);
    EXPECT_EQ(Writes(journal), std::vector<std::string>{}) << "no update asked";
  }
}

TEST_F(DatumServices, IsADatumWithoutMarkOrAttributeAccessRaisesTheNullPointerError) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  vyktest::FaultPlan plan;
  plan.Refuse(point, "VYKISpecAttrAccess");
  VYKError* err = vyktest::CatchPlatformError([&] { VYKTezDatumServices::IsADatum(point, 1); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
  err->Flush();
}

// With the update flag, the judgement is stored unless the feature's document is known to be
// clean; a store of 1 is SetDatum, of 0 UnsetDatum.
TEST_F(DatumServices, IsADatumStoresItsJudgementUnlessTheDocumentIsClean) {
  enum Setting { Dirty, Clean, NoLinkable, DocumentClosed, NotASpecObject };
  struct Case {
    const char* what;
    Setting setting;
    VYKBoolean update;
    bool holdsPointCoord;
    int expected;
    std::vector<std::string> marks;  // the datum marks made
  };
  const Case cases[] = {
      {"dirty document, made without inputs", Dirty, 1, false, 1, {"VYKISurfacicDatumBehavior::SetDatum"}},
      {"dirty document, holds a point by coordinates", Dirty, 1, true, 0, {"VYKISurfacicDatumBehavior::UnsetDatum"}},
      {"dirty document, no update asked", Dirty, 0, false, 1, {}},
      {"clean document", Clean, 1, false, 1, {}},
      {"clean document, holds a point by coordinates", Clean, 1, true, 0, {}},
      {"no linkable interface: the document is unknown",
       NoLinkable,
       1,
       false,
       1,
       {"VYKISurfacicDatumBehavior::SetDatum"}},
      {"the document is gone", DocumentClosed, 1, false, 1, {"VYKISurfacicDatumBehavior::SetDatum"}},
      {"not a spec object", NotASpecObject, 1, false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Part part;
    VYKISpecObject_var point = part.Make("HUXPoint");
    const std::string name = point->GetName().ToStdString();
    if (c.holdsPointCoord) Hold(point, "TypeObject", part.Make("HUXPointCoord"));
    part.doc->SetDirty(c.setting == Clean ? 0 : 1);
    if (c.setting == DocumentClosed) part.doc->Close();
    VYKBaseUnknown_var object(point);  // kept for the case where VYKISpecObject is refused
    vyktest::FaultPlan plan;
    if (c.setting == NoLinkable) plan.Refuse(point, "VYKILinkableObject");
    if (c.setting == NotASpecObject) plan.Refuse(point, "VYKISpecObject");

    vyktest::Journal journal;
    EXPECT_EQ(VYKTezDatumServices::IsADatum(object, c.update), c.expected);
    std::vector<std::string> marks;
    for (const auto& call : journal.Calls("VYKISurfacicDatumBehavior::")) marks.push_back(call.operation);
    EXPECT_EQ(marks, c.marks);
    if (!c.marks.empty()) {
      ASSERT_TRUE(VisuGraphValued(point));
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(object), c.expected) << "the judgement reads back";
      journal.Clear();
      EXPECT_EQ(VYKTezDatumServices::IsADatum(object, 1), c.expected) << "now from the stored mark";
      EXPECT_TRUE(journal.Calls("VYKISurfacicDatumBehavior::").empty());
    } else {
      EXPECT_FALSE(VisuGraphValued(point)) << "nothing stored";
    }
  }
}

// SetDatum goes to the datum behaviour: any mode but 0 marks a datum. The mark reads back
// through ReadDatumInfo and the other fields of "VisuGraph" stay.
TEST_F(DatumServices, SetDatumMarksThroughTheDatumBehaviour) {
  struct Case {
    int mode;
    const char* call;
    int readBack;
  };
  const Case cases[] = {{1, "SetDatum", 1}, {5, "SetDatum", 1}, {-1, "SetDatum", 1}, {0, "UnsetDatum", 0}};
  for (const Case& c : cases) {
    for (bool fromIsADatum : {false, true}) {
      SCOPED_TRACE("mode " + std::to_string(c.mode) + (fromIsADatum ? ", from IsADatum" : ""));
      Part part;
      VYKISpecObject_var line = part.Make("HUXLine");
      SetVisuGraph(line, 0x0ABCDEF1u);
      vyktest::Journal journal;
      HRESULT hr = fromIsADatum ? VYKTezDatumServicesProbe::SetDatumFromIsADatum(line, c.mode)
                                : VYKTezDatumServices::SetDatum(line, c.mode);
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(journal.Lines("VYKISurfacicDatumBehavior::"),
                std::vector<std::string>{"VYKISurfacicDatumBehavior::" + std::string(c.call) + "(HUXLine.1)"});
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(line), c.readBack);
      EXPECT_EQ(VisuGraph(line) & 0x0FFFFFFFu, 0x0ABCDEF1u) << "other fields kept";
    }
  }
}

TEST_F(DatumServices, SetDatumFailsWithoutTheDatumBehaviourAndChangesNothing) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var kind = part.Make("HUXPointCoord");  // an inner feature: no datum behaviour
  vyktest::FaultPlan plan;
  plan.Refuse(point, "VYKISurfacicDatumBehavior");
  vyktest::Journal journal;
  EXPECT_EQ(VYKTezDatumServices::SetDatum(point, 1), E_FAIL);
  EXPECT_EQ(VYKTezDatumServices::SetDatum(kind, 0), E_FAIL);
  EXPECT_EQ(VYKTezDatumServices::SetDatum(nullptr, 1), E_FAIL);
  EXPECT_EQ(Writes(journal), std::vector<std::string>{});
  EXPECT_FALSE(VisuGraphValued(point));
}

TEST(DatumServicesFields, MaskAndShiftOfEachVisuGraphField) {
  struct Case {
    int index;
    std::uint32_t mask;
    int shift;
  };
  const Case cases[] = {{0, 0xF0000000u, 28}, {1, 0x0F000000u, 24}, {2, 0x00F00000u, 20}, {3, 0x000F0000u, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    int mask = 0, shift = 0;
    VYKTezDatumServicesProbe::GetDatumMaskAndDecal(c.index, mask, shift);
    EXPECT_EQ(static_cast<std::uint32_t>(mask), c.mask);
    EXPECT_EQ(shift, c.shift);
  }
  for (int index : {4, -1, 100}) {
    SCOPED_TRACE(index);
    int mask = 12345, shift = -7;
    VYKTezDatumServicesProbe::GetDatumMaskAndDecal(index, mask, shift);
    EXPECT_EQ(mask, 12345);
    EXPECT_EQ(shift, -7);
  }
}

}  // namespace
