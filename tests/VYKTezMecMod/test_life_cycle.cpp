// The removal of geometric features: which inputs are shown again, when the knowledge delete
// notification goes, the unfold and working-support steps, and the feature modeler's removal
// at the end of each.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LifeCycleObject.h"
#include "VYKFillDictionary.h"
#include "VYKIContainer.h"
#include "VYKIGraphicProperties.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKIMmiContextualManager.h"
#include "VYKMmrCacheInputDescriptionAdaptor.h"
#include "VYKTestingSwitches.h"
#include "mecmod_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// The inputs a removable feature of the test modifies: those of its "Inputs".
class ListedInputs : public VYKMmrCacheInputDescriptionAdaptor {
  // Registered below for TestRemovable. Through this class a removal learns which inputs the
  // feature modifies, and so which ones it may have to show again.
  VYKDeclareClass;

 protected:
  void ComputeModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) override {
    // The extension keeps no data of its own; the attributes are read from the feature it is
    // attached to.
    VYKISpecAttrAccess_var self(GetImpl());
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(self->GetAttrKey("Inputs"));
    // List positions count from 1, so the last index is the size itself. An empty list appends
    // nothing, and the removal then has no input to show.
    for (int i = 1; i <= self->GetListSize(key); ++i)
      inputs.Append(VYKBaseUnknown_var(VYKISpecObject_var::Adopt(self->GetSpecObject(key, i))));
  }
};
// Ties the class to the late type, and the dictionary entry below makes it the answer for the
// input description interface. Without both, a TestRemovable would not report its "Inputs" through
// this class.
VYKImplementClass(ListedInputs, 2, VYKMmrCacheInputDescriptionAdaptor, "TestRemovable", "Tests")
VYKFillDictionary g_listedInputs(ListedInputs::MetaObject(), VYKIInputDescription::MetaObject(),
                                 &VYKCreateBOA<ListedInputs>);

class InContext : public hux_test::Answering<VYKIMmiContextualManager> {
  VYKDeclareClass;

 public:
  // Reads and computes the same fixed answer, 1, so the input counts as contextual whichever of
  // the two methods the removal asks.
  HRESULT GetContextualStatus(int* status) override {
    *status = 1;
    return S_OK;
  }
  // Accepts the new status but does not keep it, so the input stays contextual.
  HRESULT SetContextualStatus(int) override { return S_OK; }
  HRESULT ComputeContextualStatus(int* status) override {
    *status = 1;
    return S_OK;
  }
};
// Only TestContextualInput gets this extension; the plain HUXPoint inputs of the other cases are
// not affected.
VYKImplementClass(InContext, 2, VYKBaseUnknown, "TestContextualInput", "Tests")
VYKFillDictionary g_inContext(InContext::MetaObject(), VYKIMmiContextualManager::MetaObject(),
                              &VYKCreateBOA<InContext>);

// Both types derive from HUXPoint, so they are removed as ordinary geometry. The list is declared
// on TestRemovable alone, which makes it the only one of the two that can modify inputs.
constexpr const char* kKinds =
    "catalog TestRemovalKinds\nuses VYKHybridShape.feat\n"
    "type TestRemovable : HUXPoint\n  list specobject Inputs\n"
    "type TestContextualInput : HUXPoint\n"
    "startup TestRemovable\nstartup TestContextualInput\n";

// Opens a part that knows the two test types and closes its document at the end of the scope, so
// each case leaves nothing open.
struct RemovalPart : mecmod_test::KindsPart {
  RemovalPart() : KindsPart("TestRemovalKinds.feat", kKinds) {}
  ~RemovalPart() { doc->Close(); }
  // An input hidden by the feature that modifies it.
  VYKISpecObject_var Input(const char* type = "HUXPoint") {
    VYKISpecObject_var input = Make(type);
    // Display mode 0 is hidden and 1 is shown. Hiding the input first is what gives the removal
    // something to do.
    VYKIGraphicProperties_var(input)->SetDisplayMode(0);
    return input;
  }
  // A removable feature modifying `inputs`.
  VYKISpecObject_var Removable(const std::vector<VYKISpecObject_var>& inputs) {
    // The new feature refers to the inputs and does not copy them, so two features given the same
    // input both count as modifying it.
    VYKISpecObject_var feature = Make("TestRemovable");
    for (const VYKISpecObject_var& input : inputs)
      VYKISpecAttrAccess_var(feature)->SetSpecObject(hux_test::Key(feature, "Inputs"), input, 0);
    return feature;
  }
};

// What a removal did, of what it is specified to do.
Lines RemovalSteps(const vyktest::Journal& journal) {
  // Reduces the journal to the steps under test and keeps their order. No prefix is the start of
  // another, so a line is taken at most once.
  Lines steps;
  for (const std::string& line : journal.Lines())
    for (const char* prefix : {"VYKMmrCacheInputDescriptionAdaptor::ResetCache",
                               "VYKIGraphicProperties::", "VYKIMMNotifier::", "VYKCallbackManager::DispatchCallbacks",
                               "VYKIHUXGraphicMaterial::", "VYKISurfacicRemoveMode::", "LifeCycleObject::remove"})
      if (line.rfind(prefix, 0) == 0) steps.push_back(line);
  return steps;
}

// The numbers in these expected lines are those of the first feature of a type. The shared test
// replaces them with the real names before comparing.
const std::string kShown = "VYKIGraphicProperties::SetDisplayMode(HUXPoint.1; 1)";
const std::string kNotified = "VYKIMMNotifier::NotifyModification(HUXPoint.1; 0)";
const std::string kDeleted =
    "VYKCallbackManager::DispatchCallbacks(TestRemovable.1; VYKParmDeleteNotification, the manager)";
const std::string kReset = "VYKMmrCacheInputDescriptionAdaptor::ResetCache(TestRemovable.1; 2)";
std::string Removed(int context) { return "LifeCycleObject::remove(TestRemovable.1; " + std::to_string(context) + ")"; }

// The host marks the features of a removal as removed before it asks each to remove itself.
struct Removal : hux_test::AuditedTest {
  vyktest::StandInSwitches switches;
};

// One removal per case: its set-up is the host's state or the input's; the steps are what the
// removal is specified to do.
TEST_F(Removal, TheSharedRemovalShowsFreedInputsAndNotifiesUnlessItMayNot) {
  // The kinds of input. Only Hidden may be shown again; each of the others has one reason to be
  // left alone.
  enum class Input { Hidden, Contextual, OfAnotherDocument, Shown, WithoutGraphics, StillModified, BeingRemoved };
  struct Case {
    const char* name;
    int context;
    Input input;
    // Gets the feature as well as the part and the switches, because some cases change an
    // attribute of the feature itself.
    std::function<void(RemovalPart&, vyktest::StandInSwitches&, const VYKISpecObject_var& feature)> setUp;
    Lines expected;
  };
  const auto none = [](RemovalPart&, vyktest::StandInSwitches&, const VYKISpecObject_var&) {};
  // Puts a value in the top four bits of VisuGraph and clears the rest: 2 becomes 536870912 and 3
  // becomes 805306368. Of the two, only 2 marks a datum and holds back the cleaning.
  const auto visuGraphTop = [](std::uint32_t top) {
    return [top](RemovalPart&, vyktest::StandInSwitches&, const VYKISpecObject_var& feature) {
      VYKISpecAttrAccess_var(feature)->SetInteger(hux_test::Key(feature, "VisuGraph"), static_cast<int>(top << 28), 0);
    };
  };
  // The full sequence. The cache is reset before inputs are shown, the delete notification
  // follows, and the feature modeler's removal is last because the earlier steps still need the
  // feature.
  const Lines shown = {kReset, kShown, kNotified, kDeleted, Removed(0)};
  // The cache is reset and the deletion announced, but the input does not qualify, so it is
  // neither shown nor notified.
  const Lines untouched = {kReset, kDeleted, Removed(0)};
  // The cleaning is skipped as a whole, cache reset included, while the delete notification still
  // goes.
  const Lines notCleaned = {kDeleted, Removed(0)};
  // The reverse: the input is shown as usual and only the delete notification is held back.
  const Lines notNotified = {kReset, kShown, kNotified, Removed(0)};
  // Apart from the context case, which keeps nothing but the final removal, each row changes one
  // condition of the plain removal, so a difference in steps points to that condition.
  const Case cases[] = {
      {"a plain removal", 0, Input::Hidden, none, shown},
      {"another context", 1, Input::Hidden, none, {Removed(1)}},
      {"a datum (top field 2)", 0, Input::Hidden, visuGraphTop(2), notCleaned},
      {"top field 3", 0, Input::Hidden, visuGraphTop(3), shown},
      {"a clip source", 0, Input::Hidden,
       [](RemovalPart& part, vyktest::StandInSwitches& s, const VYKISpecObject_var&) { s.SetClipSource(part.cont); },
       notCleaned},
      {"the data cleaner running", 0, Input::Hidden,
       [](RemovalPart&, vyktest::StandInSwitches& s, const VYKISpecObject_var&) { s.SetDataCleanerRunning(true); },
       notCleaned},
      {"a contextual input", 0, Input::Contextual, none, untouched},
      {"an input of another document", 0, Input::OfAnotherDocument, none, untouched},
      {"an input already shown", 0, Input::Shown, none, untouched},
      {"an input without graphic properties", 0, Input::WithoutGraphics, none, untouched},
      {"an input another feature still modifies", 0, Input::StillModified, none, untouched},
      {"an input removed in the same removal", 0, Input::BeingRemoved, none, untouched},
      {"no delete event", 0, Input::Hidden,
       [](RemovalPart&, vyktest::StandInSwitches& s, const VYKISpecObject_var&) { s.SetFeatureDeleteEvent(""); },
       notNotified},
      {"interactive events off", 0, Input::Hidden,
       [](RemovalPart&, vyktest::StandInSwitches& s, const VYKISpecObject_var&) { s.SetZubUIEventsEnabled(false); },
       notNotified},
      {"no relation factory", 0, Input::Hidden,
       [](RemovalPart&, vyktest::StandInSwitches& s, const VYKISpecObject_var&) {
         s.SetRelationFeatureFactoryInitialized(false);
       },
       notNotified},
      {"no callback manager", 0, Input::Hidden,
       [](RemovalPart&, vyktest::StandInSwitches& s, const VYKISpecObject_var&) {
         s.SetFeatureParmsWithoutManager(true);
       },
       notNotified},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New switches per case, so that a setting such as a running data cleaner does not reach the
    // next case.
    vyktest::StandInSwitches fresh;
    RemovalPart part;
    // A second open document, used when the input has to come from outside the part of the removed
    // feature.
    RemovalPart other;
    vyktest::FaultPlan plan;
    VYKISpecObject_var input = c.input == Input::Contextual          ? part.Input("TestContextualInput")
                               : c.input == Input::OfAnotherDocument ? other.Input()
                                                                     : part.Input();
    if (c.input == Input::Shown) VYKIGraphicProperties_var(input)->SetDisplayMode(1);
    if (c.input == Input::WithoutGraphics) plan.Refuse(input, "VYKIGraphicProperties");
    // Marks the input as going away in the same removal, where showing it again would be
    // pointless.
    if (c.input == Input::BeingRemoved) fresh.SetBeingRemoved(input);
    // Made before the feature under test and listing the same input. This also means that the
    // removed feature is not the first TestRemovable of its part.
    VYKISpecObject_var modifier = c.input == Input::StillModified ? part.Removable({input}) : VYKISpecObject_var();
    VYKISpecObject_var feature = part.Removable({input});
    const std::string name = feature->GetName().ToStdString();
    // Runs once the feature exists, since some set-ups write to it, and before the journal opens.
    c.setUp(part, fresh, feature);
    fresh.SetBeingRemoved(feature);
    // Opened after the preparation. Hiding the input also calls SetDisplayMode, and that call must
    // not be counted as a step of the removal.
    vyktest::Journal journal;
    LifeCycleObject_var(feature)->remove(c.context);
    Lines expected = c.expected;
    // Works on a copy of the expected lines, because the shared lists serve several cases.
    for (std::string& line : expected) {  // the removed feature's own number
      const auto at = line.find("TestRemovable.1");
      // 15 is the length of "TestRemovable.1", and 10 below is that of "HUXPoint.1". Either
      // replacement must cover the whole name with its number, or digits would be left behind.
      if (at != std::string::npos) line.replace(at, 15, name);
      const auto in = line.find("HUXPoint.1");
      if (in != std::string::npos) line.replace(in, 10, input->GetName().ToStdString());
    }
    EXPECT_EQ(RemovalSteps(journal), expected);
    // A removed feature no longer has a container. This holds for context 1 as well, where the
    // shared steps before it are skipped.
    EXPECT_FALSE(VYKIContainer_var::Adopt(feature->GetFeatContainer())) << "the feature modeler's removal ran";
  }
}

// The unfold and working-support steps run before the shared removal, whatever the argument.
TEST_F(Removal, UnfoldFeaturesDropTheirGraphicMaterialFirst) {
  // Context 0 adds the delete notification between the material step and the final removal;
  // context 1 goes from one straight to the other.
  for (int context : {0, 1}) {
    SCOPED_TRACE(context);
    RemovalPart part;
    // No inputs are set up on the unfold feature, and no cache reset is expected for it.
    VYKISpecObject_var unfold = part.Make("HUXUnfold");
    switches.SetBeingRemoved(unfold);
    vyktest::Journal journal;
    LifeCycleObject_var(unfold)->remove(context);
    Lines expected = {"VYKIHUXGraphicMaterial::RemoveGraphicMaterial(HUXUnfold.1)"};
    if (context == 0)
      expected.push_back("VYKCallbackManager::DispatchCallbacks(HUXUnfold.1; VYKParmDeleteNotification, the manager)");
    expected.push_back("LifeCycleObject::remove(HUXUnfold.1; " + std::to_string(context) + ")");
    EXPECT_EQ(RemovalSteps(journal), expected);
  }
}

// Applying the remove mode depends on the support being the active one of its set. It is not
// enough that a set exists or that some other support is active.
TEST_F(Removal, TheActiveWorkingSupportAppliesItsRemoveMode) {
  enum class Set { ActiveIsRemoved, ActiveIsAnother, None };
  for (Set setCase : {Set::ActiveIsRemoved, Set::ActiveIsAnother, Set::None}) {
    SCOPED_TRACE(static_cast<int>(setCase));
    RemovalPart part;
    VYKIHUXWorkingSupportFactory_var factory(part.cont);
    VYKISpecObject_var support = VYKISpecObject_var(factory->CreateWorkingSupport(nullptr, 2));
    const std::string name = support->GetName().ToStdString();
    if (setCase != Set::None) {
      // The argument 1 makes the set when the part has none, while 0 only asks for it. The None
      // case skips this call to stay without a set.
      VYKIHUXWorkingSupportSet_var set = factory->GetWorkingSupportSet(1);
      set->SetActiveWorkingSupport(setCase == Set::ActiveIsRemoved ? VYKIHUXWorkingSupport_var(support)
                                                                   : factory->CreateWorkingSupport(nullptr, 2));
    }
    // Confirms the starting state before the removal, using 0 so that the check does not create
    // the set it looks for.
    ASSERT_EQ(factory->GetWorkingSupportSet(0) != nullptr, setCase != Set::None);
    switches.SetBeingRemoved(support);
    vyktest::Journal journal;
    // Context 1 leaves out the shared steps, so the remove mode is the only step that can come
    // before the final removal.
    LifeCycleObject_var(support)->remove(1);
    Lines expected;
    if (setCase == Set::ActiveIsRemoved) expected.push_back("VYKISurfacicRemoveMode::ApplyRemoveMode(" + name + ")");
    expected.push_back("LifeCycleObject::remove(" + name + "; 1)");
    EXPECT_EQ(RemovalSteps(journal), expected);
    // Asked with 0 again, so in the None case the set found here was made by the removal and not
    // by this question.
    EXPECT_TRUE(factory->GetWorkingSupportSet(0)) << "a removal makes the set when the part has none";
  }
}

}  // namespace
