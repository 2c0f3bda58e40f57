// Literal parameters: a length or an angle named as the knowledge engine names its magnitudes,
// made by the container's parameter factory.
#include <gtest/gtest.h>

#include "../common/hux_test_part.h"
#include "VYKINukInst.h"
#include "VYKInstanciateLitteral.h"
#include "VYKTesting.h"

namespace {

// The destructor closes the document on every way out of a scope, including the early return of a
// failed ASSERT. AClosedDocumentRaises closes it by hand first, so Close then runs twice on one
// document.
struct LiteralPart : hux_test::Document {
  ~LiteralPart() { doc->Close(); }
};
struct LiteralParameters : hux_test::AuditedTest {};

TEST_F(LiteralParameters, ALengthAndAnAngleHoldTheirValueAndName) {
  struct Case {
    const char* magnitude;
    double value;
    const char* type;
  };
  for (const Case& c : {Case{"Longueur", 0.005, "Length"}, Case{"Angle", 0.25, "Angle"}}) {
    SCOPED_TRACE(c.magnitude);
    LiteralPart part;
    vyktest::Journal journal;
    // Declared after the part, so the parameter is released before the document closes.
    VYKINukParm_var parm = InstanciateLitteral(c.value, c.magnitude, part.cont, "Named");
    ASSERT_TRUE(parm);
    EXPECT_EQ(parm->Type().ToStdString(), c.type);
    EXPECT_EQ(parm->Name().ToStdString(), "Named");
    EXPECT_DOUBLE_EQ(parm->Value()->AsReal(), c.value);
    // The journal is new in each pass, so the count covers this one call.
    EXPECT_EQ(journal.Lines("InstanciateLitteral").size(), 1u);
  }
}

TEST_F(LiteralParameters, AnotherMagnitudeOrNoParameterFactoryMakesNothing) {
  LiteralPart part;
  // "Length" is the type name a "Longueur" parameter reports, yet it is not accepted as a
  // magnitude.
  EXPECT_FALSE(InstanciateLitteral(1.0, "Length", part.cont, "English")) << "the engine's own names only";
  EXPECT_FALSE(InstanciateLitteral(1.0, "", part.cont, "Empty"));
  EXPECT_FALSE(InstanciateLitteral(1.0, "Longueur", VYKIContainer_var(), "No container"));
}

TEST_F(LiteralParameters, AClosedDocumentRaises) {
  LiteralPart part;
  part.doc->Close();
  // Declared outside the lambda so the test can see that the raise left it unassigned.
  VYKINukParm_var parm;
  VYKError* err = vyktest::CatchPlatformError([&] { parm = InstanciateLitteral(1.0, "Longueur", part.cont, "Late"); });
  EXPECT_NE(err, nullptr);
  EXPECT_FALSE(vyktest::TakeMessage(err).empty());
  EXPECT_FALSE(parm);
}

}  // namespace
