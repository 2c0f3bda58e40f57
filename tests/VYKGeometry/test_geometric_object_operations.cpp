// The stand-in's own points, lines and planes answer the geometric-object operations of their
// tables: what they hold, and for the rest the default tolerance and empty values, raising
// nothing.
#include <gtest/gtest.h>

#include "VYKGeoFactory.h"
#include "VYKIDocument.h"
#include "VYKIPrtContainer.h"
#include "VYKMathPlane.h"
#include "VYKTesting.h"

namespace {

// Checks points, lines and planes made by a part's geometry factory: values given at creation are
// read back, and the other operations give defaults. Each test builds its own Part, whose members
// initialise in declaration order because each uses the one before: document, container, factory.
// The destructor closes the document while those members still hold their references.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
  ~Part() { doc->Close(); }
};

TEST(GeometricObjectOperations, APointAnswersItsCoordinatesAndDefaults) {
  Part part;
  VYKPoint_var point = part.geo->CreatePoint({1, 2, 3});
  EXPECT_EQ(point->GetX(), 1.0);
  EXPECT_EQ(point->GetY(), 2.0);
  EXPECT_EQ(point->GetZ(), 3.0);
  VYKMathPoint filled;
  point->GetMathPoint(filled);
  EXPECT_EQ(filled, VYKMathPoint(1, 2, 3));
  // Addresses are compared: the point must return the shared default tolerance itself, not an
  // equal one.
  EXPECT_EQ(&point->GetToleranceObject(), &VYKGetDefaultTolerance());
  EXPECT_EQ(point->GetContainer(), nullptr);
  EXPECT_TRUE(point->GetBoundingBox().IsEmpty());
  // CatchPlatformError returns null when the body raised nothing.
  EXPECT_EQ(vyktest::CatchPlatformError([&] { point->Completed(); }), nullptr);
}

TEST(GeometricObjectOperations, ALineAnswersWhatItHoldsAndTakesWhatItIsGiven) {
  Part part;
  VYKLine_var line = part.geo->CreateLinePtDir({1, 0, 0}, {0, 2, 0});
  EXPECT_EQ(line->GetOrigin(), VYKMathPoint(1, 0, 0));
  // The direction was given as (0, 2, 0) and is kept at unit length.
  EXPECT_EQ(line->GetDirection(), VYKMathDirection(0, 1, 0));
  // The parameter is a length along the unit direction: (1, 0, 0) + 2 * (0, 1, 0).
  EXPECT_EQ(line->EvalPoint(VYKCrvParam(2.0)), VYKMathPoint(1, 2, 0));
  line->SetOrigin({0, 0, 5});
  EXPECT_EQ(line->GetOrigin(), VYKMathPoint(0, 0, 5));
  // A default answer: parameter 3 gives 0.
  EXPECT_EQ(line->GetNaturalParamFromParam(VYKCrvParam(3.0)), 0.0);
  EXPECT_EQ(line->GetMaxLimits(), VYKCrvLimits());
}

TEST(GeometricObjectOperations, APlaneAnswersItsAxisAndNormal) {
  Part part;
  VYKMathPlane axis(VYKMathPoint(0, 0, 4), VYKMathVector(1, 0, 0), VYKMathVector(0, 1, 0));
  VYKPlane_var plane = part.geo->CreatePlane(axis);
  VYKMathPoint origin;
  VYKMathDirection first, second;
  plane->GetAxis(origin, first, second);
  EXPECT_EQ(origin, VYKMathPoint(0, 0, 4));
  EXPECT_EQ(first, VYKMathVector(1, 0, 0));
  EXPECT_EQ(second, VYKMathVector(0, 1, 0));
  VYKMathVector normal;
  plane->GetNormal(origin, normal);
  // The normal is first x second: x cross y gives +z.
  EXPECT_EQ(normal, VYKMathVector(0, 0, 1));
  // Origin (0, 0, 4) plus 1 along x and 2 along y.
  EXPECT_EQ(plane->EvalPoint(VYKSurParam(1, 2)), VYKMathPoint(1, 2, 4));
  EXPECT_EQ(plane->GetOrientation(), 0);
}

}  // namespace
