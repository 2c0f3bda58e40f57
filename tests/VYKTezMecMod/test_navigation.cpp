// Feature-tree navigation: the geometric features' texts and children, and the particular
// features' own rules (2D view thicknesses, drafts, lofts, sections, sweep sketches, symbolic
// group results, working supports and their sets).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "VYKHUXNavigObjFeatures.h"
#include "VYKHUXSettings.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIMmiContextualManager.h"
#include "navigation_test_support.h"

// The thickness numbers are the class's own; the tests read them through this friend.
struct VYKHUXNavigObjProbe {
  // Forwards to a static function that takes nothing but the role text, so the number rules can be
  // checked on plain strings without building a document or a feature.
  static int Number(const char* role) { return VYKHUXNavigObj2DViewThickness::ThicknessNumber(role); }
};

namespace {

using navigation_test::Alias;
using navigation_test::Children;
using navigation_test::NavigationPart;
using navigation_test::Texts;
using tree_test::Put;
using tree_test::PutInteger;
using Names = std::vector<std::string>;

// The tests' sketch: a context element never (status 0).
class TestSketchContext : public hux_test::Answering<VYKIMmiContextualManager> {
  VYKDeclareClass;

 public:
  // The comma expression stores the status before S_OK is returned, so a caller that sees success
  // has a written value. The loft tests rely on this 0: a pointed sketch is listed there because
  // it does not report itself as a context element.
  HRESULT GetContextualStatus(int* status) override { return *status = 0, S_OK; }
  HRESULT SetContextualStatus(int) override { return S_OK; }
  HRESULT ComputeContextualStatus(int* status) override { return *status = 0, S_OK; }
};
// The late type "TestSketch" named here is the one the loft tests pass to part.Make. The
// dictionary entry after it links the contextual-manager interface to this class, so both are
// needed for such a feature to answer with status 0.
VYKImplementClass(TestSketchContext, 2, VYKBaseUnknown, "TestSketch", "Tests")
VYKFillDictionary g_testSketchContext(TestSketchContext::MetaObject(), VYKIMmiContextualManager::MetaObject(),
                                      &VYKCreateBOA<TestSketchContext>);

// The tests' section that is a 2D view section: its inner features are its own components, and
// no visible-child rule of the library hides them.
class TestViewSectionExt : public hux_test::Answering<VYKIHUX2DViewSection> {
  VYKDeclareClass;

 public:
  // The view-section test fills only the three inner attributes read below, so there is no cutting
  // plane to hand out.
  VYKISpecObject_var GetCuttingPlane() override { return nullptr; }
  VYKISpecObject_var GetAxisToAxis2DViewSection() override { return Held("AxisToAxis"); }
  VYKISpecObject_var GetIntersect2DViewSection() override { return Held("Intersect"); }
  VYKISpecObject_var GetAssemble2DViewSection() override { return Held("Assemble"); }

 private:
  // Reads one inner feature from an attribute of the same name on the section itself. An attribute
  // that was never set gives null instead of a read of an empty value.
  VYKISpecObject_var Held(const char* attribute) {
    // The extension stores nothing of its own: it goes back to the feature it extends on each
    // call, so a later Put on that feature is seen at once.
    VYKISpecObject_var self(GetImpl());
    return VYKISpecAttrAccess_var(self)->IsValuated(hux_test::Key(self, attribute))
               ? hux_test::HeldObject(self, attribute)
               : nullptr;
  }
};
// "TestViewSection" is the type name the view-section test instantiates. Without the dictionary
// entry that follows, the feature would not answer VYKIHUX2DViewSection and would be listed like
// an ordinary feature.
VYKImplementClass(TestViewSectionExt, 2, VYKBaseUnknown, "TestViewSection", "Tests")
VYKFillDictionary g_testViewSection(TestViewSectionExt::MetaObject(), VYKIHUX2DViewSection::MetaObject(),
                                    &VYKCreateBOA<TestViewSectionExt>);

// The tests that build documents use this fixture. They keep their parts in local scope, so the
// documents are gone when the test body ends and a leftover object can be told from one still in
// use.
struct Navigation : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the documents went"; }
};

TEST(NavigationRegistrations, TheNineClassesCarryTheirBasesAndLateTypes) {
  VYKMetaClass* geom = VYKHUXNavigObjHUXGeom::MetaObject();
  // Each row gives the class name, its meta object, the expected base and the late types it is
  // registered for. The last two classes sit directly on VYKINavigateObject and not on the
  // geometric class, so they inherit none of its label or child rules.
  tree_test::ExpectClasses(
      4,
      {
          {"VYKHUXNavigObjHUXGeom",
           geom,
           VYKINavigateObject::MetaObject(),
           {"HUXGeom", "HUXGridSet", "HUXGridSubset", "HUX3DWSupport", "HUXMultiSel", "HUXPointsRepetition"}},
          {"VYKHUXNavigObj2DViewThickness", VYKHUXNavigObj2DViewThickness::MetaObject(), geom, {"HUX2DViewThickness"}},
          {"VYKHUXNavigObjContextualFeat", VYKHUXNavigObjContextualFeat::MetaObject(), geom, {"HUXDraft"}},
          {"VYKHUXNavigObjHybridFeat",
           VYKHUXNavigObjHybridFeat::MetaObject(),
           geom,
           {"HUXLoft", "HUXBlendCorner", "HUXToolPath"}},
          {"VYKHUXNavigObjSection", VYKHUXNavigObjSection::MetaObject(), geom, {"HUXSection"}},
          {"VYKHUXNavigObjSweepSketch", VYKHUXNavigObjSweepSketch::MetaObject(), geom, {"HUXSweepSketch"}},
          {"VYKHUXNavigObjSymbolicGroupResult",
           VYKHUXNavigObjSymbolicGroupResult::MetaObject(),
           geom,
           {"HUXSymbolicGroupResult"}},
          {"VYKHUXNavigObjWSupport",
           VYKHUXNavigObjWSupport::MetaObject(),
           VYKINavigateObject::MetaObject(),
           {"HUXWSupport"}},
          {"VYKHUXNavigObjWSupportSet",
           VYKHUXNavigObjWSupportSet::MetaObject(),
           VYKINavigateObject::MetaObject(),
           {"HUXWSupportSet"}},
      });
}

// Which class answers each kind of feature; the section through its tie.
TEST_F(Navigation, EachFeatureKindIsAnsweredByItsClass) {
  // HUXPoint is in none of the late-type lists of the registration test, so its row also checks
  // that a feature not registered by its own name still reaches the geometric class.
  struct Case {
    const char* type;
    const char* file;
    const char* className;
  };
  const Case cases[] = {
      {"HUXPoint", "VYKHybridShape.feat", "VYKHUXNavigObjHUXGeom"},
      {"HUXGridSet", "VYKHybridShape.feat", "VYKHUXNavigObjHUXGeom"},
      {"HUX3DWSupport", "VYKHybridShape.feat", "VYKHUXNavigObjHUXGeom"},
      {"HUX2DViewThickness", "VYKHybridShape.feat", "VYKHUXNavigObj2DViewThickness"},
      {"HUXDraft", "VYKHUXDraft.feat", "VYKHUXNavigObjContextualFeat"},
      {"HUXBlendCorner", "VYKHybridShape.feat", "VYKHUXNavigObjHybridFeat"},
      {"HUXToolPath", "VYKHybridShape.feat", "VYKHUXNavigObjHybridFeat"},
      {"HUXSweepSketch", "VYKHybridShape.feat", "VYKHUXNavigObjSweepSketch"},
      {"HUXSymbolicGroupResult", "VYKHUXSymbolicGroupResult.feat", "VYKHUXNavigObjSymbolicGroupResult"},
      {"HUXWSupport", "VYKHybridShape.feat", "VYKHUXNavigObjWSupport"},
      {"HUXWSupportSet", "VYKHybridShape.feat", "VYKHUXNavigObjWSupportSet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    NavigationPart part;
    VYKINavigateObject_var navigation(part.MakeIn(c.type, c.file));
    // An assertion and not an expectation, because the next line dereferences the interface.
    ASSERT_TRUE(navigation);
    EXPECT_STREQ(navigation->IsA(), c.className);
  }
  NavigationPart part;
  VYKINavigateObject_var section(part.Make("HUXSection"));
  ASSERT_TRUE(section);
  // The interface pointer of a section is the tie object, so the class name has to be asked of the
  // implementation behind it. The cast fails, and the test stops, if the section is served in
  // another way.
  auto* tie = dynamic_cast<VYKTie<VYKINavigateObject, VYKHUXNavigObjSection>*>(section.Get());
  ASSERT_NE(tie, nullptr) << "a tie serves the section";
  EXPECT_STREQ(tie->GetTieImpl()->IsA(), "VYKHUXNavigObjSection");
}

// ----- Identificators.

struct TextCase {
  const char* what;
  // A recipe and not a finished feature: it runs inside the loop, once the part and the fault plan
  // of that case exist.
  std::function<VYKISpecObject_var(NavigationPart&)> feature;
  Names texts;
};

// Without a file the feature comes from part.Make, otherwise from the named catalogue. A null
// alias leaves the name given at creation.
VYKISpecObject_var Aliased(NavigationPart& part, const char* type, const char* alias, const char* file = nullptr) {
  VYKISpecObject_var feature = file ? part.MakeIn(type, file) : part.Make(type);
  if (alias) Alias(feature, alias);
  return feature;
}
// The alias is "Far" and the source is "Part2" in each imported case, so the expected text is
// "Far(Part2)" where the label is added and "Far" where it is not.
VYKISpecObject_var Imported(NavigationPart& part, const char* type, bool shown) {
  VYKISpecObject_var feature = Aliased(part, type, "Far");
  NavigationPart::MarkImported(feature, "Part2", shown);
  return feature;
}
// The plan of the case being run: a feature without an alias refuses the interface.
vyktest::FaultPlan* g_plan = nullptr;
// Needs g_plan to be set. The refusal is placed on a feature that is already built, so Group can
// still write its alias through the normal path before the interface is withdrawn.
VYKISpecObject_var Unaliased(VYKISpecObject_var feature) {
  g_plan->Refuse(feature, "VYKIAlias");
  return feature;
}
// A symbolic group result aliased "Group" whose first result belongs to `module` (none: no
// module); without results when `results` is false.
VYKISpecObject_var Group(NavigationPart& part, const char* module, bool results = true) {
  VYKISpecObject_var group = Aliased(part, "HUXSymbolicGroupResult", "Group", "VYKHUXSymbolicGroupResult.feat");
  if (!results) return group;
  // Two results with different modules make a wrong choice visible: reading the second one would
  // give "Group (Second)" where "Group (Body)" is expected.
  VYKISpecObject_var first = part.Make("HUXPoint"), second = part.Make("HUXPoint");
  // A null module leaves ModuleName unset, while an empty string sets it to an empty value. The
  // two are separate cases, and both must give the bare alias.
  if (module) NavigationPart::SetString(first, "ModuleName", module);
  NavigationPart::SetString(second, "ModuleName", "Second");
  // The order of these two calls decides which result counts as the first.
  Put(group, "Refs", first);
  Put(group, "Refs", second);
  return group;
}

// The two suffixes are built differently: the import label follows the alias directly, as in
// "Far(Part2)", while the group's module is set off by a space, as in "Group (Body)". A refused
// alias gives "no name" for the other classes tested here but no text at all for a group.
TEST_F(Navigation, IdentificatorsShowTheAliasTheImportLabelOrTheModule) {
  const TextCase cases[] = {
      {"aliased, not imported", [](NavigationPart& p) { return Aliased(p, "HUXPoint", "Near"); }, {"Near"}},
      {"imported, label shown", [](NavigationPart& p) { return Imported(p, "HUXPoint", true); }, {"Far(Part2)"}},
      {"imported, label not shown", [](NavigationPart& p) { return Imported(p, "HUXPoint", false); }, {"Far"}},
      {"no alias", [](NavigationPart& p) { return Unaliased(p.Make("HUXPoint")); }, {"no name"}},
      {"unaliased name", [](NavigationPart& p) { return p.Make("HUXLine"); }, {"HUXLine.1"}},
      // The alias-only classes add no import label.
      {"section imported", [](NavigationPart& p) { return Imported(p, "HUXSection", true); }, {"Far"}},
      {"section without alias", [](NavigationPart& p) { return Unaliased(p.Make("HUXSection")); }, {"no name"}},
      {"working support imported", [](NavigationPart& p) { return Imported(p, "HUXWSupport", true); }, {"Far"}},
      {"working support without alias",
       [](NavigationPart& p) { return Unaliased(p.Make("HUXWSupport")); },
       {"no name"}},
      {"working-support set imported", [](NavigationPart& p) { return Imported(p, "HUXWSupportSet", true); }, {"Far"}},
      {"working-support set without alias",
       [](NavigationPart& p) { return Unaliased(p.Make("HUXWSupportSet")); },
       {"no name"}},
      // Symbolic group results: the module of the first result when it differs from the alias.
      {"group, other module", [](NavigationPart& p) { return Group(p, "Body"); }, {"Group (Body)"}},
      {"group, module named like the alias", [](NavigationPart& p) { return Group(p, "Group"); }, {"Group"}},
      {"group, first result of no module", [](NavigationPart& p) { return Group(p, nullptr); }, {"Group"}},
      {"group, empty module name", [](NavigationPart& p) { return Group(p, ""); }, {"Group"}},
      {"group without results", [](NavigationPart& p) { return Group(p, "Body", false); }, {"Group"}},
      {"group imported, label not added",
       [](NavigationPart& p) {
         // The label is marked as shown, so "Group (Body)" without "(Part2)" proves that the group
         // class does not add the geometric class's import label.
         VYKISpecObject_var group = Group(p, "Body");
         NavigationPart::MarkImported(group, "Part2", true);
         return group;
       },
       {"Group (Body)"}},
      {"group without alias: no text", [](NavigationPart& p) { return Unaliased(Group(p, "Body")); }, {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    vyktest::FaultPlan plan;
    // Must come before c.feature runs, since Unaliased writes its refusal into this plan. The plan
    // also has to stay alive while Texts reads the feature.
    g_plan = &plan;
    VYKISpecObject_var feature = c.feature(part);
    EXPECT_EQ(Texts(feature), c.texts);
    // The plan is local to this iteration, so the global pointer is cleared before it can dangle.
    g_plan = nullptr;
  }
}

// ----- Children of geometric features.

TEST_F(Navigation, GeometricChildrenAreTheVisibleComponentsThenTheAnnotations) {
  NavigationPart part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  // "(null)" is how a missing list is written here, as opposed to Names{}, an empty list. The
  // navigation classes differ on this point, so the two must not be swapped in the expectations.
  EXPECT_EQ(Children(point), Names{"(null)"}) << "nothing shows: no list";

  // The third argument hides the parameter even though the second marks it visible.
  Put(point, "Component", part.Parameter("Hidden", true, true));
  EXPECT_EQ(Children(point), Names{"(null)"}) << "hidden components only: no list";

  Put(point, "Component", part.Parameter("Shown"));
  VYKISpecObject_var line = part.Make("HUXLine");
  Put(point, "Component", line);
  EXPECT_EQ(Children(point), (Names{"Shown", "HUXLine.1"}));

  // Annotations are appended after the components, in the order they were attached.
  part.Annotate(point, part.Make("HUXPlane"));
  part.Annotate(point, part.Make("HUXCircle"));
  EXPECT_EQ(Children(point), (Names{"Shown", "HUXLine.1", "HUXPlane.1", "HUXCircle.1"}));

  // The new point lives in the same part, so its plane is the second one made there and is named
  // "HUXPlane.2".
  VYKISpecObject_var annotatedOnly = part.Make("HUXPoint");
  part.Annotate(annotatedOnly, part.Make("HUXPlane"));
  EXPECT_EQ(Children(annotatedOnly), Names{"HUXPlane.2"}) << "annotations alone make a list";
}

TEST_F(Navigation, TheFurtiveGridsOffsetValuesNeverShow) {
  NavigationPart part;
  VYKISpecObject_var ws = part.Make("HUX3DWSupport");
  std::vector<VYKISpecObject_var> planes;
  for (int i = 0; i < 4; ++i) {
    planes.push_back(part.Make("HUXWSupport"));
    Put(ws, "Planes", planes.back());
  }
  // With no offset attribute set, all four planes show. This is the baseline for the removals
  // below.
  EXPECT_EQ(Children(ws), (Names{"HUXWSupport.1", "HUXWSupport.2", "HUXWSupport.3", "HUXWSupport.4"}));
  // The planes are what the visible-child rules show; as offsets they are left out.
  Put(ws, "OffsetValueX", planes[0]);
  // X and Z are set while Y is still empty. Planes 1 and 3 disappear and plane 2 stays, so an
  // unset offset neither hides a plane nor stops the later offset from being read.
  Put(ws, "OffsetValueZ", planes[2]);
  EXPECT_EQ(Children(ws), (Names{"HUXWSupport.2", "HUXWSupport.4"}));
  // Filling the gap removes plane 2 as well. Plane 4 is held by no offset attribute and remains.
  Put(ws, "OffsetValueY", planes[1]);
  EXPECT_EQ(Children(ws), Names{"HUXWSupport.4"});
}

// ----- 2D view thickness.

TEST(NavigationThickness, TheNumberOfARoleIsAfterTheLastDotOrBetweenTheHashes) {
  // The rows cover the edges of the reading: a dot in first position gives 0 (".12"), text after
  // the digits is ignored ("a.7x" gives 7), a sign is kept ("a.-4" gives -4), and a value too
  // large for an int gives 0.
  struct Case {
    const char* role;
    int number;
  };
  // "#5" has its last "#" at position 0, where the number would be read from before the text:
  // built as no number.
  const Case cases[] = {{"a.12", 12},       {"Thickness.3", 3},  {".12", 0},  {"#5", 0},
                        {"p#7##s", 7},      {"abc", 0},          {"", 0},     {"x.y.40", 40},
                        {"a.", 0},          {"a.-4", -4},        {"a.7x", 7}, {"a#3", 0},
                        {"Th#12##off", 12}, {"a.99999999999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    EXPECT_EQ(VYKHUXNavigObjProbe::Number(c.role), c.number);
  }
}

struct ThicknessCase {
  const char* what;
  bool optional, optionalVisible, common;
  std::vector<const char*> roles;  // one thickness parameter each, named T1, T2, ...
  Names children;
};

// The order is numeric and not textual: roles t.3, t.10 and t.2 put T3 (2) before T1 (3) before T2
// (10), whereas a text sort would put 10 first. In the equal-numbers row the values are 5, 0, 5,
// 0, 0, so the zeros T2, T4, T5 come first and then T1, T3, which requires a stable sort.
TEST_F(Navigation, ThicknessesComeAfterTheOptionalAndCommonParametersInNumberOrder) {
  const ThicknessCase cases[] = {
      {"numbers 3, 10, 2", true, true, true, {"t.3", "t.10", "t.2"}, {"Opt", "Common", "T3", "T1", "T2"}},
      {"optional parameter not visible", true, false, true, {"t.3", "t.10", "t.2"}, {"Common", "T3", "T1", "T2"}},
      {"no optional, no common", false, false, false, {"t.2", "t.1"}, {"T2", "T1"}},
      // Equal numbers (and roles without a number) keep the thicknesses' order.
      {"equal numbers keep their order",
       false,
       false,
       true,
       {"a.5", "b", "c.5", "d.0", "#9"},
       {"Common", "T2", "T4", "T5", "T1", "T3"}},
      {"hash roles", false, false, false, {"p#7##s", "p#2##s", "q.4"}, {"T2", "T3", "T1"}},
      {"nothing at all", false, false, false, {}, {}},
  };
  for (const ThicknessCase& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    VYKISpecObject_var view = part.Make("HUX2DViewThickness");
    if (c.optional) Put(view, "OptionalThickness", part.Parameter("Opt", c.optionalVisible));
    // Made not visible on purpose: it is still expected in the list, so the common thickness is
    // shown whatever its visibility, unlike the optional one above.
    if (c.common) Put(view, "CommonThickness", part.Parameter("Common", false));
    for (std::size_t i = 0; i < c.roles.size(); ++i) {
      const std::string name = "T" + std::to_string(i + 1);
      // One element goes in per thickness, which keeps the two lists the same length. The lines
      // themselves must not appear among the children.
      Put(view, "ThicknessElements", part.Make("HUXLine"));
      Put(view, "Thicknesses", part.Parameter(name.c_str(), true, false, c.roles[i]));
    }
    EXPECT_EQ(Children(view), c.children) << "always a list, possibly empty";
  }
}

// ----- Draft.

struct DraftCase {
  const char* what;
  int mode, count;
  bool value1, value2, elements;
  Names children;
};

// The draft rules with the hide-parameters flag as the process was started; the flag itself is
// checked by the switches' tests.
TEST_F(Navigation, DraftValuesFollowTheValueModeAndCount) {
  // With the flag set, the per-element values E1 and E2 are left out, so the mode 1 rows would not
  // hold.
  if (std::getenv("PRT_HIDE_PARAMETERS")) GTEST_SKIP() << "started with the flag: the switches' tests check it";
  // Mode 0 shows the first value, mode 1 puts the elements' own values in its place, and mode 2
  // shows neither. A count of 2 then adds the second value in each mode, provided it is set: mode
  // 1 with count 2 gives E1, E2, V2.
  const DraftCase cases[] = {
      {"mode 0", 0, 1, true, true, true, {"V1"}},
      {"mode 0 without value 1", 0, 1, false, true, true, {}},
      {"mode 0, two values", 0, 2, true, true, true, {"V1", "V2"}},
      {"mode 1: one value per element", 1, 1, true, true, true, {"E1", "E2"}},
      {"mode 1, two values", 1, 2, true, true, true, {"E1", "E2", "V2"}},
      {"mode 1 without elements", 1, 2, true, true, false, {"V2"}},
      {"mode 2", 2, 1, true, true, true, {}},
      {"mode 2, two values", 2, 2, true, true, true, {"V2"}},
      {"two values, value 2 unset", 0, 2, true, false, true, {"V1"}},
  };
  for (const DraftCase& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    VYKISpecObject_var draft = part.Draft();
    PutInteger(draft, "ValueMode", c.mode);
    PutInteger(draft, "ValueCount", c.count);
    if (c.value1) Put(draft, "Angle", part.Parameter("V1"));
    if (c.value2) Put(draft, "Angle2", part.Parameter("V2"));
    if (c.elements)
      for (const char* name : {"E1", "E2"}) {
        // Each element carries its own angle, and it is this parameter that is listed, not the
        // element.
        VYKISpecObject_var element = part.MakeIn("HUXDraftParam", "VYKHUXDraft.feat");
        Put(element, "Angle", part.Parameter(name));
        Put(draft, "DraftElements", element);
      }
    EXPECT_EQ(Children(draft), c.children);
  }
  NavigationPart part;
  VYKISpecObject_var draft = part.Draft();
  vyktest::FaultPlan plan;
  // The refusal comes after part.Draft has built the feature, so only the navigation's own query
  // fails. The result is an empty list and not a missing one, unlike the refused working supports
  // further down.
  plan.Refuse(draft, "VYKIDraft");
  EXPECT_EQ(Children(draft), Names{}) << "without the draft interface: an empty list";
}

// ----- Loft, blend corner, tool path.

struct LoftCase {
  const char* what;
  const char* father;  // "ToolBody", "HybridBody" or none
  // Both this field and the father decide the outcome: the second and fourth rows each change one
  // of them from the first row and lose the pointed objects.
  int body;            // its feature-type field: 2 a shape feature of a body, 1 not
  Names children;
};

TEST_F(Navigation, ALoftOfABodyShowsItsPointedSketchesAndGeometryFirst) {
  const LoftCase cases[] = {
      {"body shape feature under a tool", "ToolBody", 2, {"TestSketch.1", "HUXPlane.1", "Shown"}},
      {"under a hybrid tool", "HybridBody", 2, {"Shown"}},
      {"without a father", nullptr, 2, {"Shown"}},
      {"not a shape feature of a body", "ToolBody", 1, {"Shown"}},
  };
  for (const LoftCase& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    VYKISpecObject_var loft = part.Make("HUXLoft");
    Put(loft, "Component", part.Parameter("Shown"));
    if (c.father) Put(part.Modeler(c.father), "FtrList", loft);
    // The feature type sits in the bits from 16 upwards, so 2 is stored as 131072 and 1 as 65536.
    PutInteger(loft, "VisuGraph", c.body << 16);
    // What the loft points to, in its attribute order: a sketch, a plane, a contextual plane
    // (the reference element of a section), a body's shape feature, a sketch that has no
    // contextual manager.
    Put(loft, "Sections", part.Make("TestSketch"));
    Put(loft, "Sections", part.Make("HUXPlane"));
    VYKISpecObject_var section = part.Make("HUXSection");
    // The second plane of the part, hence "HUXPlane.2". Its absence from the expected lists is
    // what shows that a contextual plane is skipped.
    VYKISpecObject_var reference = part.Make("HUXPlane");
    Put(section, "Component", reference);
    // The same plane is both a component of the section and its reference element. Setting only
    // the component would not give the case its reference plane.
    Put(section, "SectionPlane", reference);
    Put(loft, "Sections", reference);
    VYKISpecObject_var bodyLoft = part.Make("HUXLoft");
    // Makes the pointed loft a shape feature of a body, so "HUXLoft.2" must not be listed although
    // the guides hold it.
    Put(bodyLoft, "ShapeFeatureIn", part.Modeler("PRTSketch"));
    Put(loft, "Guides", bodyLoft);
    EXPECT_EQ(Children(loft), c.children);
  }
}

TEST_F(Navigation, PointedObjectsOfALoftWithNothingVisibleMakeTheList) {
  NavigationPart part;
  VYKISpecObject_var loft = part.Make("HUXLoft");
  Put(part.Modeler("ToolBody"), "FtrList", loft);  // a shape feature of a body, by its father
  EXPECT_EQ(Children(loft), Names{"(null)"}) << "nothing visible, nothing pointed";
  Put(loft, "Sections", part.Make("HUXPlane"));
  Put(loft, "Sections", part.Make("TestSketch"));
  // Here the plane was put before the sketch, the reverse of the previous test, and the result
  // follows: the order comes from the attribute and not from the kind of object.
  EXPECT_EQ(Children(loft), (Names{"HUXPlane.1", "TestSketch.1"})) << "made for the pointed objects";
  // A blend corner that is no shape feature of a body shows the base's children only.
  VYKISpecObject_var corner = part.Make("HUXBlendCorner");
  // The same kind of father as the loft above is not enough for the corner: the plane it points to
  // through its supports stays out, and with no visible component there is no list.
  Put(part.Modeler("ToolBody"), "FtrList", corner);
  Put(corner, "Supports", part.Make("HUXPlane"));
  EXPECT_EQ(Children(corner), Names{"(null)"});
}

// ----- Sections.

TEST_F(Navigation, AViewSectionHidesItsInnerFeaturesAndItsParameters) {
  NavigationPart part;
  VYKISpecObject_var view = part.Make("TestViewSection");
  const char* inner[] = {"AxisToAxis", "Intersect", "Assemble"};
  // These become HUXPlane.1 to HUXPlane.3, and none of them may show among the children.
  for (const char* attribute : inner) Put(view, attribute, part.Make("HUXPlane"));
  Put(view, "Component", part.Make("HUXLine"));
  // Placed between two geometric components, so the result shows that dropping a parameter leaves
  // its neighbours in order.
  Put(view, "Component", part.Parameter("Literal"));
  Put(view, "Component", part.Make("HUXCircle"));
  EXPECT_EQ(Children(view), (Names{"HUXLine.1", "HUXCircle.1"}));
  for (int visibility : {0, 1}) {
    SCOPED_TRACE(visibility);
    VYKHUXSettings::GetHUXSettings()->SetSectionComponentsVisibility(visibility);
    EXPECT_EQ(Children(view), (Names{"HUXLine.1", "HUXCircle.1"})) << "the setting is not read for view sections";
  }
  // The settings object is shared and outlives this test, so the value is put back to 1 for
  // whatever runs next.
  VYKHUXSettings::GetHUXSettings()->SetSectionComponentsVisibility(1);
}

TEST_F(Navigation, ASectionShowsOnlyItsChildSectionsWhenTheSettingsSaySo) {
  struct Case {
    int visibility;
    bool settings;
    Names children;
  };
  // The first and last rows expect the same list: with the settings closed, the 0 stored just
  // before has no effect and the section shows all its children. The child is "HUXSection.2"
  // because the outer section was made first.
  const Case cases[] = {
      {1, true, {"HUXLine.1", "HUXSection.2", "Length"}},
      {0, true, {"HUXSection.2"}},
      {0, false, {"HUXLine.1", "HUXSection.2", "Length"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visibility);
    NavigationPart part;
    VYKISpecObject_var section = part.Make("HUXSection");
    Put(section, "Component", part.Make("HUXLine"));
    Put(section, "Component", part.Make("HUXSection"));
    Put(section, "Component", part.Parameter("Length"));
    VYKHUXSettings::GetHUXSettings()->SetSectionComponentsVisibility(c.visibility);
    // Closing comes after the visibility was written, since the setter needs a live settings
    // object.
    if (!c.settings) VYKHUXSettings::CloseHUXSettings();
    EXPECT_EQ(Children(section), c.children);
    // Reopened on each pass so that the next iteration can write its visibility.
    VYKHUXSettings::OpenHUXSettings();
  }
  NavigationPart part;
  EXPECT_EQ(Children(part.Make("HUXSection")), Names{"(null)"}) << "nothing shown: no list";
}

// ----- Sweep sketch.

TEST_F(Navigation, ASweepSketchShowsOnlyTheFirstOfItsSketches) {
  struct Case {
    const char* what;
    const char* debug;  // the debug switch, read on every call
    Names children;
  };
  // "0" counts as off, so being defined is not enough to turn the switch on. When it is on, the
  // sketches are kept in component order, with the third one still after the line.
  const Case cases[] = {
      {"switch unset", nullptr, {"PRTSketch.1", "HUXLine.1", "HUXPlane.1"}},
      {"switch 0", "0", {"PRTSketch.1", "HUXLine.1", "HUXPlane.1"}},
      {"switch set", "1", {"PRTSketch.1", "PRTSketch.2", "HUXLine.1", "PRTSketch.3", "HUXPlane.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.debug)
      setenv("DEBUG_SWEEPVAR", c.debug, 1);
    else
      unsetenv("DEBUG_SWEEPVAR");
    NavigationPart part;
    VYKISpecObject_var sweep = part.Make("HUXSweepSketch");
    VYKISpecObject_var first = part.Modeler("PRTSketch"), second = part.Modeler("PRTSketch");
    Put(sweep, "Component", first);
    Put(sweep, "Component", second);
    Put(sweep, "Component", part.Make("HUXLine"));
    // This third sketch is held by neither the "Sketch" nor the "NearSketch" attribute, yet it is
    // dropped with the second one when the switch is off.
    Put(sweep, "Component", part.Modeler("PRTSketch"));
    Put(sweep, "Sketch", first);
    Put(sweep, "NearSketch", second);
    part.Annotate(sweep, part.Make("HUXPlane"));
    EXPECT_EQ(Children(sweep), c.children);
  }
  // The loop leaves the variable set to "1" by its last row. It is cleared so that the check below
  // and later tests run with the switch off.
  unsetenv("DEBUG_SWEEPVAR");
  NavigationPart part;
  VYKISpecObject_var bare = part.Make("HUXSweepSketch");
  part.Annotate(bare, part.Make("HUXPlane"));
  // This differs from the geometric features, where annotations alone are enough to make a list.
  EXPECT_EQ(Children(bare), Names{"(null)"}) << "no visible component: the annotations get no list";
}

// ----- Working supports.

TEST_F(Navigation, AWorkingSupportShowsItsSupportGridAndVisibleParameters) {
  struct Case {
    const char* what;
    const char* support;  // "point", "brep" or none
    bool grid;
    Names children;
  };
  // The support comes first, then the grid, then the parameters. A B-Rep support is left out by
  // itself, and the grid and parameters still show.
  const Case cases[] = {
      {"support, grid, parameters", "point", true, {"HUXPoint.1", "HUXCartGrid.1", "Step", "Count"}},
      {"B-Rep support", "brep", true, {"HUXCartGrid.1", "Step", "Count"}},
      {"no support, no grid", nullptr, false, {"Step", "Count"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    VYKISpecObject_var ws = part.Make("HUXWSupport");
    if (c.support)
      Put(ws, "Support", std::string(c.support) == "brep" ? part.Modeler("BRepFeature") : part.Make("HUXPoint"));
    if (c.grid) Put(ws, "GridIn", part.Make("HUXCartGrid"));
    // Kept in a variable because the same parameter is added twice below.
    VYKISpecObject_var step = part.Parameter("Step");
    Put(ws, "Component", step);
    Put(ws, "Component", part.Parameter("Activity", true, false, "", "Activity"));
    Put(ws, "Component", part.Parameter("Hidden", true, true));
    Put(ws, "Component", part.Parameter("Unseen", false));
    // Differs from the excluded "Activity" only by its longer name, so the exclusion has to
    // compare the whole text and not just its beginning.
    Put(ws, "Component", part.Parameter("Count", true, false, "", "ActivityCount"));
    Put(ws, "Component", step);  // met twice, shown once
    // A visible component that is not a parameter: it must not show under a working support.
    Put(ws, "Component", part.Make("HUXLine"));
    EXPECT_EQ(Children(ws), c.children);
  }
  NavigationPart part;
  VYKISpecObject_var bare = part.Make("HUXWSupport");
  EXPECT_EQ(Children(bare), Names{}) << "a listing with nothing to show still makes the list";
  vyktest::FaultPlan plan;
  // Once the interface is refused the listing cannot start, so the result changes from an empty
  // list to none.
  plan.Refuse(bare, "VYKIHUXWorkingSupport");
  EXPECT_EQ(Children(bare), Names{"(null)"});
}

TEST_F(Navigation, AWorkingSupportSetShowsItsWorkingSupports) {
  NavigationPart part;
  VYKISpecObject_var set = part.Make("HUXWSupportSet");
  EXPECT_EQ(Children(set), Names{});
  Put(set, "Component", part.Make("HUXWSupport"));
  // Sits between the two working supports, so the result shows that other components are passed
  // over without ending the walk.
  Put(set, "Component", part.Make("HUXPoint"));
  Put(set, "Component", part.Make("HUXWSupport"));
  EXPECT_EQ(Children(set), (Names{"HUXWSupport.1", "HUXWSupport.2"}));
  vyktest::FaultPlan plan;
  // As for a single working support, a refused interface gives no list, while an empty set gave an
  // empty one above.
  plan.Refuse(set, "VYKIHUXWorkingSupportSet");
  EXPECT_EQ(Children(set), Names{"(null)"});
}

}  // namespace
