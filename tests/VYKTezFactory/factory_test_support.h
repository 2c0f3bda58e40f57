// The fixtures the factory tests share: the part with its factories, the reading back of a
// feature's kind and type object, the journal filters, the drivers that fail each platform
// call of an operation in turn, and the checks that run over a table of creator cases.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKIHUXDirection.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"

namespace factory_test {

using Lines = std::vector<std::string>;

inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The parts one after the other.
inline Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A part with both factories made before any journal starts, so that only a creator's own
// calls are journaled. Declared first, they come before the inputs a test adds.
struct FactoryPart : hux_test::Document {
  VYKIHUXFactory_var factory{cont};
  VYKIHUXPrivateFactory_var privateFactory{cont};

  VYKINukParm_var Length(const char* name, double value) const {
    return VYKINukParmFactory_var(cont)->CreateLength(name, value);
  }
  // A new direction feature; it answers VYKIHUXDirection through the module's registration for
  // "HUXDirection" (test_point_creators.cpp).
  VYKIHUXDirection_var Direction() const { return VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXDirection", cont); }
  VYKListValVYKISpecObject_var List(std::initializer_list<VYKISpecObject_var> items) const {
    VYKListValVYKISpecObject_var list;
    for (const VYKISpecObject_var& item : items) list.Append(item);
    return list;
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

// The protocol's calls on a feature as the journal shows them, for the creators' step tables.
struct Step {
  static std::string New(const std::string& lateType) {
    return "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + lateType + ", VYKHybridShape.feat, )";
  }
  static std::string Tolerance(const std::string& feature) {
    return "VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(" + feature + ")";
  }
  static std::string Activated(const std::string& feature) {
    return "VYKIMechanicalProperties::Activate(" + feature + ")";
  }
  static std::string Configured(const std::string& feature) {
    return "VYKIAlgorithmConfiguration::InitConfiguration(" + feature + ")";
  }
  // The mark "not a datum", through the datum behaviour (top field of "VisuGraph" 1).
  static Lines NotADatum(const std::string& feature) {
    return {"VYKISurfacicDatumBehavior::UnsetDatum(" + feature + ")",
            "VYKISpecAttrAccess::SetInteger(" + feature + "; VisuGraph, 268435456, 0)"};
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

// The type object itself, empty where "TypeObject" has no value.
inline VYKISpecObject_var TypeObjectFeatureOf(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
  return access->IsValuated(key) ? VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0)) : nullptr;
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

// Every call of the expected steps may be failed.
struct AnyCall {
  bool operator()(const std::string&) const { return true; }
};

// A platform error raised by a creator's platform call, at the first call of each name in its
// expected steps, reaches the caller as the same object, thrown on by the creator's handler;
// another exception passes untouched. Either way the references are released and nothing after
// the failing call runs. `after(part, i)` adds the case's own checks once call i has failed.
// Only the operations that `failable` accepts are failed.
template <class Part, class Cases, class ExpectedOf, class After, class Failable = AnyCall>
void ExpectAFailingCallReachesTheCaller(const Cases& cases, ExpectedOf expectedOf, After after,
                                        Failable failable = {}) {
  for (const auto& c : cases) {
    const Lines expected = expectedOf(c);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::string operation = expected[i].substr(0, expected[i].find('('));
      if (!failable(operation)) continue;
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

// ===== The creators of kinds that are not sub-typed, by their table of cases.

enum class WithoutStartUp { NothingMade, NullPointerError };

// One call of a creator: the start-up it makes and the kind it hands out, the name of its new
// feature, its calls in order, the calls still made when the feature does not answer its kind
// (none given: the case has its own test of that), and what it gives without its start-up.
template <class Part>
struct CreatorCase {
  std::string name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  const char* lateType;
  const char* kind;
  const char* feature;
  Lines steps;
  Lines refusedSteps;
  WithoutStartUp withoutStartUp = WithoutStartUp::NothingMade;
};

// Each case makes its calls in its order and hands out its new feature, marked not a datum
// when its calls mark it.
template <class Part, class Cases>
void ExpectEachCreatorMakesItsCallsInItsOrder(const Cases& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var result = c.create(part);
    EXPECT_EQ(StepsOf(journal), c.steps);
    ASSERT_TRUE(result);
    VYKISpecObject_var feature(result);
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->GetName().ToStdString(), c.feature);
    EXPECT_EQ(feature->GetType().ToStdString(), c.lateType);
    const Lines marked = Step::NotADatum(c.feature);
    if (std::search(c.steps.begin(), c.steps.end(), marked.begin(), marked.end()) != c.steps.end()) {
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 0) << "not a datum";
    }
  }
}

// Without the start-up there is nothing to drive: an empty result after the start-up was asked
// for, without error, or with the null-pointer error where the case says so.
template <class Part, class Cases>
void ExpectAMissingStartUpGivesAnEmptyResult(const Cases& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.HideStartUp(c.lateType);
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    VYKError* err = vyktest::CatchPlatformError([&] { result = c.create(part); });
    EXPECT_FALSE(result);
    if (c.withoutStartUp == WithoutStartUp::NullPointerError) {
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
      err->Flush();
    } else {
      EXPECT_EQ(err, nullptr);
    }
    EXPECT_EQ(StepsOf(journal), Lines{Step::New(c.lateType)});
  }
}

// A feature that does not answer its kind is not handed out and gets no setter; the calls that
// do not need the kind are still made, and the feature stays in the container.
template <class Part, class Cases>
void ExpectARefusedKindGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt(const Cases& cases) {
  for (const auto& c : cases) {
    if (c.refusedSteps.empty()) continue;
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType(c.lateType, c.kind);
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    EXPECT_EQ(StepsOf(journal), c.refusedSteps);
    EXPECT_TRUE(part.Feature(c.feature));
  }
}

// ExpectAFailingCallReachesTheCaller for each case, at each of its calls that `failable`
// accepts but the attribute writes (the kinds' own storage); a feature made before the failing
// call stays in the container.
template <class Part, class Cases, class Failable = AnyCall>
void ExpectEachCreatorsFailingCallsToReachTheCaller(const Cases& cases, Failable failable = {}) {
  for (const auto& c : cases) {
    using Case = std::decay_t<decltype(c)>;
    ExpectAFailingCallReachesTheCaller<Part>(
        std::vector<Case>{c}, [](const Case& one) { return one.steps; },
        [&c](Part& part, std::size_t i) {
          if (i > 0) {
            EXPECT_TRUE(part.Feature(c.feature));
          }
        },
        [&failable](const std::string& operation) {
          return operation.rfind("VYKISpecAttrAccess::", 0) != 0 && failable(operation);
        });
  }
}

}  // namespace factory_test
