// The knowledge-parameter side of geometry: the knowledge type chosen by the exact late type,
// the three operations handed to the run-time implementation, and the engine's behaviour kept
// for the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VYKGetFunctionAddress.h"
#include "VYKINukMKS.h"
#include "VYKINukParm.h"
#include "VYKIParmAsStored.h"
#include "VYKIParmEvents.h"
#include "VYKIParmSelector.h"
#include "VYKIParmVariable.h"
#include "VYKIZubPerfo.h"
#include "VYKTestingSwitches.h"
#include "mecmod_test_support.h"

namespace {

using mecmod_test::KindsPart;

// Adds a direct sub-type of HUXPoint under a name the library does not know. The startup line is
// what lets a part make an instance of it.
constexpr const char* kKinds =
    "catalog TestNukKinds\nuses VYKHybridShape.feat\n"
    "type TestNukPoint : HUXPoint\nstartup TestNukPoint\n";

struct KnowledgeParameters : hux_test::AuditedTest {
  vyktest::StandInSwitches switches;
};

// Turns a null type into "(none)", so a missing type compares like a name. The feature must answer
// VYKIParmVariable, because the handle is used without a check.
std::string KnowledgeTypeOf(const VYKISpecObject_var& feature) {
  VYKINukType_var type = VYKIParmVariable_var(feature)->GetKnowledgeType();
  return type ? type->Name().ToStdString() : std::string("(none)");
}

// Checks two things per row: the name of the type found, and how many library loads it took to
// find it. The loads matter because a type that is already present must not cause one.
TEST_F(KnowledgeParameters, TheKnowledgeTypeFollowsTheExactLateType) {
  struct Case {
    const char* lateType;
    const char* missing;  // a type the dictionary lacks, or null
    // Tells whether the load makes the missing type available. It has no effect in rows where no
    // type is missing.
    bool loadBringsIt;
    const char* expected;
    int loads;
  };
  const Case cases[] = {
      {"HUXZeroDim", nullptr, false, "Point", 0},
      {"HUXPoint", nullptr, false, "Point", 0},
      {"HUXLine", nullptr, false, "Line", 0},
      {"HUXPlane", nullptr, false, "Plane", 0},
      {"HUXCircle", nullptr, false, "Circle", 0},
      {"HUXMonoDim", nullptr, false, "Curve", 0},
      {"HUXBiDim", nullptr, false, "Surface", 0},
      {"HUXTriDim", nullptr, false, "VolumeGeo", 0},
      // A sub-type gets the extension, but its own name is none of the table's.
      {"HUXCuttingPoint", nullptr, false, "(none)", 0},
      {"TestNukPoint", nullptr, false, "(none)", 0},
      // A type the dictionary lacks: the knowledge functions are loaded once, and asked again.
      {"HUXCircle", "Circle", true, "Circle", 1},
      {"HUXCircle", "Circle", false, "(none)", 1},
      // Another type missing does not matter to a type present.
      {"HUXLine", "Circle", true, "Line", 0},
  };
  // One part serves every row; what changes between rows is the feature and the state of the
  // dictionary.
  KindsPart part("TestNukKinds.feat", kKinds);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lateType) + (c.missing ? std::string(" without ") + c.missing : std::string()));
    // New switches for each row keep a removed type to the row that asked for it. The removal
    // comes before the lookup it is meant to disturb.
    vyktest::StandInSwitches fresh;
    if (c.missing) fresh.RemoveKnowledgeType(c.missing, c.loadBringsIt);
    VYKISpecObject_var feature = part.Make(c.lateType);
    ASSERT_TRUE(feature);
    // Opened after the feature is made, so the counts below cover the lookup alone.
    vyktest::Journal journal;
    EXPECT_EQ(KnowledgeTypeOf(feature), c.expected);
    // HUXCircle without Circle expects 1 whether or not the load helps, while HUXLine without
    // Circle expects 0 because Line is found at the first try.
    EXPECT_EQ(journal.Lines("VYKParmDictionary::LoadLibraryW").size(), static_cast<std::size_t>(c.loads));
    if (c.loads) {
      EXPECT_EQ(journal.Lines("VYKParmDictionary::LoadLibraryW"),
                std::vector<std::string>{"VYKParmDictionary::LoadLibraryW(; VYKHUXFenrixFunctions)"});
      // One search before the load and one after it. When the second also fails the answer is
      // "(none)", with no further attempt.
      EXPECT_EQ(journal.Lines("VYKITypeDictionary::FindType").size(), 2u) << "asked again after the load";
    }
  }
  part.doc->Close();
}

// HUXSweep stands here for a type that gets the interfaces by descent, as it is not itself one of
// the eight extended types.
TEST_F(KnowledgeParameters, TheSevenInterfacesAreAnsweredAndTheBaseKeepsTheEnginesBehaviour) {
  KindsPart part("TestNukKinds.feat", kKinds);
  for (const char* type : {"HUXPoint", "HUXLine", "HUXCircle", "HUXPlane", "HUXZeroDim", "HUXMonoDim", "HUXBiDim",
                           "HUXTriDim", "HUXSweep"}) {
    SCOPED_TRACE(type);
    VYKISpecObject_var feature = part.Make(type);
    EXPECT_TRUE(VYKINukMKS_var(feature));
    EXPECT_TRUE(VYKIZubPerfo_var(feature));
    EXPECT_TRUE(VYKIParmAsStored_var(feature));
    EXPECT_TRUE(VYKIParmEvents_var(feature));
    EXPECT_TRUE(VYKIParmSelector_var(feature));
    EXPECT_TRUE(VYKIParmVariable_var(feature));
    VYKINukParm_var parm(feature);
    ASSERT_TRUE(parm);
    EXPECT_EQ(parm->Type().ToStdString(), "Feature");
    // The parameter has no name of its own: it answers the name of its feature.
    EXPECT_EQ(parm->Name().ToStdString(), feature->GetName().ToStdString());
    // A geometric feature carries no value, so reading gives null and setting a number fails,
    // while the access setting below is accepted and kept.
    EXPECT_FALSE(parm->Value());
    EXPECT_EQ(parm->Valuate(1.0), E_FAIL);
    EXPECT_EQ(parm->SetUserAccess(0), S_OK);
    EXPECT_EQ(parm->UserAccess(), 0);
  }
  // A type outside the eight and their sub-types is no parameter of the library.
  EXPECT_FALSE(VYKINukParm_var(part.Make("HUXDirection")));
  part.doc->Close();
}

// Runs the three own operations of one point and gives their answers.
std::vector<HRESULT> RunTheOwnOperations(const VYKINukParm_var& parm) {
  // A braced list is evaluated from left to right, so the calls run as rename, set value, reset.
  // The journal checks rely on that order.
  return {parm->Rename(VYKUnicodeString("Renamed")), parm->SetParmValue(VYKUnicodeString("2.5")), parm->ResetParm()};
}

// The library cannot be found, so the three operations answer 0 and change nothing. A failed
// lookup must not be remembered, or a library that becomes available later would never be used.
TEST_F(KnowledgeParameters, WithoutTheLibraryTheOwnOperationsDoNothingAndTryAgain) {
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() /
      ("hux_no_runtime_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(empty);
  // Pointing the search at a folder with nothing in it makes the lookup fail. This comes before
  // the first operation, which is when the lookup happens.
  VYKSetRuntimeLibraryDirectory(empty.c_str());
  KindsPart part("TestNukKinds.feat", kKinds);
  VYKISpecObject_var point = part.Make("HUXPoint");
  const std::string name = point->GetName().ToStdString();
  // The second round proves that the failure was not cached: it expects three new lookups, just
  // like the first.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A journal per round, so the expected count is 3 both times and not 6 in the second.
    vyktest::Journal journal;
    EXPECT_EQ(RunTheOwnOperations(VYKINukParm_var(point)), (std::vector<HRESULT>{0, 0, 0}));
    EXPECT_EQ(point->GetName().ToStdString(), name) << "nothing renamed";
    EXPECT_EQ(
        journal.Lines("VYKGetFunctionAddress"),
        std::vector<std::string>(3, "VYKGetFunctionAddress(VYKTezWireOperators; createVYKTezNukParmImpl, , -1, 1, 0)"))
        << "each call looks it up again";
    EXPECT_TRUE(journal.Lines("VYKINukParm::").empty()) << "the engine's own behaviour is not called";
  }
  // Clears the setting before the folder is deleted, so it does not go on naming a folder that is
  // gone.
  VYKSetRuntimeLibraryDirectory(nullptr);
  std::filesystem::remove_all(empty);
  part.doc->Close();
}

// The counterpart with the library present: the calls are passed on and the function address, once
// found, serves later calls on other features too.
TEST_F(KnowledgeParameters, WithTheLibraryTheOwnOperationsGoToItsObjectLookedUpOnce) {
  KindsPart part("TestNukKinds.feat", kKinds);
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var line = part.Make("HUXLine");
  vyktest::Journal journal;
  // The implementation answers S_FALSE: its answer comes back, not the caller's own 0.
  EXPECT_EQ(RunTheOwnOperations(VYKINukParm_var(point)), (std::vector<HRESULT>{S_FALSE, S_FALSE, S_FALSE}));
  // A second feature uses the same function address: four operations have run by now, and the next
  // check still allows a single lookup.
  EXPECT_EQ(VYKINukParm_var(line)->Rename(VYKUnicodeString("L")), S_FALSE);
  EXPECT_EQ(journal.Lines("VYKGetFunctionAddress").size(), 1u) << "cached for the process";
  // Each line names the feature the call was made for, so the shared implementation must be given
  // the right one. ResetParm is called without an argument, and 1 is what arrives.
  EXPECT_EQ(journal.Lines("VYKITezNukParmImpl::"), (std::vector<std::string>{
                                                       "VYKITezNukParmImpl::Rename(HUXPoint.1; Renamed)",
                                                       "VYKITezNukParmImpl::SetParmValue(HUXPoint.1; 2.5)",
                                                       "VYKITezNukParmImpl::ResetParm(HUXPoint.1; 1)",
                                                       "VYKITezNukParmImpl::Rename(HUXLine.1; L)",
                                                   }));
  EXPECT_EQ(point->GetName().ToStdString(), "HUXPoint.1") << "the implementation decides what a rename does";
  part.doc->Close();
}

}  // namespace
