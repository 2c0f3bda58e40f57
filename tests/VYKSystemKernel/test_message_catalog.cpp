// The platform's message catalogs: a message by catalog and key, the default text for what is
// unknown.
#include <gtest/gtest.h>

#include <string>

#include "VYKMsgCatalog.h"

namespace {

// Looks messages up by catalog and key through BuildMessage and compares the text that comes back,
// first for known pairs, then for unknown ones, then with parameters passed along. The calls are
// independent of each other and share no state in the tests.
TEST(MessageCatalog, TheMessagesTheLibraryNamesItsObjectsWith) {
  struct Case {
    const char* catalog;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"VYKHUXBeadNLS", "HTitle", "H"},
      {"VYKHUXBeadNLS", "WTitle", "W"},
      {"VYKHUXBeadNLS", "R1Title", "R1"},
      {"VYKHUXBeadNLS", "R2Title", "R2"},
      {"VYKHUXBeadNLS", "A1Title", "A1"},
      {"VYKHUXBeadNLS", "A2Title", "A2"},
      {"VYKHUXBeadNLS", "FilletRadiusTitle", "FilletRadius"},
      {"VYKHybridShapeNLS", "HUXGridPoint", "Grid Point"},
      {"VYKHybridShapeNLS", "HUXGridTranslate", "Grid Line"},
      {"VYKHybridShapeNLS", "HUXGridPlane", "Grid Plane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.catalog) + " " + c.key);
    // The default is empty here, so a pair missing from the catalogs would come back as an empty
    // text and fail against its expected one.
    EXPECT_EQ(VYKMsgCatalog::BuildMessage(c.catalog, c.key, nullptr, 0, VYKUnicodeString()).ToStdString(), c.text);
  }
}

TEST(MessageCatalog, AnUnknownCatalogOrKeyGivesTheDefaultText) {
  EXPECT_EQ(VYKMsgCatalog::BuildMessage("VYKNoSuchNLS", "HTitle", nullptr, 0, "fallback").ToStdString(), "fallback");
  EXPECT_EQ(VYKMsgCatalog::BuildMessage("VYKHUXBeadNLS", "NoSuchKey", nullptr, 0, "").ToStdString(), "");
  // Leaves out the parameters, their count and the default text; the omitted default acts as an
  // empty one.
  EXPECT_EQ(VYKMsgCatalog::BuildMessage("VYKHUXBeadNLS", "htitle").ToStdString(), "") << "keys are case sensitive";
}

TEST(MessageCatalog, ParametersChangeNoMessageOfTheStandIn) {
  const VYKUnicodeString parameters[] = {"one", "two"};
  EXPECT_EQ(VYKMsgCatalog::BuildMessage("VYKHUXBeadNLS", "R1Title", parameters, 2).ToStdString(), "R1");
  // A null array with a count of 5 must still give the plain text.
  EXPECT_EQ(VYKMsgCatalog::BuildMessage("VYKHUXBeadNLS", "HTitle", nullptr, 5).ToStdString(), "H");
}

}  // namespace
