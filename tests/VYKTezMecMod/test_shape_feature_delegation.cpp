// The shape features' behaviour delegated to the run-time implementation library: every row of
// the extension adapter and of the body adapter forwarded once, with the right object in front
// and the caller's arguments, or the internal error with the row's line when there is no
// implementation; the ties of the six interfaces; the caches of the per-type classes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <tuple>

#include "VYKIKRVFeatureFactory.h"
#include "VYKTezShapeFeatureExtensions.h"
#include "shape_delegation_support.h"

namespace {

using namespace delegation_test;

// The constructor opens the main catalogue before any feature can be made, because Make
// instantiates its start-ups from that same file. A type that the catalogue lacks cannot be used
// with this fixture.
struct ShapePart : hux_test::CatalogPart {
  ShapePart() { Open(mecmod_test::kMain); }
  VYKISpecObject_var Make(const char* type) {
    // Adopt takes over the pointer that the factory hands out, so the returned smart pointer is
    // its owner and the test has nothing to release.
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, mecmod_test::kMain, ""));
  }
};

// The shape-feature extension behind a feature's tie of VYKIShapeInOutPlugs.
template <class Ext>
Ext* ExtensionOf(VYKISpecObject* feature) {
  // Any shape feature that answers this interface will do as a way in. The smart pointer lets go
  // of the tie on return, so the caller gets a bare extension pointer and must keep the feature
  // alive while using it.
  VYKIShapeInOutPlugs_var plugs(feature);
  // The cast gives null both when the feature does not answer the interface and when another class
  // stands behind the tie. A non-null result therefore proves that Ext is the class serving this
  // feature.
  auto* tie = dynamic_cast<VYKTie<VYKIShapeInOutPlugs, Ext>*>(plugs.Get());
  return tie ? tie->GetTieImpl() : nullptr;
}

// The rows are plain function pointers and can capture nothing, so whatever they read or leave
// behind travels through this struct. A forward needs adapter, direct, journal and samples set
// beforehand; a call needs the adapter and the samples.
struct Context {
  VYKTezShapeFeatureExtAdapter* adapter = nullptr;
  VYKITezShapeFeature* direct = nullptr;  // an implementation object of the same kind
  vyktest::Journal* journal = nullptr;
  Samples samples;
  // The text of the arguments of the latest forward, overwritten by the next one. The test appends
  // it to the kind and the row number to build the journal entry it expects.
  std::vector<std::string> described;
  std::vector<vyktest::Call> calls;  // the implementation's calls the adapter made
};

// One line of the operations table, with the two ways a test can run it. The row number comes from
// the table itself and is not counted here, which is why a separate test checks the numbering.
struct ShapeRow {
  int row;
  const char* name;
  int line;
  // Needs the direct object and the journal as well as the adapter, so it cannot be used while the
  // implementation library is absent.
  void (*forward)(Context&);  // the adapter's call, then the same call made directly
  void (*call)(Context&);     // the adapter's call alone
};

// The table is built once, on first use, by expanding the operations file inside the initializer
// list. RowCall is given the operation's function type, so the argument tuple has the declared
// parameter types. Those types also choose between overloads of one name, as with
// GetLimitPositionsForReorder. The arguments are passed as lvalues so that reference parameters
// can bind to them and be written.
const std::vector<ShapeRow>& Rows() {
  static const std::vector<ShapeRow> rows = {
#define HUX_SHAPE_OPERATION(Row, Result, Name, Parameters, Arguments, Qualifier, Line, Serves) \
  {Row, #Name, Line,                                                                           \
   [](Context& c) {                                                                            \
     using Call = RowCall<Result Parameters>;                                                  \
     auto args = Call::Make(c.samples);                                                        \
     c.described = Call::Described(args);                                                      \
     Call::CallBoth(                                                                           \
         args, [&](auto&... a) { return c.adapter->Name(a...); },                              \
         [&](auto&... a) { return c.direct->Name(c.adapter, a...); },                          \
         [&] { c.calls = c.journal->Calls("VYKITezShapeFeature::"); });                        \
   },                                                                                          \
   [](Context& c) {                                                                            \
     using Call = RowCall<Result Parameters>;                                                  \
     auto args = Call::Make(c.samples);                                                        \
     std::apply([&](auto&... a) { c.adapter->Name(a...); }, args);                             \
   }},
#include "VYKTezShapeFeatureOperations.def"
  };
  return rows;
}

// The other tests identify an operation by the row number that the implementation journals, so a
// gap or a swap in the table would make their expectations meaningless. Index i must hold row i +
// 1.
TEST(ShapeFeatureTable, HasItsFiftyNineRowsInOrder) {
  ASSERT_EQ(Rows().size(), 59u);
  for (std::size_t i = 0; i < Rows().size(); ++i) EXPECT_EQ(Rows()[i].row, static_cast<int>(i) + 1);
  // Index 50 is row 51. The same operation answers 1051, that is 1000 + row, where the tests below
  // call it through its interface, and 423 is the line they expect in its error.
  EXPECT_EQ(Rows()[50].line, 423);  // CanBePatterned
  EXPECT_EQ(Rows()[0].line, 72);    // GetBodyIN with a reference list
}

// Each row reaches the implementation's operation of the same row once, with the extension in
// front and the caller's arguments in order, and its answer comes back unchanged.
TEST(ShapeFeatureExtAdapter, EachRowReachesItsRowOnceWithTheExtensionInFront) {
  ShapePart part;
  VYKISpecObject_var loft = part.Make("HUXLoft");
  Context c;
  c.adapter = ExtensionOf<VYKTezShapeFeatureExtOfHUXLoft>(loft);
  ASSERT_NE(c.adapter, nullptr);
  // The create function is fetched by its exported name and cast to its signature, which the
  // compiler cannot check. The object it makes is separate from the one the extension keeps for
  // itself, so the direct calls do not go through the adapter's cache.
  auto create = reinterpret_cast<VYKITezShapeFeature* (*)()>(RuntimeFunction("createVYKTezShapeFeatureImplOfHUXLoft"));
  ASSERT_NE(create, nullptr);
  c.direct = create();
  // The sample feature is a point and not the loft itself, so an adapter that put an argument in
  // front instead of its own extension would show up in the journal.
  c.samples.feature = part.Make("HUXPoint");
  // The journal names the object in front as the extension class followed by the feature's name,
  // which tells this extension apart from another feature's of the same class.
  const std::string front = "VYKTezShapeFeatureExtOfHUXLoft of " + loft->GetName().ToStdString();
  vyktest::Journal journal;
  c.journal = &journal;
  for (const ShapeRow& row : Rows()) {
    SCOPED_TRACE(std::to_string(row.row) + " " + row.name);
    // The journal accumulates, so without this the count of one below would fail from the second
    // row on.
    journal.Clear();
    row.forward(c);
    // The implementation journals its kind and the row before the caller's arguments. Row 36 on a
    // loft, for example, gives "HUXLoft", "36", then the tool and the list.
    std::vector<std::string> arguments = {"HUXLoft", std::to_string(row.row)};
    arguments.insert(arguments.end(), c.described.begin(), c.described.end());
    // Asserted, not merely expected, because the next line reads the first element. A failure here
    // ends the test at this row.
    ASSERT_EQ(c.calls.size(), 1u);
    EXPECT_EQ(c.calls[0], (vyktest::Call{std::string("VYKITezShapeFeature::") + row.name, front, arguments}))
        << c.calls[0].ToString();
  }
}

// Without the library every row throws the internal error with its own line, and each call
// looks the library up again.
TEST(ShapeFeatureExtAdapter, WithoutTheLibraryEachRowThrowsTheInternalErrorWithItsLine) {
  ShapePart part;
  VYKISpecObject_var loft = part.Make("HUXLoft");
  // Lives to the end of the test, so the whole table runs with the library absent.
  NoRuntimeLibrary absent;
  Context c;
  c.adapter = ExtensionOf<VYKTezShapeFeatureExtOfHUXLoft>(loft);
  // The extension and its tie are found without the implementation library; it is the forwarded
  // calls that need it.
  ASSERT_NE(c.adapter, nullptr);
  c.samples.feature = part.Make("HUXPoint");
  vyktest::Journal journal;
  for (const ShapeRow& row : Rows()) {
    SCOPED_TRACE(std::to_string(row.row) + " " + row.name);
    journal.Clear();
    // Uses the call without its direct counterpart, since the context has neither a direct object
    // nor a journal here.
    VYKError* error = vyktest::CatchPlatformError([&] { row.call(c); });
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->IsAKindOf("VYKInternalError"));
    EXPECT_STREQ(error->GetMessageKey(), "HUXMODELINTERNAL_ERR_100");
    EXPECT_STREQ(error->GetMessageCatalog(), "VYKTezInternalError");
    EXPECT_STREQ(error->GetSourceFile(), "VYKTezShapeFeatureExtAdapter");
    EXPECT_EQ(error->GetSourceLine(), row.line);
    // The error is released after its last reading. Any new check on it has to go above this line.
    error->Flush();
    // One look-up per row shows that a failed look-up is not remembered. If the null were cached,
    // the count would drop to 0 from the second row on.
    EXPECT_EQ(journal.Lines("VYKGetFunctionAddress").size(), 1u);
    EXPECT_TRUE(journal.Calls("VYKITezShapeFeature::").empty());
  }
}

// The six interfaces, each operation through the tie, in the interface's order: the rows they
// reach.
template <class Itf>
struct Served {
  // Its journal and samples must be set before the first Reach. The adapter may stay null, because
  // the operations go through the interface pointer.
  Context* c;
  // A bare pointer, valid as long as the smart pointer in ServedRows that it comes from.
  Itf* itf;
  // Gets one entry per operation even on failure: -1 stands for an operation that reached no row
  // or several. That keeps the positions in step with the interface's table.
  std::vector<int> rows;
  std::vector<std::string> fronts;
  template <class F, class Call>
  void Reach(Call call) {
    auto args = RowCall<F>::Make(c->samples);
    // Cleared after the arguments are made, so that what is journaled from here on comes from the
    // operation itself.
    c->journal->Clear();
    std::apply(call, args);
    auto calls = c->journal->Calls("VYKITezShapeFeature::");
    // The row is the second journaled argument, after the kind. An entry of "HUXTweakFace", "31"
    // yields 31.
    rows.push_back(calls.size() == 1 ? std::stoi(calls[0].arguments.at(1)) : -1);
    fronts.push_back(calls.size() == 1 ? calls[0].target : "");
  }
};
// Turns each line of an interface's table into one Reach, in the table's order. It relies on a
// parameter named s in the surrounding function. The answer of the operation is dropped, since
// this test looks at where the call arrives.
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  s.template Reach<Result Parameters>([&](auto&... a) { return s.itf->Name(a...); });
// Each interface's operations, from its own table.
template <class Itf>
struct ServedOperations;
// An include cannot depend on a template argument, so each interface gets a specialization that
// pulls in its own table. The general template is declared without a body, and using an interface
// that has no specialization fails to compile.
template <>
struct ServedOperations<VYKIShapeFeatureBodyPro> {
  static void Run(Served<VYKIShapeFeatureBodyPro>& s) {
#include "VYKIShapeFeatureBodyPro.def"
  }
};
template <>
struct ServedOperations<VYKIShapeInOutPlugs> {
  static void Run(Served<VYKIShapeInOutPlugs>& s) {
#include "VYKIShapeInOutPlugs.def"
  }
};
template <>
struct ServedOperations<VYKIPrtProceduralView> {
  static void Run(Served<VYKIPrtProceduralView>& s) {
#include "VYKIPrtProceduralView.def"
  }
};
template <>
struct ServedOperations<VYKIShapeFeatureProperties> {
  static void Run(Served<VYKIShapeFeatureProperties>& s) {
#include "VYKIShapeFeatureProperties.def"
  }
};
template <>
struct ServedOperations<VYKIShapeFeaturePropertiesPro> {
  static void Run(Served<VYKIShapeFeaturePropertiesPro>& s) {
#include "VYKIShapeFeaturePropertiesPro.def"
  }
};
template <>
struct ServedOperations<VYKIShapeInOutAccess> {
  static void Run(Served<VYKIShapeInOutAccess>& s) {
#include "VYKIShapeInOutAccess.def"
  }
};
// The rows an interface's operations reached, with the objects in front.
template <class Itf>
std::pair<std::vector<int>, std::vector<std::string>> ServedRows(Context& c, VYKISpecObject* feature) {
  // Holds the interface for the length of the run. A feature that does not answer it gives two
  // empty vectors, which then differ from the expected rows instead of crashing.
  VYKSmartPtr<Itf> held(feature);
  if (!held) return {};
  Served<Itf> s{&c, held.Get(), {}, {}};
  ServedOperations<Itf>::Run(s);
  return {s.rows, s.fronts};
}
#undef VYK_OPERATION

TEST(ShapeFeatureExtensions, EachInterfaceOperationReachesItsRowThroughTheTie) {
  using Run = std::pair<std::vector<int>, std::vector<std::string>> (*)(Context&, VYKISpecObject*);
  // The rows stand in the order of each interface's table, not in ascending order: the plugs go
  // 31, 30, 33, 32, 34. The lists cover 33 of the 59 rows and nine others are reached through the
  // body interface. Row 36 is in neither group and is called on the adapter itself in a later
  // test.
  const struct {
    const char* itf;
    Run run;
    std::vector<int> rows;
  } cases[] = {
      {"VYKIShapeFeatureBodyPro", &ServedRows<VYKIShapeFeatureBodyPro>, {19, 23, 24, 28, 29, 4, 5}},
      {"VYKIShapeInOutPlugs", &ServedRows<VYKIShapeInOutPlugs>, {31, 30, 33, 32, 34}},
      {"VYKIPrtProceduralView", &ServedRows<VYKIPrtProceduralView>, {35, 37, 38, 40}},
      {"VYKIShapeFeatureProperties", &ServedRows<VYKIShapeFeatureProperties>, {41, 42, 43, 44, 46, 51}},
      {"VYKIShapeFeaturePropertiesPro", &ServedRows<VYKIShapeFeaturePropertiesPro>, {48, 49, 50}},
      {"VYKIShapeInOutAccess", &ServedRows<VYKIShapeInOutAccess>, {52, 53, 54, 55, 56, 57, 58, 59}},
  };
  ShapePart part;
  VYKISpecObject_var draft = part.Make("HUXTweakFace");
  // The adapter member stays null here on purpose of the path under test: the calls enter through
  // the interfaces' ties.
  Context c;
  c.samples.feature = part.Make("HUXPoint");
  vyktest::Journal journal;
  c.journal = &journal;
  const std::string front = "VYKTezShapeFeatureExtOfHUXTweakFace of " + draft->GetName().ToStdString();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.itf);
    auto [rows, fronts] = k.run(c, draft);
    EXPECT_EQ(rows, k.rows);
    // The same front is expected once per operation, five times for the plugs. An operation that
    // missed its row has an empty front, so it fails this check as well as the one above.
    EXPECT_EQ(fronts, std::vector<std::string>(k.rows.size(), front));
  }
}

// The body adapter: nine operations forwarded with the extended feature in front, the tenth
// the platform base's.
struct BodyRun {
  // 0 means that the operation did not make exactly one implementation call.
  std::vector<int> rows;
  // Holds "as called" when target and arguments match what was expected, and the journaled text
  // itself when they do not, so that a failure prints the difference. It is empty when there was
  // no single call.
  std::vector<std::vector<std::string>> calls;  // target, then the arguments after the row
  // 0 means that the operation returned without a platform error.
  std::vector<int> lines;
  // An answer is appended after the operation returns, so a throwing one leaves nothing and the
  // later answers move up.
  std::vector<HRESULT> results;
  std::vector<int> baseCalls;  // the platform base's journaled calls, per operation
};
// Expanded once per body operation inside RunBody, whose locals body, feature, samples, journal
// and run it uses by name. The arguments are made before the journal is cleared, so making them
// leaves no trace. The first two journaled arguments, kind and row, are skipped in the comparison.
// The target expected in front is the feature's plain name, without the class name that the
// extension adapter's calls carry.
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier)                                         \
  {                                                                                                           \
    using Call = RowCall<Result Parameters>;                                                                  \
    auto args = Call::Make(samples);                                                                          \
    journal.Clear();                                                                                          \
    VYKError* error = vyktest::CatchPlatformError(                                                            \
        [&] { run.results.push_back(std::apply([&](auto&... a) { return body->Name(a...); }, args)); });      \
    run.lines.push_back(error ? error->GetSourceLine() : 0);                                                  \
    if (error) {                                                                                              \
      EXPECT_STREQ(error->GetMessageKey(), "HUXMODELINTERNAL_ERR_100");                                       \
      EXPECT_STREQ(error->GetSourceFile(), "VYKTezShapeFeatureBodyAdapter");                                  \
      error->Flush();                                                                                         \
    }                                                                                                         \
    auto calls = journal.Calls("VYKITezShapeFeature::");                                                      \
    run.baseCalls.push_back(static_cast<int>(journal.Calls("VYKEShapeFeatureBody::" #Name).size()));          \
    run.rows.push_back(calls.size() == 1 ? std::stoi(calls[0].arguments.at(1)) : 0);                          \
    std::vector<std::string> seen;                                                                            \
    if (calls.size() == 1) {                                                                                  \
      seen.push_back(calls[0].target);                                                                        \
      seen.insert(seen.end(), calls[0].arguments.begin() + 2, calls[0].arguments.end());                      \
    }                                                                                                         \
    std::vector<std::string> expected = {feature->GetName().ToStdString()};                                   \
    auto described = Call::Described(args);                                                                   \
    expected.insert(expected.end(), described.begin(), described.end());                                      \
    run.calls.push_back(calls.size() == 1 ? (seen == expected ? std::vector<std::string>{"as called"} : seen) \
                                          : std::vector<std::string>{});                                      \
  }
// Runs the operations one after the other on one body, going on after an error so that a single
// run shows them together. Without the body interface the result is empty, and the callers'
// comparisons then fail.
BodyRun RunBody(VYKISpecObject* feature, Samples& samples) {
  BodyRun run;
  vyktest::Journal journal;
  VYKIShapeFeatureBody_var held(feature);
  VYKIShapeFeatureBody* body = held.Get();
  if (!body) return run;
#include "VYKIShapeFeatureBody.def"
  return run;
}
#undef VYK_OPERATION

TEST(ShapeFeatureBodyAdapter, NineOperationsReachTheirRowsWithTheFeatureInFront) {
  ShapePart part;
  VYKISpecObject_var toolPath = part.Make("HUXToolPath");
  Samples samples;
  samples.feature = part.Make("HUXPoint");
  BodyRun run = RunBody(toolPath, samples);
  // The order is that of the interface: GetResultOUT comes first and reaches row 17, GetResultIN
  // comes last and leaves the 0.
  EXPECT_EQ(run.rows, (std::vector<int>{17, 20, 25, 1, 6, 9, 11, 13, 15, 0}));
  const std::vector<std::string> asCalled = {"as called"};
  // Nine matching calls and then an empty entry, because the last operation makes no
  // implementation call whose arguments could be compared.
  std::vector<std::vector<std::string>> expected(9, asCalled);
  expected.push_back({});  // GetResultIN reaches no implementation
  EXPECT_EQ(run.calls, expected);
  EXPECT_EQ(run.lines, std::vector<int>(10, 0));
  // The implementation's answers, 1000 + row, passed on; GetResultIN is the base's.
  EXPECT_EQ(run.results, (std::vector<HRESULT>{1017, 1020, 1025, 1001, 1006, 1009, 1011, 1013, 1015, E_NOTIMPL}));
  EXPECT_EQ(run.baseCalls, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(ShapeFeatureBodyAdapter, WithoutTheLibraryNineOperationsThrowWithTheirLines) {
  ShapePart part;
  VYKISpecObject_var loft = part.Make("HUXLoft");
  Samples samples;
  samples.feature = part.Make("HUXPoint");
  NoRuntimeLibrary absent;
  BodyRun run = RunBody(loft, samples);
  EXPECT_EQ(run.lines, (std::vector<int>{51, 60, 69, 78, 87, 96, 105, 114, 123, 0}));
  EXPECT_EQ(run.rows, std::vector<int>(10, 0));
  // A single element, although ten operations ran, because the nine that threw appended no answer.
  EXPECT_EQ(run.results, std::vector<HRESULT>{E_NOTIMPL}) << "only GetResultIN answers";
}

TEST(ShapeFeatureExtAdapter, BothLimitPositionsOverloadsReachTheirOwnRows) {
  ShapePart part;
  VYKISpecObject_var loft = part.Make("HUXLoft");
  // The overload with a tool is in none of the interface tables exercised above, so both overloads
  // are called on the adapter directly.
  VYKTezShapeFeatureExtAdapter* adapter = ExtensionOf<VYKTezShapeFeatureExtOfHUXLoft>(loft);
  ASSERT_NE(adapter, nullptr);
  VYKISpecObject_var tool = part.Make("HUXPoint");
  VYKIBasicTool_var basicTool(tool);
  VYKListValVYKISpecObject_var limits;
  vyktest::Journal journal;
  adapter->GetLimitPositionsForReorder(basicTool, limits);
  adapter->GetLimitPositionsForReorder(limits);
  // Both overloads journal under the same name, so the filter returns them together in call order.
  // The row number and the argument count tell them apart: 36 with tool and list, 37 with the list
  // alone.
  auto calls = journal.Calls("VYKITezShapeFeature::GetLimitPositionsForReorder");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"HUXLoft", "36", Describe(basicTool), Describe(limits)}));
  EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"HUXLoft", "37", Describe(limits)}));
}

// An error of the implementation reaches the caller as the same object; a foreign exception
// passes too.
TEST(ShapeFeatureExtAdapter, TheImplementationsErrorsPassUnchanged) {
  ShapePart part;
  VYKISpecObject_var loft = part.Make("HUXLoft");
  VYKIShapeFeatureProperties_var properties(loft);
  ASSERT_TRUE(properties);
  {
    // Kept in its own scope so that this plan has ended before the next one is made.
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKITezShapeFeature::CanBePatterned");
    VYKError* error = vyktest::CatchPlatformError([&] { properties->CanBePatterned(); });
    ASSERT_NE(error, nullptr);
    // Compares identity, not content: an adapter that caught the error and threw a copy or an
    // internal error of its own would fail here. It must come before the error is flushed.
    EXPECT_EQ(static_cast<const VYKBaseUnknown*>(error), vyktest::FaultPlan::LastInjectedError());
    error->Flush();
  }
  vyktest::FaultPlan plan;
  plan.ThrowForeignOnCall("VYKITezShapeFeature::IsAFreeFormFeature");
  // This exception is no platform error, so it is checked with the standard C++ type and there is
  // nothing to flush.
  EXPECT_THROW(properties->IsAFreeFormFeature(), std::runtime_error);
}

// The caches: one look-up and one create call per class, the body and shape-feature extensions
// apart.
TEST(ShapeFeatureExtensions, TwoFeaturesOfAKindShareOneObjectPerClass) {
  ShapePart part;
  VYKISpecObject_var first = part.Make("HUXLoft"), second = part.Make("HUXLoft");
  // Started after both lofts exist, so the journal covers the calls alone. The counts of one below
  // also rest on the loft's caches being empty at this point.
  vyktest::Journal journal;
  const std::string create = "createVYKTezShapeFeatureImplOfHUXLoft";
  EXPECT_EQ(VYKIShapeFeatureProperties_var(first)->CanBePatterned(), 1051);
  // Another feature and another operation, yet no second look-up: the object is kept per class,
  // and the feature is handed over with each call. The answers are 1000 + row, here rows 51 and
  // 41.
  EXPECT_EQ(VYKIShapeFeatureProperties_var(second)->IsAContextualFeature(), 1041);
  EXPECT_EQ(journal.Calls("VYKGetFunctionAddress").size(), 1u);
  EXPECT_EQ(journal.Calls(create).size(), 1u);
  VYKIMmiMechanicalFeature_var result;
  // The body extension is a different class with a cache of its own, so its first call repeats
  // look-up and creation although the create function is the same. The next call, on the other
  // loft, adds nothing, and both counts end at 2.
  EXPECT_EQ(VYKIShapeFeatureBody_var(second)->GetResultOUT(result), 1017);
  EXPECT_EQ(VYKIShapeFeatureBody_var(first)->GetResultOUT(result), 1017);
  EXPECT_EQ(journal.Calls("VYKGetFunctionAddress").size(), 2u);
  EXPECT_EQ(journal.Calls(create).size(), 2u);
  auto lookups = journal.Calls("VYKGetFunctionAddress");
  for (const auto& l : lookups)
    EXPECT_EQ(l.arguments, (std::vector<std::string>{create, "", "-1", "1", "0"})) << l.ToString();
  EXPECT_EQ(lookups[0].target, "VYKTezMecModImpl");
}

TEST(ShapeFeatureExtensions, AnAbsentLibraryIsLookedUpAgainUntilItIsThere) {
  ShapePart part;
  VYKISpecObject_var toolPath = part.Make("HUXToolPath");
  VYKIShapeFeatureProperties_var properties(toolPath);
  ASSERT_TRUE(properties);
  vyktest::Journal journal;
  {
    // The scope ends the absence while the same feature and interface pointer stay in use, so the
    // later success comes from an extension that has already failed twice.
    NoRuntimeLibrary absent;
    for (int i = 0; i < 2; ++i) {
      VYKError* error = vyktest::CatchPlatformError([&] { properties->CanBePatterned(); });
      ASSERT_NE(error, nullptr);
      EXPECT_EQ(error->GetSourceLine(), 423);
      error->Flush();
    }
    EXPECT_EQ(journal.Calls("VYKGetFunctionAddress").size(), 2u);
  }
  // This third look-up succeeds and the object is created. The next call finds it kept, so the
  // total stays at 3 look-ups and 1 creation.
  EXPECT_EQ(properties->CanBePatterned(), 1051);
  EXPECT_EQ(properties->IsAFreeFormFeature(), 1042);
  EXPECT_EQ(journal.Calls("VYKGetFunctionAddress").size(), 3u);
  EXPECT_EQ(journal.Calls("createVYKTezShapeFeatureImplOfHUXToolPath").size(), 1u);
}

TEST(ShapeFeatureExtensions, ANullObjectIsAskedForAgainByTheNextCall) {
  ShapePart part;
  VYKISpecObject_var disconnect = part.Make("HUXDisconnect");
  VYKIShapeInOutAccess_var access(disconnect);
  // Setting 1 makes the create function answer null, and 0 puts it back to answering an object.
  ControlCreate("createVYKTezShapeFeatureImplOfHUXDisconnect", 1);
  vyktest::Journal journal;
  VYKISpecObject_var in;
  for (int i = 0; i < 2; ++i) {
    VYKError* error = vyktest::CatchPlatformError([&] { access->GetFeatureInOnCurrentContext(in); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetSourceLine(), 435);
    error->Flush();
  }
  // Two failed calls give two look-ups and two create calls: a null object is not kept, and
  // neither is the function found on the way to it.
  EXPECT_EQ(journal.Calls("VYKGetFunctionAddress").size(), 2u);
  EXPECT_EQ(journal.Calls("createVYKTezShapeFeatureImplOfHUXDisconnect").size(), 2u);
  ControlCreate("createVYKTezShapeFeatureImplOfHUXDisconnect", 0);
  // Once the create function answers an object, the same interface pointer works: row 52 answers
  // 1052 after a third create call.
  EXPECT_EQ(access->GetFeatureInOnCurrentContext(in), 1052);
  EXPECT_EQ(journal.Calls("createVYKTezShapeFeatureImplOfHUXDisconnect").size(), 3u);
}

// The transfo's shape-feature extension discards its create function's error and answers the
// internal error; its body extension lets the raised error through.
TEST(ShapeFeatureExtensions, ARaisingTransfoCreateFunctionThroughBothExtensions) {
  ShapePart part;
  VYKISpecObject_var translate = part.Make("HUXTranslate");
  // A translation is served by the transfo's create function, so that is the name to control.
  // Setting 2 makes the function raise an error.
  ControlCreate("createVYKTezShapeFeatureImplOfHUXTransfo", 2);
  VYKError* error = vyktest::CatchPlatformError([&] { VYKIShapeFeatureProperties_var(translate)->CanBePatterned(); });
  ASSERT_NE(error, nullptr);
  // The key is the adapter's own, at the line of CanBePatterned, and nothing of the create
  // function's error is left to see.
  EXPECT_STREQ(error->GetMessageKey(), "HUXMODELINTERNAL_ERR_100");
  EXPECT_EQ(error->GetSourceLine(), 423);
  error->Flush();
  VYKIMmiMechanicalFeature_var result;
  error = vyktest::CatchPlatformError([&] { VYKIShapeFeatureBody_var(translate)->GetResultOUT(result); });
  ASSERT_NE(error, nullptr);
  // Through the body the caller meets the create function's own key, which shows that the error
  // was not replaced on the way.
  EXPECT_STREQ(error->GetMessageKey(), "VYKTezMecModImplCreate");
  error->Flush();
  ControlCreate("createVYKTezShapeFeatureImplOfHUXTransfo", 0);
  // Neither way of failing leaves a mark: with the create function back to normal, both extensions
  // obtain their object on the next call.
  EXPECT_EQ(VYKIShapeFeatureProperties_var(translate)->CanBePatterned(), 1051);
  EXPECT_EQ(VYKIShapeFeatureBody_var(translate)->GetResultOUT(result), 1017);
}

// Every other kind's body extension lets its create function's error through too.
TEST(ShapeFeatureExtensions, AnotherKindsShapeFeatureExtensionLetsACreateErrorThrough) {
  ShapePart part;
  VYKISpecObject_var corner = part.Make("QIBBlendCorner");
  ControlCreate("createVYKTezShapeFeatureImplOfQIBBlendCorner", 2);
  // The call enters through the properties interface, the same way as for the transfo above, but
  // here the caller sees the create function's key and not the internal error.
  VYKError* error = vyktest::CatchPlatformError([&] { VYKIShapeFeatureProperties_var(corner)->CanBePatterned(); });
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error->GetMessageKey(), "VYKTezMecModImplCreate");
  error->Flush();
}

TEST(ShapeFeatureExtensions, TheTesselateClassesKeepTheirTwoSpellings) {
  ShapePart part;
  VYKISpecObject_var tesselate = part.Make("Tesselate");
  vyktest::Journal journal;
  // The late type and the body extension are spelled with one l, the shape-feature extension and
  // the create function with two. The names are looked up as text, so making them uniform in one
  // place would break the link.
  VYKTezShapeFeatureExtAdapter* ext = ExtensionOf<VYKTezShapeFeatureExtOfTessellate>(tesselate);
  ASSERT_NE(ext, nullptr);
  EXPECT_STREQ(ext->IsA(), "VYKTezShapeFeatureExtOfTessellate");
  VYKListValVYKISpecAttribute_var plugs;
  EXPECT_EQ(VYKIShapeInOutPlugs_var(tesselate)->GetInPlugs(plugs), 1031);
  VYKIShapeFeatureBody_var body(tesselate);
  ASSERT_TRUE(body);
  // The body interface answers with the extension's own class name, whereas the shape-feature
  // extension has to be fetched from behind a tie first.
  EXPECT_STREQ(body->IsA(), "VYKTezShapeFeatureBodyExtOfTesselate");
  VYKIMmiMechanicalFeature_var result;
  EXPECT_EQ(body->GetResultOUT(result), 1017);
  auto lookups = journal.Calls("VYKGetFunctionAddress");
  // Two look-ups of one name, because each of the two extension classes fills its own cache.
  ASSERT_EQ(lookups.size(), 2u);
  for (const auto& l : lookups) EXPECT_EQ(l.arguments.at(0), "createVYKTezShapeFeatureImplOfTessellate");
}

TEST(ShapeFeatureExtensions, ClassNamesAndKinds) {
  ShapePart part;
  VYKISpecObject_var corner = part.Make("QIBBlendCorner");
  EXPECT_STREQ(ExtensionOf<VYKTezShapeFeatureExtOfQIBBlendCorner>(corner)->IsA(),
               "VYKTezShapeFeatureExtOfQIBBlendCorner");
  // The two sorts of extension differ in kind and base: the body extensions are kind 4 and derive
  // from the body interface, the shape-feature extensions are kind 3 and derive from the
  // platform's root class. The two interfaces extend no late type and report "0".
  const struct {
    VYKMetaClass* meta;
    int kind;
    const char* base;
    const char* lateType;
  } cases[] = {
      {VYKTezShapeFeatureBodyExtOfHUXLoft::MetaObject(), 4, "VYKIShapeFeatureBody", "HUXLoft"},
      {VYKTezShapeFeatureExtOfHUXLoft::MetaObject(), 3, "VYKBaseUnknown", "HUXLoft"},
      {VYKTezShapeFeatureBodyExtOfTesselate::MetaObject(), 4, "VYKIShapeFeatureBody", "Tesselate"},
      {VYKTezShapeFeatureExtOfTessellate::MetaObject(), 3, "VYKBaseUnknown", "Tesselate"},
      {VYKITezShapeFeature::MetaObject(), 1, "VYKBaseUnknown", "0"},
      {VYKITezSpecObject::MetaObject(), 1, "VYKBaseUnknown", "0"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.meta->GetClassName());
    EXPECT_EQ(k.meta->GetClassKind(), k.kind);
    EXPECT_STREQ(k.meta->GetBase()->GetClassName(), k.base);
    EXPECT_EQ(k.meta->GetExtendedTypes(), std::vector<std::string>{k.lateType});
    EXPECT_STREQ(k.meta->GetLibraryName(), "HUXModel");
  }
  EXPECT_STREQ(VYKITezShapeFeature::ClassName(), "VYKITezShapeFeature");
  auto create = reinterpret_cast<VYKITezShapeFeature* (*)()>(RuntimeFunction("createVYKTezShapeFeatureImplOfHUXLoft"));
  ASSERT_NE(create, nullptr);
  // The object made by the library reports the interface's class name, not one of an
  // implementation class for the loft.
  EXPECT_STREQ(create()->IsA(), "VYKITezShapeFeature");
  // Compares addresses: ClassId has to return the global identifier itself, so an equal copy would
  // not pass.
  EXPECT_EQ(&VYKITezShapeFeature::ClassId(), &IID_VYKITezShapeFeature);
}

}  // namespace
