// The plane definition extension: the change of kind with its type object, flags, moved inputs
// and datum state; the orientation of the type object; the stored position and its projection
// onto the built plane; modifiability; and the failure paths, produced by configuring the
// platform (refused interfaces, raised calls).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKBody.h"
#include "VYKCoordinateSystem.h"
#include "VYKError.h"
#include "VYKGeoFactory.h"
#include "VYKHUXPlaneExt.h"
#include "VYKIDocument.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPlane.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIPGMTopSkin.h"
#include "VYKIPGMTopVertex.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMathPlane.h"
#include "VYKPGMCreateTopSkin.h"
#include "VYKPGMCreateTopVertex.h"
#include "VYKSurLimits.h"
#include "VYKTesting.h"
#include "VYKTopData.h"

namespace {

using Lines = std::vector<std::string>;

// Declare a Part before the handles of a test: locals are destroyed in reverse order, so those
// handles are released before the destructor closes the document. The factory member is
// initialised after the base, which supplies cont.
struct Part : hux_test::Document {
  VYKIHUXFactory_var factory{cont};  // opens the main catalog
  ~Part() { doc->Close(); }

  VYKISpecObject_var Make(const char* lateType) const {
    return VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(lateType, "VYKHybridShape.feat", ""));
  }
  // A plane of kind `type` (none when negative) holding a type object of `typeObject` (none
  // when empty).
  VYKISpecObject_var Plane(int type, const char* typeObject) const {
    VYKISpecObject_var plane = Make("HUXPlane");
    VYKISpecAttrAccess_var access(plane);
    if (type >= 0) access->SetInteger(Key(plane, "Type"), type, 0);
    // Tests the first character, so typeObject must be a string and never null; "" stands for no
    // type object.
    if (*typeObject) access->SetSpecObject(Key(plane, "TypeObject"), Make(typeObject), 0, 0);
    return plane;
  }
  // Static, so that the free helpers below can look up a key from a feature alone, without a Part
  // at hand.
  static VYKISpecAttrKey_var Key(const VYKISpecObject_var& feature, const char* attribute) {
    return VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(feature)->GetAttrKey(attribute));
  }
  VYKGeoFactory_var Geometry() const {
    return VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
  }
};

struct PlaneExt : hux_test::AuditedTest {};

// -1 stands for an unvalued attribute, the same convention as the type column of the SetPlaneType
// matrix, so both can be compared directly.
int IntegerOf(const VYKISpecObject_var& feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = Part::Key(feature, attribute);
  return access->IsValuated(key) ? access->GetInteger(key, 0) : -1;
}
int FlagOf(const VYKISpecObject_var& feature, const char* attribute) {
  return VYKISpecAttrAccess_var(feature)->GetAttrFlag(Part::Key(feature, attribute));
}
// Index 0 reads a single value, while list entries count from 1, as Held does. An unvalued
// attribute gives a null handle, which NameOf turns into "(none)".
VYKISpecObject_var ObjectOf(const VYKISpecObject_var& feature, const char* attribute, int index = 0) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = Part::Key(feature, attribute);
  if (!access->IsValuated(key)) return nullptr;
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, index));
}
std::string NameOf(const VYKISpecObject_var& feature) { return feature ? feature->GetName().ToStdString() : "(none)"; }
// The names held by a list attribute, in order.
Lines Held(const VYKISpecObject_var& feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = Part::Key(feature, attribute);
  Lines names;
  for (int i = 1; i <= access->GetListSize(key); ++i) names.push_back(NameOf(ObjectOf(feature, attribute, i)));
  return names;
}
// "Orientation" of the plane's type object: "unset", "true" or "false".
std::string StoredOrientation(const VYKISpecObject_var& plane) {
  // The plane must hold a type object that has "Orientation". "unset" is kept apart from "false"
  // because GetOrientation answers 1 for both, and some tests need to know that nothing was
  // stored.
  VYKISpecObject_var typeObject = ObjectOf(plane, "TypeObject");
  VYKISpecAttrAccess_var access(typeObject);
  VYKISpecAttrKey_var key = Part::Key(typeObject, "Orientation");
  if (!access->IsValuated(key)) return "unset";
  return access->GetBoolean(key, 0) ? "true" : "false";
}
// Writes the attribute directly and not through SetPosition, so that a test can store a list of
// any length, such as the two or four values that SetPosition would not produce.
void StorePosition(const VYKISpecObject_var& plane, const std::vector<double>& values) {
  VYKISpecAttrAccess_var access(plane);
  VYKISpecAttrKey_var key = Part::Key(plane, "Position");
  // Index 0 below appends, so the old list has to go first; otherwise the new values would follow
  // the old ones.
  access->UnsetValue(key);
  for (double v : values) access->SetDouble(key, v, 0);
}
std::vector<double> StoredPositionList(const VYKISpecObject_var& plane) {
  VYKISpecAttrAccess_var access(plane);
  VYKISpecAttrKey_var key = Part::Key(plane, "Position");
  std::vector<double> values;
  for (int i = 1; i <= access->GetListSize(key); ++i) values.push_back(access->GetDouble(key, i));
  return values;
}

// ===== Registration.

TEST_F(PlaneExt, IsRegisteredForPlanesOnlyWithItsMetaclass) {
  VYKMetaClass* meta = VYKHUXPlaneExt::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "VYKHUXPlaneExt");
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBase(), VYKIHUXPlane::MetaObject());
  EXPECT_EQ(meta->GetExtendedTypes(), (std::vector<std::string>{"HUXPlane"}));
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(VYKHUXPlaneExt));

  Part part;
  // HUXGridPlane answers although the registration names HUXPlane alone. HUXPlaneOffset, which
  // serves as a plane's type object, does not answer.
  const struct {
    const char* lateType;
    bool answers;
  } cases[] = {{"HUXPlane", true}, {"HUXGridPlane", true}, {"HUXBiDim", false}, {"HUXPlaneOffset", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateType);
    VYKIHUXPlane_var plane(part.Make(c.lateType));
    EXPECT_EQ(!!plane, c.answers);
    if (plane) {
      EXPECT_STREQ(plane->IsA(), "VYKHUXPlaneExt");
    }
  }
}

// ===== Kind.

TEST_F(PlaneExt, GetPlaneTypeReadsTypeOrLeavesTheArgument) {
  Part part;
  // 99 is preset to show whether the argument was written. The method returns S_OK even when it
  // reads nothing, so the status does not tell a caller that a kind was found; the caller has to
  // preset the argument.
  int type = 99;
  EXPECT_EQ(VYKIHUXPlane_var(part.Plane(7, ""))->GetPlaneType(type), S_OK);
  EXPECT_EQ(type, 7);
  type = 99;
  EXPECT_EQ(VYKIHUXPlane_var(part.Plane(-1, ""))->GetPlaneType(type), S_OK);
  EXPECT_EQ(type, 99);

  vyktest::FaultPlan plan;
  VYKISpecObject_var refusing = part.Plane(7, "");
  // Refused only after the plane is built, since Plane itself needs the attribute access to store
  // the kind.
  plan.Refuse(refusing, "VYKISpecAttrAccess");
  type = 99;
  EXPECT_EQ(VYKIHUXPlane_var(refusing)->GetPlaneType(type), S_OK);
  EXPECT_EQ(type, 99);
}

// The change of kind over its matrix: the plane's "Type" valued or not, the same or another
// kind, the explicit kind, the private factory there or refused.
TEST_F(PlaneExt, SetPlaneTypeMatrix) {
  // The numbers in the expected names hold because each case has a new part, in which the first
  // feature of a type gets the suffix 1.
  const std::string kSet = "VYKISurfacicDatumBehavior::SetDatum(HUXPlane.1)";
  const std::string kUnset = "VYKISurfacicDatumBehavior::UnsetDatum(HUXPlane.1)";
  struct Case {
    const char* name;
    int type;                // -1: unvalued
    const char* typeObject;  // "" none
    int typeObjectFlag;      // the "TypeObject" flag before
    int requested;
    bool factory;
    // Expected afterwards.
    int typeAfter;
    const char* typeObjectAfter;  // name of the type object
    int typeObjectFlagAfter;
    Lines calls;  // flags, input manager and datum state, in order
  };
  const std::string kFlag1 = "VYKISpecAttrAccess::SetAttrFlag(HUXPlane.1; TypeObject, 1)";
  const std::string kFlag0 = "VYKISpecAttrAccess::SetAttrFlag(HUXPlane.1; TypeObject, 0)";
  const std::string kTypeFlag0 = "VYKISpecAttrAccess::SetAttrFlag(HUXPlane.1; Type, 0)";
  const std::string kManager = "VYKITezInputManager::ProcessReplacedInput(HUXPlane.1; HUXInternal.1, TypeObject)";
  const std::string kManager3 = "VYKITezInputManager::ProcessReplacedInput(HUXPlane.1; HUXPlane3Points.1, TypeObject)";
  // Kind 30 wants the "TypeObject" flag at 0, the other kinds want 1, and the flag calls appear
  // only when it differs. "Explicit to two lines" goes from flag 0 to 1, so both flags are
  // written, then the old HUXInternal.1 goes to the input manager and the datum is unset. With
  // flag 1 already there, the two flag calls drop out. Without an old type object the manager is
  // not called. Without the private factory nothing is changed, yet the datum state still follows
  // the requested kind.
  const Case cases[] = {
      {"unvalued to three points", -1, "", 0, 1, true, 1, "HUXPlane3Points.1", 1, {kFlag1, kTypeFlag0, kUnset}},
      {"unvalued to explicit", -1, "", 0, 30, true, 30, "HUXInternal.1", 0, {kSet}},
      {"same kind", 1, "HUXPlane3Points", 1, 1, true, 1, "HUXPlane3Points.1", 1, {kUnset}},
      {"same explicit kind", 30, "HUXInternal", 0, 30, true, 30, "HUXInternal.1", 0, {kSet}},
      {"explicit to two lines",
       30,
       "HUXInternal",
       0,
       2,
       true,
       2,
       "HUXPlane2Lines.1",
       1,
       {kFlag1, kTypeFlag0, kManager, kUnset}},
      {"three points to explicit",
       1,
       "HUXPlane3Points",
       1,
       30,
       true,
       30,
       "HUXInternal.1",
       0,
       {kFlag0, kTypeFlag0, kManager3, kSet}},
      {"flag already right", 30, "HUXInternal", 1, 2, true, 2, "HUXPlane2Lines.1", 1, {kManager, kUnset}},
      {"no private factory", 1, "HUXPlane3Points", 1, 2, false, 1, "HUXPlane3Points.1", 1, {kUnset}},
      {"no private factory, explicit asked", 1, "HUXPlane3Points", 1, 30, false, 1, "HUXPlane3Points.1", 1, {kSet}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var plane = part.Plane(c.type, c.typeObject);
    // Set before the journal starts, so that this preparatory SetAttrFlag is not among the
    // recorded calls.
    VYKISpecAttrAccess_var(plane)->SetAttrFlag(Part::Key(plane, "TypeObject"), c.typeObjectFlag);
    vyktest::FaultPlan plan;
    if (!c.factory) plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
    vyktest::Journal journal;
    const HRESULT status = VYKIHUXPlane_var(plane)->SetPlaneType(c.requested, nullptr, nullptr);
    // Keeps three families of calls and drops the rest, but in recorded order, so the comparison
    // also checks that flags come first, then the input manager, then the datum state.
    Lines calls;
    for (const std::string& line : journal.Lines())
      if (line.rfind("VYKISpecAttrAccess::SetAttrFlag", 0) == 0 || line.rfind("VYKITezInputManager", 0) == 0 ||
          line.rfind("VYKISurfacicDatumBehavior", 0) == 0)
        calls.push_back(line);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(IntegerOf(plane, "Type"), c.typeAfter);
    EXPECT_EQ(NameOf(ObjectOf(plane, "TypeObject")), c.typeObjectAfter);
    EXPECT_EQ(FlagOf(plane, "TypeObject"), c.typeObjectFlagAfter);
    // The rows without a private factory count as tried too. Their kind stays as it was, but their
    // status carries the look-up's record as well and is still a success code.
    const bool changeTried = c.type != c.requested;
    if (!changeTried) {
      EXPECT_EQ(status, S_OK);
      // Asking for the kind already held must write no attribute, apart from those whose journal
      // line mentions VisuGraph. Each other write is reported by its own line.
      for (const std::string& line : journal.Lines("VYKISpecAttrAccess::Set"))
        if (line.find("VisuGraph") == std::string::npos) ADD_FAILURE() << line;
    } else {
      // The private factory's look-up made the status.
      const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->file, "VYKTezFactoryUtilities");
      EXPECT_TRUE(SUCCEEDED(status));
    }
  }
}

// A kind maker that gives no type object (an index outside the family, or a start-up that is
// not there) leaves the caller to store an empty "TypeObject": the plane takes the requested
// kind all the same, the old type object goes to the input manager and leaves the plane, no
// input is placed, and the datum state follows the requested kind.
TEST_F(PlaneExt, SetPlaneTypeWithoutATypeObjectStoresTheKindAndAnEmptyTypeObject) {
  struct Case {
    const char* name;
    int requested;
    const char* hiddenStartUp;  // "" none
    int typeObjectFlagAfter;
    const char* datum;
  };
  const Case cases[] = {
      {"an index the family does not have", 12, "", 1, "VYKISurfacicDatumBehavior::UnsetDatum(HUXPlane.1)"},
      {"the explicit kind without its start-up", 30, "HUXInternal", 0,
       "VYKISurfacicDatumBehavior::SetDatum(HUXPlane.1)"},
      {"two lines without their start-up", 2, "HUXPlane2Lines", 1, "VYKISurfacicDatumBehavior::UnsetDatum(HUXPlane.1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var plane = part.Plane(1, "HUXPlane3Points");
    VYKISpecObject_var old = ObjectOf(plane, "TypeObject");
    // Starts from the opposite of the expected flag, so the check afterwards passes only if
    // SetPlaneType wrote it, even though there is no new type object.
    VYKISpecAttrAccess_var(plane)->SetAttrFlag(Part::Key(plane, "TypeObject"), c.typeObjectFlagAfter == 0 ? 1 : 0);
    VYKListValVYKISpecObject_var inputs;
    inputs.Append(part.Make("HUXZeroDim"));
    // Preset to 7 and expected to be 0 later: the slots are cleared even when there is no type
    // object that could take an input.
    int placements[1] = {7};
    vyktest::FaultPlan plan;
    if (*c.hiddenStartUp) plan.HideStartUp(c.hiddenStartUp);
    vyktest::Journal journal;
    const HRESULT status = VYKIHUXPlane_var(plane)->SetPlaneType(c.requested, &inputs, placements);
    EXPECT_TRUE(SUCCEEDED(status));
    const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->file, "VYKTezFactoryUtilities") << "the private factory's look-up made the status";
    EXPECT_EQ(IntegerOf(plane, "Type"), c.requested);
    EXPECT_EQ(NameOf(ObjectOf(plane, "TypeObject")), "(none)");
    EXPECT_EQ(FlagOf(plane, "TypeObject"), c.typeObjectFlagAfter);
    EXPECT_EQ(placements[0], 0);
    EXPECT_TRUE(journal.Lines("VYKIReplace").empty());
    Lines calls;
    for (const std::string& line : journal.Lines())
      if (line.rfind("VYKITezInputManager", 0) == 0 || line.rfind("VYKISpecAttrAccess::SetSpecObject", 0) == 0 ||
          line.rfind("VYKISpecAttrAccess::SetInteger(HUXPlane.1; Type,", 0) == 0 ||
          line.rfind("VYKISurfacicDatumBehavior", 0) == 0)
        calls.push_back(line);
    // The order matters to the input manager: it is told of the replaced type object while the
    // plane still holds it. The attribute is then set to null, the kind is stored, and the datum
    // state comes last.
    EXPECT_EQ(calls, (Lines{"VYKITezInputManager::ProcessReplacedInput(HUXPlane.1; HUXPlane3Points.1, TypeObject)",
                            "VYKISpecAttrAccess::SetSpecObject(HUXPlane.1; TypeObject, (null), 0)",
                            "VYKISpecAttrAccess::SetInteger(HUXPlane.1; Type, " + std::to_string(c.requested) + ", 0)",
                            c.datum}));
    // The handle taken before the change keeps the old type object reachable, so its father can
    // still be asked for after the plane has let it go.
    EXPECT_EQ(NameOf(VYKISpecObject_var::Adopt(old->GetFather())), "(none)") << "the old type object left the plane";
  }
}

TEST_F(PlaneExt, SetPlaneTypeWithoutAttributeAccessOnlySetsTheDatumState) {
  Part part;
  VYKISpecObject_var plane = part.Plane(1, "HUXPlane3Points");
  vyktest::FaultPlan plan;
  plan.Refuse(plane, "VYKISpecAttrAccess");
  vyktest::Journal journal;
  EXPECT_EQ(VYKIHUXPlane_var(plane)->SetPlaneType(30, nullptr, nullptr), S_OK);
  // The whole journal is compared, without a filter, so any look-up of a type object or other
  // recorded call would fail the test. The datum state is set although the kind could not be
  // stored.
  EXPECT_EQ(journal.Lines(), Lines{"VYKISurfacicDatumBehavior::SetDatum(HUXPlane.1)"});
}

TEST_F(PlaneExt, ErrorsOfThePrivateFactoryReachTheCallerWithTheDefinitionKept) {
  Part part;
  VYKISpecObject_var plane = part.Plane(1, "HUXPlane3Points");
  (void)VYKIHUXPlane_var(plane);  // the extension exists before the fault is armed
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKIKRVFeatureFactory::InstanciateStartUp");
  VYKError* error = vyktest::CatchPlatformError([&] { VYKIHUXPlane_var(plane)->SetPlaneType(2, nullptr, nullptr); });
  ASSERT_NE(error, nullptr);
  error->Flush();
  // The type object is made before either attribute is written, so an error raised while making it
  // leaves the kind and the old type object as they were.
  EXPECT_EQ(IntegerOf(plane, "Type"), 1);
  EXPECT_EQ(NameOf(ObjectOf(plane, "TypeObject")), "HUXPlane3Points.1");
}

// ===== Inputs moved into the new type object.

// Two inputs that the new type object takes at both positions land at positions 1 and 2, and
// input 2 is offered to position 1 before it is placed at position 2: the replace is asked before
// the position is tested. What the type object keeps at a position offered twice is the replace
// implementation's business; the last input placed is where it was placed.
TEST_F(PlaneExt, EachInputIsOfferedToEveryPositionTakenOnesIncluded) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  VYKISpecObject_var p1 = part.Make("HUXZeroDim"), p2 = part.Make("HUXZeroDim");
  VYKListValVYKISpecObject_var inputs;
  inputs.Append(p1);
  inputs.Append(p2);
  int placements[2] = {7, 7};
  vyktest::Journal journal;
  EXPECT_TRUE(SUCCEEDED(VYKIHUXPlane_var(plane)->SetPlaneType(1, &inputs, placements)));
  EXPECT_EQ(placements[0], 1);
  EXPECT_EQ(placements[1], 2);
  // Input 1 is accepted at Element1 and goes no further. Input 2 is accepted there as well, but
  // the position is taken, so it goes on to Element2 and stays. That makes three replaces for two
  // inputs.
  EXPECT_EQ(journal.Lines("VYKIReplace"), (Lines{"VYKIReplace::Replace(HUXPlane3Points.1; Element1, HUXZeroDim.1, )",
                                                 "VYKIReplace::Replace(HUXPlane3Points.1; Element1, HUXZeroDim.2, )",
                                                 "VYKIReplace::Replace(HUXPlane3Points.1; Element2, HUXZeroDim.2, )"}));
  VYKISpecObject_var typeObject = ObjectOf(plane, "TypeObject");
  EXPECT_EQ(NameOf(ObjectOf(typeObject, "Element2")), "HUXZeroDim.2");
  EXPECT_EQ(ObjectOf(typeObject, "Element3"), nullptr) << "only the positions of the given inputs are offered";
}

TEST_F(PlaneExt, InputPlacementsTable) {
  struct Case {
    const char* name;
    int kind;
    Lines inputs;  // "p1", "p2", "p3", or "null"
    // Indexed by position and not by input: entry i holds the number, from 1, of the input placed
    // at position i + 1, and 0 where none was. With the inputs null and p1, input 2 lands at
    // position 1, which gives {2, 0} and not {0, 1}.
    std::vector<int> placements;
  };
  const Case cases[] = {
      {"three points, three inputs", 1, {"p1", "p2", "p3"}, {1, 2, 3}},
      {"two lines take two of three", 2, {"p1", "p2", "p3"}, {1, 2, 0}},
      {"an empty entry is skipped", 1, {"null", "p1"}, {2, 0}},
      {"the mean plane takes one input at its one position", 10, {"p1", "p2"}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
    VYKListValVYKISpecObject_var inputs;
    for (const std::string& input : c.inputs)
      inputs.Append(input == "null" ? VYKISpecObject_var() : part.Make("HUXZeroDim"));
    // The array must have as many entries as there are inputs, since the method writes one slot
    // for each. The preset 9 shows that the expected zeros are really written.
    std::vector<int> placements(c.inputs.size(), 9);
    VYKIHUXPlane_var(plane)->SetPlaneType(c.kind, &inputs, placements.data());
    EXPECT_EQ(placements, c.placements);
  }
}

TEST_F(PlaneExt, NoInputListOrAnEmptyOneTouchesNoPlacement) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  // The counterpart of the clearing seen in the other tests: with no inputs there are no slots to
  // clear, so the caller's 5 has to survive both calls.
  int placements[1] = {5};
  VYKListValVYKISpecObject_var empty;
  vyktest::Journal journal;
  VYKIHUXPlane_var(plane)->SetPlaneType(1, &empty, placements);
  EXPECT_EQ(placements[0], 5);
  // Starts from kind 1, left by the call before, so this is again a real change of kind and not
  // the branch where the kind stays the same.
  VYKIHUXPlane_var(plane)->SetPlaneType(2, nullptr, placements);
  EXPECT_EQ(placements[0], 5);
  EXPECT_TRUE(journal.Lines("VYKIReplace").empty());
  EXPECT_EQ(IntegerOf(plane, "Type"), 2);
}

// Inputs the old type object aggregated ("Component", "_FtrList") follow the new one; an input
// it does not aggregate is placed without a move.
TEST_F(PlaneExt, AggregatedInputsMoveUnderTheNewTypeObject) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  VYKISpecObject_var old = ObjectOf(plane, "TypeObject");
  // Only a and b are put into lists of the old type object. c has no father and shows that being
  // placed at a position does not depend on being moved.
  VYKISpecObject_var a = part.Make("HUXZeroDim"), b = part.Make("HUXZeroDim"), c = part.Make("HUXZeroDim");
  VYKISpecAttrAccess_var oldAccess(old);
  oldAccess->SetSpecObject(Part::Key(old, "Component"), a, 0, 0);
  oldAccess->SetSpecObject(Part::Key(old, "_FtrList"), b, 0, 0);
  VYKListValVYKISpecObject_var inputs;
  inputs.Append(a);
  inputs.Append(b);
  inputs.Append(c);
  int placements[3] = {};
  vyktest::Journal journal;
  VYKIHUXPlane_var(plane)->SetPlaneType(1, &inputs, placements);
  // Each aggregated input moves to the list of the same name under the new type object:
  // "Component" to "Component", "_FtrList" to "_FtrList". The third input causes no call.
  EXPECT_EQ(journal.Lines("VYKISpecObject::ChangeFather"),
            (Lines{"VYKISpecObject::ChangeFather(HUXZeroDim.1; Component, HUXPlane3Points.1, Component)",
                   "VYKISpecObject::ChangeFather(HUXZeroDim.2; _FtrList, HUXPlane3Points.1, _FtrList)"}));
  VYKISpecObject_var now = ObjectOf(plane, "TypeObject");
  EXPECT_EQ(Held(now, "Component"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(Held(now, "_FtrList"), Lines{"HUXZeroDim.2"});
  EXPECT_TRUE(Held(old, "Component").empty());
  EXPECT_TRUE(Held(old, "_FtrList").empty());
  EXPECT_EQ(NameOf(VYKISpecObject_var::Adopt(a->GetFather())), "HUXPlane3Points.1");
  EXPECT_EQ(NameOf(VYKISpecObject_var::Adopt(c->GetFather())), "(none)");
  EXPECT_EQ(std::vector<int>(placements, placements + 3), (std::vector<int>{1, 2, 3}));
  // The old type object left the plane.
  EXPECT_EQ(NameOf(VYKISpecObject_var::Adopt(old->GetFather())), "(none)");
}

TEST_F(PlaneExt, WithoutReplaceOrInputManagerTheKindStillChanges) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  VYKISpecObject_var p = part.Make("HUXZeroDim");
  VYKListValVYKISpecObject_var inputs;
  inputs.Append(p);
  int placements[1] = {4};
  vyktest::FaultPlan plan;
  // Refused by type, because the HUXPlane3Points object does not exist until SetPlaneType makes
  // it. The input manager is refused on the plane itself, which is already there.
  plan.RefuseForType("HUXPlane3Points", "VYKIReplace");
  plan.Refuse(plane, "VYKITezInputManager");
  vyktest::Journal journal;
  EXPECT_TRUE(SUCCEEDED(VYKIHUXPlane_var(plane)->SetPlaneType(1, &inputs, placements)));
  // Without the replace interface no position can accept the input, so its slot is cleared from 4
  // to 0, while the change of kind goes on.
  EXPECT_EQ(placements[0], 0);
  EXPECT_TRUE(journal.Lines("VYKIReplace").empty());
  EXPECT_TRUE(journal.Lines("VYKITezInputManager").empty());
  EXPECT_EQ(IntegerOf(plane, "Type"), 1);
  EXPECT_EQ(NameOf(ObjectOf(plane, "TypeObject")), "HUXPlane3Points.1");
}

TEST_F(PlaneExt, ErrorsOfReplaceAndOfTheInputManagerReachTheCaller) {
  for (const char* operation : {"VYKIReplace::Replace", "VYKITezInputManager::ProcessReplacedInput"}) {
    SCOPED_TRACE(operation);
    Part part;
    VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
    VYKListValVYKISpecObject_var inputs;
    inputs.Append(part.Make("HUXZeroDim"));
    int placements[1] = {};
    vyktest::FaultPlan plan;
    plan.RaiseOnCall(operation);
    VYKError* error =
        vyktest::CatchPlatformError([&] { VYKIHUXPlane_var(plane)->SetPlaneType(1, &inputs, placements); });
    ASSERT_NE(error, nullptr);
    error->Flush();
    // The kind is stored after both the replace and the input manager's call, so an error from
    // either leaves "Type" at 30. Code that moves that write earlier would break this.
    EXPECT_EQ(IntegerOf(plane, "Type"), 30);
  }
}

// ===== Orientation.

TEST_F(PlaneExt, OrientationIsInvertedExactlyForMinusOne) {
  // A stored true means inverted. Values other than -1 are not refused: 0 and 2 are stored as
  // false, just like 1, and read back as 1.
  const struct {
    int given;
    const char* stored;
    int read;
  } cases[] = {{-1, "true", -1}, {1, "false", 1}, {0, "false", 1}, {2, "false", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Part part;
    VYKISpecObject_var plane = part.Plane(7, "HUXPlaneOffset");
    VYKIHUXPlane_var itf(plane);
    EXPECT_EQ(itf->SetOrientation(c.given), S_OK);
    EXPECT_EQ(StoredOrientation(plane), c.stored);
    int orientation = 0;
    EXPECT_EQ(itf->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, c.read);
  }
}

TEST_F(PlaneExt, InvertOrientationNegatesAnUnvaluedOrientationToTrue) {
  Part part;
  VYKISpecObject_var plane = part.Plane(7, "HUXPlaneOffset");
  VYKIHUXPlane_var itf(plane);
  int orientation = 0;
  // Reading an unvalued orientation answers 1 without storing it, so the attribute is still unset
  // when InvertOrientation negates it. The unset state counts as false: the first call stores true
  // and the second stores false.
  EXPECT_EQ(itf->GetOrientation(orientation), S_OK);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(StoredOrientation(plane), "unset");
  EXPECT_EQ(itf->InvertOrientation(), S_OK);
  EXPECT_EQ(StoredOrientation(plane), "true");
  EXPECT_EQ(itf->InvertOrientation(), S_OK);
  EXPECT_EQ(StoredOrientation(plane), "false");
}

TEST_F(PlaneExt, ATypeObjectWithoutOrientationAnswersOneAndStoresNothing) {
  Part part;
  VYKISpecObject_var plane = part.Plane(1, "HUXPlane3Points");
  VYKIHUXPlane_var itf(plane);
  // The journal starts after the plane is built, so an empty list of attribute writes speaks for
  // the three orientation calls alone. They succeed without effect, unlike the test below, where
  // the type object cannot be reached and the calls fail.
  vyktest::Journal journal;
  EXPECT_EQ(itf->SetOrientation(-1), S_OK);
  EXPECT_EQ(itf->InvertOrientation(), S_OK);
  int orientation = 0;
  EXPECT_EQ(itf->GetOrientation(orientation), S_OK);
  EXPECT_EQ(orientation, 1);
  EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::Set").empty());
}

TEST_F(PlaneExt, OrientationFailsWithoutAnAccessibleTypeObject) {
  enum class Fault { NoTypeObject, PlaneRefuses, TypeObjectRefuses };
  for (Fault fault : {Fault::NoTypeObject, Fault::PlaneRefuses, Fault::TypeObjectRefuses}) {
    SCOPED_TRACE(static_cast<int>(fault));
    Part part;
    VYKISpecObject_var plane = part.Plane(7, fault == Fault::NoTypeObject ? "" : "HUXPlaneOffset");
    // The interface is fetched before the faults are armed, so that they act on the calls and not
    // on getting the extension.
    VYKIHUXPlane_var itf(plane);
    {
      // The plan is confined to this block. The stored orientation is read after it ends, because
      // that helper needs the same attribute access that is refused here.
      vyktest::FaultPlan plan;
      if (fault == Fault::PlaneRefuses) plan.Refuse(plane, "VYKISpecAttrAccess");
      if (fault == Fault::TypeObjectRefuses) plan.RefuseForType("HUXPlaneOffset", "VYKISpecAttrAccess");
      int orientation = 0;
      EXPECT_EQ(itf->GetOrientation(orientation), E_FAIL);
      // The argument is written even on failure: preset to 0, it holds 1, the answer for a plane
      // that is not inverted.
      EXPECT_EQ(orientation, 1);
      EXPECT_EQ(itf->SetOrientation(-1), E_FAIL);
      EXPECT_EQ(itf->InvertOrientation(), E_FAIL);
    }
    // Without a type object there is no "Orientation" to look up, so the helper cannot be used for
    // that case.
    if (fault != Fault::NoTypeObject) {
      EXPECT_EQ(StoredOrientation(plane), "unset");
    }
  }
}

// ===== Stored position.

TEST_F(PlaneExt, SetPositionReplacesTheListWithThreeValues) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  // Five values first, so that overwriting just the first three would leave two behind and fail
  // the comparison.
  StorePosition(plane, {9.0, 9.0, 9.0, 9.0, 9.0});
  VYKIHUXPlane_var itf(plane);
  EXPECT_EQ(itf->SetPosition(1.5, -2.0, 3.25), S_OK);
  EXPECT_EQ(StoredPositionList(plane), (std::vector<double>{1.5, -2.0, 3.25}));
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(itf->GetStoredPosition(x, y, z), S_OK);
  EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{1.5, -2.0, 3.25}));
  EXPECT_EQ(itf->RemovePosition(), S_OK);
  EXPECT_TRUE(StoredPositionList(plane).empty());
  EXPECT_EQ(itf->GetStoredPosition(x, y, z), E_FAIL);
}

TEST_F(PlaneExt, StoredPositionNeedsThreeValues) {
  // Two values fail and none of them is handed out: x stays 0 and does not become 4. A fourth
  // value is ignored. The plane has no body, so GetPosition has nothing to project onto and must
  // agree with GetStoredPosition.
  const struct {
    std::vector<double> stored;
    HRESULT status;
    std::vector<double> read;  // what x, y, z hold afterwards (preset to 0)
  } cases[] = {
      {{}, E_FAIL, {0, 0, 0}},
      {{4.0, 5.0}, E_FAIL, {0, 0, 0}},
      {{4.0, 5.0, 6.0}, S_OK, {4.0, 5.0, 6.0}},
      {{4.0, 5.0, 6.0, 7.0}, S_OK, {4.0, 5.0, 6.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.size());
    Part part;
    VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
    StorePosition(plane, c.stored);
    VYKIHUXPlane_var itf(plane);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(itf->GetStoredPosition(x, y, z), c.status);
    EXPECT_EQ(std::vector<double>({x, y, z}), c.read);
    x = y = z = 0;
    EXPECT_EQ(itf->GetPosition(x, y, z), c.status);
    EXPECT_EQ(std::vector<double>({x, y, z}), c.read);
  }
}

TEST_F(PlaneExt, PositionWithoutAttributeAccess) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  // Stored before the access is refused, so the reads fail because of the refusal and not for lack
  // of values.
  StorePosition(plane, {1, 2, 3});
  VYKIHUXPlane_var itf(plane);
  vyktest::FaultPlan plan;
  plan.Refuse(plane, "VYKISpecAttrAccess");
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(itf->GetStoredPosition(x, y, z), E_FAIL);
  EXPECT_EQ(itf->GetPosition(x, y, z), E_FAIL);
  vyktest::Journal journal;
  // The two writers report S_OK although they can do nothing, while the two readers above fail.
  // The empty journal is what shows that nothing was written.
  EXPECT_EQ(itf->SetPosition(7, 8, 9), S_OK);
  EXPECT_EQ(itf->RemovePosition(), S_OK);
  EXPECT_TRUE(journal.Lines().empty());
}

// ===== Position projected onto the built plane.

// A plane through the origin spanned by (1, 0, 0) and (0, 1, 1): its unit normal is
// (0, -1, 1)/sqrt(2), and the part's resolution is 0.001.
struct BuiltPlane {
  // The order of the members matters: plane is made by part and so must come after it, which also
  // releases the plane before the part closes its document.
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  explicit BuiltPlane(bool withBody = true) {
    if (!withBody) return;
    VYKGeoFactory_var geometry = part.Geometry();
    VYKPlane_var surface = geometry->CreatePlane(VYKMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 1}));
    VYKTopData data;
    // The face reaches 10 to each side of the origin. The projected points in the table below,
    // such as (3, 0, 0) and (2, 5, 5), lie within it.
    VYKSurLimits limits(-10, -10, 10, 10);
    auto skin = VYKIPGMTopSkin_var::Adopt(VYKPGMCreateTopSkin(geometry, &data, surface, &limits));
    skin->Run();
    SetBody(skin->GetResult());
  }
  // Can be const because the body is stored through the interface of the feature and the handle
  // itself does not change. The list holds a single body.
  void SetBody(const VYKBody_var& body) const {
    VYKIGeometricalElement_var element(plane);
    element->CreateScope();
    VYKListValVYKBaseUnknown_var bodies;
    bodies.Append(body);
    element->SetBodyList(bodies);
  }
};

TEST_F(PlaneExt, GetPositionProjectsPointsBeyondTheResolutionOfTheOrigin) {
  // The unit normal is (0, -h, h), so the row (3, -4h, 4h) is the point (3, 0, 0) moved 4 along
  // the normal, and projecting it gives (3, 0, 0) back.
  const double h = 1.0 / std::sqrt(2.0);
  // The threshold is the distance from the origin, not from the plane, and it must be exceeded:
  // (0, 0, 0.001) is returned as stored although it lies off the plane. For (0, 0, 0.002) the
  // component along the normal is 0.002h; taking it off along (0, -h, h), with h squared equal to
  // 0.5, gives y = 0.001 and z = 0.001.
  const struct {
    const char* name;
    std::vector<double> stored, expected;
  } cases[] = {
      {"at the origin", {0, 0, 0}, {0, 0, 0}},
      {"below the resolution, off the plane", {0, 0, 0.0005}, {0, 0, 0.0005}},
      {"at the resolution, off the plane", {0, 0, 0.001}, {0, 0, 0.001}},
      {"above the resolution", {0, 0, 0.002}, {0, 0.001, 0.001}},
      {"far above", {0, 0, 2}, {0, 1, 1}},
      {"far along the normal", {3, -h * 4, h * 4}, {3, 0, 0}},
      {"on the plane", {2, 5, 5}, {2, 5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltPlane built;
    VYKIHUXPlane_var itf(built.plane);
    ASSERT_EQ(itf->SetPosition(c.stored[0], c.stored[1], c.stored[2]), S_OK);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(itf->GetPosition(x, y, z), S_OK);
    // The projection involves rounding, so the values are compared within a tolerance far below
    // the resolution of 0.001; a point wrongly left off the plane would still show.
    EXPECT_NEAR(x, c.expected[0], 1e-12);
    EXPECT_NEAR(y, c.expected[1], 1e-12);
    EXPECT_NEAR(z, c.expected[2], 1e-12);
    // What is stored never changes.
    EXPECT_EQ(StoredPositionList(built.plane), c.stored);
  }
}

TEST_F(PlaneExt, GetPositionKeepsTheStoredPointWithoutAPlaneFace) {
  enum class Body { None, CoordinateSystem, Vertex };
  for (Body kind : {Body::None, Body::CoordinateSystem, Body::Vertex}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Built without the plane face, so that the body under test, if any, is the only one the
    // feature gets.
    BuiltPlane built(false);
    if (kind == Body::CoordinateSystem)
      built.SetBody(VYKBody_var(VYKBaseUnknown_var::Adopt(VYKCreateCoordinateSystem())));
    if (kind == Body::Vertex) {
      VYKGeoFactory_var geometry = built.part.Geometry();
      VYKPoint_var point = geometry->CreatePoint({0, 0, 0});
      VYKTopData data;
      auto vertex = VYKIPGMTopVertex_var::Adopt(VYKPGMCreateTopVertex(geometry, &data, point));
      vertex->Run();
      built.SetBody(vertex->GetResult());
    }
    VYKIHUXPlane_var itf(built.plane);
    // Projected, this point would come back as (0, 1, 1), so an unchanged (0, 0, 2) shows that no
    // projection took place. No arithmetic is involved, hence the exact comparison.
    itf->SetPosition(0, 0, 2);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(itf->GetPosition(x, y, z), S_OK);
    EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{0, 0, 2}));
  }
}

TEST_F(PlaneExt, GetPositionTurnsABodyErrorIntoAStatusWithTheStoredPoint) {
  BuiltPlane built;
  VYKIHUXPlane_var itf(built.plane);
  itf->SetPosition(0, 0, 2);
  (void)VYKIGeometricalElement_var(built.plane);  // made before the fault is armed
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKIGeometricalElement::GetBodyResult");
  double x = 0, y = 0, z = 0;
  const HRESULT status = itf->GetPosition(x, y, z);
  // The platform error is caught inside GetPosition and handed back as a failed status; x, y and z
  // have been filled from the stored point by then.
  EXPECT_TRUE(FAILED(status));
  const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->file, "VYKHUXPlaneExt");
  EXPECT_EQ(record->line, 384);
  // The record names the kind of the error that was caught. In the test of the container below
  // nothing was raised, so the same field is empty there.
  EXPECT_EQ(record->errorKind, "VYKInternalError");
  EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{0, 0, 2}));
}

TEST_F(PlaneExt, GetPositionLetsForeignExceptionsThrough) {
  BuiltPlane built;
  VYKIHUXPlane_var itf(built.plane);
  itf->SetPosition(0, 0, 2);
  (void)VYKIGeometricalElement_var(built.plane);
  vyktest::FaultPlan plan;
  // Raises a standard exception where the test above raised a platform error. GetPosition turns
  // only the latter into a status; a caller must expect others to pass through.
  plan.ThrowForeignOnCall("VYKIGeometricalElement::GetBodyResult");
  double x = 0, y = 0, z = 0;
  EXPECT_THROW(itf->GetPosition(x, y, z), std::runtime_error);
}

TEST_F(PlaneExt, GetPositionOutsideAPartContainerFailsWithTheStoredPoint) {
  BuiltPlane built;
  VYKIHUXPlane_var itf(built.plane);
  itf->SetPosition(0, 0, 2);
  vyktest::FaultPlan plan;
  // Refused only now, because building the face goes through the same container interface to get
  // the geometry factory.
  plan.Refuse(built.part.cont, "VYKIPrtContainer");
  double x = 0, y = 0, z = 0;
  const HRESULT status = itf->GetPosition(x, y, z);
  EXPECT_TRUE(FAILED(status));
  const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->file, "VYKHUXPlaneExt");
  EXPECT_EQ(record->line, 392);
  EXPECT_EQ(record->errorKind, "");
  // A failed status does not mean that the arguments are unset: the stored point is delivered
  // before the container is asked for.
  EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{0, 0, 2}));
}

// ===== Modifiability.

TEST_F(PlaneExt, ANoModifyAttributeOfAnyValueForbidsModification) {
  Part part;
  VYKISpecObject_var plane = part.Plane(30, "HUXInternal");
  VYKIHUXPlane_var itf(plane);
  EXPECT_EQ(itf->IsModifiable(), 1);
  // Added without a value, which is already enough to forbid modification. Storing 0 afterwards
  // does not lift it, as the presence of the attribute counts and not what it holds.
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(plane->AddAttribute("NO_MODIFY", tk_integer, 0));
  EXPECT_EQ(itf->IsModifiable(), 0);
  VYKISpecAttrAccess_var(plane)->SetInteger(key, 0, 0);
  EXPECT_EQ(itf->IsModifiable(), 0);

  vyktest::FaultPlan plan;
  plan.Refuse(plane, "VYKISpecAttrAccess");
  // The attribute is still there, but without access it cannot be looked up, and the answer falls
  // back to modifiable.
  EXPECT_EQ(itf->IsModifiable(), 1);
}

// ===== The spec store's move of an aggregated feature.

TEST_F(PlaneExt, ChangeFatherRefusesWhatItCannotMove) {
  Part part;
  // The order of creation gives the names: from is HUXInternal.1 and to is HUXInternal.2, the name
  // expected of the child's father at the end.
  VYKISpecObject_var from = part.Make("HUXInternal"), to = part.Make("HUXInternal");
  VYKISpecObject_var child = part.Make("HUXZeroDim");
  VYKISpecAttrAccess_var(from)->SetSpecObject(Part::Key(from, "Component"), child, 0, 0);
  // Each row departs from the valid move at the end in one argument: the old attribute, the new
  // attribute or the new father.
  const struct {
    const char* name;
    const char* oldAttribute;
    bool nullFather;
    const char* newAttribute;
  } refused[] = {
      {"not held there", "_FtrList", false, "Component"},
      {"no such new attribute", "Component", false, "Nothing"},
      {"a new attribute that does not aggregate", "Component", false, "bloc_children"},
      {"no new father", "Component", true, "Component"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    VYKError* error = vyktest::CatchPlatformError(
        [&] { child->ChangeFather(c.oldAttribute, c.nullFather ? nullptr : to.Get(), c.newAttribute); });
    ASSERT_NE(error, nullptr);
    error->Flush();
    // A refused move must leave the child where it was. The rows share one child, so each of them
    // also relies on this for its starting state.
    EXPECT_EQ(Held(from, "Component"), Lines{"HUXZeroDim.1"});
    EXPECT_TRUE(Held(to, "Component").empty());
  }
  // The same child, after four refusals, still moves when all the arguments fit, so the failed
  // attempts left nothing behind that blocks it.
  child->ChangeFather("Component", to, "Component");
  EXPECT_TRUE(Held(from, "Component").empty());
  EXPECT_EQ(Held(to, "Component"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(NameOf(VYKISpecObject_var::Adopt(child->GetFather())), "HUXInternal.2");
}

}  // namespace
