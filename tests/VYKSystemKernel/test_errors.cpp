// Platform errors: the null smart pointer, the try/catch macros (flush, rethrow of the same
// object, foreign exceptions passing through), statuses with their source line, and fatal errors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "VYKError.h"
#include "VYKFatalError.h"
#include "VYKIDocument.h"
#include "VYKSmartPtr.h"
#include "VYKTesting.h"

namespace {

// Follows platform errors from raise to end: an error is thrown, caught by a handler or by
// CatchPlatformError, inspected, and only then ended with Flush by whoever holds it last.
// Live-object audits compare counts before and after, so an error or reference left behind shows
// as a nonzero balance. GetReturn turns an outcome into an HRESULT whose record is looked up from
// that value, and the last tests take the fatal path with a trap that throws and without one.
TEST(NullVar, UsingAnEmptySmartPointerRaisesTheNullPointerError) {
  VYKIDocument_var empty;
  EXPECT_TRUE(!empty);
  VYKError* err = vyktest::CatchPlatformError([&] { empty->Close(); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
  EXPECT_TRUE(err->IsAKindOf("VYKError"));
  err->Flush();
  VYKError* deref = vyktest::CatchPlatformError([&] { (void)*empty; });
  ASSERT_NE(deref, nullptr);
  deref->Flush();
}

TEST(TryCatch, HandlerOfAKindCatchesItsSubKindsAndPassesOthersOn) {
  vyktest::LiveObjectAudit audit;
  int caughtInternal = 0, caughtOuter = 0, throwLine = 0;
  // The assignment and the throw must stay on one source line: the outer handler compares
  // GetSourceLine with throwLine, and a line break between them would make the two differ.
  VYKTry{VYKTry{throwLine = __LINE__, VYKThrow(new VYKNullVarError);
}
VYKCatch(VYKInternalError, e) {  // not a null-var error: must not catch it
  ++caughtInternal;
  e->Flush();
}
VYKEndTry
}  // namespace
VYKCatch(VYKError, e) {
  ++caughtOuter;
  EXPECT_TRUE(e->IsAKindOf("VYKNullVarError"));
  EXPECT_EQ(e->GetSourceLine(), throwLine);
  e->Flush();
}
VYKEndTry EXPECT_EQ(caughtInternal, 0);
EXPECT_EQ(caughtOuter, 1);
EXPECT_EQ(audit.Leaked(), 0);
}

TEST(TryCatch, RethrowReachesTheOuterHandlerAsTheSameObject) {
  vyktest::LiveObjectAudit audit;
  VYKError* inner = nullptr;
  VYKError* outer = vyktest::CatchPlatformError([&] {
    VYKTry { VYKThrow(new VYKInternalError("K", "C")); }
    VYKCatch(VYKError, e) {
      inner = e;
      // No Flush before this: the same object travels on to CatchPlatformError, and the outer
      // holder ends it. The pointer kept in inner serves only to compare addresses.
      VYKRethrow(e);
    }
    VYKEndTry
  });
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer, inner);
  EXPECT_TRUE(outer->IsAKindOf("VYKInternalError")) << "rethrown as its own kind";
  EXPECT_STREQ(outer->GetSourceFile(), "") << "thrown on without a file";
  EXPECT_EQ(outer->GetSourceLine(), 0);
  EXPECT_STREQ(outer->GetMessageKey(), "K");
  outer->Flush();
  EXPECT_EQ(audit.Leaked(), 0);
}

TEST(TryCatch, ForeignExceptionsPassThroughUntouched) {
  bool platformHandlerRan = false;
  EXPECT_THROW(
      {
        VYKTry { throw std::logic_error("not ours");
}
VYKCatch(VYKError, e) {
  platformHandlerRan = true;
  e->Flush();
}
VYKEndTry
},
      std::logic_error);
EXPECT_FALSE(platformHandlerRan);
}

TEST(TryCatch, ReferencesTakenInAFailingBlockAreReleased) {
  vyktest::LiveObjectAudit audit;
  VYKError* err = vyktest::CatchPlatformError([&] {
    VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
    VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
    // Shows that the document and container are counted as live, so the zero balance at the end
    // comes from their release during unwinding and not from an audit that saw nothing.
    EXPECT_GT(audit.Leaked(), 0);
    VYKIDocument_var none;
    none->Close();  // raises while doc and cont are held
  });
  ASSERT_NE(err, nullptr);
  err->Flush();
  EXPECT_EQ(audit.Leaked(), 0);
}

TEST(GetReturn, StatusesCarryTheirFileLineAndKind) {
  struct Case {
    int flag;
    bool withError;
    bool succeeded;
    int line;
  };
  const Case cases[] = {{1, false, true, 120}, {0, false, false, 121}, {2, true, false, 122}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Made before the audit starts, so the error is part of the baseline. When GetReturn flushes
    // it, one object fewer is alive than at the start, hence the -1 expected below; made after the
    // audit, the balance would be 0.
    VYKError* err = c.withError ? new VYKInternalError("K", "C") : nullptr;
    vyktest::LiveObjectAudit audit;
    HRESULT hr = VYKError::GetReturn(c.flag, err, nullptr, "VYKTezSource", c.line);
    EXPECT_EQ(SUCCEEDED(hr), c.succeeded);
    const VYKError::ReturnRecord* r = VYKError::GetReturnRecord(hr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->file, "VYKTezSource");
    EXPECT_EQ(r->line, c.line);
    EXPECT_EQ(r->success, c.succeeded);
    EXPECT_EQ(r->errorKind, c.withError ? "VYKInternalError" : "");
    if (c.withError) {
      EXPECT_EQ(audit.Leaked(), -1) << "the caught error is flushed";
    }
  }
  EXPECT_EQ(VYKError::GetReturn(1, nullptr, nullptr, "F", 1), VYKError::GetReturn(1, nullptr, nullptr, "F", 1));
  EXPECT_NE(VYKError::GetReturn(1, nullptr, nullptr, "F", 1), VYKError::GetReturn(1, nullptr, nullptr, "F", 2));
  EXPECT_EQ(VYKError::GetReturnRecord(S_OK), nullptr);
  EXPECT_EQ(VYKError::GetReturnRecord(E_FAIL), nullptr);
}

TEST(FatalError, CanBeInterceptedWithItsText) {
  vyktest::FatalErrorTrap trap;
  try {
    VYKAssert(1 + 1 == 3);
    FAIL() << "VYKFatalError returned";
  } catch (const vyktest::FatalErrorCaught& e) {
    std::string text = e.what();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("AssertionFailed:1 + 1 == 3", 0), 0u) << text;
    EXPECT_NE(text.find("test_errors.cpp"), std::string::npos) << text;
  }
}

TEST(FatalErrorDeathTest, StopsTheProcessWithoutATrap) {
  EXPECT_DEATH(VYKFatalError("x > 0", "File.h", 62), "AssertionFailed:x > 0 File.h 62");
}

}  // namespace
