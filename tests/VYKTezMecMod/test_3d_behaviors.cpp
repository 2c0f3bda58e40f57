// The 3D behaviours of geometric features and the datum-geometry validation: their
// registrations and metaclasses, which class answers which late type, the datum answer of
// each (the datum services', the feature modeler's, or never), the fixed answers, and which
// candidate may replace a datum point or line, decided from late types, result dimensions and
// the feature-modeler point interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKGeoFactory.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIGeometricalElement.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIMfPoint.h"
#include "VYKIMmiDatumGeometryValidation.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKPGMCreateTopSkin.h"
#include "VYKPGMCreateTopVertex.h"
#include "VYKPGMCreateTopWire.h"
#include "VYKTesting.h"
#include "VYKTez3DBehaviorTrimmedCorners.h"
#include "VYKTezDatumGeometryValidation.h"
#include "VYKTezDatumServices.h"
#include "VYKTezMf3DBehavior.h"
#include "VYKTezMf3DBehaviorDirection.h"
#include "mecmod_test_support.h"

namespace {

// The same name serves to write the catalog, to open it and to find its start-ups: the inherited
// Make looks here for types whose name begins with "Test" and in the main catalog for the rest. A
// new kind needs that prefix, or it would be sought in the wrong file.
constexpr const char* kKinds = "Test3DBehaviorKinds.feat";

// Feature-modeler points of the fixture: a datum point kind, and a curve kind that is one too.
class MfPoint : public hux_test::Answering<VYKIMfPoint> {
  VYKDeclareClass;
};
// The macro names only the first of the two late types this class extends; MfPointMeta adds the
// second.
VYKImplementClass(MfPoint, 2, VYKBaseUnknown, "TestMfDatumPoint", "Tests")
VYKMetaClass* MfPointMeta() {
  // One answering class serves both kinds. The second type is added inside the call that supplies
  // the first argument of g_mfPoint, so the metaclass already carries both types when the
  // dictionary entry is made, before any test runs.
  VYKMetaClass* meta = MfPoint::MetaObject();
  meta->SetExtensionOf("TestMfPointCurve");
  return meta;
}
VYKFillDictionary g_mfPoint(MfPointMeta(), VYKIMfPoint::MetaObject(), &VYKCreateBOA<MfPoint>);

// Holds the configuration for one scope and releases it at the end. Declare it before whatever
// uses it: in Part::Make it precedes the topological data, so the data is destroyed first.
struct Configuration {
  VYKSoftwareConfiguration* p = new VYKSoftwareConfiguration;
  ~Configuration() { p->Release(); }
};

// Catalog and document for one case. Declare the part before the features made from it: locals are
// destroyed in reverse order, so the handles are let go before the destructor closes the document,
// and the leak audit then finds nothing held by the test itself.
struct Part : mecmod_test::KindsPart {
  Part()
      : KindsPart(kKinds,
                  "catalog Test3DBehaviorKinds\nuses VYKHybridShape.feat\n"
                  "type TestMfDatumPoint : HUXPoint\ntype TestMfPointCurve : HUXCurve\n"
                  "startup TestMfDatumPoint\nstartup TestMfPointCurve\n") {}
  ~Part() { doc->Close(); }
  using KindsPart::Make;
  // A feature with a result body of that dimension (0 a vertex, 1 a wire, 2 a skin), or with
  // none (-1).
  VYKISpecObject_var Make(const char* type, int dimension) {
    // This is the one-argument Make of the base. The using declaration above keeps it visible,
    // since the overload declared here would otherwise hide it.
    VYKISpecObject_var f = Make(type);
    // With -1 the feature gets neither scope nor body list, which is how the validation cases
    // obtain a feature of unknown dimension.
    if (dimension < 0) return f;
    VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
    Configuration config;
    VYKTopData data(config.p);
    VYKBody_var body;
    if (dimension == 0) {
      // The coordinates are arbitrary: only the dimension of the resulting body matters to the
      // tests.
      VYKPoint_var point = geo->CreatePoint({1, 2, 3});
      VYKIPGMTopVertex_var op = VYKIPGMTopVertex_var::Adopt(VYKPGMCreateTopVertex(geo, &data, point));
      op->Run();
      body = op->GetResult();
    } else if (dimension == 1) {
      VYKLine_var line = geo->CreateLinePtPt({0, 0, 0}, {1, 0, 0});
      // The wire is made of one curve over the line's own limits. Curves, limits and orientations
      // are passed by address with a count of 1, so these locals must outlive Run.
      VYKCrvLimits limits;
      line->GetLimits(limits);
      VYKCurve* curves[] = {line};
      const short orientation = 1;
      VYKIPGMTopWire_var op =
          VYKIPGMTopWire_var::Adopt(VYKPGMCreateTopWire(geo, &data, 1, curves, &limits, &orientation));
      op->Run();
      body = op->GetResult();
    } else {
      // A default plane bounded by its own limits is enough, since the tests look at the dimension
      // 2 of the skin and not at its position.
      VYKPlane_var plane = geo->CreatePlane(VYKMathPlane());
      VYKSurLimits limits;
      plane->GetLimits(limits);
      VYKIPGMTopSkin_var op = VYKIPGMTopSkin_var::Adopt(VYKPGMCreateTopSkin(geo, &data, plane, &limits));
      op->Run();
      body = op->GetResult();
    }
    // The body becomes the feature's result here: the scope is created first, then a list holding
    // this single body is set. The body handle outlives the operator, which was released at the
    // end of its branch.
    VYKIGeometricalElement_var element(f.Get());
    element->CreateScope();
    VYKListValVYKBaseUnknown_var bodies;
    bodies.Append(VYKBaseUnknown_var(body.Get()));
    element->SetBodyList(bodies);
    return f;
  }
};

struct Behaviors : hux_test::AuditedTest {
  const char* LeakNote() const override { return "objects left once the document is closed"; }
};

// --- Registrations --------------------------------------------------------------------------

TEST(Registrations, EachClassExtendsItsLateTypesForItsInterfaceInTheBOAStyle) {
  struct Row {
    const char* lateType;
    const char* interfaceName;
    const char* className;
    VYKCreateFunction create;
  };
  // Nine rows, one for each pair of late type and interface. Types such as HUXPoint are absent
  // because they get their behaviour through a type they derive from.
  const std::vector<Row> expected = {
      {"HUXZeroDim", "VYKIMmiDatumGeometryValidation", "VYKTezDatumGeometryValidation",
       &CreateBOAVYKIMmiDatumGeometryValidationVYKTezDatumGeometryValidation},
      {"HUXLine", "VYKIMmiDatumGeometryValidation", "VYKTezDatumGeometryValidation",
       &CreateBOAVYKIMmiDatumGeometryValidationVYKTezDatumGeometryValidation},
      {"HUXGeom", "VYKIMf3DBehavior", "VYKTezMf3DBehavior", &CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehavior},
      {"HUXDirection", "VYKIMf3DBehavior", "VYKTezMf3DBehaviorDirection",
       &CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection},
      {"HUXTransferedZeroDim", "VYKIMf3DBehavior", "VYKTezMf3DBehaviorDirection",
       &CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection},
      {"HUXTransferedMonoDim", "VYKIMf3DBehavior", "VYKTezMf3DBehaviorDirection",
       &CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection},
      {"HUXSectionContainer", "VYKIMf3DBehavior", "VYKTezMf3DBehaviorDirection",
       &CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection},
      {"HUXAxisLine", "VYKIMf3DBehavior", "VYKTezMf3DBehaviorDirection",
       &CreateBOAVYKIMf3DBehaviorVYKTezMf3DBehaviorDirection},
      {"HUX2DViewSectionTrimmedCorners", "VYKIMf3DBehavior", "VYKTez3DBehaviorTrimmedCorners",
       &CreateBOAVYKIMf3DBehaviorVYKTez3DBehaviorTrimmedCorners},
  };
  // The order of registrations follows the link order of the sources: compare as sets.
  auto sameAs = [](const VYKDictionaryEntry& e, const Row& r) {
    // Names are compared as text and the create function by address, so an entry that names the
    // right class but builds another does not match.
    return e.lateType == r.lateType && e.interfaceName == r.interfaceName && e.className == r.className &&
           e.create == r.create && e.condition == nullptr && e.flag == 1;
  };
  size_t found = 0;
  for (const VYKDictionaryEntry& e : VYKListDictionary()) {
    // The dictionary also holds the entries of other classes and interfaces. Only the two
    // interfaces under test count, and only for classes whose name starts with "VYKTez"; rfind
    // with position 0 is a prefix test.
    if ((e.interfaceName != "VYKIMf3DBehavior" && e.interfaceName != "VYKIMmiDatumGeometryValidation") ||
        e.className.rfind("VYKTez", 0) != 0)
      continue;
    ++found;
    bool listed = false;
    for (const Row& r : expected) listed = listed || sameAs(e, r);
    EXPECT_TRUE(listed) << e.lateType << " " << e.interfaceName << " " << e.className;
  }
  // Completes the check in the loop, which only catches entries that are not expected. With the
  // others in place, one missing registration gives 8 against 9, and one row registered twice
  // gives 10.
  EXPECT_EQ(found, expected.size()) << "each row once";

  const struct {
    VYKMetaClass* meta;
    const char* name;
    const char* base;
    const char* firstLateType;
    size_t size;
  } metas[] = {
      {VYKTezDatumGeometryValidation::MetaObject(), "VYKTezDatumGeometryValidation", "VYKIMmiDatumGeometryValidation",
       "HUXZeroDim", sizeof(VYKTezDatumGeometryValidation)},
      {VYKTezMf3DBehavior::MetaObject(), "VYKTezMf3DBehavior", "VYKIMf3DBehavior", "HUXGeom",
       sizeof(VYKTezMf3DBehavior)},
      {VYKTezMf3DBehaviorDirection::MetaObject(), "VYKTezMf3DBehaviorDirection", "VYKIMf3DBehavior", "HUXDirection",
       sizeof(VYKTezMf3DBehaviorDirection)},
      {VYKTez3DBehaviorTrimmedCorners::MetaObject(), "VYKTez3DBehaviorTrimmedCorners", "VYKIMf3DBehavior",
       "HUX2DViewSectionTrimmedCorners", sizeof(VYKTez3DBehaviorTrimmedCorners)},
  };
  // Only the first extended type is compared here; the further late types of a class are covered
  // by the dictionary rows of the test above.
  for (const auto& m : metas) {
    SCOPED_TRACE(m.name);
    EXPECT_STREQ(m.meta->GetClassName(), m.name);
    EXPECT_EQ(m.meta->GetClassKind(), 4);
    EXPECT_STREQ(m.meta->GetBase()->GetClassName(), m.base);
    EXPECT_EQ(m.meta->GetExtendedTypes().front(), m.firstLateType);
    EXPECT_STREQ(m.meta->GetLibraryName(), "HUXModel");
    EXPECT_EQ(m.meta->GetInstanceSize(), m.size);
  }
}

// --- 3D behaviours --------------------------------------------------------------------------

TEST_F(Behaviors, EachLateTypeGetsItsClassAndItsDatumAnswer) {
  // Where both columns are E_FAIL, the class answers that it is no datum whatever the mark says.
  // HUXPoint has no row of its own in the registrations and gets the class registered for HUXGeom,
  // while HUXAxisLine has its own row and gets the direction class.
  const struct {
    const char* type;
    const char* className;
    HRESULT datum, notDatum;  // IsADatum of a feature marked a datum, and of one marked not
  } cases[] = {
      {"HUXPoint", "VYKTezMf3DBehavior", S_OK, E_FAIL},
      {"HUXCuttingPoint", "VYKTezMf3DBehavior", S_OK, E_FAIL},
      {"HUXZeroDim", "VYKTezMf3DBehavior", S_OK, E_FAIL},
      {"HUXLine", "VYKTezMf3DBehavior", S_OK, E_FAIL},
      {"HUXPlane", "VYKTezMf3DBehavior", S_OK, E_FAIL},
      {"HUXExtrude", "VYKTezMf3DBehavior", S_OK, E_FAIL},
      {"HUXDirection", "VYKTezMf3DBehaviorDirection", E_FAIL, E_FAIL},
      {"HUXTransferedZeroDim", "VYKTezMf3DBehaviorDirection", E_FAIL, E_FAIL},
      {"HUXTransferedMonoDim", "VYKTezMf3DBehaviorDirection", E_FAIL, E_FAIL},
      {"HUXSectionContainer", "VYKTezMf3DBehaviorDirection", E_FAIL, E_FAIL},
      {"HUXAxisLine", "VYKTezMf3DBehaviorDirection", E_FAIL, E_FAIL},
      {"HUX2DViewSectionTrimmedCorners", "VYKTez3DBehaviorTrimmedCorners", E_FAIL, E_FAIL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Part part;
    // Each mode starts from a new feature, so the mark set for mode 1 cannot influence the answer
    // for mode 0.
    for (int mode : {1, 0}) {
      VYKISpecObject_var f = part.Make(c.type);
      ASSERT_EQ(VYKTezDatumServices::SetDatum(f, mode), S_OK);
      VYKIMf3DBehavior_var behavior(f.Get());
      ASSERT_TRUE(behavior);
      EXPECT_STREQ(behavior->IsA(), c.className);
      EXPECT_EQ(behavior->IsADatum(), mode ? c.datum : c.notDatum) << "datum mode " << mode;
      // These three answers do not depend on the class or on the datum mark, so they are checked
      // for each type in both modes.
      EXPECT_EQ(behavior->AnswerOk(), S_OK);
      EXPECT_EQ(behavior->IsASolid(), E_FAIL);
      EXPECT_EQ(behavior->IsAVolume(), E_FAIL);
    }
  }
  Part part;
  EXPECT_FALSE(VYKIMf3DBehavior_var(part.Make("HUXInternal").Get())) << "inner features have none";
}

TEST_F(Behaviors, IsADatumJudgesAFeatureWithoutAMarkAndStoresNothing) {
  Part part;
  part.doc->SetDirty(1);  // a judgement may be stored in a dirty document: none must be
  // SetDatum is called on neither point, so IsADatum has no mark to read and must judge from the
  // feature. The two differ only in TypeObject: empty gives S_OK, filled with a HUXPointCoord
  // gives E_FAIL.
  VYKISpecObject_var plain = part.Make("HUXPoint");
  VYKISpecObject_var built = part.Make("HUXPoint");
  VYKISpecAttrAccess_var a(built);
  VYKISpecAttrKey_var typeObject = VYKISpecAttrKey_var::Adopt(a->GetAttrKey("TypeObject"));
  a->SetSpecObject(typeObject, part.Make("HUXPointCoord"), 0, 0);  // a point built from coordinates
  const struct {
    VYKISpecObject* feature;
    HRESULT expected;
  } cases[] = {{plain, S_OK}, {built, E_FAIL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feature->GetName().ToStdString());
    // The journal starts after the set-up, so it holds only what IsADatum itself calls.
    vyktest::Journal journal;
    EXPECT_EQ(VYKIMf3DBehavior_var(c.feature)->IsADatum(), c.expected);
    EXPECT_TRUE(journal.Calls("VYKISurfacicDatumBehavior").empty()) << "the judgement is not stored";
    VYKISpecAttrAccess_var access(c.feature);
    // Second proof that nothing was stored, read from the feature and not from the calls: the
    // attribute must still be without a value after the judgement.
    EXPECT_FALSE(access->IsValuated(VYKISpecAttrKey_var::Adopt(access->GetAttrKey("VisuGraph"))));
  }
}

// --- Datum-geometry validation --------------------------------------------------------------

TEST_F(Behaviors, APointOrALineAcceptsTheCandidatesItsRuleAllows) {
  constexpr int kNone = -1;
  // Unknown dimensions are not symmetric. For a HUXPoint of dimension 0, a HUXCurve of dimension 1
  // is refused, one of dimension 0 accepted and one of unknown dimension refused; if the datum's
  // own dimension is unknown, the curve of dimension 1 is accepted. The TestMfPointCurve rows
  // isolate the point interface: at 0 against 0 it is refused where the plain HUXCurve is
  // accepted.
  const struct Case {
    const char* name;
    const char* datum;
    int datumDimension;
    const char* candidate;
    int candidateDimension;
    unsigned char accepted;
  } cases[] = {
      {"a point takes a point-like feature without a dimension test", "HUXPoint", 0, "HUXExtremumPolar", 1, 1},
      {"a point takes an input-less point", "HUXPoint", 0, "HUXZeroDim", kNone, 1},
      {"a feature-modeler point takes a point of another kind", "TestMfDatumPoint", 0, "HUXCuttingPoint", 2, 1},
      {"a point refuses a curve of dimension 1", "HUXPoint", 0, "HUXCurve", 1, 0},
      {"a point refuses a surface of dimension 2", "HUXPoint", 0, "HUXPlane", 2, 0},
      {"a point of unknown dimension takes a curve", "HUXPoint", kNone, "HUXCurve", 1, 1},
      {"a point of unknown dimension takes a surface", "HUXPoint", kNone, "HUXPlane", 2, 1},
      {"a point refuses a candidate of unknown dimension", "HUXPoint", 0, "HUXCurve", kNone, 0},
      {"a point takes a candidate of dimension 0", "HUXPoint", 0, "HUXCurve", 0, 1},
      {"a point that is no feature-modeler point refuses one", "HUXPoint", 0, "TestMfPointCurve", 0, 0},
      {"... whatever the dimensions", "HUXPoint", kNone, "TestMfPointCurve", kNone, 0},
      {"a feature-modeler point takes one of its dimension", "TestMfDatumPoint", 0, "TestMfPointCurve", 0, 1},
      {"a feature-modeler point of unknown dimension takes one", "TestMfDatumPoint", kNone, "TestMfPointCurve", 1, 1},
      {"... but not one of another dimension", "TestMfDatumPoint", 0, "TestMfPointCurve", 1, 0},
      {"a line takes a line", "HUXLine", 1, "HUXLine", 1, 1},
      {"a line takes an explicit axis", "HUXLine", kNone, "HUXAxisExplicit", kNone, 1},
      {"an explicit axis takes a line", "HUXAxisExplicit", kNone, "HUXLine", kNone, 1},
      {"a line refuses an axis line", "HUXLine", 1, "HUXAxisLine", 1, 0},
      {"a line refuses a curve", "HUXLine", 1, "HUXCurve", 1, 0},
      {"a line refuses a point", "HUXLine", 1, "HUXPoint", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var datum = part.Make(c.datum, c.datumDimension);
    VYKISpecObject_var candidate = part.Make(c.candidate, c.candidateDimension);
    VYKIMmiDatumGeometryValidation_var validation(datum.Get());
    ASSERT_TRUE(validation);
    EXPECT_STREQ(validation->IsA(), "VYKTezDatumGeometryValidation");
    Configuration config;
    // The verdict must be the same with a configuration and with none. The cast gives both list
    // elements one type, without which the loop's list would not compile.
    for (VYKSoftwareConfiguration* configuration : {config.p, static_cast<VYKSoftwareConfiguration*>(nullptr)}) {
      // 7 is neither verdict, so a call that leaves the output unwritten fails the comparison
      // below. A refusal still returns S_OK: the status tells that the question was answered, the
      // output tells how.
      unsigned char accepted = 7;
      EXPECT_EQ(validation->IsFeatureAccepted(VYKBaseUnknown_var(candidate.Get()), configuration, accepted), S_OK);
      EXPECT_EQ(accepted, c.accepted);
    }
  }
}

TEST_F(Behaviors, OnlyPointsAndLinesAreValidated) {
  Part part;
  for (const char* type : {"HUXPoint", "HUXZeroDim", "HUXTransferedZeroDim", "HUXLine", "HUXAxisExplicit"})
    EXPECT_TRUE(VYKIMmiDatumGeometryValidation_var(part.Make(type).Get())) << type;
  // HUXAxisLine belongs here although HUXAxisExplicit is validated as a line, which agrees with
  // the case where a line refuses an axis line.
  for (const char* type : {"HUXPlane", "HUXCurve", "HUXAxisLine", "HUXGeom", "HUXInternal"})
    EXPECT_FALSE(VYKIMmiDatumGeometryValidation_var(part.Make(type).Get())) << type;
}

TEST_F(Behaviors, ADatumOrACandidateThatIsNoSpecObjectFailsAndAnswersNothing) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint", 0);
  VYKISpecObject_var other = part.Make("HUXPoint", 0);
  VYKIMmiDatumGeometryValidation_var validation(point.Get());
  // The geometry factory serves as a candidate that exists but is no spec object; the empty handle
  // further down covers the missing candidate.
  VYKBaseUnknown_var geometry = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(part.cont)->GetGeometryFactory());
  unsigned char accepted = 7;
  EXPECT_EQ(validation->IsFeatureAccepted(geometry, nullptr, accepted), E_FAIL);
  EXPECT_EQ(validation->IsFeatureAccepted(VYKBaseUnknown_var(), nullptr, accepted), E_FAIL);
  // One check serves both calls above: neither may touch the output when it fails.
  EXPECT_EQ(accepted, 7);
  {
    vyktest::FaultPlan plan;
    // Now the datum is the one that denies the interface, while the candidate is a proper point,
    // so the failure can only come from the datum's side. The refusal is confined to this block
    // with the plan.
    plan.Refuse(point, "VYKISpecObject");
    EXPECT_EQ(validation->IsFeatureAccepted(VYKBaseUnknown_var(other.Get()), nullptr, accepted), E_FAIL);
    EXPECT_EQ(accepted, 7);
  }
  // The geometry itself is the feature modeler's to judge: any given geometry, none when empty.
  EXPECT_EQ(validation->IsGeometryAccepted(VYKIBRepAccess_var(), nullptr, accepted), S_OK);
  // The output still held 7 before this call, so the 0 was written by it: an empty geometry is a
  // refusal with S_OK, unlike an empty candidate feature, which fails.
  EXPECT_EQ(accepted, 0);
}

}  // namespace
