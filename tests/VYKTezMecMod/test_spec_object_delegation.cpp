// The spec-object extensions: the seven delegated updates with the implementation library
// absent and present, the sweep's fast-run bracket, the axis system's characteristic points,
// the one look-up per class, slave geometry under the feature modeler's precondition, the
// fast-run extension of eleven late types, and the geometric element they take over.
#include <gtest/gtest.h>

#include <stdexcept>

#include "VYKI3DGeometricalElement.h"
#include "VYKIGeometricalElement.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISlaveGeometry.h"
#include "VYKTezSpecObjectExtensions.h"
#include "shape_delegation_support.h"

namespace {

using namespace delegation_test;

// The catalogue that holds the axis system's start-up; the other types made here come from the
// main one.
constexpr const char* kMechMod = "VYKMechMod.feat";

// Opens both catalogues up front, so a test can mix an axis system with the other features without
// caring where each comes from.
struct SpecPart : hux_test::CatalogPart {
  SpecPart() {
    Open(mecmod_test::kMain);
    Open(kMechMod);
  }
  VYKISpecObject_var Make(const char* type) {
    // The type name decides the catalogue. A new type from the second catalogue has to be added to
    // this condition, or it would be searched for in the main one.
    const char* file = std::string(type) == "AxisSystem" ? kMechMod : mecmod_test::kMain;
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
};

// The extension that the dictionary registered for the interface on the feature, as its class.
template <class Itf, class Class>
Class* ExtensionOf(VYKISpecObject* feature) {
  void* out = nullptr;
  // Asks the dictionary directly and not through a smart pointer of the interface. For a plane's
  // spec object the two differ: the smart pointer gives the feature's own object, the dictionary
  // gives the extension's tie.
  if (FAILED(VYKQueryDictionary(feature, Itf::ClassId(), &out))) return nullptr;
  // The query hands out a reference, which Adopt takes over without adding another. The extension
  // pointer returned below is bare, so the caller keeps the feature alive.
  VYKSmartPtr<Itf> held = VYKSmartPtr<Itf>::Adopt(static_cast<Itf*>(out));
  auto* tie = dynamic_cast<VYKTie<Itf, Class>*>(held.Get());
  return tie ? tie->GetTieImpl() : nullptr;
}

// One delegated update: the late type, the extension class that serves it and the line that class
// reports in its internal error.
struct UpdateCase {
  const char* lateType;
  const char* className;
  int line;
};
// The lines belong to the individual classes and are not unique: three of the seven report 59, so
// the class name is needed to tell the places apart.
const UpdateCase kUpdates[] = {
    {"AxisSystem", "VYKTezSpecObjectExtOfAxisSystem", 59},
    {"HUX2DViewThickness", "VYKTezSpecObjectExtOfHUX2DViewThickness", 59},
    {"HUX3DWSupport", "VYKTezSpecObjectExtOfHUX3DWSupport", 49},
    {"HUXSection", "VYKTezSpecObjectExtOfHUXSection", 54},
    {"HUXSweep", "VYKTezSpecObjectExtOfHUXSweep", 68},
    {"HUXSweepSketch", "VYKTezSpecObjectExtOfHUXSweepSketch", 59},
    {"HUXWSupport", "VYKTezSpecObjectExtOfHUXWSupport", 48},
};

TEST(SpecObjectExtensions, WithoutTheLibraryEachUpdateThrowsWithItsClassAndLine) {
  SpecPart part;
  NoRuntimeLibrary absent;
  for (const UpdateCase& k : kUpdates) {
    SCOPED_TRACE(k.lateType);
    VYKISpecObject_var feature = part.Make(k.lateType);
    ASSERT_TRUE(feature);
    vyktest::Journal journal;
    // The update gets no domain, which does not matter here because the call fails before any
    // implementation could receive it.
    VYKError* error = vyktest::CatchPlatformError([&] { feature->Update(nullptr); });
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->IsAKindOf("VYKInternalError"));
    EXPECT_STREQ(error->GetMessageKey(), "HUXMODELINTERNAL_ERR_100");
    EXPECT_STREQ(error->GetMessageCatalog(), "VYKTezInternalError");
    const std::string thrownAt = std::string(k.className) + ":" + std::to_string(k.line);
    // For the sweep the place of the error is read from the journal entry of the closed bracket,
    // whose second argument has the form class:line. For the other six the entry must be absent
    // and the error itself still carries the place.
    auto closed = journal.Calls("VYKEKRVSpecObjectAdpt::CloseFastRunError");
    if (std::string(k.lateType) == "HUXSweep") {
      // The sweep throws the error on from its bracket: the platform then records no place.
      ASSERT_EQ(closed.size(), 1u);
      EXPECT_EQ(closed[0].arguments.at(1), thrownAt);
    } else {
      EXPECT_TRUE(closed.empty());
      EXPECT_EQ(std::string(error->GetSourceFile()) + ":" + std::to_string(error->GetSourceLine()), thrownAt);
    }
    error->Flush();
  }
}

TEST(SpecObjectExtensions, WithTheLibraryEachUpdateIsHandedOnAndItsAnswerPassed) {
  SpecPart part;
  // The domain is a feature of its own, so the journal can show that it was passed on and not
  // confused with the feature in front.
  VYKISpecObject_var domain = part.Make("HUXPoint");
  vyktest::Journal journal;
  for (const UpdateCase& k : kUpdates) {
    SCOPED_TRACE(k.lateType);
    VYKISpecObject_var feature = part.Make(k.lateType);
    // Drops what making the feature journaled, so that the counts below belong to the update.
    journal.Clear();
    // Each of these updates answers 2000, which sets them apart from the 1 that a plane's update
    // gives when it stays in the adapter.
    EXPECT_EQ(feature->Update(domain), 2000);
    auto calls = journal.Calls("VYKITezSpecObject::Update");
    ASSERT_EQ(calls.size(), 1u);
    const std::string kind = std::string(k.lateType);
    // The domain's name must come last among the arguments, and the target must name both the
    // extension class and the feature, so a call forwarded for the wrong feature is caught.
    EXPECT_EQ(calls[0], (vyktest::Call{"VYKITezSpecObject::Update",
                                       std::string(k.className) + " of " + feature->GetName().ToStdString(),
                                       {kind, "0", domain->GetName().ToStdString()}}))
        << calls[0].ToString();
    EXPECT_EQ(journal.Calls("createVYKTezSpecObjectImplOf" + kind).size(), 1u);
  }
}

TEST(SpecObjectExtensions, TheSweepUpdatesInsideTheFastRunBracket) {
  SpecPart part;
  VYKISpecObject_var sweep = part.Make("HUXSweep");
  const std::string name = sweep->GetName().ToStdString();
  vyktest::Journal journal;
  EXPECT_EQ(sweep->Update(nullptr), 2000);
  std::vector<std::string> seen;
  for (const auto& c : journal.Calls()) {
    // Keeps the bracket's calls and the implementation's update and leaves out the look-up and
    // creation lines that fall between them. The rfind at position 0 is a test for the prefix.
    if (c.operation.rfind("VYKEKRVSpecObjectAdpt::", 0) == 0 || c.operation == "VYKITezSpecObject::Update")
      seen.push_back(c.operation);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"VYKEKRVSpecObjectAdpt::InitFastRun", "VYKITezSpecObject::Update",
                                            "VYKEKRVSpecObjectAdpt::CloseFastRun"}));
  EXPECT_EQ(journal.Calls("VYKEKRVSpecObjectAdpt::InitFastRun").at(0).target, name);
}

TEST(SpecObjectExtensions, WithoutTheLibraryTheSweepClosesItsBracketWithTheInternalError) {
  SpecPart part;
  VYKISpecObject_var sweep = part.Make("HUXSweep");
  // The bracket is opened before the library is needed, so even this failure has to pass through
  // the closing step.
  NoRuntimeLibrary absent;
  vyktest::Journal journal;
  VYKError* error = vyktest::CatchPlatformError([&] { sweep->Update(nullptr); });
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error->GetMessageKey(), "HUXMODELINTERNAL_ERR_100");
  error->Flush();
  const std::string name = sweep->GetName().ToStdString();
  // The whole list is compared, which also shows that no plain CloseFastRun follows the one with
  // the error. The class and line appear here because the error, once thrown on, no longer records
  // them.
  EXPECT_EQ(journal.Lines("VYKEKRVSpecObjectAdpt::"),
            (std::vector<std::string>{vyktest::Call{"VYKEKRVSpecObjectAdpt::InitFastRun", name, {}}.ToString(),
                                      vyktest::Call{"VYKEKRVSpecObjectAdpt::CloseFastRunError",
                                                    name,
                                                    {"HUXMODELINTERNAL_ERR_100", "VYKTezSpecObjectExtOfHUXSweep:68"}}
                                          .ToString()}));
}

TEST(SpecObjectExtensions, TheSweepClosesWithTheImplementationsErrorAndThrowsTheSameOn) {
  SpecPart part;
  VYKISpecObject_var sweep = part.Make("HUXSweep");
  vyktest::Journal journal;
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKITezSpecObject::Update");
  VYKError* error = vyktest::CatchPlatformError([&] { sweep->Update(nullptr); });
  ASSERT_NE(error, nullptr);
  // The bracket may inspect the error but must throw on the same object, so the pointers are
  // compared before the flush.
  EXPECT_EQ(static_cast<const VYKBaseUnknown*>(error), vyktest::FaultPlan::LastInjectedError());
  error->Flush();
  EXPECT_EQ(journal.Calls("VYKEKRVSpecObjectAdpt::CloseFastRunError").size(), 1u);
  // The journal's filter also lets through names that merely begin with the given text, and
  // CloseFastRunError begins with CloseFastRun. Counting exact matches keeps the error variant out
  // of the sum.
  int closedPlainly = 0;
  for (const auto& c : journal.Calls("VYKEKRVSpecObjectAdpt::CloseFastRun"))
    closedPlainly += c.operation == "VYKEKRVSpecObjectAdpt::CloseFastRun" ? 1 : 0;
  EXPECT_EQ(closedPlainly, 0);
}

// Kept as the sweep's update has it: an exception that is no platform error leaves the bracket
// open, for the caller to close.
TEST(SpecObjectExtensions, AForeignExceptionLeavesTheSweepsBracketToTheCaller) {
  SpecPart part;
  VYKISpecObject_var sweep = part.Make("HUXSweep");
  vyktest::Journal journal;
  vyktest::FaultPlan plan;
  plan.ThrowForeignOnCall("VYKITezSpecObject::Update");
  EXPECT_THROW(sweep->Update(nullptr), std::runtime_error);
  std::vector<std::string> bracket;
  for (const auto& c : journal.Calls("VYKEKRVSpecObjectAdpt::")) bracket.push_back(c.operation);
  // One entry, the opening: neither of the two closing calls has run. Code that adds a general
  // catch to the sweep would change this.
  EXPECT_EQ(bracket, std::vector<std::string>{"VYKEKRVSpecObjectAdpt::InitFastRun"});
}

TEST(SpecObjectExtensions, TwoSweepSketchesMakeOneLookUpAndOneCreateCall) {
  SpecPart part;
  VYKISpecObject_var first = part.Make("HUXSweepSketch"), second = part.Make("HUXSweepSketch");
  vyktest::Journal journal;
  EXPECT_EQ(first->Update(nullptr), 2000);
  // A different sketch, served by the object that the first update obtained, so the counts below
  // stay at one.
  EXPECT_EQ(second->Update(nullptr), 2000);
  auto lookups = journal.Calls("VYKGetFunctionAddress");
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].target, "VYKTezMecModImpl");
  EXPECT_EQ(lookups[0].arguments,
            (std::vector<std::string>{"createVYKTezSpecObjectImplOfHUXSweepSketch", "", "-1", "1", "0"}));
  EXPECT_EQ(journal.Calls("createVYKTezSpecObjectImplOfHUXSweepSketch").size(), 1u);
}

TEST(SpecObjectExtensions, ANullCreateAnswerIsAskedForAgain) {
  SpecPart part;
  VYKISpecObject_var section = part.Make("HUXSection");
  ControlCreate("createVYKTezSpecObjectImplOfHUXSection", 1);
  vyktest::Journal journal;
  // Two attempts, each of which asks the create function again: a null answer must not be kept as
  // if it were the object.
  for (int i = 0; i < 2; ++i) {
    VYKError* error = vyktest::CatchPlatformError([&] { section->Update(nullptr); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetSourceLine(), 54);
    error->Flush();
  }
  EXPECT_EQ(journal.Calls("createVYKTezSpecObjectImplOfHUXSection").size(), 2u);
  ControlCreate("createVYKTezSpecObjectImplOfHUXSection", 0);
  EXPECT_EQ(section->Update(nullptr), 2000);
  EXPECT_EQ(section->Update(nullptr), 2000);
  // Only look-ups of the section's own create function are counted. There are four updates and
  // three look-ups: two that ended in null, one that succeeded, and none for the last update,
  // which reuses the object.
  int lookups = 0;
  for (const auto& c : journal.Calls("VYKGetFunctionAddress"))
    lookups += c.arguments.at(0) == "createVYKTezSpecObjectImplOfHUXSection" ? 1 : 0;
  EXPECT_EQ(lookups, 3);
}

TEST(SpecObjectExtensions, AnAxisSystemsCharacteristicPointsAreItsOrigin) {
  SpecPart part;
  VYKISpecObject_var axis = part.Make("AxisSystem");
  VYKISpecAttrAccess_var access(axis);
  VYKISpecAttrKey_var origin = hux_test::Key(axis, "Origin");
  // The three values written one after the other to the same key become the coordinates, as the
  // point (1, 2, 3) below shows.
  for (double v : {1.0, 2.0, 3.0}) access->SetDouble(origin, v, 0);
  VYKI3DGeometricalElement_var element(axis);
  ASSERT_TRUE(element);
  // The points start with different values, so one that was left untouched can be told from one
  // that was set, and from its neighbours.
  VYKMathPoint a(9, 9, 9), b(8, 8, 8), c(7, 7, 7);
  element->GetCharacteristicPoints(a, b, c);
  for (const VYKMathPoint& p : {a, b, c}) EXPECT_TRUE(p == VYKMathPoint(1, 2, 3));

  // Kept: without the axis-system interface the points stay as they came.
  vyktest::FaultPlan plan;
  // Refusing the interface for this feature alone takes away the way to the origin, while the
  // geometric element obtained earlier stays usable.
  plan.Refuse(axis, "VYKIMf3DAxisSystem");
  VYKMathPoint d(9, 9, 9), e(8, 8, 8), f(7, 7, 7);
  element->GetCharacteristicPoints(d, e, f);
  EXPECT_TRUE(d == VYKMathPoint(9, 9, 9));
  EXPECT_TRUE(e == VYKMathPoint(8, 8, 8));
  EXPECT_TRUE(f == VYKMathPoint(7, 7, 7));
}

TEST(SpecObjectExtensions, AnotherFeaturesCharacteristicPointsAreTheFeatureModelers) {
  SpecPart part;
  VYKISpecObject_var sketch = part.Make("HUXSweepSketch");
  VYKI3DGeometricalElement_var element(sketch);
  ASSERT_TRUE(element);
  // The journal shows that the base's version ran. The points alone could not, since it leaves
  // them as they came.
  vyktest::Journal journal;
  VYKMathPoint a(9, 9, 9), b(8, 8, 8), c(7, 7, 7);
  element->GetCharacteristicPoints(a, b, c);
  EXPECT_EQ(journal.Calls("VYKMf3DGeometricalElement::GetCharacteristicPoints").size(), 1u);
  EXPECT_TRUE(a == VYKMathPoint(9, 9, 9));
  EXPECT_TRUE(c == VYKMathPoint(7, 7, 7));
}

// The slave-geometry rule of the stand-in: a feature carrying "SLAVE_GEOMETRY" is slave
// geometry. The precondition is asked at every query.
TEST(SpecObjectExtensions, SlaveGeometryOnlyWhenThePreconditionSaysSo) {
  SpecPart part;
  for (const char* type : {"HUXLine", "AxisSystem", "HUXSweep"}) {
    SCOPED_TRACE(type);
    VYKISpecObject_var feature = part.Make(type);
    vyktest::Journal journal;
    EXPECT_FALSE(VYKISlaveGeometry_var(feature));
    // The returned key is adopted by a temporary and released at once; what matters is that the
    // attribute now exists on the feature.
    VYKISpecAttrKey_var::Adopt(feature->AddAttribute("SLAVE_GEOMETRY", tk_boolean, 0));
    EXPECT_TRUE(VYKISlaveGeometry_var(feature));
    EXPECT_TRUE(VYKISlaveGeometry_var(feature));
    // One query before the attribute and two after it make three questions. An answer remembered
    // from the first query would have kept the feature out, and one remembered from the second
    // would give a count of 2.
    EXPECT_EQ(journal.Calls("VYKMf3DGeometricalElementSlaveGeometryPreCond").size(), 3u);
  }
  // A type of the set without a name-only registration answers the class's tie as before.
  VYKISpecObject_var section = part.Make("HUXSection");
  EXPECT_FALSE(VYKISlaveGeometry_var(section));
}

TEST(SpecObjectExtensions, APlaneIsServedByTheFastRunExtensionWithTheAdaptersOwnUpdate) {
  SpecPart part;
  VYKISpecObject_var plane = part.Make("HUXPlane");
  // Remembered before the extension is used, to show afterwards that the feature's own identity
  // has not moved to the extension's tie.
  VYKISpecObject* own = VYKISpecObject_var(plane).Get();
  auto* extension = ExtensionOf<VYKISpecObject, VYKTezSpecObjectExtFastRun>(plane);
  ASSERT_NE(extension, nullptr);
  EXPECT_STREQ(extension->IsA(), "VYKTezSpecObjectExtFastRun");
  vyktest::Journal journal;
  // The answer is 1 and not the implementation's 2000, and the bracket below encloses the feature
  // modeler's update: this extension opens and closes the fast run but delegates nothing to the
  // library.
  EXPECT_EQ(plane->Update(nullptr), 1);
  std::vector<std::string> seen;
  // The marking as up to date is filtered out, so the comparison covers the bracket and the update
  // inside it.
  for (const auto& c : journal.Calls())
    if (c.operation != "VYKISpecObject::SetUpToDate") seen.push_back(c.operation);
  EXPECT_EQ(seen, (std::vector<std::string>{"VYKEKRVSpecObjectAdpt::InitFastRun", "VYKMfMechanicalFeature::Update",
                                            "VYKEKRVSpecObjectAdpt::CloseFastRun"}));
  // The store keeps answering the interface itself: one identity for every pointer it gives.
  EXPECT_EQ(VYKISpecObject_var(plane).Get(), own);
  // Goes out through another interface and back, and must arrive at the same pointer.
  EXPECT_EQ(VYKISpecObject_var(VYKIGeometricalElement_var(plane)).Get(), own);
  // Its operations, through the extension's tie, are the feature's.
  void* out = nullptr;
  // The dictionary is the way to get hold of the tie itself. It is a different pointer from the
  // feature's own, yet name and type asked through it are the feature's.
  ASSERT_EQ(VYKQueryDictionary(plane, IID_VYKISpecObject, &out), S_OK);
  VYKISpecObject_var tie = VYKISpecObject_var::Adopt(static_cast<VYKISpecObject*>(out));
  EXPECT_NE(tie.Get(), own);
  EXPECT_EQ(tie->GetName().ToStdString(), plane->GetName().ToStdString());
  EXPECT_EQ(tie->GetType().ToStdString(), "HUXPlane");
}

TEST(SpecObjectExtensions, TheFastRunClassExtendsElevenLateTypes) {
  VYKMetaClass* meta = VYKTezSpecObjectExtFastRun::MetaObject();
  // The comparison is sensitive to order, so a type added to the class has to be added at the
  // matching place here.
  EXPECT_EQ(meta->GetExtendedTypes(),
            (std::vector<std::string>{"HUXSplit", "HUXIntersect", "HUXCurvePar", "HUXOffset", "HUXExtrapol",
                                      "HUXSphere", "HUXSymmetry", "HUXExtrude", "HUXLine", "HUXPlane", "HUXTrim"}));
  EXPECT_EQ(meta->GetClassKind(), 2);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "VYKMf3DGeometricalElement");
  // The base decides what an extension inherits: the sweep's builds on the geometric element, the
  // section's on the plain mechanical feature.
  EXPECT_STREQ(VYKTezSpecObjectExtOfHUXSweep::MetaObject()->GetBase()->GetClassName(), "VYKMf3DGeometricalElement");
  EXPECT_STREQ(VYKTezSpecObjectExtOfHUXSection::MetaObject()->GetBase()->GetClassName(), "VYKMfMechanicalFeature");
  EXPECT_STREQ(VYKITezSpecObject::ClassName(), "VYKITezSpecObject");
}

// The geometric element of a line is now the fast-run extension's, with the scope, bodies and
// journal lines of the feature modeler's geometric element.
TEST(SpecObjectExtensions, TheLinesGeometricElementKeepsItsBehaviour) {
  SpecPart part;
  VYKISpecObject_var line = part.Make("HUXLine");
  // The extra parentheses keep the comma between the template arguments from being read as a
  // separator of the macro's arguments.
  ASSERT_NE((ExtensionOf<VYKIGeometricalElement, VYKTezSpecObjectExtFastRun>(line)), nullptr);
  VYKIGeometricalElement_var element(line);
  ASSERT_TRUE(element);
  const std::string name = line->GetName().ToStdString();
  vyktest::Journal journal;
  // The order of these calls is the point: setting bodies fails until CreateScope has run, and the
  // very same call then succeeds. An empty list is accepted and leaves no result body.
  EXPECT_EQ(element->SetBodyList({}), E_FAIL) << "no scope yet";
  EXPECT_EQ(element->CreateScope(), S_OK);
  EXPECT_EQ(element->SetBodyList({}), S_OK);
  EXPECT_EQ(element->GetBodyResult(), nullptr);
  // The first line belongs to the call that failed, so the operation is journaled whether or not
  // it succeeds. The queries for the name and the interface come before the journal and leave no
  // line in it.
  EXPECT_EQ(journal.Lines(), (std::vector<std::string>{
                                 vyktest::Call{"VYKIGeometricalElement::SetBodyList", name, {"0"}}.ToString(),
                                 vyktest::Call{"VYKIGeometricalElement::CreateScope", name, {}}.ToString(),
                                 vyktest::Call{"VYKIGeometricalElement::SetBodyList", name, {"0"}}.ToString(),
                                 vyktest::Call{"VYKIGeometricalElement::GetBodyResult", name, {}}.ToString(),
                             }));
}

}  // namespace
