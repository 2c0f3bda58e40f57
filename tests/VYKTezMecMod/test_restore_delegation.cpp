// Restore of geometric delegation and the delegating geometric extensions: which service each
// late type's restore calls, that its result comes back unchanged, that a restored datum point,
// line, plane or cutting point answers its geometric interfaces with what its result's geometry
// answers, that every query makes its own extension holding its own delegate, and the broken
// invariant of a creation without a handed-over interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKBody.h"
#include "VYKDelegation.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIMfRestore.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKMfBRepServices.h"
#include "VYKTesting.h"
#include "VYKTezDelegatingExtensions.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezMfRestore.h"

namespace {

struct Part : hux_test::Document {
  VYKIHUXPrivateFactory_var factory{cont};
  ~Part() { doc->Close(); }

  VYKISpecObject_var Make(const char* type) { return VYKTezFactoryUtilities::InstanciateHUXStartUp(type, cont); }
  VYKISpecObject_var Point(double x, double y, double z) {
    return VYKISpecObject_var(factory->CreatePointDatum(VYKMathPoint(x, y, z), ""));
  }
  VYKISpecObject_var Line() {
    return VYKISpecObject_var(factory->CreateLineDatumPtPt(VYKMathPoint(0, 0, 0), VYKMathPoint(0, 0, 5), ""));
  }
  VYKISpecObject_var Plane() {
    VYKMathPlane plane(VYKMathPoint(0, 0, 3), VYKMathVector(1, 0, 0), VYKMathVector(0, 1, 0));
    return VYKISpecObject_var(factory->CreatePlaneDatum(plane, ""));
  }
};

// The result body of a feature, given to another one as its own.
void GiveResult(VYKISpecObject* feature, VYKISpecObject* from) {
  VYKBody_var body = VYKBody_var::Adopt(VYKIGeometricalElement_var(from)->GetBodyResult());
  ASSERT_TRUE(body);
  VYKIGeometricalElement_var element(feature);
  ASSERT_TRUE(element);
  element->CreateScope();
  VYKListValVYKBaseUnknown_var bodies;
  bodies.Append(VYKBaseUnknown_var(body));
  element->SetBodyList(bodies);
}

int Restore(VYKISpecObject* feature) {
  VYKIMfRestore_var restore(feature);
  EXPECT_TRUE(restore);
  return restore ? restore->Restore() : -100;
}

struct RestoreRow {
  const char* lateType;
  const char* className;
  const char* service;    // the journaled service call
  const char* dimension;  // "" for the service without one
};

// The restore extension of each geometric late type, and the call it makes.
const RestoreRow kRestoreRows[] = {
    {"HUXPoint", "VYKHUXPointForRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "0"},
    {"HUXCuttingPoint", "VYKHUXPointForRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "0"},
    {"HUXLine", "VYKHUXLineForRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "1"},
    {"HUXAxisLine", "VYKHUXAxisLineForRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "1"},
    {"HUXCircle", "VYKHUXCircleForRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "1"},
    {"HUXPlane", "VYKHUXPlaneForRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "2"},
    {"HUXGridFace", "VYKTezGridFaceMfRestore", "VYKMfBRepServices::RestoreDelegatedInterfacesHUX", "2"},
    {"HUXTranslate", "VYKHUXTransfosForRestore", "VYKMfBRepServices::RestoreDelegatedInterfaces", ""},
    {"HUXSymmetry", "VYKHUXTransfosForRestore", "VYKMfBRepServices::RestoreDelegatedInterfaces", ""},
    {"HUXRotate", "VYKHUXTransfosForRestore", "VYKMfBRepServices::RestoreDelegatedInterfaces", ""},
    {"HUXScaling", "VYKHUXTransfosForRestore", "VYKMfBRepServices::RestoreDelegatedInterfaces", ""},
    {"HUXAffinity", "VYKHUXTransfosForRestore", "VYKMfBRepServices::RestoreDelegatedInterfaces", ""},
    {"HUXAxisToAxis", "VYKHUXTransfosForRestore", "VYKMfBRepServices::RestoreDelegatedInterfaces", ""},
};

struct RestoreDelegation : hux_test::AuditedTest {};

TEST_F(RestoreDelegation, EachLateTypeCallsItsServiceWithItsDimensionEveryTime) {
  Part part;
  for (const RestoreRow& row : kRestoreRows) {
    SCOPED_TRACE(row.lateType);
    VYKISpecObject_var feature = part.Make(row.lateType);
    ASSERT_TRUE(feature);
    VYKIMfRestore_var restore(feature);
    ASSERT_TRUE(restore);
    EXPECT_STREQ(restore->IsA(), row.className);
    std::string name = feature->GetName().ToStdString();
    std::vector<std::string> expected{row.dimension[0]
                                          ? std::string(row.service) + "(" + name + "; " + row.dimension + ")"
                                          : std::string(row.service) + "(" + name + ")"};
    for (int time = 1; time <= 2; ++time) {
      vyktest::Journal journal;
      // A start-up has no result body: the service says so, and that comes back unchanged.
      EXPECT_EQ(restore->Restore(), VYKMfBRepServices::RestoreNoResult);
      EXPECT_EQ(journal.Lines("VYKMfBRepServices::"), expected) << "call " << time;
    }
  }
}

TEST_F(RestoreDelegation, TheServicesResultsComeBackUnchanged) {
  Part part;
  VYKISpecObject_var point = part.Point(1, 2, 3);
  VYKISpecObject_var plane = part.Plane();
  EXPECT_EQ(Restore(point), VYKMfBRepServices::RestoreDone);
  // A line whose result is a point body has no edge: the service's own code.
  VYKISpecObject_var line = part.Make("HUXLine");
  GiveResult(line, point);
  EXPECT_EQ(Restore(line), VYKMfBRepServices::RestoreNoGeometry);
  // The transformations take the result's highest dimension.
  VYKISpecObject_var translate = part.Make("HUXTranslate");
  GiveResult(translate, plane);
  EXPECT_EQ(Restore(translate), VYKMfBRepServices::RestoreDone);
  EXPECT_EQ(VYKMfBRepServices::RestoreDelegatedInterfacesHUX(nullptr, 0), VYKMfBRepServices::RestoreNoFeature);
}

TEST_F(RestoreDelegation, AnErrorOfTheServiceReachesTheCaller) {
  Part part;
  VYKISpecObject_var point = part.Point(1, 2, 3);
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKMfBRepServices::RestoreDelegatedInterfacesHUX");
  VYKError* error = vyktest::CatchPlatformError([&] { Restore(point); });
  EXPECT_NE(error, nullptr);
  vyktest::TakeMessage(error);
}

// The answer of `object` for I (a new reference), as a base object; null when refused. An
// answer is a pointer to I, which is cast from I, never from the untyped pointer.
template <class I>
VYKBaseUnknown* QueryAs(VYKBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (FAILED(object->QueryInterface(iid, &out))) return nullptr;
  return static_cast<I*>(out);
}
template <class I>
VYKBaseUnknown* QueryAs(VYKBaseUnknown* object) {
  return QueryAs<I>(object, I::ClassId());
}
using TypedQuery = VYKBaseUnknown* (*)(VYKBaseUnknown* object, const IID& iid);

// One delegating extension: the feature kind, the interface and what its delegate answers.
struct DelegationRow {
  const char* className;
  const char* feature;  // "point", "line", "plane" or "cutting"
  const IID* iid;
  int typeCode;      // a code of IsATypeOf that the delegate answers 1 for
  TypedQuery query;  // a query whose answer is of the row's interface
};

const DelegationRow kDelegationRows[] = {
    {"DelegatingExtensionVYKGeometryHUXLine", "line", &IID_VYKGeometry, 0x3500003, QueryAs<VYKGeometry>},
    {"DelegatingExtensionVYKCurveHUXLine", "line", &IID_VYKCurve, 0x3500003, QueryAs<VYKCurve>},
    {"DelegatingExtensionVYKLineHUXLine", "line", &IID_VYKLine, 0x3500003, QueryAs<VYKLine>},
    {"DelegatingExtensionVYKGeometryHUXPlane", "plane", &IID_VYKGeometry, 0x6090004, QueryAs<VYKGeometry>},
    {"DelegatingExtensionVYKSurfaceHUXPlane", "plane", &IID_VYKSurface, 0x6090004, QueryAs<VYKSurface>},
    {"DelegatingExtensionVYKPlaneHUXPlane", "plane", &IID_VYKPlane, 0x6090004, QueryAs<VYKPlane>},
    {"DelegatingExtensionVYKGeometryHUXPoint", "point", &IID_VYKGeometry, 0x4000002, QueryAs<VYKGeometry>},
    {"DelegatingExtensionVYKPointHUXPoint", "point", &IID_VYKPoint, 0x4000002, QueryAs<VYKPoint>},
    {"DelegatingExtensionVYKGeometryHUXCuttingPoint", "cutting", &IID_VYKGeometry, 0x4000002, QueryAs<VYKGeometry>},
    {"DelegatingExtensionVYKPointHUXCuttingPoint", "cutting", &IID_VYKPoint, 0x4000002, QueryAs<VYKPoint>},
};

struct Restored {
  Part part;
  VYKISpecObject_var point = part.Point(1, 2, 3);
  VYKISpecObject_var line = part.Line();
  VYKISpecObject_var plane = part.Plane();
  VYKISpecObject_var cutting = part.Make("HUXCuttingPoint");
  Restored() { GiveResult(cutting, point); }
  VYKISpecObject* Feature(const std::string& which) {
    if (which == "point") return point;
    if (which == "line") return line;
    if (which == "plane") return plane;
    return cutting;
  }
  void RestoreAll() {
    for (VYKISpecObject* f : {point.Get(), line.Get(), plane.Get(), cutting.Get()})
      EXPECT_EQ(Restore(f), VYKMfBRepServices::RestoreDone);
  }
};

// The geometry of the first cell of that dimension of the feature's result.
VYKBaseUnknown_var ResultGeometry(VYKISpecObject* feature, int dimension) {
  VYKBody_var body = VYKBody_var::Adopt(VYKIGeometricalElement_var(feature)->GetBodyResult());
  return body ? body->GetCell(dimension, 1)->GetGeometry() : VYKBaseUnknown_var();
}

TEST_F(RestoreDelegation, EachExtensionAnswersWhatItsDelegateAnswers) {
  Restored r;
  for (const DelegationRow& row : kDelegationRows) {
    SCOPED_TRACE(row.className);
    VYKBaseUnknown_var before = VYKBaseUnknown_var::Adopt(row.query(r.Feature(row.feature), *row.iid));
    EXPECT_FALSE(before) << "no geometric interface before the restore";
  }
  r.RestoreAll();
  for (const DelegationRow& row : kDelegationRows) {
    SCOPED_TRACE(row.className);
    VYKISpecObject* feature = r.Feature(row.feature);
    VYKBaseUnknown* answer = row.query(feature, *row.iid);
    ASSERT_NE(answer, nullptr);
    VYKBaseUnknown_var held = VYKBaseUnknown_var::Adopt(answer);
    EXPECT_STREQ(answer->IsA(), row.className);
    EXPECT_EQ(answer->GetImpl(), feature->GetImpl()) << "the extension stands for the feature";
    // VYKGeometry's own operation, through whichever interface the row answers.
    VYKGeometry_var geometry(answer);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->IsATypeOf(row.typeCode), 1);
    EXPECT_EQ(geometry->IsATypeOf(0x7777777), 0);
    // The delegate's own interface, one more reference on it.
    VYKBaseUnknown* real = row.query(answer, IID_VYKInterfaceOnDelegate);
    ASSERT_NE(real, nullptr);
    VYKBaseUnknown_var realHeld = VYKBaseUnknown_var::Adopt(real);
    EXPECT_NE(real, answer);
    EXPECT_EQ(realHeld->GetImpl(), static_cast<VYKBaseUnknown*>(realHeld)) << "a geometry object, not the feature";
    // Without an out pointer the identifier goes to the platform's query.
    EXPECT_EQ(answer->QueryInterface(IID_VYKInterfaceOnDelegate, nullptr), E_INVALIDARG);
  }
  // The values of the geometry, forwarded operation by operation.
  VYKPoint_var point(r.point.Get());
  ASSERT_TRUE(point);
  double x = 0, y = 0, z = 0;
  point->GetCoord(x, y, z);
  EXPECT_EQ(VYKMathPoint(x, y, z), VYKMathPoint(1, 2, 3));
  EXPECT_EQ(point->GetMathPoint(), VYKMathPoint(1, 2, 3));
  VYKPoint_var cutting(r.cutting.Get());
  EXPECT_EQ(cutting->GetMathPoint(), VYKMathPoint(1, 2, 3));
  VYKLine_var line(r.line.Get());
  VYKLine_var realLine(ResultGeometry(r.line, 1));
  ASSERT_TRUE(line && realLine);
  VYKMathPoint origin, realOrigin;
  VYKMathVector direction, realDirection;
  line->GetOrigin(origin);
  realLine->GetOrigin(realOrigin);
  line->GetDirection(direction);
  realLine->GetDirection(realDirection);
  EXPECT_EQ(origin, realOrigin);
  EXPECT_EQ(direction, realDirection);
  VYKCrvLimits limits, realLimits;
  VYKCurve_var(r.line.Get())->GetLimits(limits);
  realLine->GetLimits(realLimits);
  EXPECT_EQ(limits, realLimits);
  EXPECT_EQ(VYKCurve_var(r.line.Get())->EvalPoint(2.0), realLine->EvalPoint(2.0));
  VYKPlane_var plane(r.plane.Get());
  VYKPlane_var realPlane(ResultGeometry(r.plane, 2));
  ASSERT_TRUE(plane && realPlane);
  VYKMathPlane axis, realAxis;
  plane->GetAxis(axis);
  realPlane->GetAxis(realAxis);
  EXPECT_EQ(axis.GetOrigin(), realAxis.GetOrigin());
  EXPECT_EQ(VYKSurface_var(r.plane.Get())->EvalPoint({1, 2}), realPlane->EvalPoint({1, 2}));
  // A line's three interfaces are three extension objects.
  VYKGeometry_var g(r.line.Get());
  VYKCurve_var c(r.line.Get());
  VYKLine_var l(r.line.Get());
  EXPECT_NE(static_cast<VYKBaseUnknown*>(g.Get()), static_cast<VYKBaseUnknown*>(c.Get()));
  EXPECT_NE(static_cast<VYKBaseUnknown*>(c.Get()), static_cast<VYKBaseUnknown*>(l.Get()));
}

TEST_F(RestoreDelegation, NotDelegatedWithoutAResultOrForAnotherType) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");  // no result
  EXPECT_EQ(Restore(point), VYKMfBRepServices::RestoreNoResult);
  EXPECT_FALSE(VYKPoint_var(point.Get()));
  // A delegate that does not answer the interface: a point's result asked for VYKLine.
  VYKISpecObject_var datum = part.Point(0, 0, 0);
  Restore(datum);
  EXPECT_FALSE(VYKLine_var(datum.Get()));
  void* slot = nullptr;
  EXPECT_EQ(VYKDelegation::canDelegate(VYKSysAddStringInDico("HUXPlane", 0), datum, &slot, IID_VYKPoint), S_FALSE)
      << "a point is not of the plane's late type";
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(VYKSysAddStringInDico("HUXPlane", 0), VYKSysAddStringInDico(std::string("HUX").append("Plane").c_str(), 0));
}

TEST_F(RestoreDelegation, EveryQueryMakesItsOwnExtensionAndLeavesTheSlotEmpty) {
  Restored r;
  r.RestoreAll();
  long live = vyktest::LiveObjects();
  {
    VYKPoint_var first(r.point.Get());
    EXPECT_EQ(DelegatingExtensionVYKPointHUXPoint::s_handover, nullptr);
    VYKPoint_var second(r.point.Get());
    EXPECT_EQ(DelegatingExtensionVYKPointHUXPoint::s_handover, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(vyktest::LiveObjects(), live + 2);
  }
  EXPECT_EQ(vyktest::LiveObjects(), live) << "each extension goes with its last reference";

  // The result moves: a query after the new restore answers the new delegate, while an extension
  // held from before keeps its own.
  VYKPoint_var old(r.point.Get());
  VYKISpecObject_var elsewhere = r.part.Point(7, 8, 9);
  GiveResult(r.point, elsewhere);
  EXPECT_EQ(Restore(r.point), VYKMfBRepServices::RestoreDone);
  VYKPoint_var now(r.point.Get());
  ASSERT_TRUE(old && now);
  EXPECT_EQ(old->GetMathPoint(), VYKMathPoint(1, 2, 3));
  EXPECT_EQ(now->GetMathPoint(), VYKMathPoint(7, 8, 9));
  EXPECT_EQ(DelegatingExtensionVYKLineHUXLine::s_handover, nullptr);
}

TEST_F(RestoreDelegation, AnExtensionHeldPastTheDocumentKeepsItsDelegate) {
  VYKPoint_var held;
  {
    Restored r;
    r.RestoreAll();
    held = VYKPoint_var(r.point.Get());
  }
  ASSERT_TRUE(held);
  EXPECT_EQ(held->GetMathPoint(), VYKMathPoint(1, 2, 3));
  held = nullptr;  // the audit then sees everything gone
}

struct CreationRow {
  const char* className;
  VYKCreateFunction create;
  const char* file;
  int line;
  const char* lateType;
};

const CreationRow kCreationRows[] = {
#define HUX_DELEGATION(Itf, Type, SourceFile, Line) \
  {"DelegatingExtension" #Itf #Type, CreateBOA##Itf##DelegatingExtension##Itf##Type, #SourceFile, Line, #Type},
#include "VYKTezDelegatingExtensions.def"
};

TEST_F(RestoreDelegation, ACreationWithoutAHandedOverInterfaceIsABrokenInvariant) {
  Part part;
  for (const CreationRow& row : kCreationRows) {
    SCOPED_TRACE(row.className);
    VYKISpecObject_var feature = part.Make(row.lateType);
    ASSERT_TRUE(feature);
    vyktest::FatalErrorTrap trap;
    std::string message;
    try {
      row.create(feature, IID_VYKGeometry);
    } catch (const vyktest::FatalErrorCaught& e) {
      message = e.what();
    }
    EXPECT_EQ(message, std::string("AssertionFailed:TheInterface!=NULL ") + row.file + " " + std::to_string(row.line));
  }
}

TEST_F(RestoreDelegation, TheRegistrationsAreConditionalWithFlagZero) {
  int found = 0;
  for (const VYKDictionaryEntry& e : VYKListDictionary()) {
    for (const CreationRow& row : kCreationRows) {
      if (e.className != row.className) continue;
      ++found;
      EXPECT_EQ(e.lateType, row.lateType);
      EXPECT_EQ(e.create, row.create);
      EXPECT_NE(e.condition, nullptr);
      EXPECT_EQ(e.flag, 0);
    }
  }
  EXPECT_EQ(found, 10);
  VYKMetaClass* meta = fct_FindMetaObject("VYKHUXTransfosForRestore");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetExtendedTypes(), (std::vector<std::string>{"HUXTranslate", "HUXSymmetry", "HUXRotate",
                                                                "HUXScaling", "HUXAffinity", "HUXAxisToAxis"}));
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBase(), VYKIMfRestore::MetaObject());
}

}  // namespace
