// The import source description of points, lines, planes, multi-extracts and intersections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKIMmiSourceDescriptionForImport.h"
#include "VYKTezSourceDescriptionForImport.h"
#include "navigation_test_support.h"

namespace {

using navigation_test::NavigationPart;
using tree_test::Put;
using tree_test::PutInteger;

// Shared fixture for the tests that work on live objects. They read the import source flag through
// the interface and check the returned status and the flag separately, because a successful call
// can still give the flag 1.
struct ImportSource : hux_test::AuditedTest {};

// Works on the class descriptions alone, so it needs neither the fixture nor a part. The five late
// types listed are the ones the case table further down makes its features from.
TEST(ImportSourceRegistration, TheClassExtendsItsFiveLateTypes) {
  tree_test::ExpectClasses(4, {{"VYKTezSourceDescriptionForImport",
                                VYKTezSourceDescriptionForImport::MetaObject(),
                                VYKIMmiSourceDescriptionForImport::MetaObject(),
                                {"HUXPoint", "HUXLine", "HUXPlane", "HUXMultiExtract", "HUXIntersect"}}});
}

// One row describes a feature to build and the flag it must give. The optional strings are null
// when the step they control is to be skipped.
struct SourceCase {
  const char* what;
  const char* type;        // the feature's late type
  // Written to the feature for points, lines and planes only. In the multi-extract and
  // intersection rows the 0 is a filler that is never stored.
  int kind;                // its "Type"
  const char* typeObject;  // the late type of its "TypeObject", or none
  bool support;            // a support on the type object
  // Covers a feature whose kind asks for flag 0 but whose interface cannot be had: centre point
  // kind 4 gives 0, and the same kind refusing VYKIHUXPoint gives 1.
  const char* refused;     // an interface the feature refuses, or none
  unsigned char flag;
};

TEST_F(ImportSource, TheFlagIsZeroForCentrePointsSupportedLinesMultiExtractsAndIntersections) {
  const SourceCase cases[] = {
      {"point by coordinates", "HUXPoint", 0, nullptr, false, nullptr, 1},
      {"centre point", "HUXPoint", 4, nullptr, false, nullptr, 0},
      {"centre point without its interface", "HUXPoint", 4, nullptr, false, "VYKIHUXPoint", 1},
      {"point to point", "HUXLine", 0, "HUXLinePtPt", false, nullptr, 1},
      {"point to point, supported", "HUXLine", 0, "HUXLinePtPt", true, nullptr, 0},
      {"point and direction", "HUXLine", 1, "HUXLinePtDir", false, nullptr, 1},
      {"point and direction, supported", "HUXLine", 1, "HUXLinePtDir", true, nullptr, 0},
      {"angle", "HUXLine", 2, "HUXLineAngle", false, nullptr, 1},
      {"angle, supported", "HUXLine", 2, "HUXLineAngle", true, nullptr, 0},
      {"tangency", "HUXLine", 3, "HUXLineTangency", false, nullptr, 1},
      {"tangency, supported", "HUXLine", 3, "HUXLineTangency", true, nullptr, 0},
      {"bisecting", "HUXLine", 6, "HUXLineBisecting", false, nullptr, 1},
      {"bisecting, supported", "HUXLine", 6, "HUXLineBisecting", true, nullptr, 0},
      // Kinds whose support is not read, even when their type object holds one.
      {"kind 4, supported", "HUXLine", 4, "HUXLinePtPt", true, nullptr, 1},
      {"kind 5, supported", "HUXLine", 5, "HUXLineBiTangent", true, nullptr, 1},
      {"explicit line, supported", "HUXLine", 30, "HUXLinePtPt", true, nullptr, 1},
      {"supported line without its kind's interface", "HUXLine", 0, "HUXLinePtPt", true, "VYKIHUXLinePtPt", 1},
      {"supported line without the line interface", "HUXLine", 0, "HUXLinePtPt", true, "VYKIHUXLine", 1},
      {"multi-extract", "HUXMultiExtract", 0, nullptr, false, nullptr, 0},
      {"intersection", "HUXIntersect", 0, nullptr, false, nullptr, 0},
      {"plane", "HUXPlane", 0, nullptr, false, nullptr, 1},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    // A new part and feature for each row, so no attribute or support carries over from the row
    // before.
    VYKISpecObject_var feature = part.Make(c.type);
    if (std::string(c.type) != "HUXMultiExtract" && std::string(c.type) != "HUXIntersect")
      PutInteger(feature, "Type", c.kind);
    if (c.typeObject) {
      VYKISpecObject_var kind = part.Make(c.typeObject);
      Put(feature, "TypeObject", kind);
      // The support hangs on the type object and not on the line itself. For kind 0 with a
      // HUXLinePtPt this one link moves the expected flag from 1 to 0.
      if (c.support) Put(kind, "Support", part.Make("HUXPlane"));
    }
    // Declared inside the loop, so a refusal belongs to one row. It has to be in place before the
    // flag is asked for, since the interface is requested during that call.
    vyktest::FaultPlan plan;
    if (c.refused) plan.Refuse(feature, c.refused);
    VYKIMmiSourceDescriptionForImport_var description(feature);
    ASSERT_TRUE(description);
    EXPECT_STREQ(description->IsA(), "VYKTezSourceDescriptionForImport");
    // 7 is neither of the two answers, so a call that succeeds without writing the flag fails the
    // check below.
    unsigned char flag = 7;
    // The refusal rows expect S_OK too: a missing interface is answered with flag 1, not with an
    // error.
    EXPECT_EQ(description->GetImportSourceFlag(flag), S_OK);
    EXPECT_EQ(flag, c.flag);
  }
}

TEST_F(ImportSource, AnObjectThatIsNoFeatureFailsWithTheFlagSetToOne) {
  // Made directly from the class, so the object extends no feature and has nothing to read a type
  // from.
  VYKBaseUnknown* made = VYKTezSourceDescriptionForImport::CreateItself();
  VYKIMmiSourceDescriptionForImport_var description(made);
  // Gives back the reference that came with the creation. The handle above must already hold its
  // own, or the object would be gone before the call.
  made->Release();
  ASSERT_TRUE(description);
  // Starts at the opposite of the expected value, so the 1 proves that the flag is written even
  // though the call returns E_FAIL.
  unsigned char flag = 0;
  EXPECT_EQ(description->GetImportSourceFlag(flag), E_FAIL);
  EXPECT_EQ(flag, 1) << "set before anything else";
}

}  // namespace
