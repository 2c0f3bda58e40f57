// The catalog files as the library reads them: the main catalog's hierarchy answers the
// sub-type questions that the behaviours and services ask, its attributes have the kinds that
// callers read and write, every start-up that the factories name is there, and every side
// catalog loads on its own and instantiates its start-ups on top of the main catalog.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKCatalogSettings.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"

namespace {

// Tables of expected types, ancestors and attributes are checked against live features, so the
// catalog files are tested through the same calls that instantiate and query features, not by
// parsing them. Each test builds a Part, which owns a fresh document and its feature container,
// opens one or more catalogs in it, makes features by type name and then asks them for their type,
// ancestry or attribute keys. The type tables are shared between tests, so a name added to one of
// them can come under several checks at once. A null handle from Part stands for a start-up that
// was not found, and tests assert on it before using the feature.
constexpr const char* kMain = "VYKHybridShape.feat";

// The side catalogs, with every start-up each of them declares.
struct SideCatalog {
  const char* file;
  // Compared with what the opened catalog reports as its own name; in every row it is the file
  // name without ".feat".
  const char* catalogName;
  // Must hold at least one name, because the load test takes front() of it. Each name is also
  // instantiated and has its attribute names checked for duplicates.
  std::vector<const char*> startUps;
};
// The order is the order in which OpenAll opens the files and MakeAnywhere searches them, so if
// two side catalogs declared the same name, the earlier row would supply the feature.
const std::vector<SideCatalog> kSideCatalogs = {
    {"VYKHUXDraft.feat",
     "VYKHUXDraft",
     {"HUXDraft", "HUXPullDir", "HUXDraftResultingCurve", "HUXDraftSubDomain", "HUXDraftParam"}},
    {"VYKHUXXLoft.feat", "VYKHUXXLoft", {"HUXXLoft"}},
    {"VYKHUXBead.feat", "VYKHUXBead", {"HUXBead"}},
    {"VYKHUXSymbolicGroupResult.feat", "VYKHUXSymbolicGroupResult", {"HUXSymbolicGroupResult"}},
    {"VYKBIWDesignCatalogueStartUps.feat",
     "VYKBIWDesignCatalogueStartUps",
     {"BIWHole", "BIWHoleCurve", "BIWHoleShape", "BIWUserHoleShape", "BIWRectangleHoleShape", "BIWRoundHoleShape",
      "BIWSlotHoleShape", "BIWSquareHoleShape", "BIWAxisLine", "BIWRidge", "BIWRidgeReference", "BIWBasedCurveLaw",
      "BIWLawConstraint", "BIWRedgeLawConstraint", "BIWBead", "BIWTriangleBeadReference", "BIWInternalMonoDim"}},
    {"VYKHUXAdvancedStamp.feat", "VYKHUXAdvancedStamp", {"HUXAdvancedStamp"}},
    {"VYKBIWHoleForVolume.feat", "VYKBIWHoleForVolume", {"BIWHoleForVolume"}},
    {"HUX3DTag.feat", "HUX3DTag", {"HUX3DTag"}},
    {"VYKHUXSharedElement.feat", "VYKHUXSharedElement", {"HUXLimitingElement"}},
    {"VYK3DAppConceptPositioning.feat", "VYK3DAppConceptPositioning", {"3DAppConceptPositioning"}},
};

// The kinds of the sub-typed families, as the private factory's kind makers index them.
const std::vector<const char*> kKindTypes = {
    "HUXPointCoord",       "HUXPointOnSurface",      "HUXPointOnCurve",       "HUXPointOnPlane",
    "HUXPointCenter",      "HUXPointTangent",        "HUXPointBetween",       "HUXLinePtPt",
    "HUXLinePtDir",        "HUXLineAngle",           "HUXLineTangency",       "HUXLineNormal",
    "HUXLineBiTangent",    "HUXLineBisecting",       "HUXPlaneEquation",      "HUXPlane3Points",
    "HUXPlane2Lines",      "HUXPlane1Line1Pt",       "HUXPlane1Curve",        "HUXPlaneTangent",
    "HUXPlaneNormal",      "HUXPlaneOffset",         "HUXPlaneOffsetPt",      "HUXPlaneAngle",
    "HUXPlaneMean",        "HUXPlaneBetween",        "HUXCircleCtrRad",       "HUXCircleCtrPt",
    "HUXCircle2PointsRad", "HUXCircle3Points",       "HUXCircleBitangentRad", "HUXCircleBitangentPt",
    "HUXCircleTritangent", "HUXCircleCenterTangent", "HUXCircleCenterAxis",   "HUXSweepUnspec",
    "HUXSweepSegment",     "HUXSweepCircle",         "HUXSweepConic",         "HUXFilletBiTangent",
    "HUXFilletTriTangent",
};

// Start-ups of the main catalog that the factories and services instantiate by name, besides
// the late types of the key slots (checked with the slots) and the kinds above.
const std::vector<const char*> kNamedStartUps = {
    "HUXZeroDim",
    "HUXMonoDim",
    "HUXBiDim",
    "HUXTriDim",
    "HUXInternal",
    "HUXGridPoint",
    "HUXGridTranslate",
    "HUXGridPlane",
    "HUXCouplingPoint",
    "HUXInverseLocal",
    "HUXMultiRemoveTopology",
    "HUXSweepUnspecPosInputs",
    "HUXPositionTransfo",
    "HUXIntegratedLaw",
    "HUXMultiSel",
    "HUXWSupportSet",
    "HUXWSupport",
    "HUXCartGrid",
    "HUX3DWSupport",
    "HUXMask",
    "HUXMaskSet",
    "HUXPointsRepetition",
    "HUXCuttingPoint",
    "HUXAxisExplicit",
};

// The order of the members matters: cont is initialised from doc, so doc has to be declared first,
// and on destruction the container handle goes before the document handle. Tests keep a Part as a
// local variable, so both are gone before the fixture's TearDown runs.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  // Most callers drop the returned handle and want only the effect of opening the catalog in this
  // container; the load test keeps it to read the catalog's name.
  VYKICatalog_var Open(const char* file = kMain) {
    return VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));
  }
  // The start-up is looked up in the one file named, the main catalog by default. Callers count on
  // a null result when that file does not declare the type, both to report a missing start-up and
  // to go on searching.
  VYKISpecObject_var Make(const char* type, const char* file = kMain) {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
  // A feature of that type from whichever opened catalog declares it.
  VYKISpecObject_var MakeAnywhere(const char* type) {
    // The main catalog is asked first and wins over a side catalog with the same name. "HUXXLoft",
    // for instance, is not found there, nor in VYKHUXDraft.feat, and comes from VYKHUXXLoft.feat,
    // the second side row.
    if (VYKISpecObject_var f = Make(type)) return f;
    for (const SideCatalog& side : kSideCatalogs)
      if (VYKISpecObject_var f = Make(type, side.file)) return f;
    // No catalog declares the type. The caller gets a null handle and has to test it before any
    // call through it.
    return {};
  }
  // Call this before MakeAnywhere, which searches all of these files but opens none of them
  // itself.
  void OpenAll() {
    Open();
    for (const SideCatalog& side : kSideCatalogs) Open(side.file);
  }
};

// The fixture keeps no state of its own; every test makes its own Part, so no document is carried
// over from one test to the next.
struct Catalogs : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the documents went"; }
};

TEST_F(Catalogs, TheHierarchyAnswersTheSubTypeQuestionsOfTheBehaviours) {
  struct Row {
    const char* type;
    const char* ancestor;
    // Rows that expect false matter as much as the others: without them, a hierarchy that put
    // every type under one common ancestor would still pass.
    bool expected;
  } rows[] = {
      // Dimensions: the datum-geometry validation and the knowledge types go by them.
      {"HUXPoint", "HUXZeroDim", true},
      {"HUXPoint", "HUXGeom", true},
      {"HUXCuttingPoint", "HUXPoint", true},  // writes the point family's keys
      {"HUXGridPoint", "HUXPoint", true},
      {"HUXGridPoint", "HUXZeroDim", true},
      {"HUXExtremumPolar", "HUXZeroDim", true},
      {"HUXLine", "HUXMonoDim", true},
      {"HUXAxisExplicit", "HUXLine", true},  // writes the line family's keys
      {"HUXAxisLine", "HUXLine", false},     // the axis line is not a sub-typed line
      {"HUXAxisLine", "HUXMonoDim", true},
      {"HUXCircle", "HUXMonoDim", true},
      {"HUXCircle", "HUXLine", false},
      {"HUXPlane", "HUXBiDim", true},
      {"HUXGridPlane", "HUXPlane", true},
      {"HUXGridFace", "HUXBiDim", true},
      {"HUXPlane", "HUXZeroDim", false},
      {"HUXToolPath", "HUXTriDim", true},
      // Shape features of a body: lofts, blends and transformations each have their own rules.
      {"HUXLoft", "HUXLoft", true},
      {"HUXLoft", "HUXBiDim", true},
      {"HUXBlend", "HUXBiDim", true},
      {"HUXLoft", "HUXBlend", false},
      {"HUXBlend", "HUXLoft", false},
      {"HUXLoft", "HUXTransfo", false},
      {"HUXTranslate", "HUXTransfo", true},
      {"HUXSymmetry", "HUXTransfo", true},
      {"HUXRotate", "HUXTransfo", true},
      {"HUXScaling", "HUXTransfo", true},
      {"HUXAffinity", "HUXTransfo", true},
      {"HUXAxisToAxis", "HUXTransfo", true},
      {"HUXGridTranslate", "HUXTranslate", true},
      {"HUXGridTranslate", "HUXTransfo", true},
      {"HUXPositionTransfo", "HUXTransfo", false},  // a positioning input, not a transformation
      {"HUXTransfo", "HUXGeom", true},
      // Directions: datum geometry, but not counted as held geometry by the datum test.
      {"HUXDirection", "HUXGeom", true},
      {"HUXDirection", "HUXZeroDim", false},
      {"HUXPullDir", "HUXDirection", true},
      // Import source: multi-extracts and intersections.
      {"HUXMultiExtract", "HUXGeom", true},
      {"HUXMultiRemoveTopology", "HUXMultiExtract", true},
      {"HUXExtract", "HUXMultiExtract", false},
      {"HUXIntersect", "HUXGeom", true},
      {"HUXIntersect", "HUXMultiExtract", false},
      // The local inverse is an inverse, and geometry that contextual children may hold.
      {"HUXInverseLocal", "HUXInverse", true},
      {"HUXInverseLocal", "HUXGeom", true},
      // Inner features are walked into, and are not geometry.
      {"HUXInternal", "HUXGeom", false},
      {"HUXSweepUnspecPosInputs", "HUXInternal", true},
      {"HUXLoftSection", "HUXInternal", true},
      // Features that registrations name beside "HUXGeom" are not under it.
      {"HUXMultiSel", "HUXGeom", false},
      {"HUXGridSet", "HUXGeom", false},
      {"HUXGridSubset", "HUXGeom", false},
      {"HUX3DWSupport", "HUXGeom", false},
      {"HUXPointsRepetition", "HUXGeom", false},
      {"HUXWSupport", "HUXGeom", true},
      // Side catalogs build on the main one.
      {"HUXXLoft", "HUXBiDim", true},
      {"HUXXLoft", "HUXLoft", false},
      {"HUXBead", "HUXGeom", true},
      {"HUXDraft", "HUXGeom", true},
      {"HUXSymbolicGroupResult", "HUXGeom", true},
      {"BIWInternalMonoDim", "HUXMonoDim", true},
      {"BIWRidgeReference", "HUXGeom", true},
      {"BIWRoundHoleShape", "BIWHoleShape", true},
  };
  Part part;
  // The table mixes types of the main catalog with side types such as "HUXXLoft" and
  // "BIWRoundHoleShape", so every catalog has to be open.
  part.OpenAll();
  for (const Row& r : rows) {
    VYKISpecObject_var f = part.MakeAnywhere(r.type);
    ASSERT_TRUE(f) << "no start-up " << r.type;
    // The answer is reduced to a bool before comparing, so any non-zero value counts as yes. A
    // type counts as its own sub-type, as the "HUXLoft" under "HUXLoft" row requires. A wrong
    // answer does not stop the loop, so one run reports every wrong row.
    EXPECT_EQ(f->IsSubTypeOf(r.ancestor) != 0, r.expected) << r.type << " under " << r.ancestor;
  }
}

// Here the late types are queried by name alone, with no feature made, and the answer is the
// direct parent only. "HUXPoint" must give "HUXZeroDim", although IsSubTypeOf also accepts
// "HUXGeom" for it.
TEST_F(Catalogs, HUXGeomIsTheCommonSuperTypeOfTheDimensions) {
  Part part;
  // The queries below take no container, so nothing in them refers to the catalog; it has to be
  // opened beforehand for its types to be known.
  part.Open();
  struct Row {
    const char* type;
    const char* super;
  } rows[] = {
      {"HUXGeom", ""},           {"HUXInternal", ""},         {"HUXZeroDim", "HUXGeom"},
      {"HUXMonoDim", "HUXGeom"}, {"HUXBiDim", "HUXGeom"},     {"HUXTriDim", "HUXGeom"},
      {"HUXTransfo", "HUXGeom"}, {"HUXDirection", "HUXGeom"}, {"HUXPoint", "HUXZeroDim"},
      {"HUXLine", "HUXMonoDim"}, {"HUXPlane", "HUXBiDim"},    {"HUXPointCoord", "HUXInternal"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(VYKIsLateTypeKnown(r.type)) << r.type;
    EXPECT_EQ(VYKGetLateSuperType(r.type), r.super) << r.type;
  }
}

TEST_F(Catalogs, EveryKindOfASubTypedFamilyIsAnInnerFeatureOfTheMainCatalog) {
  Part part;
  part.Open();
  for (const char* type : kKindTypes) {
    VYKISpecObject_var kind = part.Make(type);
    ASSERT_TRUE(kind) << "no start-up " << type;
    // The feature must report exactly the name asked for, so a start-up that yields a feature of a
    // parent type or of another kind fails here.
    EXPECT_EQ(kind->GetType().ToStdString(), type);
    EXPECT_TRUE(kind->IsSubTypeOf("HUXInternal")) << type;
    // Together with the check above, this keeps the two roots apart: a kind that moved under
    // "HUXGeom" would start to pass the geometry tests made with IsSubTypeOf.
    EXPECT_FALSE(kind->IsSubTypeOf("HUXGeom")) << type << ": a kind is no geometry of its own";
  }
}

// Only the main catalog is opened and searched, so a start-up that had moved to a side catalog
// would fail here even though MakeAnywhere could still find it.
TEST_F(Catalogs, EveryStartUpThatTheFactoriesNameIsInTheMainCatalog) {
  Part part;
  part.Open();
  for (const char* type : kNamedStartUps) {
    VYKISpecObject_var f = part.Make(type);
    ASSERT_TRUE(f) << "no start-up " << type;
    EXPECT_EQ(f->GetType().ToStdString(), type);
  }
}

TEST_F(Catalogs, AttributesHaveTheKindsTheirReadersAndWritersUse) {
  struct Row {
    const char* type;
    const char* attribute;
    // For a list this is the kind of its elements: "Position" of "HUXPlane" is tk_double with list
    // set to true. Both columns are needed to tell a single value from a list of the same kind.
    VYKAttrKind kind;
    bool list;
  } rows[] = {
      {"HUXPoint", "Type", tk_integer, false},
      {"HUXPoint", "TypeObject", tk_component, false},
      {"HUXLine", "TypeObject", tk_component, false},
      {"HUXPlane", "Position", tk_double, true},
      {"HUXGeom", "VisuGraph", tk_integer, false},
      {"HUXGeom", "FeatureType", tk_integer, false},
      {"HUXGeom", "Activity", tk_specobject, false},  // the activity is a knowledge parameter
      {"HUXGeom", "Component", tk_component, true},
      {"HUXInternal", "Component", tk_component, true},
      {"HUXPlaneAngle", "Orientation", tk_boolean, false},  // a plane kind's inversion flag
      {"HUXPlaneOffset", "Orientation", tk_boolean, false},
      {"HUXTranslate", "CopyNode", tk_integer, false},
      {"HUXTransfo", "ToTransfor", tk_specobject, false},
      {"HUXCurvePt", "Pt", tk_specobject, false},
      {"HUXCurvePtCstCrv", "Mode", tk_integer, false},
      {"HUXCurvePtCstCrv", "TgtNorme", tk_specobject, false},
      {"HUXExtremumPolar", "Radius", tk_specobject, false},
      {"HUXExtremumPolar", "Angle", tk_specobject, false},
      {"HUXBlend", "StartLimit", tk_specobject, false},
      {"HUXSweepUnspec", "PositioningInputs", tk_component, false},
      {"HUXPointCoord", "Values", tk_specobject, true},
      {"HUXPlaneEquation", "Ratio", tk_specobject, true},
  };
  Part part;
  part.Open();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.type) + " " + r.attribute);
    VYKISpecObject_var f = part.Make(r.type);
    ASSERT_TRUE(f);
    VYKISpecAttrAccess_var access(f);
    // The key is taken from the same feature whose access is then asked about it. Inherited
    // attributes are found this way too, so a row may name an attribute that a parent type
    // declares.
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(r.attribute));
    ASSERT_TRUE(key);
    // On failure the message adds the name of the kind actually found, since the compared values
    // alone are hard to read.
    EXPECT_EQ(access->GetAttrKind(key), r.kind) << VYKAttrKindName(access->GetAttrKind(key));
    EXPECT_EQ(access->IsAttrList(key) != 0, r.list);
  }
}

// "TypeObject" is of kind tk_component, and this shows what that means for ownership: storing the
// kind in it makes the point the kind's father. No call sets the father directly.
TEST_F(Catalogs, AKindIsAggregatedByTheFeatureOfItsFamily) {
  Part part;
  part.Open();
  VYKISpecObject_var point = part.Make("HUXPoint"), kind = part.Make("HUXPointCoord");
  VYKISpecAttrAccess_var access(point);
  VYKISpecAttrKey_var typeObject = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
  access->SetSpecObject(typeObject, kind);
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(kind->GetFather());
  // The raw pointers are compared, so the father has to be this very point and not merely another
  // feature of the same type.
  EXPECT_EQ(father.Get(), point.Get());
}

TEST_F(Catalogs, NoTypeDeclaresAnAttributeItsSuperTypeAlreadyHas) {
  // A feature would then carry two values under one key.
  Part part;
  part.OpenAll();
  // A copy, because the shared table is const and the other names are appended to it. A name that
  // appeared twice would only be checked twice.
  std::vector<const char*> types = kKindTypes;
  types.insert(types.end(), kNamedStartUps.begin(), kNamedStartUps.end());
  for (const SideCatalog& side : kSideCatalogs) types.insert(types.end(), side.startUps.begin(), side.startUps.end());
  // Main catalog types that none of the shared tables lists, among them the root "HUXGeom" and the
  // family types that hold the kinds.
  for (const char* more : {"HUXGeom", "HUXPlane", "HUXLine", "HUXPoint", "HUXCircle", "HUXSweep", "HUXFillet",
                           "HUXSection", "HUXTranslate", "HUXMultiExtract"})
    types.push_back(more);
  for (const char* type : types) {
    VYKISpecObject_var f = part.MakeAnywhere(type);
    ASSERT_TRUE(f) << type;
    // Declared inside the loop, as is the set of names below, so each feature starts empty. Two
    // different types may well use the same attribute name; only a repeat within one feature is an
    // error.
    VYKListValVYKISpecAttrKey_var keys;
    VYKISpecAttrAccess_var(f)->ListAttrKeys(keys);
    std::set<std::string> names;
    // Platform lists count from 1, so the last index is Size() itself. insert().second is false
    // when the name is already in the set: a second "VisuGraph" on one feature would fail at that
    // key and the loop would go on to the next.
    for (int i = 1; i <= keys.Size(); ++i)
      EXPECT_TRUE(names.insert(keys[i]->GetName()).second) << type << " has \"" << keys[i]->GetName() << "\" twice";
  }
}

TEST_F(Catalogs, EverySideCatalogLoadsOnItsOwnAndInstantiatesItsStartUps) {
  for (const SideCatalog& side : kSideCatalogs) {
    SCOPED_TRACE(side.file);
    Part part;  // the main catalog is not opened here: the side catalog reads it itself
    // Declared outside the lambda, which assigns it by reference, so the handle is still there
    // after the guarded call returns.
    VYKICatalog_var catalog;
    // An error raised while loading comes back as a pointer instead of ending the test there, so
    // the failure can be reported with its message and the name of the file from the trace.
    VYKError* error = vyktest::CatchPlatformError([&] { catalog = part.Open(side.file); });
    ASSERT_EQ(error, nullptr) << vyktest::TakeMessage(error);
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->GetCatalogName().ToStdString(), side.catalogName);
    for (const char* type : side.startUps) {
      // The file is named explicitly instead of going through MakeAnywhere, so the start-up has to
      // come from this catalog and cannot be supplied by another one.
      VYKISpecObject_var f = part.Make(type, side.file);
      ASSERT_TRUE(f) << "no start-up " << type;
      EXPECT_EQ(f->GetType().ToStdString(), type);
      EXPECT_TRUE(f->IsSubTypeOf("HUXGeom") || f->IsSubTypeOf("HUXInternal"))
          << type << " builds on neither root of the main catalog";
    }
    // Opened only now, after the side start-ups have been made, so that the loop above could not
    // depend on it. Make then searches the main catalog by default: "HUXDraft", say, must come
    // back null. MakeAnywhere relies on that null to move on to the side catalogs.
    part.Open();
    EXPECT_FALSE(part.Make(side.startUps.front())) << "a side type is no start-up of the main catalog";
  }
}

TEST_F(Catalogs, SideFeaturesCarryTheAttributesOfTheMainCatalogsRoots) {
  Part part;
  part.OpenAll();
  VYKISpecObject_var bead = part.Make("HUXBead", "VYKHUXBead.feat");
  VYKISpecObject_var param = part.Make("HUXDraftParam", "VYKHUXDraft.feat");
  ASSERT_TRUE(bead);
  ASSERT_TRUE(param);
  VYKISpecAttrAccess_var beadAccess(bead), paramAccess(param);
  VYKISpecAttrKey_var visuGraph = VYKISpecAttrKey_var::Adopt(beadAccess->GetAttrKey("VisuGraph"));
  ASSERT_TRUE(visuGraph) << "a bead is a HUXGeom and has its datum field";
  // The feature comes from a side file, yet the key names the main catalog: an inherited attribute
  // keeps the catalog that declared it.
  EXPECT_STREQ(visuGraph->GetCatalogName(), "VYKHybridShape");
  // A value with only bit 29 set, still positive in a 32-bit int. Reading it back unchanged shows
  // that the inherited field can be written on a side feature and keeps high bits.
  beadAccess->SetInteger(visuGraph, 0x20000000);
  EXPECT_EQ(beadAccess->GetInteger(visuGraph), 0x20000000);
  EXPECT_TRUE(VYKISpecAttrKey_var::Adopt(beadAccess->GetAttrKey("H"))) << "and its own dimensions";
  EXPECT_TRUE(VYKISpecAttrKey_var::Adopt(paramAccess->GetAttrKey("Component"))) << "an inner piece of a draft";
  // "VisuGraph" belongs to "HUXGeom" and "Component" to both roots, so having the second without
  // the first marks the parameter as an inner feature. GetAttrKey answers with a null key for a
  // name that the type does not have.
  EXPECT_FALSE(VYKISpecAttrKey_var::Adopt(paramAccess->GetAttrKey("VisuGraph")));
}

}  // namespace
