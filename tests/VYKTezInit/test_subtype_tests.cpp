// The sub-type tests that read a feature's "Type" and type name: the 47 plain tests of the
// sub-typed families, the knowledge-parameter tests and the datum test, with their exported
// names.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKFillDictionary.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIMechanicalImportInternal.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMetaClass.h"
#include "VYKTesting.h"
#include "VYKTezSubTypeTests.h"
#include "init_test_support.h"

namespace {

constexpr const char* kMain = "VYKHybridShape.feat";
constexpr const char* kMechMod = "VYKMechMod.feat";
constexpr int kUnset = -1000;  // leave "Type" without a value

using SubTypeTest = int (*)(VYKBaseUnknown*, const IID&);

// The plain tests as the system exports them: only the names and the functions are taken from
// the library's table; what each must answer comes from kKinds below.
struct Exported {
  const char* name;
  SubTypeTest function;
};
const Exported kExported[] = {
#define HUX_SUBTYPE_TEST(Function, Family, Value) {#Function, &Function},
#include "VYKTezSubTypeTests.def"
};

// Each plain test with its family and the "Type" value it answers 1 to: the kind indices that
// the create operations write, spelled out here apart from the library's table so that a row
// shifted there shows.
struct Kind {
  const char* name;
  const char* family;
  int value;
};
const Kind kKinds[] = {
    {"VYKTezIsACtrRadCircle", "HUXCircle", 0},
    {"VYKTezIsACtrPtCircle", "HUXCircle", 1},
    {"VYKTezIsA2PointsRadCircle", "HUXCircle", 2},
    {"VYKTezIsA3PointsCircle", "HUXCircle", 3},
    {"VYKTezIsABitangentRadiusCircle", "HUXCircle", 4},
    {"VYKTezIsABitangentPointCircle", "HUXCircle", 5},
    {"VYKTezIsATritangentCircle", "HUXCircle", 6},
    {"VYKTezIsACenterTangentCircle", "HUXCircle", 7},
    {"VYKTezIsACenterAxisCircle", "HUXCircle", 8},
    {"VYKTezIsAnExplicitCircle", "HUXCircle", 30},
    {"VYKTezIsAFilletBiTangent", "HUXFillet", 0},
    {"VYKTezIsAFilletTriTangent", "HUXFillet", 1},
    {"VYKTezIsAPtPtLine", "HUXLine", 0},
    {"VYKTezIsAPtDirLine", "HUXLine", 1},
    {"VYKTezIsAAngleLine", "HUXLine", 2},
    {"VYKTezIsATangencyLine", "HUXLine", 3},
    {"VYKTezIsANormalLine", "HUXLine", 4},
    {"VYKTezIsABiTangentLine", "HUXLine", 5},
    {"VYKTezIsABisectingLine", "HUXLine", 6},
    {"VYKTezIsAnExplicitLine", "HUXLine", 30},
    {"VYKTezIsAnEquationPlane", "HUXPlane", 0},
    {"VYKTezIsA3PointsPlane", "HUXPlane", 1},
    {"VYKTezIsA2LinesPlane", "HUXPlane", 2},
    {"VYKTezIsA1Line1PtPlane", "HUXPlane", 3},
    {"VYKTezIsA1CurvePlane", "HUXPlane", 4},
    {"VYKTezIsATangentPlane", "HUXPlane", 5},
    {"VYKTezIsANormalPlane", "HUXPlane", 6},
    {"VYKTezIsAnOffsetPlane", "HUXPlane", 7},
    {"VYKTezIsAnOffsetPtPlane", "HUXPlane", 8},
    {"VYKTezIsAnAnglePlane", "HUXPlane", 9},
    {"VYKTezIsAMeanPlane", "HUXPlane", 10},
    {"VYKTezIsABetweenPlane", "HUXPlane", 11},
    {"VYKTezIsAnExplicitPlane", "HUXPlane", 30},
    {"VYKTezIsACoordPoint", "HUXPoint", 0},
    {"VYKTezIsAOnSurfPoint", "HUXPoint", 1},
    {"VYKTezIsAOnCurvePoint", "HUXPoint", 2},
    {"VYKTezIsAOnPlanePoint", "HUXPoint", 3},
    {"VYKTezIsACenterPoint", "HUXPoint", 4},
    {"VYKTezIsATangentPoint", "HUXPoint", 5},
    {"VYKTezIsABetweenPoint", "HUXPoint", 6},
    {"VYKTezIsANUKPoint", "HUXPoint", 29},
    {"VYKTezIsAnExplicitPoint", "HUXPoint", 30},
    {"VYKTezIsASweepUnspec", "HUXSweep", 0},
    {"VYKTezIsASweepSegment", "HUXSweep", 1},
    {"VYKTezIsASweepCircle", "HUXSweep", 2},
    {"VYKTezIsASweepConic", "HUXSweep", 3},
    {"VYKTezIsACoordTranslate", "HUXTranslate", 2},
};

const Kind& KindOf(const std::string& name) {
  for (const Kind& k : kKinds)
    if (name == k.name) return k;
  throw std::logic_error("no kind named " + name);
}

// Every "Type" value a test below writes: each family's indices and values no family uses.
std::vector<int> AllValues() {
  std::set<int> values = {-1, 12, 28, 31, 1000};
  for (const Kind& k : kKinds) values.insert(k.value);
  return {values.begin(), values.end()};
}

// A part document with the main catalog and the feature modeler's catalog open.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  Part() {
    for (const char* file : {kMain, kMechMod})
      VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));
  }
  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* type, const char* file = kMain) {
    VYKISpecObject_var f =
        VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
    EXPECT_TRUE(f) << "no start-up " << type;
    return f;
  }
  // A feature of `type` whose "Type" holds `value` (none for kUnset).
  VYKISpecObject_var MakeOfKind(const char* type, int value) {
    VYKISpecObject_var f = Make(type);
    if (f && value != kUnset) {
      VYKISpecAttrAccess_var access(f);
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Type"));
      EXPECT_TRUE(key) << type << " has no attribute \"Type\"";
      if (key) access->SetInteger(key, value);
    }
    return f;
  }
};

// An imported feature, as the feature modeler would present one: the registration answers the
// import interface for the features a test marks, and for no other.
std::set<VYKBaseUnknown*> g_imported;

class ImportedFeature : public hux_test::Answering<VYKIMechanicalImportInternal> {
  VYKDeclareClass;
};
VYKImplementClass(ImportedFeature, 2, VYKBaseUnknown, "HUXGeom", "Tests")
VYKBaseUnknown* CreateImportedFeature(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, ImportedFeature::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new ImportedFeature; });
}
int IsMarkedImported(VYKBaseUnknown* extended, const IID&) { return g_imported.count(extended->GetImpl()) ? 1 : 0; }
VYKFillDictionary g_importRegistration(ImportedFeature::MetaObject(), VYKIMechanicalImportInternal::MetaObject(),
                                       CreateImportedFeature, IsMarkedImported);

struct ImportMarks {
  void Mark(VYKBaseUnknown* feature) { g_imported.insert(feature->GetImpl()); }
  ~ImportMarks() { g_imported.clear(); }
};

// An object that is no feature and answers nothing of its own.
class PlainObject : public VYKBaseUnknown {};

// An object whose attribute-access query raises: a platform error, or an exception of
// another kind.
class RaisingObject : public VYKBaseUnknown {
 public:
  explicit RaisingObject(bool platformError) : _platformError(platformError) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == IID_VYKISpecAttrAccess) {
      if (_platformError) VYKError::Throw(new VYKInternalError("AccessRefused", "Tests"), __FILE__, __LINE__);
      throw std::runtime_error("not a platform error");
    }
    return VYKBaseUnknown::QueryInterface(iid, out);
  }

 private:
  bool _platformError;
};

using init_test::MakeObject;

struct SubTypeTests : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the document went"; }
};

// --- The exported names --------------------------------------------------------------------

TEST_F(SubTypeTests, ThePlainTestsAreThoseOfTheFamilyTables) {
  std::set<std::string> exported, described;
  for (const Exported& e : kExported) EXPECT_TRUE(exported.insert(e.name).second) << "twice: " << e.name;
  for (const Kind& k : kKinds) described.insert(k.name);
  EXPECT_EQ(exported, described);
}

TEST_F(SubTypeTests, EveryTestIsFoundByItsBareNameAndTheTwoSecondNamesAreTheSameFunctions) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&VYKTezIsACoordPoint), &info), 0);
  void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr) << info.dli_fname;

  std::map<std::string, void*> others = {
      {"VYKTezIsAParameterCircle", reinterpret_cast<void*>(&VYKTezIsAParameterCircle)},
      {"VYKTezIsYLOCircle", reinterpret_cast<void*>(&VYKTezIsYLOCircle)},
      {"VYKTezIsAYLOLine", reinterpret_cast<void*>(&VYKTezIsAYLOLine)},
      {"VYKTezIsAYLOPlane", reinterpret_cast<void*>(&VYKTezIsAYLOPlane)},
      {"VYKTezIsPlnParameter", reinterpret_cast<void*>(&VYKTezIsPlnParameter)},
      {"VYKTezIsYLOPoint", reinterpret_cast<void*>(&VYKTezIsYLOPoint)},
      {"VYKTezIsAYLODatum", reinterpret_cast<void*>(&VYKTezIsAYLODatum)},
      {"VYKTezIsNotAPlaneOfReference", reinterpret_cast<void*>(&VYKTezIsNotAPlaneOfReference)},
      {"VYKTezIsAMf3DAxisSystem", reinterpret_cast<void*>(&VYKTezIsAMf3DAxisSystem)},
      {"VYKTezIsSGRAMf3DAxisSystem", reinterpret_cast<void*>(&VYKTezIsSGRAMf3DAxisSystem)},
      {"VYKTezIsAPrivateMultiSel", reinterpret_cast<void*>(&VYKTezIsAPrivateMultiSel)},
      {"VYKTezIsAShapeFeatureBody", reinterpret_cast<void*>(&VYKTezIsAShapeFeatureBody)},
      {"VYKTezIsAShapeFeatureBodySurface", reinterpret_cast<void*>(&VYKTezIsAShapeFeatureBodySurface)},
      {"VYKTezIsAShapeFeatureBodyTransfo", reinterpret_cast<void*>(&VYKTezIsAShapeFeatureBodyTransfo)},
  };
  std::map<std::string, void*> all = others;
  for (const Exported& e : kExported) all[e.name] = reinterpret_cast<void*>(e.function);

  std::set<void*> addresses;
  for (const auto& [name, address] : all) {
    SCOPED_TRACE(name);
    void* found = dlsym(library, name.c_str());
    EXPECT_NE(found, nullptr) << "not exported under its bare name";
    EXPECT_EQ(found, address);
    addresses.insert(found);
  }
  EXPECT_EQ(dlsym(library, "VYKTezIsYLOCircle"), dlsym(library, "VYKTezIsAParameterCircle"));
  EXPECT_EQ(dlsym(library, "VYKTezIsPlnParameter"), dlsym(library, "VYKTezIsAYLOPlane"));
  EXPECT_EQ(addresses.size(), all.size() - 2) << "two functions carry two names, every other name its own function";
  dlclose(library);
}

// --- The plain tests -----------------------------------------------------------------------

// Each family's type with each of its indices: among the family's tests exactly the one of that
// index answers 1. Across families the key is the catalog's key of "Type", found by attribute
// name alone, so every test whose index is the value answers 1, whatever its family.
class SubTypePlainTests : public SubTypeTests, public ::testing::WithParamInterface<const char*> {};

TEST_P(SubTypePlainTests, AnswerOneExactlyWhenTypeHoldsTheirIndex) {
  const std::string type = GetParam();
  Part part;
  for (int value : AllValues()) {
    SCOPED_TRACE(type + " with \"Type\" " + std::to_string(value));
    VYKISpecObject_var feature = part.MakeOfKind(type.c_str(), value);
    ASSERT_TRUE(feature);
    std::vector<std::string> ownAnswering;
    for (const Exported& e : kExported) {
      const Kind& kind = KindOf(e.name);
      int answer = e.function(feature, IID_VYKBaseUnknown);
      EXPECT_EQ(answer, kind.value == value ? 1 : 0) << e.name;
      if (answer == 1 && type == kind.family) ownAnswering.push_back(e.name);
    }
    std::vector<std::string> expectedOwn;
    for (const Kind& k : kKinds)
      if (type == k.family && k.value == value) expectedOwn.push_back(k.name);
    EXPECT_EQ(ownAnswering, expectedOwn) << "the family's own tests that answer 1";
  }
}

// The families' own types, and a late type outside them that carries a "Type" attribute too.
INSTANTIATE_TEST_SUITE_P(Families, SubTypePlainTests,
                         ::testing::Values("HUXCircle", "HUXFillet", "HUXLine", "HUXPlane", "HUXPoint", "HUXSweep",
                                           "HUXTranslate", "HUXAxisLine"));

TEST_F(SubTypeTests, APlainTestAnswersZeroWithoutAValueOrAnAccessOrAnObject) {
  Part part;
  VYKISpecObject_var refused = part.MakeOfKind("HUXPoint", 30);
  vyktest::FaultPlan plan;
  plan.Refuse(refused, "VYKISpecAttrAccess");
  struct Case {
    const char* what;
    VYKBaseUnknown_var object;
  };
  std::vector<Case> cases = {
      {"null", nullptr},
      {"no feature", MakeObject<PlainObject>()},
      {"a feature that refuses its attribute access", refused},
      {"a platform error while the access is asked", MakeObject<RaisingObject>(true)},
  };
  for (const char* type : {"HUXCircle", "HUXFillet", "HUXLine", "HUXPlane", "HUXPoint", "HUXSweep", "HUXTranslate"})
    cases.push_back({type, part.MakeOfKind(type, kUnset)});
  for (const Case& c : cases)
    for (const Exported& e : kExported)
      EXPECT_EQ(e.function(c.object, IID_VYKBaseUnknown), 0) << c.what << ": " << e.name;
}

TEST_F(SubTypeTests, APlainTestReadsThroughAnInterfaceOrExtensionOfTheFeature) {
  Part part;
  VYKISpecObject_var plane = part.MakeOfKind("HUXPlane", 9);
  VYKISpecAttrAccess_var access(plane);
  EXPECT_EQ(VYKTezIsAnAnglePlane(access, IID_VYKBaseUnknown), 1) << "through the attribute access";
  ImportMarks marks;
  marks.Mark(plane);
  VYKIMechanicalImportInternal_var extension(plane);
  ASSERT_TRUE(extension);
  EXPECT_EQ(VYKTezIsAnAnglePlane(extension, IID_VYKBaseUnknown), 1) << "through an extension of the plane";
}

TEST_F(SubTypeTests, EachPlainTestFillsItsOwnFamilysKeySlot) {
  std::map<std::string, VYKISpecAttrKey**> slots = {
      {"HUXCircle", &VYKKeySetVYKHybridShape::_keyHUXCircleType},
      {"HUXFillet", &VYKKeySetVYKHybridShape::_keyHUXFilletType},
      {"HUXLine", &VYKKeySetVYKHybridShape::_keyHUXLineType},
      {"HUXPlane", &VYKKeySetVYKHybridShape::_keyHUXPlaneType},
      {"HUXPoint", &VYKKeySetVYKHybridShape::_keyHUXPointType},
      {"HUXSweep", &VYKKeySetVYKHybridShape::_keyHUXSweepType},
      {"HUXTranslate", &VYKKeySetVYKHybridShape::_keyHUXTranslateType},
  };
  Part part;
  VYKISpecObject_var point = part.MakeOfKind("HUXPoint", 0);
  VYKISpecAttrKey_var own = VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(point)->GetAttrKey("Type"));
  for (const Exported& e : kExported) {
    SCOPED_TRACE(e.name);
    for (auto& [family, slot] : slots) *slot = nullptr;  // keys live for the process: nothing to release
    e.function(point, IID_VYKBaseUnknown);
    for (auto& [family, slot] : slots) {
      if (family == KindOf(e.name).family)
        EXPECT_EQ(*slot, own.Get()) << "the family's slot holds the catalog's key of \"Type\"";
      else
        EXPECT_EQ(*slot, nullptr) << "the slot of " << family << " is not the test's";
    }
  }
}

TEST_F(SubTypeTests, OnlyTheAttributeAccessQueryIsGuarded) {
  Part part;
  // A foreign exception in the access query is no platform error: it reaches the caller.
  VYKBaseUnknown_var foreign = MakeObject<RaisingObject>(false);
  EXPECT_THROW(VYKTezIsACoordPoint(foreign, IID_VYKBaseUnknown), std::runtime_error);
  // A feature of another family has no "Type" of the family: not valued, so the answer is 0.
  VYKISpecObject_var loft = part.Make("HUXLoft");
  EXPECT_EQ(VYKTezIsACoordPoint(loft, IID_VYKBaseUnknown), 0);
}

// --- Knowledge-parameter tests ---------------------------------------------------------------

enum Marks { kNone = 0, kImported = 1, kNoFeature = 2, kNoModify = 4, kNoModifyValued = 8 };

struct ParameterCase {
  const char* type;
  int value;  // kUnset for none
  int marks;
  int expected;
};

// Runs `test` over the cases, each on a fresh feature marked as the case says.
void RunParameterCases(const char* testName, SubTypeTest test, const std::vector<ParameterCase>& cases) {
  Part part;
  ImportMarks imports;
  vyktest::FaultPlan plan;
  for (const ParameterCase& c : cases) {
    SCOPED_TRACE(std::string(testName) + " on " + c.type + " \"Type\" " + std::to_string(c.value) + " marks " +
                 std::to_string(c.marks));
    VYKISpecObject_var feature = part.MakeOfKind(c.type, c.value);
    ASSERT_TRUE(feature);
    if (c.marks & (kNoModify | kNoModifyValued)) {
      VYKISpecAttrKey_var mark = VYKISpecAttrKey_var::Adopt(feature->AddAttribute("NO_MODIFY", tk_boolean, 0));
      if (c.marks & kNoModifyValued) VYKISpecAttrAccess_var(feature)->SetBoolean(mark, 0);
    }
    if (c.marks & kImported) imports.Mark(feature);
    // A feature that refuses VYKISpecObject is no feature, but keeps its attribute access.
    VYKBaseUnknown_var object(feature);
    if (c.marks & kNoFeature) plan.Refuse(feature, "VYKISpecObject");
    EXPECT_EQ(test(object, IID_VYKBaseUnknown), c.expected);
  }
  EXPECT_EQ(test(nullptr, IID_VYKBaseUnknown), 0) << testName << " on a null object";
}

TEST_F(SubTypeTests, CircleAndLineParametersAreTheFamilysOwnExplicitKindNotImported) {
  struct Family {
    const char* name;
    SubTypeTest test;
    const char* type;
    const char* subType;  // a late type below the family's, or another family's
  } families[] = {
      {"VYKTezIsAParameterCircle", &VYKTezIsAParameterCircle, "HUXCircle", "HUXPoint"},
      {"VYKTezIsYLOCircle", &VYKTezIsYLOCircle, "HUXCircle", "HUXPoint"},
      {"VYKTezIsAYLOLine", &VYKTezIsAYLOLine, "HUXLine", "HUXAxisExplicit"},
  };
  for (const Family& f : families)
    RunParameterCases(f.name, f.test,
                      {
                          {f.type, 30, kNone, 1},
                          {f.type, 0, kNone, 0},
                          {f.type, 29, kNone, 0},
                          {f.type, kUnset, kNone, 0},
                          {f.type, 30, kImported, 0},
                          {f.subType, 30, kNone, 0},    // the exact late type counts
                          {f.type, 30, kNoFeature, 1},  // no feature: the explicit test alone
                          {f.type, 0, kNoFeature, 0},
                          {f.type, 30, kNoModify, 1},  // only planes look at "NO_MODIFY"
                      });
}

TEST_F(SubTypeTests, AnImportedExplicitLineIsExplicitButNoParameter) {
  Part part;
  ImportMarks imports;
  VYKISpecObject_var line = part.MakeOfKind("HUXLine", 30);
  imports.Mark(line);
  EXPECT_EQ(VYKTezIsAYLOLine(line, IID_VYKBaseUnknown), 0);
  EXPECT_EQ(VYKTezIsAnExplicitLine(line, IID_VYKBaseUnknown), 1);
}

TEST_F(SubTypeTests, APlaneParameterIsAnExplicitPlaneWithoutTheNoModifyMark) {
  for (auto [name, test] : {std::pair<const char*, SubTypeTest>{"VYKTezIsAYLOPlane", &VYKTezIsAYLOPlane},
                            std::pair<const char*, SubTypeTest>{"VYKTezIsPlnParameter", &VYKTezIsPlnParameter}})
    RunParameterCases(name, test,
                      {
                          {"HUXPlane", 30, kNone, 1},
                          {"HUXPlane", 30, kNoModify, 0},  // whatever the mark holds, or none
                          {"HUXPlane", 30, kNoModifyValued, 0},
                          {"HUXPlane", 11, kNone, 0},
                          {"HUXPlane", 0, kNoModify, 0},
                          {"HUXPlane", kUnset, kNone, 0},
                          {"HUXPlane", 30, kImported, 0},
                          {"HUXGridPlane", 30, kNone, 0},
                          {"HUXLine", 30, kNone, 0},
                          {"HUXPlane", 30, kNoFeature, 1},
                          {"HUXPlane", 30, kNoFeature | kNoModify, 0},
                      });
}

TEST_F(SubTypeTests, APointParameterIsAKnowledgePointFirstThenAnExplicitPoint) {
  RunParameterCases("VYKTezIsYLOPoint", &VYKTezIsYLOPoint,
                    {
                        {"HUXPoint", 29, kNone, 1},
                        {"HUXPoint", 29, kImported, 1},  // a knowledge point before anything else
                        {"HUXPointNUK", 29, kNone, 1},
                        {"HUXLine", 29, kNone, 1},  // "Type" read by attribute name, whatever the type
                        {"HUXPoint", 30, kNone, 1},
                        {"HUXPoint", 30, kImported, 0},
                        {"HUXPointNUK", 30, kNone, 0},  // the exact late type counts
                        {"HUXLine", 30, kNone, 0},
                        {"HUXPoint", 0, kNone, 0},
                        {"HUXPoint", kUnset, kNone, 0},
                        {"HUXPoint", 30, kNoFeature, 1},
                        {"HUXPoint", 6, kNoFeature, 0},
                    });
}

// --- The datum test -------------------------------------------------------------------------

TEST_F(SubTypeTests, ADatumIsExactlyOfADimensionTypeAndNotImported) {
  Part part;
  ImportMarks imports;
  struct Case {
    const char* type;
    const char* file;
    bool imported;
    int expected;
  } cases[] = {
      {"HUXZeroDim", kMain, false, 1},        {"HUXMonoDim", kMain, false, 1}, {"HUXBiDim", kMain, false, 1},
      {"HUXTriDim", kMain, false, 1},         {"HUXMonoDim", kMain, true, 0},  {"HUXTriDim", kMain, true, 0},
      {"HUXLine", kMain, false, 0},           {"HUXPoint", kMain, false, 0},   {"HUXPlane", kMain, false, 0},
      {"HUXToolPath", kMain, false, 0},       {"HUXGeom", kMain, false, 0},    {"HUXMultiSel", kMain, false, 0},
      {"MechanicalPart", kMechMod, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.imported ? " imported" : ""));
    VYKISpecObject_var feature = part.Make(c.type, c.file);
    ASSERT_TRUE(feature);
    if (c.imported) imports.Mark(feature);
    EXPECT_EQ(VYKTezIsAYLODatum(feature), c.expected);
  }
  EXPECT_EQ(VYKTezIsAYLODatum(nullptr), 1) << "a null object";
}

// The type name is read through the feature pointer without a check: a non-null object that
// is no feature raises the null-pointer error, and the test lets it reach the caller.
TEST_F(SubTypeTests, ADatumTestOnAnObjectThatIsNoFeatureRaisesTheNullPointerError) {
  Part part;
  VYKISpecObject_var zeroDim = part.Make("HUXZeroDim");
  VYKBaseUnknown_var held(zeroDim);
  vyktest::FaultPlan plan;
  plan.Refuse(zeroDim, "VYKISpecObject");
  VYKBaseUnknown_var plain = MakeObject<PlainObject>();
  for (VYKBaseUnknown* object : {held.Get(), plain.Get()}) {
    SCOPED_TRACE(object->IsA());
    VYKError* err = vyktest::CatchPlatformError([&] { VYKTezIsAYLODatum(object); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
    err->Flush();
  }
}

}  // namespace
