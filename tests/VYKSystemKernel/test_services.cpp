// Strings, lists, environment and run-time library look-up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "VYKGetEnvValue.h"
#include "VYKGetFunctionAddress.h"
#include "VYKListVal.h"
#include "VYKRawCollint.h"
#include "VYKString.h"
#include "VYKTesting.h"
#include "VYKUnicodeString.h"

namespace {

// Pins down the small services: text values, 1-based lists, environment look-up and function
// look-up by library name. The string tests share one constant, built at compile time as constinit
// demands, and check that work on copies leaves it alone. Environment variables and the run-time
// directory belong to the whole process, so the tests that change them put them back before they
// end.
constinit const VYKUnicodeString kLiteral = VYKLiteral("HUXDirection");

TEST(UnicodeString, CompareIsZeroForEqualTexts) {
  VYKUnicodeString copy("HUXDirection");
  EXPECT_EQ(kLiteral.Compare(copy), 0);
  // One letter less and one letter more: a comparison that stopped at the shorter text would call
  // these equal.
  EXPECT_NE(kLiteral.Compare("HUXDirectio"), 0);
  EXPECT_NE(kLiteral.Compare("HUXDirections"), 0);
  EXPECT_NE(kLiteral.Compare(""), 0);
  EXPECT_EQ(VYKUnicodeString().Compare(""), 0);
  EXPECT_TRUE(kLiteral == copy);
  EXPECT_STREQ(kLiteral.ConvertToChar(), "HUXDirection");
}

TEST(UnicodeString, CopiesAndAppendsOwnTheirText) {
  char buffer[] = "Ratio";
  VYKUnicodeString s(buffer);
  buffer[0] = 'X';
  EXPECT_STREQ(s.ConvertToChar(), "Ratio") << "a string from a buffer copies it";
  VYKUnicodeString t = kLiteral;
  t += ".1";
  EXPECT_STREQ(t.ConvertToChar(), "HUXDirection.1");
  EXPECT_STREQ(kLiteral.ConvertToChar(), "HUXDirection");
  EXPECT_EQ((VYKUnicodeString("a") + VYKUnicodeString("b")).ToStdString(), "ab");
  EXPECT_EQ(VYKString(t).ToUnicode().ToStdString(), "HUXDirection.1");
}

TEST(UnicodeString, BuildFromNumWithTheGeneralFormat) {
  struct Case {
    // %g keeps six significant digits and turns to an exponent for large or small values: 1234567
    // has seven digits, so it is rounded to 1.23457e+06, while 2.5 stays as it is.
    double value;
    const char* text;
  } cases[] = {{3, "3"}, {-2, "-2"}, {2.5, "2.5"}, {0.1, "0.1"}, {1234567, "1.23457e+06"}, {1e-7, "1e-07"}};
  for (const Case& c : cases) {
    VYKUnicodeString s;
    s.BuildFromNum(c.value, "%g");
    EXPECT_EQ(s.ToStdString(), c.text) << c.value;
  }
  VYKUnicodeString i;
  i.BuildFromNum(-17);
  EXPECT_EQ(i.ToStdString(), "-17");
  VYKUnicodeString unsafe;
  unsafe.BuildFromNum(2.5, "%s%s");  // a format that would read what is not there
  EXPECT_EQ(unsafe.ToStdString(), "2.5");
}

TEST(ListVal, IsOneBasedAndFatalOutsideItsRange) {
  VYKListVal<int> list(4);
  list.Append(10);
  list.Append(20);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list[1], 10);
  EXPECT_EQ(list[2], 20);
  EXPECT_EQ(list.Locate(20), 2);
  // Positions start at 1, which leaves 0 free to mean that the item is not in the list.
  EXPECT_EQ(list.Locate(30), 0);
  // While the trap lives, a fatal error arrives as an exception the test can catch. It is set
  // after the valid accesses, so a fatal error there is not caught.
  vyktest::FatalErrorTrap trap;
  EXPECT_THROW(list[0], vyktest::FatalErrorCaught);
  EXPECT_THROW(list[3], vyktest::FatalErrorCaught);
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

// The list of integers the loft takes its orientations in: the same 1-based list.
TEST(ListVal, TheListOfIntegersKeepsItsValuesInOrderFromPositionOne) {
  const VYKRawCollint orientations{1, -1, 7};
  EXPECT_EQ(orientations.Size(), 3);
  EXPECT_EQ(orientations[1], 1);
  EXPECT_EQ(orientations[2], -1);
  EXPECT_EQ(orientations[3], 7);
  EXPECT_EQ(VYKRawCollint().Size(), 0);
  vyktest::FatalErrorTrap trap;
  EXPECT_THROW(orientations[0], vyktest::FatalErrorCaught);
  EXPECT_THROW(orientations[4], vyktest::FatalErrorCaught);
}

TEST(Environment, DefinedAndUndefinedVariables) {
  ::setenv("VYK_TEST_VARIABLE", "on", 1);
  char* value = nullptr;
  // The result is 0 for a defined variable and 1 for an undefined one, the reverse of a truth
  // value.
  EXPECT_EQ(VYKGetEnvValue("VYK_TEST_VARIABLE", &value), 0);
  ASSERT_NE(value, nullptr);
  EXPECT_STREQ(value, "on");
  // The text handed out belongs to the caller and is released with free, not delete.
  std::free(value);
  EXPECT_EQ(VYKGetEnvValue("VYK_TEST_VARIABLE", nullptr), 0) << "asked without a value buffer";
  ::unsetenv("VYK_TEST_VARIABLE");
  // Starts as a non-null pointer that must not be read, so the null expected below can only come
  // from the call itself.
  value = reinterpret_cast<char*>(1);
  EXPECT_EQ(VYKGetEnvValue("VYK_TEST_VARIABLE", &value), 1);
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(VYKGetEnvValue(nullptr, nullptr), 1);
}

TEST(FunctionAddress, FindsAFunctionOfARuntimeLibrary) {
  LibraryHandler h = VYKGetFunctionAddress("VYKTestRuntime", "VYKTestRuntimeAnswer", nullptr, -1, 1, 0);
  ASSERT_NE(h.address, nullptr) << h.message << " in " << VYKGetRuntimeLibraryDirectory();
  auto fn = reinterpret_cast<int (*)()>(h.address);
  EXPECT_EQ(fn(), 42);
  LibraryHandler again = VYKGetFunctionAddress("VYKTestRuntime", "VYKTestRuntimeAnswer", nullptr, -1, 1, 0);
  // A repeated look-up gives the same address as the first.
  EXPECT_EQ(again.address, h.address);
}

TEST(FunctionAddress, NullForWhatCannotBeHadOrIsRefused) {
  const struct {
    const char* library;
    const char* function;
  } cases[] = {{"VYKNoSuchLibrary", "f"},
               {"VYKTestRuntime", "NoSuchFunction"},
               {"../lib/VYKTestRuntime", "VYKTestRuntimeAnswer"},
               {"/tmp/VYKTestRuntime", "VYKTestRuntimeAnswer"},
               {"sub/VYKTestRuntime", "VYKTestRuntimeAnswer"},
               {"", "VYKTestRuntimeAnswer"},
               {nullptr, "VYKTestRuntimeAnswer"},
               {"VYKTestRuntime", nullptr}};
  // The rows cover an unknown library, an unknown function, names with a path in them, an empty
  // name, and null for either argument.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library ? c.library : "(null)");
    EXPECT_EQ(VYKGetFunctionAddress(c.library, c.function, nullptr, -1, 1, 0).address, nullptr);
  }
}

TEST(FunctionAddress, LooksOnlyInTheConfiguredDirectory) {
  VYKSetRuntimeLibraryDirectory("/nonexistent-vyk-runtime");
  EXPECT_EQ(VYKGetFunctionAddress("VYKTestRuntime", "VYKTestRuntimeAnswer", nullptr, -1, 1, 0).address, nullptr);
  // Null brings back the default directory. Without this step later tests in the same process
  // would look in the nonexistent one.
  VYKSetRuntimeLibraryDirectory(nullptr);
  EXPECT_NE(VYKGetFunctionAddress("VYKTestRuntime", "VYKTestRuntimeAnswer", nullptr, -1, 1, 0).address, nullptr);
}

}  // namespace
