// The private factory's datum creators: the explicit datum feature of each family with the body
// read back from it, its alias; the locked reference planes of a new part (name, "NO_MODIFY",
// no datum any more when its bloc is asked for the fix status); the static Call members; and
// the failure paths: missing interfaces, a missing start-up, errors raised by the geometry and
// topology calls, and geometry that cannot be made. An error leaves what was made before it where
// it was made, and never a reference behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKBody.h"
#include "VYKEdge.h"
#include "VYKFace.h"
#include "VYKGeoFactory.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIAlias.h"
#include "VYKIBloc.h"
#include "VYKIDocument.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXLine.h"
#include "VYKIHUXPlane.h"
#include "VYKIHUXPoint.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKMathError.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKPlane.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezSubTypeTests.h"
#include "VYKVertex.h"
#include "factory_test_support.h"

namespace {

using factory_test::IntegerOf;
using factory_test::Lines;
using factory_test::TypeObjectOf;

struct Part : hux_test::Document {
  VYKIHUXPrivateFactory_var factory{cont};
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
  ~Part() { doc->Close(); }

  int FeatureCount() const {
    VYKListValVYKISpecObject_var* list = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(list);
    std::unique_ptr<VYKListValVYKISpecObject_var> owned(list);
    return owned ? owned->Size() : 0;
  }
};

enum class Family { Point, LinePtPt, LinePtDir, Plane };

struct DatumCreators : hux_test::AuditedTest {};

// ----- Reading a feature back.

std::string AliasOf(VYKBaseUnknown* feature) { return VYKIAlias_var(feature)->GetAlias().ToStdString(); }
std::string NameOf(VYKBaseUnknown* feature) { return VYKISpecObject_var(feature)->GetName().ToStdString(); }

VYKBody_var BodyOf(VYKBaseUnknown* feature) {
  return VYKBody_var::Adopt(VYKIGeometricalElement_var(feature)->GetBodyResult());
}

struct Xyz {
  double x, y, z;
};

void ExpectAt(const VYKMathPoint& p, Xyz e, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(p.GetX(), e.x, 1e-9);
  EXPECT_NEAR(p.GetY(), e.y, 1e-9);
  EXPECT_NEAR(p.GetZ(), e.z, 1e-9);
}
void ExpectAlong(const VYKMathVector& v, Xyz e, const char* what) {
  ExpectAt(VYKMathPoint(v.GetX(), v.GetY(), v.GetZ()), e, what);
}

VYKMathPoint VertexPoint(const VYKVertex_var& vertex) { return vertex->GetPoint()->GetMathPoint(); }

// The body of a datum point: one vertex, nothing else.
void ExpectVertexBody(const VYKBody_var& body, Xyz at) {
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbDomains(), 1);
  ASSERT_EQ(body->GetNbCells(0), 1);
  EXPECT_EQ(body->GetNbCells(1), 0);
  EXPECT_EQ(body->GetNbCells(2), 0);
  ExpectAt(VertexPoint(VYKVertex_var(body->GetCell(0, 1))), at, "the vertex");
}

// The body of a datum line: a wire of one edge, run along the line (1) over `low` to `high`.
void ExpectWireBody(const VYKBody_var& body, Xyz start, Xyz end, double low, double high) {
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbDomains(), 1);
  EXPECT_EQ(VYKDomain_var(body->GetDomain(1))->GetLowDimension(), 1);
  EXPECT_EQ(body->GetNbCells(0), 2);
  ASSERT_EQ(body->GetNbCells(1), 1);
  EXPECT_EQ(body->GetNbCells(2), 0);
  VYKEdge_var edge(body->GetCell(1, 1));
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->GetOrientation(), 1);
  VYKCrvLimits limits;
  edge->GetLimits(limits);
  EXPECT_NEAR(limits.GetLow(), low, 1e-9);
  EXPECT_NEAR(limits.GetHigh(), high, 1e-9);
  ExpectAt(VertexPoint(edge->GetVertex(1)), start, "the start vertex");
  ExpectAt(VertexPoint(edge->GetVertex(2)), end, "the end vertex");
}

// The body of a datum plane: one face on the plane, over the square that the geometry factory
// limits a new plane to, bounded by four edges.
void ExpectSkinBody(const VYKBody_var& body, Xyz origin, Xyz normal) {
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbDomains(), 1);
  ASSERT_EQ(body->GetNbCells(2), 1);
  VYKFace_var face(body->GetCell(2, 1));
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetNbEdges(), 4);
  VYKSurLimits limits;
  face->GetLimits(limits);
  const double h = VYKGeoFactory::PlaneHalfSize;
  EXPECT_EQ(limits, VYKSurLimits(-h, -h, h, h));
  VYKPlane_var plane(face->GetSurface());
  ASSERT_TRUE(plane);
  VYKMathPlane axis;
  plane->GetAxis(axis);
  ExpectAt(axis.GetOrigin(), origin, "the face's origin");
  ExpectAlong(axis.GetNormal(), normal, "the face's normal");
}

// The journal of the calls that build a datum: geometry, topology, the feature's own start-up,
// its scope and its alias. What the explicit creator does inside is its own business, and the
// type object's start-up is left out with it.
Lines DatumSteps(const vyktest::Journal& journal) {
  const std::vector<std::string> prefixes = {
      "VYKGeoFactory::",          "VYKIPGM",     "VYKIKRVFeatureFactory::InstanciateStartUp",
      "VYKIGeometricalElement::", "VYKIAlias::", "VYKOsmSetName"};
  Lines steps;
  for (const vyktest::Call& call : journal.Calls()) {
    bool kept = false;
    for (const std::string& prefix : prefixes) kept = kept || call.operation.rfind(prefix, 0) == 0;
    const bool typeObject = !call.arguments.empty() && call.arguments[0] == "HUXInternal";
    if (kept && !typeObject) steps.push_back(call.ToString());
  }
  return steps;
}

std::string StartUp(const std::string& lateType) {
  return "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + lateType + ", VYKHybridShape.feat, )";
}

// ----- The four creators, as a table.

struct CreatorCase {
  const char* name;
  Family family;
  const char* lateType;
};
const CreatorCase kCreators[] = {
    {"CreatePointDatum", Family::Point, "HUXPoint"},
    {"CreateLineDatumPtPt", Family::LinePtPt, "HUXLine"},
    {"CreateLineDatumPtDir", Family::LinePtDir, "HUXLine"},
    {"CreatePlaneDatum", Family::Plane, "HUXPlane"},
};

// The geometry every case is made from.
const VYKMathPoint kAt(1.0, 2.0, 3.0);
const VYKMathPoint kTo(4.0, 6.0, 3.0);  // 5 from kAt
const VYKMathVector kUp(0.0, 0.0, 2.0);
const VYKMathPlane kGround(VYKMathPoint(0.0, 0.0, 5.0), VYKMathVector(1.0, 0.0, 0.0), VYKMathVector(0.0, 1.0, 0.0));

VYKBaseUnknown_var Create(VYKIHUXPrivateFactory* factory, Family family, const char* name) {
  switch (family) {
    case Family::Point:
      return factory->CreatePointDatum(kAt, name);
    case Family::LinePtPt:
      return factory->CreateLineDatumPtPt(kAt, kTo, name);
    case Family::LinePtDir:
      return factory->CreateLineDatumPtDir(kAt, kUp, name);
    case Family::Plane:
      return factory->CreatePlaneDatum(kGround, name);
  }
  return nullptr;
}

void ExpectBodyOf(VYKBaseUnknown* feature, Family family) {
  switch (family) {
    case Family::Point:
      return ExpectVertexBody(BodyOf(feature), {1, 2, 3});
    case Family::LinePtPt:
      return ExpectWireBody(BodyOf(feature), {1, 2, 3}, {4, 6, 3}, 0.0, 5.0);
    case Family::LinePtDir:
      // The line's own limits: one unit along the direction, whatever its length.
      return ExpectWireBody(BodyOf(feature), {1, 2, 3}, {1, 2, 4}, 0.0, 1.0);
    case Family::Plane:
      return ExpectSkinBody(BodyOf(feature), {0, 0, 5}, {0, 0, 1});
  }
}

TEST_F(DatumCreators, EachMakesAnExplicitDatumOfItsFamilyHoldingTheBodyOfItsGeometry) {
  for (const CreatorCase& c : kCreators) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKBaseUnknown_var feature = Create(part.factory, c.family, "Datum A");
    ASSERT_TRUE(feature);
    VYKISpecObject_var spec(feature);
    EXPECT_EQ(spec->GetType().ToStdString(), c.lateType);
    EXPECT_EQ(IntegerOf(feature, "Type"), 30);
    EXPECT_EQ(TypeObjectOf(feature), "HUXInternal");
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 1) << "a datum";
    EXPECT_EQ(AliasOf(feature), "Datum A");
    ExpectBodyOf(feature, c.family);
  }
}

TEST_F(DatumCreators, TheResultHasTheInterfaceOfItsFamily) {
  Part part;
  VYKIHUXPoint_var point = part.factory->CreatePointDatum(kAt, "");
  VYKIHUXLine_var line = part.factory->CreateLineDatumPtDir(kAt, kUp, "");
  EXPECT_TRUE(point);
  EXPECT_TRUE(line);
  EXPECT_EQ(VYKTezIsAnExplicitLine(line, IID_VYKBaseUnknown), 1);
  VYKIHUXPlane_var plane = part.factory->CreatePlaneDatum(kGround, "");
  EXPECT_TRUE(plane);
  EXPECT_EQ(VYKTezIsAnExplicitPlane(plane, IID_VYKBaseUnknown), 1);
}

// The geometry is made and built into a body before the feature is asked for, so that geometry
// that cannot be made leaves no feature behind. The geometric plane is removed again at the
// end: the skin has geometry of its own.
TEST_F(DatumCreators, TheyBuildTheBodyFirstThenTheFeatureThenScopeAndNameIt) {
  const std::string g = "VYKGeoFactory::";
  const std::vector<Lines> expected = {
      {g + "CreatePoint(VYKGeoFactory; (1, 2, 3))", "VYKIPGMTopVertex::Run(VYKGeoFactory; configuration, Point.1)",
       StartUp("HUXPoint"), "VYKIGeometricalElement::CreateScope(HUXPoint.1)",
       "VYKIGeometricalElement::SetBodyList(HUXPoint.1; 1)", "VYKIAlias::SetAlias(HUXPoint.1; Datum A)"},
      {g + "CreateLinePtPt(VYKGeoFactory; (1, 2, 3), (4, 6, 3))",
       "VYKIPGMTopWire::Run(VYKGeoFactory; configuration, Line.1 [0, 5] 1)", StartUp("HUXLine"),
       "VYKIGeometricalElement::CreateScope(HUXLine.1)", "VYKIGeometricalElement::SetBodyList(HUXLine.1; 1)",
       "VYKIAlias::SetAlias(HUXLine.1; Datum A)"},
      {g + "CreateLinePtDir(VYKGeoFactory; (1, 2, 3), (0, 0, 2))",
       "VYKIPGMTopWire::Run(VYKGeoFactory; configuration, Line.1 [0, 1] 1)", StartUp("HUXLine"),
       "VYKIGeometricalElement::CreateScope(HUXLine.1)", "VYKIGeometricalElement::SetBodyList(HUXLine.1; 1)",
       "VYKIAlias::SetAlias(HUXLine.1; Datum A)"},
      {g + "CreatePlane(VYKGeoFactory; (0, 0, 5), (1, 0, 0), (0, 1, 0))",
       "VYKIPGMTopSkin::Run(VYKGeoFactory; configuration, Plane.1, [-100, 100] x [-100, 100])", StartUp("HUXPlane"),
       "VYKIGeometricalElement::CreateScope(HUXPlane.1)", "VYKIGeometricalElement::SetBodyList(HUXPlane.1; 1)",
       "VYKIAlias::SetAlias(HUXPlane.1; Datum A)", g + "RemoveObject(VYKGeoFactory; Plane.1, 1)"},
  };
  for (size_t i = 0; i < std::size(kCreators); ++i) {
    SCOPED_TRACE(kCreators[i].name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var feature = Create(part.factory, kCreators[i].family, "Datum A");
    EXPECT_EQ(DatumSteps(journal), expected[i]);
  }
}

TEST_F(DatumCreators, WhatStaysInTheGeometryFactoryIsWhatTheFeatureStandsOn) {
  // Point and lines keep their geometry and their body; the plane only its body.
  const int kept[] = {2, 2, 2, 1};
  for (size_t i = 0; i < std::size(kCreators); ++i) {
    SCOPED_TRACE(kCreators[i].name);
    Part part;
    const int before = part.geo->GetObjectCount();
    VYKBaseUnknown_var feature = Create(part.factory, kCreators[i].family, "");
    EXPECT_EQ(part.geo->GetObjectCount() - before, kept[i]);
    EXPECT_EQ(part.geo->HasObject(BodyOf(feature)), 1) << "the result body is the factory's";
  }
}

TEST_F(DatumCreators, AnEmptyNameLeavesTheAliasAsTheCatalogGaveIt) {
  for (const CreatorCase& c : kCreators) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var feature = Create(part.factory, c.family, "");
    ASSERT_TRUE(feature);
    EXPECT_TRUE(journal.Lines("VYKIAlias::").empty());
    EXPECT_EQ(AliasOf(feature), NameOf(feature));
    ExpectBodyOf(feature, c.family);
  }
}

TEST_F(DatumCreators, AFeatureThatTakesNoAliasIsStillMadeWithItsBody) {
  for (const CreatorCase& c : kCreators) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType(c.lateType, "VYKIAlias");
    vyktest::Journal journal;
    VYKBaseUnknown_var feature = Create(part.factory, c.family, "Datum A");
    ASSERT_TRUE(feature);
    EXPECT_TRUE(journal.Lines("VYKIAlias::").empty());
    ExpectBodyOf(feature, c.family);
  }
}

// ----- The locked reference planes of a new part.

struct ReferencePlane {
  const char* name;
  Xyz first, second, normal;
};
const ReferencePlane kReferencePlanes[] = {
    {"xy-plane", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {"yz-plane", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {"zx-plane", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
};

VYKMathPlane PlaneOf(const ReferencePlane& r) {
  return VYKMathPlane(VYKMathPoint(), VYKMathVector(r.first.x, r.first.y, r.first.z),
                      VYKMathVector(r.second.x, r.second.y, r.second.z));
}

bool HasAttribute(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  return !!VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
}

TEST_F(DatumCreators, TheThreeReferencePlanesAreNamedLockedAndNoDatums) {
  Part part;
  std::vector<VYKIHUXPlane_var> planes;
  for (const ReferencePlane& r : kReferencePlanes)
    planes.push_back(part.factory->CreateNoModifyPlaneDatum(PlaneOf(r), r.name));
  for (size_t i = 0; i < planes.size(); ++i) {
    const ReferencePlane& r = kReferencePlanes[i];
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(planes[i]);
    EXPECT_EQ(NameOf(planes[i]), r.name) << "its name in the spec modeler";
    EXPECT_EQ(VYKISpecObject_var(planes[i])->GetType().ToStdString(), "HUXPlane");
    EXPECT_EQ(IntegerOf(planes[i], "Type"), 30);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(planes[i]), 0) << "not a datum";
    // Present, without a value: the presence is the lock.
    ASSERT_TRUE(HasAttribute(planes[i], "NO_MODIFY"));
    EXPECT_EQ(IntegerOf(planes[i], "NO_MODIFY"), -1);
    EXPECT_EQ(VYKTezIsAYLOPlane(planes[i], IID_VYKBaseUnknown), 0) << "a locked plane is no knowledge parameter";
    // Asked once it is no datum: the bloc stores no fix status for a feature that is not a datum
    // and answers 1 for it, whatever is stored.
    EXPECT_FALSE(HasAttribute(planes[i], "fixed"));
    EXPECT_EQ(VYKIBloc_var(planes[i])->GetFixStatus(), 1);
    ExpectSkinBody(BodyOf(planes[i]), {0, 0, 0}, r.normal);
  }
}

// The steps in their order: the name, "not a datum", then the bloc's fix status 1, which writes
// nothing for a plane that is no datum, then the lock. No alias is set.
TEST_F(DatumCreators, TheReferencePlaneStopsBeingADatumBeforeItsFixStatusIsAskedAndIsNeverAliased) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXPlane_var plane = part.factory->CreateNoModifyPlaneDatum(PlaneOf(kReferencePlanes[0]), "xy-plane");
  ASSERT_TRUE(plane);
  Lines steps;
  for (const std::string& line : journal.Lines())
    if (line.rfind("VYKOsmSetName", 0) == 0 || line.find("; fixed") != std::string::npos ||
        line.rfind("VYKISurfacicDatumBehavior::", 0) == 0 || line.rfind("VYKIBloc::", 0) == 0 ||
        line.find("NO_MODIFY") != std::string::npos || line.rfind("VYKIAlias::", 0) == 0)
      steps.push_back(line);
  // The explicit creator marks the plane a datum under its catalog name before it is renamed.
  EXPECT_EQ(steps, (Lines{"VYKISurfacicDatumBehavior::SetDatum(HUXPlane.1)", "VYKOsmSetName(HUXPlane.1; xy-plane)",
                          "VYKISurfacicDatumBehavior::UnsetDatum(xy-plane)", "VYKIBloc::SetFixStatus(xy-plane; 1)",
                          "VYKISpecObject::AddAttribute(xy-plane; NO_MODIFY, 28, 0)"}));
}

TEST_F(DatumCreators, AReferencePlaneWithoutABlocIsStillLockedAndNoDatum) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXPlane", "VYKIBloc");
  VYKIHUXPlane_var plane = part.factory->CreateNoModifyPlaneDatum(PlaneOf(kReferencePlanes[1]), "yz-plane");
  ASSERT_TRUE(plane);
  EXPECT_FALSE(HasAttribute(plane, "fixed"));
  EXPECT_TRUE(HasAttribute(plane, "NO_MODIFY"));
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(plane), 0);
  EXPECT_EQ(NameOf(plane), "yz-plane");
}

// The plane and its skin were made before the explicit plane was asked for: they stay, since
// nothing is removed on error.
TEST_F(DatumCreators, WithoutAPlaneStartUpTheReferencePlaneRaisesTheNullPointerErrorAndMakesNoFeature) {
  Part part;
  const int features = part.FeatureCount();
  const int objects = part.geo->GetObjectCount();
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXPlane");
  vyktest::Journal journal;
  VYKError* err = vyktest::CatchPlatformError(
      [&] { part.factory->CreateNoModifyPlaneDatum(PlaneOf(kReferencePlanes[2]), "zx-plane"); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
  err->Flush();
  EXPECT_TRUE(journal.Lines("VYKOsmSetName").empty());
  EXPECT_TRUE(journal.Lines("VYKGeoFactory::RemoveObject").empty());
  EXPECT_EQ(part.FeatureCount(), features);
  EXPECT_EQ(part.geo->GetObjectCount(), objects + 2);
}

// ----- The static Call members.

using CallOf = std::function<VYKBaseUnknown_var(VYKIHUXPrivateFactory_var)>;
struct StaticCase {
  const char* name;
  Family family;
  const char* lateType;
  CallOf call;
};
const double kCoordinates[3] = {1.0, 2.0, 3.0};
const std::vector<StaticCase> kStatics = {
    {"CallCreatePointDatum", Family::Point, "HUXPoint",
     [](VYKIHUXPrivateFactory_var f) { return VYKHUXPrivateFactory::CallCreatePointDatum(f, kAt, "S"); }},
    {"CallCreatePointDatum (coordinates)", Family::Point, "HUXPoint",
     [](VYKIHUXPrivateFactory_var f) { return VYKHUXPrivateFactory::CallCreatePointDatum(f, kCoordinates, "S"); }},
    {"CallCreateLineDatumPtPt", Family::LinePtPt, "HUXLine",
     [](VYKIHUXPrivateFactory_var f) { return VYKHUXPrivateFactory::CallCreateLineDatumPtPt(f, kAt, kTo, "S"); }},
    {"CallCreateLineDatumPtDir", Family::LinePtDir, "HUXLine",
     [](VYKIHUXPrivateFactory_var f) { return VYKHUXPrivateFactory::CallCreateLineDatumPtDir(f, kAt, kUp, "S"); }},
    {"CallCreatePlaneDatum", Family::Plane, "HUXPlane",
     [](VYKIHUXPrivateFactory_var f) { return VYKHUXPrivateFactory::CallCreatePlaneDatum(f, kGround, "S"); }},
};

TEST_F(DatumCreators, TheStaticMembersCallTheCreatorOfTheFactoryTheyAreGiven) {
  for (const StaticCase& c : kStatics) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKBaseUnknown_var feature = c.call(part.factory);
    ASSERT_TRUE(feature);
    EXPECT_EQ(VYKISpecObject_var(feature)->GetType().ToStdString(), c.lateType);
    EXPECT_EQ(AliasOf(feature), "S");
    EXPECT_TRUE(BodyOf(feature));
  }
}

TEST_F(DatumCreators, TheStaticMembersRaiseTheNullPointerErrorForAnEmptyFactoryAndCallNothing) {
  for (const StaticCase& c : kStatics) {
    SCOPED_TRACE(c.name);
    vyktest::Journal journal;
    VYKError* err = vyktest::CatchPlatformError([&] { c.call(VYKIHUXPrivateFactory_var()); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
    EXPECT_TRUE(journal.Lines().empty());
  }
}

TEST_F(DatumCreators, ANullCoordinatePointerIsRefusedBeforeAnythingIsMade) {
  Part part;
  const int features = part.FeatureCount();
  vyktest::Journal journal;
  VYKError* err = vyktest::CatchPlatformError(
      [&] { VYKHUXPrivateFactory::CallCreatePointDatum(part.factory, static_cast<const double*>(nullptr), "P"); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
  err->Flush();
  EXPECT_TRUE(journal.Lines().empty());
  EXPECT_EQ(part.FeatureCount(), features);
}

// ----- Failures: nothing may be left behind.

// What a failed creation must leave: the container and the geometry factory as they were.
struct Snapshot {
  explicit Snapshot(const Part& part)
      : part(part), features(part.FeatureCount()), objects(part.geo->GetObjectCount()) {}
  // `madeFeatures` and `madeObjects` are what the call made before it stopped, which stays.
  void ExpectUnchanged(int madeFeatures = 0, int madeObjects = 0) const {
    EXPECT_EQ(part.FeatureCount(), features + madeFeatures) << "the features made";
    EXPECT_EQ(part.geo->GetObjectCount(), objects + madeObjects) << "the geometry made";
  }
  const Part& part;
  int features, objects;
};

TEST_F(DatumCreators, WithoutAPublicFactoryEachRaisesTheNullPointerErrorAndMakesNothing) {
  for (const CreatorCase& c : kCreators) {
    SCOPED_TRACE(c.name);
    Part part;
    Snapshot snapshot(part);
    vyktest::FaultPlan plan;
    plan.Refuse(part.cont, "VYKIHUXFactory");
    VYKError* err = vyktest::CatchPlatformError([&] { Create(part.factory, c.family, "Datum A"); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
    snapshot.ExpectUnchanged();
  }
}

TEST_F(DatumCreators, WithoutAGeometryFactoryPointAndLinesRaiseBeforeTheFeatureIsMade) {
  for (const CreatorCase& c : kCreators) {
    if (c.family == Family::Plane) continue;
    SCOPED_TRACE(c.name);
    Part part;
    Snapshot snapshot(part);
    vyktest::FaultPlan plan;
    plan.Refuse(part.cont, "VYKIPrtContainer");
    VYKError* err = vyktest::CatchPlatformError([&] { Create(part.factory, c.family, "Datum A"); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
    snapshot.ExpectUnchanged();
  }
}

TEST_F(DatumCreators, WithoutAGeometryFactoryThePlaneIsStillANamedDatumScopedWithoutABody) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIPrtContainer");
  vyktest::Journal journal;
  VYKIHUXPlane_var plane = part.factory->CreatePlaneDatum(kGround, "Ground");
  ASSERT_TRUE(plane);
  EXPECT_EQ(DatumSteps(journal), (Lines{StartUp("HUXPlane"), "VYKIGeometricalElement::CreateScope(HUXPlane.1)",
                                        "VYKIAlias::SetAlias(HUXPlane.1; Ground)"}));
  EXPECT_FALSE(BodyOf(plane));
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(plane), 1);
  EXPECT_EQ(AliasOf(plane), "Ground");
}

// The public factory makes no feature (with an empty result or with its own error, which reaches
// the caller): the geometry and the body are still made, and stay.
TEST_F(DatumCreators, WithoutTheStartUpOfTheFamilyNoFeatureIsMadeAndTheGeometryStays) {
  for (const CreatorCase& c : kCreators) {
    SCOPED_TRACE(c.name);
    Part part;
    Snapshot snapshot(part);
    vyktest::FaultPlan plan;
    plan.HideStartUp(c.lateType);
    vyktest::Journal journal;
    VYKBaseUnknown_var feature;
    if (VYKError* err = vyktest::CatchPlatformError([&] { feature = Create(part.factory, c.family, "Datum A"); }))
      err->Flush();
    EXPECT_FALSE(feature);
    EXPECT_TRUE(journal.Lines("VYKGeoFactory::RemoveObject").empty());
    EXPECT_TRUE(journal.Lines("VYKIAlias::").empty());
    snapshot.ExpectUnchanged(0, 2);
  }
}

// An error raised by a geometry or topology call, or by the feature's start-up, reaches the
// caller as raised: the injected error itself, from where it was raised. The geometry made
// before it (`made`: the geometry, then its body) stays in the geometry factory.
struct FaultCase {
  Family family;
  const char* operation;
  int made;
};
const FaultCase kFaults[] = {
    {Family::Point, "VYKGeoFactory::CreatePoint", 0},
    {Family::Point, "VYKIPGMTopVertex::Run", 1},
    {Family::Point, "VYKIKRVFeatureFactory::InstanciateStartUp", 2},
    {Family::LinePtPt, "VYKGeoFactory::CreateLinePtPt", 0},
    {Family::LinePtPt, "VYKIPGMTopWire::Run", 1},
    {Family::LinePtPt, "VYKIKRVFeatureFactory::InstanciateStartUp", 2},
    {Family::LinePtDir, "VYKGeoFactory::CreateLinePtDir", 0},
    {Family::LinePtDir, "VYKIPGMTopWire::Run", 1},
    {Family::LinePtDir, "VYKIKRVFeatureFactory::InstanciateStartUp", 2},
    {Family::Plane, "VYKGeoFactory::CreatePlane", 0},
    {Family::Plane, "VYKIPGMTopSkin::Run", 1},
    {Family::Plane, "VYKIKRVFeatureFactory::InstanciateStartUp", 2},
};

TEST_F(DatumCreators, AnErrorOfAGeometryTopologyOrStartUpCallReachesTheCallerAndLeavesWhatWasMade) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(std::string(kCreators[static_cast<int>(c.family)].name) + " / " + c.operation);
    Part part;
    Snapshot snapshot(part);
    vyktest::FaultPlan plan;
    plan.RaiseOnCall(c.operation);
    VYKBaseUnknown_var feature;
    VYKError* err = vyktest::CatchPlatformError([&] { feature = Create(part.factory, c.family, "Datum A"); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKInternalError"));
    EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
    EXPECT_NE(std::string(err->GetMessageText()).find(c.operation), std::string::npos) << err->GetMessageText();
    // The public factory throws its own errors on without their place; ours keep theirs.
    const bool ours = std::string(c.operation).rfind("VYKIKRVFeatureFactory", 0) != 0;
    if (ours) {
      EXPECT_NE(std::string(err->GetSourceFile()).find("VYKHooks"), std::string::npos)
          << "thrown on as it was, not raised anew: " << err->GetSourceFile();
    }
    err->Flush();
    EXPECT_FALSE(feature);
    snapshot.ExpectUnchanged(0, c.made);
  }
}

TEST_F(DatumCreators, AnExceptionThatIsNoPlatformErrorPassesThroughAndLeavesWhatWasMade) {
  for (const FaultCase& c : kFaults) {
    if (std::string(c.operation).find("::Run") == std::string::npos) continue;
    SCOPED_TRACE(c.operation);
    Part part;
    Snapshot snapshot(part);
    vyktest::FaultPlan plan;
    plan.ThrowForeignOnCall(c.operation);
    EXPECT_THROW(Create(part.factory, c.family, "Datum A"), std::runtime_error);
    snapshot.ExpectUnchanged(0, c.made);
  }
}

// Geometry the geometry factory cannot make is refused with its own error before any feature
// exists.
struct BadInputCase {
  const char* name;
  std::function<VYKBaseUnknown_var(VYKIHUXPrivateFactory*)> create;
  const char* key;
};
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::vector<BadInputCase> kBadInputs = {
    {"a line through two equal points", [](VYKIHUXPrivateFactory* f) { return f->CreateLineDatumPtPt(kAt, kAt, "L"); },
     "CoincidentPoints"},
    {"a line through points closer than the resolution",
     [](VYKIHUXPrivateFactory* f) { return f->CreateLineDatumPtPt(kAt, VYKMathPoint(1.0, 2.0, 3.0 + 1e-9), "L"); },
     "CoincidentPoints"},
    {"a line along a zero direction",
     [](VYKIHUXPrivateFactory* f) { return f->CreateLineDatumPtDir(kAt, VYKMathVector(), "L"); }, "ZeroDirection"},
    {"a line from a point that is not finite",
     [](VYKIHUXPrivateFactory* f) { return f->CreateLineDatumPtDir(VYKMathPoint(kNaN, 0, 0), kUp, "L"); }, "NotFinite"},
    {"a point that is not finite",
     [](VYKIHUXPrivateFactory* f) { return f->CreatePointDatum(VYKMathPoint(0, kNaN, 0), "P"); }, "NotFinite"},
    {"a plane whose origin is not finite",
     [](VYKIHUXPrivateFactory* f) {
       VYKMathPlane plane;
       plane.SetOrigin(VYKMathPoint(0, 0, kNaN));
       return f->CreatePlaneDatum(plane, "G");
     },
     "NotFinite"},
};

TEST_F(DatumCreators, GeometryThatCannotBeMadeIsRefusedAndNoFeatureIsMade) {
  for (const BadInputCase& c : kBadInputs) {
    SCOPED_TRACE(c.name);
    Part part;
    Snapshot snapshot(part);
    vyktest::Journal journal;
    VYKBaseUnknown_var feature;
    VYKError* err = vyktest::CatchPlatformError([&] { feature = c.create(part.factory); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKMathError"));
    EXPECT_STREQ(err->GetMessageKey(), c.key);
    err->Flush();
    EXPECT_FALSE(feature);
    EXPECT_TRUE(journal.Lines("VYKIKRVFeatureFactory::InstanciateStartUp").empty()) << "no feature was asked for";
    snapshot.ExpectUnchanged();
  }
}

// An explicit feature that does not answer its family's interface comes back empty, without
// an error: the geometry and the body are still made and stay in the geometry factory (for the
// plane, its skin; the plane itself is taken out as after every plane datum). No alias is set.
TEST_F(DatumCreators, AnEmptyExplicitFeatureLeavesItsGeometryAndBodyInTheFactory) {
  const struct {
    const CreatorCase& creator;
    const char* familyInterface;
    int kept;
  } cases[] = {{kCreators[0], "VYKIHUXPoint", 2},
               {kCreators[1], "VYKIHUXLine", 2},
               {kCreators[2], "VYKIHUXLine", 2},
               {kCreators[3], "VYKIHUXPlane", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.creator.name);
    Part part;
    Snapshot snapshot(part);
    vyktest::FaultPlan plan;
    plan.RefuseForType(c.creator.lateType, c.familyInterface);
    vyktest::Journal journal;
    VYKBaseUnknown_var feature;
    VYKError* err = vyktest::CatchPlatformError([&] { feature = Create(part.factory, c.creator.family, "Datum A"); });
    EXPECT_EQ(err, nullptr) << vyktest::TakeMessage(err);
    EXPECT_FALSE(feature);
    EXPECT_TRUE(journal.Lines("VYKIAlias::").empty());
    EXPECT_EQ(journal.Lines("VYKGeoFactory::RemoveObject").size(), c.kept == 1 ? 1u : 0u);
    snapshot.ExpectUnchanged(2, c.kept);  // the explicit feature and its type object stay too
  }
}

// The locked plane names what CreatePlaneDatum gave, as it is, before the null-pointer error of
// the "NO_MODIFY" step.
TEST_F(DatumCreators, WithoutAPlaneTheReferencePlaneIsStillNamedThenRaisesTheNullPointerError) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXPlane", "VYKIHUXPlane");
  vyktest::Journal journal;
  VYKError* err = vyktest::CatchPlatformError(
      [&] { part.factory->CreateNoModifyPlaneDatum(PlaneOf(kReferencePlanes[0]), kReferencePlanes[0].name); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
  err->Flush();
  EXPECT_EQ(journal.Lines("VYKOsmSetName"), Lines{"VYKOsmSetName(; " + std::string(kReferencePlanes[0].name) + ")"});
  EXPECT_TRUE(journal.Lines("VYKISpecObject::AddAttribute").empty());
}

}  // namespace
