// The fixtures the factory tests share: the part with its factories, the reading back of a
// feature's kind and type object, the journal filters, and the drivers that fail each platform
// call of an operation in turn.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKTesting.h"

namespace factory_test {

using Lines = std::vector<std::string>;

inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A part with both factories made before any journal starts, so that only a creator's own
// calls are journaled. Declared first, they come before the inputs a test adds.
struct FactoryPart : hux_test::Document {
  VYKIHUXFactory_var factory{cont};
  VYKIHUXPrivateFactory_var privateFactory{cont};

  VYKINukParm_var Length(const char* name, double value) const {
    return VYKINukParmFactory_var(cont)->CreateLength(name, value);
  }
  // The feature of that name in the container, or empty.
  VYKISpecObject_var Feature(const std::string& name) const {
    VYKListValVYKISpecObject_var* features = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(features);
    VYKISpecObject_var found;
    for (int i = 1; features && i <= features->Size(); ++i)
      if ((*features)[i]->GetName().ToStdString() == name) found = (*features)[i];
    delete features;
    return found;
  }
};

// The journal as the creators' steps see it: the attribute writes that the kinds' own setters
// make to store their inputs are the platform's business and left out; those of the protocol
// ("Type", "TypeObject", the datum mark in "VisuGraph") stay.
inline Lines StepsOf(const vyktest::Journal& journal) {
  Lines steps;
  for (const vyktest::Call& c : journal.Calls()) {
    if (c.operation.rfind("VYKISpecAttrAccess::", 0) == 0) {
      const std::string attribute = c.arguments.empty() ? "" : c.arguments[0];
      if (attribute != "Type" && attribute != "TypeObject" && attribute != "VisuGraph") continue;
    }
    steps.push_back(c.ToString());
  }
  return steps;
}

// The journal lines of the operations that start with one of `prefixes`, in call order.
inline Lines LinesOf(const vyktest::Journal& journal, const std::vector<std::string>& prefixes) {
  Lines lines;
  for (const vyktest::Call& call : journal.Calls())
    for (const std::string& prefix : prefixes)
      if (call.operation.rfind(prefix, 0) == 0) {
        lines.push_back(call.ToString());
        break;
      }
  return lines;
}

// An integer attribute of the feature, or -1 where it has none or no value.
inline int IntegerOf(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  return key && access->IsValuated(key) ? access->GetInteger(key, 0) : -1;
}

// The kind index stamped in "Type", or -1 while unset.
inline int TypeOf(const VYKISpecObject_var& feature) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Type"));
  return access->IsValuated(key) ? access->GetInteger(key, 0) : -1;
}

// The late type of the type object in "TypeObject", told apart from an unset and a null one.
inline std::string TypeObjectOf(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
  if (!access->IsValuated(key)) return "(unset)";
  VYKISpecObject_var typeObject = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  return typeObject ? typeObject->GetType().ToStdString() : "(null)";
}

// Each case's feature answers the sub-type test of its own kind index and no other.
template <class Part, class Cases, class Tests>
void ExpectEachAnswersItsOwnSubTypeTestAndNoOther(const Cases& cases, const Tests& tests) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKBaseUnknown_var feature = c.create(part);
    ASSERT_TRUE(feature);
    for (const auto& t : tests) {
      EXPECT_EQ(t.test(feature, IID_VYKISpecObject), t.index == c.index ? 1 : 0) << t.name;
    }
  }
}

// Without the start-up `startUpOf(c)` there is no feature to take the private factory from:
// the kind maker's call raises the null-pointer error, which reaches the caller, and the only
// step is the start-up asked for.
template <class Part, class Cases, class StartUpOf>
void ExpectAMissingStartUpRaisesTheNullPointerError(const Cases& cases, StartUpOf startUpOf) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    const std::string startUp = startUpOf(c);
    plan.HideStartUp(startUp.c_str());
    vyktest::Journal journal;
    VYKError* err = vyktest::CatchPlatformError([&] { c.create(part); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
    err->Flush();
    EXPECT_EQ(StepsOf(journal),
              Lines{"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + startUp + ", VYKHybridShape.feat, )"});
  }
}

// An error injected at each platform call an operation makes reaches the caller: a platform
// error thrown on by the operation's handler, anything else untouched; nothing is leaked on
// the way. The calls are those of a first, undisturbed run.
template <class Part, class Operations>
void ExpectFaultsAtEveryStepReachTheCaller(const Operations& operationTable) {
  for (const auto& op : operationTable) {
    Lines operations;
    {
      Part part;
      vyktest::Journal journal;
      op.call(part);
      for (const vyktest::Call& call : journal.Calls()) operations.push_back(call.operation);
    }
    ASSERT_FALSE(operations.empty());
    for (const std::string& operation : operations) {
      for (bool foreign : {false, true}) {
        SCOPED_TRACE(std::string(op.name) + " at " + operation + (foreign ? ", foreign" : ""));
        vyktest::LiveObjectAudit local;
        {
          Part part;
          vyktest::FaultPlan plan;
          if (foreign) {
            plan.ThrowForeignOnCall(operation);
            EXPECT_THROW(op.call(part), std::runtime_error);
          } else {
            plan.RaiseOnCall(operation);
            VYKError* err = vyktest::CatchPlatformError([&] { op.call(part); });
            ASSERT_NE(err, nullptr);
            EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
            EXPECT_STREQ(err->GetSourceFile(), "") << "thrown on by the handler";
            err->Flush();
          }
        }
        EXPECT_EQ(local.Leaked(), 0);
      }
    }
  }
}

// A platform error raised by a creator's platform call, at the first call of each name in its
// expected steps, reaches the caller as the same object, thrown on by the creator's handler;
// another exception passes untouched. Either way the references are released and nothing after
// the failing call runs. `after(part, i)` adds the case's own checks once call i has failed.
template <class Part, class Cases, class ExpectedOf, class After>
void ExpectAFailingCallReachesTheCaller(const Cases& cases, ExpectedOf expectedOf, After after) {
  for (const auto& c : cases) {
    const Lines expected = expectedOf(c);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::string operation = expected[i].substr(0, expected[i].find('('));
      // The first call of each operation; later ones of the same name are reached through it.
      bool first = true;
      for (std::size_t j = 0; j < i; ++j) first = first && expected[j].substr(0, expected[j].find('(')) != operation;
      if (!first) continue;
      for (bool foreign : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " at " + operation + (foreign ? ", foreign" : ""));
        vyktest::LiveObjectAudit local;
        {
          Part part;
          vyktest::FaultPlan plan;
          vyktest::Journal journal;
          if (foreign) {
            plan.ThrowForeignOnCall(operation);
            EXPECT_THROW(c.create(part), std::runtime_error);
          } else {
            plan.RaiseOnCall(operation);
            VYKError* err = vyktest::CatchPlatformError([&] { c.create(part); });
            ASSERT_NE(err, nullptr);
            EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
            EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in " + operation + " (call 1)");
            EXPECT_STREQ(err->GetSourceFile(), "") << "thrown on by a handler";
            err->Flush();
          }
          EXPECT_EQ(StepsOf(journal), Lines(expected.begin(), expected.begin() + static_cast<long>(i) + 1))
              << "nothing after the failing call";
          after(part, i);
        }
        EXPECT_EQ(local.Leaked(), 0);
      }
    }
  }
}

}  // namespace factory_test
