// The feature-tree services: the attribute order, the visible components, the structural tree
// and its leaves, external references and parents, internal and contextual children, live
// dimensions and the clean-up of "Component"; then the faults: an error inside a contextual
// walk, features that aggregate each other, and the statuses of the clean-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKICstInternal.h"
#include "VYKIDimLiveEdition.h"
#include "VYKIHUXContextualVisu.h"
#include "VYKINukRelation.h"
#include "VYKTesting.h"
#include "VYKTezMecModServices.h"
#include "tree_test_support.h"

struct VYKTezMecModServicesProbe {
  static int Compare(const char* a, const char* b) { return VYKTezMecModServices::CompareHUXAttributes(a, b); }
};

namespace {

using tree_test::Names;
using tree_test::Put;
using tree_test::PutInteger;
using tree_test::TreePart;
using Services = VYKTezMecModServices;
using Strings = std::vector<std::string>;

// --- Kinds of the fixture, as the platform would give them ----------------------------------

// Live dimensions: with a value parameter, without the constraint side, without a value.
class DimWithValue : public VYKIDimLiveEdition, public VYKICstInternal {
  VYKDeclareClass;

 public:
  VYKIBloc_var GetBloc() override { return nullptr; }
  VYKBaseUnknown_var GetValueParameter(int mode) override {
    return mode == 1 ? VYKBaseUnknown_var(GetImpl()) : nullptr;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKIDimLiveEdition, VYKICstInternal>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(DimWithValue, 2, VYKBaseUnknown, "TestDimWithValue", "Tests")
VYKFillDictionary g_dimWithValue(DimWithValue::MetaObject(), VYKIDimLiveEdition::MetaObject(),
                                 &VYKCreateBOA<DimWithValue>);
VYKFillDictionary g_dimWithValueCst(DimWithValue::MetaObject(), VYKICstInternal::MetaObject(),
                                    &VYKCreateBOA<DimWithValue>);

class DimBare : public hux_test::Answering<VYKIDimLiveEdition> {
  VYKDeclareClass;
};
VYKImplementClass(DimBare, 2, VYKBaseUnknown, "TestDimBare", "Tests")
VYKFillDictionary g_dimBare(DimBare::MetaObject(), VYKIDimLiveEdition::MetaObject(), &VYKCreateBOA<DimBare>);

class DimNoValue : public VYKIDimLiveEdition, public VYKICstInternal {
  VYKDeclareClass;

 public:
  VYKIBloc_var GetBloc() override { return nullptr; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKIDimLiveEdition, VYKICstInternal>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(DimNoValue, 2, VYKBaseUnknown, "TestDimNoValue", "Tests")
VYKFillDictionary g_dimNoValue(DimNoValue::MetaObject(), VYKIDimLiveEdition::MetaObject(), &VYKCreateBOA<DimNoValue>);
VYKFillDictionary g_dimNoValueCst(DimNoValue::MetaObject(), VYKICstInternal::MetaObject(), &VYKCreateBOA<DimNoValue>);

// A knowledge relation that points to parameters.
class Relation : public hux_test::Answering<VYKINukRelation> {
  VYKDeclareClass;

 public:
  HRESULT Activate(VYKBoolean) override { return S_OK; }
  VYKBoolean IsActivated() override { return 0; }
  HRESULT Evaluate(void*) override { return S_OK; }
  VYKUnicodeString Body() override { return {}; }
  VYKListValVYKBaseUnknown_var Inputs() override { return {}; }
  VYKBaseUnknown_var Output() override { return nullptr; }
};
VYKImplementClass(Relation, 2, VYKBaseUnknown, "TestRelation", "Tests")
VYKFillDictionary g_relation(Relation::MetaObject(), VYKINukRelation::MetaObject(), &VYKCreateBOA<Relation>);

std::string NameOf(VYKISpecObject* feature) { return feature->GetName().ToStdString(); }

struct TreeServices : hux_test::AuditedTest {};

TEST(TreeOrder, FtrListComesAfterEveryOtherAttribute) {
  EXPECT_EQ(VYKTezMecModServicesProbe::Compare("_FtrList", "_FtrList"), 0);
  EXPECT_EQ(VYKTezMecModServicesProbe::Compare("_FtrList", "A"), 1);
  EXPECT_EQ(VYKTezMecModServicesProbe::Compare("A", "_FtrList"), -1);
  EXPECT_LT(VYKTezMecModServicesProbe::Compare("alpha", "Component"), 0);
  EXPECT_GT(VYKTezMecModServicesProbe::Compare("Zeta", "Component"), 0);
  EXPECT_EQ(VYKTezMecModServicesProbe::Compare("Zeta", "Zeta"), 0);
}

// --- The small tree -----------------------------------------------------------------------
//   R (TestNode)
//     Component: C (line), K (hidden parameter), Bk (B-Rep feature, holding Bc)
//     _FtrList:  F (point)
//     Zeta:      I (inner kind) holding I1 (plane), I2 (circle)
//     alpha:     D (direction)
//   R refers to X (Ref), X Y E N (Refs, E a direction, N a parameter) and S (ShapeFeatureIn);
//   C's positioning axis is F, inside the tree.
struct SmallTree {
  TreePart part;
  VYKISpecObject_var R = part.Make("TestNode"), C = part.Make("HUXLine"), K = part.Parameter("K", true),
                     Bk = part.MakeModeler("BRepFeature"), Bc = part.Make("HUXPoint"), F = part.Make("HUXPoint"),
                     I = part.Make("HUXPointCoord"), I1 = part.Make("HUXPlane"), I2 = part.Make("HUXCircle"),
                     D = part.Make("HUXDirection"), X = part.Make("HUXPoint"), Y = part.Make("HUXLine"),
                     E = part.Make("HUXDirection"), N = part.Parameter("N", false), S = part.Make("HUXPlane");
  SmallTree() {
    Put(R, "Component", C);
    Put(R, "Component", K);
    Put(R, "Component", Bk);
    Put(Bk, "FtrList", Bc);
    Put(R, "_FtrList", F);
    Put(R, "Zeta", I);
    Put(I, "Component", I1);
    Put(I, "Component", I2);
    Put(R, "alpha", D);
    Put(R, "Ref", X);
    for (VYKISpecObject* r : {X.Get(), Y.Get(), E.Get(), N.Get()}) Put(R, "Refs", r);
    Put(R, "ShapeFeatureIn", S);
    Put(C, "PositioningAxis", F);
  }
  Strings N_(std::initializer_list<VYKISpecObject*> features) {
    Strings names;
    for (VYKISpecObject* f : features) names.push_back(NameOf(f));
    return names;
  }
};

TEST_F(TreeServices, VisibleComponentsComeInAttributeOrderWithTransparentOnesReplaced) {
  SmallTree t;
  VYKListValVYKBaseUnknown_var* shown = nullptr;
  Services::GetVisibleComponents(t.R, shown);
  std::unique_ptr<VYKListValVYKBaseUnknown_var> own(shown);
  // alpha, Component (K hidden), Zeta (I replaced by its own), _FtrList last.
  EXPECT_EQ(Names(shown), t.N_({t.D, t.C, t.Bk, t.I1, t.I2, t.F}));

  VYKListValVYKBaseUnknown_var* kept = new VYKListValVYKBaseUnknown_var;
  kept->Append(VYKBaseUnknown_var(t.X));
  Services::GetVisibleComponents(t.I, kept);
  EXPECT_EQ(Names(kept), t.N_({t.X, t.I1, t.I2})) << "appended to the caller's list";
  delete kept;
}

TEST_F(TreeServices, NothingVisibleLeavesThePointerEmpty) {
  TreePart part;
  VYKISpecObject_var node = part.Make("TestNode");
  Put(node, "Component", part.Parameter("H1", true));
  Put(node, "alpha", part.Parameter("H2", true));
  VYKListValVYKBaseUnknown_var* shown = nullptr;
  Services::GetVisibleComponents(node, shown);
  EXPECT_EQ(shown, nullptr);
  Services::GetVisibleComponents(VYKISpecObject_var(), shown);
  EXPECT_EQ(shown, nullptr);
}

TEST_F(TreeServices, ComponentsAreWalkedInPreOrderWithBRepAndDirectionLeaves) {
  SmallTree t;
  struct Row {
    unsigned char withDirections;
    Strings tree, leaves;
  } rows[] = {
      {0, t.N_({t.R, t.C, t.K, t.F, t.I, t.I1, t.I2}), t.N_({t.Bk, t.D})},
      {1, t.N_({t.R, t.C, t.K, t.F, t.I, t.I1, t.I2, t.D}), t.N_({t.Bk})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.withDirections);
    VYKListValVYKISpecObject_var *tree = nullptr, *leaves = nullptr;
    EXPECT_EQ(Services::GetComponents(t.R, tree, leaves, row.withDirections), S_OK);
    EXPECT_EQ(Names(tree), row.tree);
    EXPECT_EQ(Names(leaves), row.leaves);
    delete tree;
    delete leaves;
  }
}

TEST_F(TreeServices, ADirectionIsALeafByItsElementFlagAndType) {
  struct Row {
    const char* name;
    const char* element;  // null: none; "BRep0"/"BRep1": a B-Rep feature whose context check answers 0/1
    int flag, type;
    unsigned char withDirections;
    bool leaf;
  } rows[] = {
      {"no element", nullptr, 0, 0, 0, true},
      {"plain element", "HUXLine", 0, 0, 0, true},
      {"B-Rep element in context", "BRep1", 0, 0, 0, true},
      {"B-Rep element out of context", "BRep0", 0, 0, 0, false},
      {"with directions, no flag", nullptr, 0, 1, 1, false},
      {"with directions, flag and type 2", nullptr, 1, 2, 1, false},
      {"with directions, flag and type 1", nullptr, 1, 1, 1, true},
      {"with directions, out of context", "BRep0", 1, 1, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TreePart part;
    VYKISpecObject_var direction = part.Make("HUXDirection");
    if (row.element) {
      std::string e = row.element;
      VYKISpecObject_var element = e.rfind("BRep", 0) == 0 ? part.MakeModeler("BRepFeature") : part.Make(row.element);
      if (e.rfind("BRep", 0) == 0) PutInteger(element, "InContext", e == "BRep1");
      Put(direction, "ElementDir", element);
    }
    PutInteger(direction, "DirectionFlag", row.flag);
    PutInteger(direction, "DirType", row.type);
    VYKListValVYKISpecObject_var *tree = nullptr, *leaves = nullptr;
    Services::GetComponents(direction, tree, leaves, row.withDirections);
    EXPECT_EQ(Names(row.leaf ? leaves : tree), Strings{NameOf(direction)});
    EXPECT_EQ(row.leaf ? tree : leaves, nullptr);
    delete tree;
    delete leaves;
  }
}

TEST_F(TreeServices, ABRepFeatureIsALeafWithoutReferences) {
  TreePart part;
  VYKISpecObject_var brep = part.MakeModeler("BRepFeature");
  Put(brep, "FtrList", part.Make("HUXPoint"));
  VYKListValVYKISpecObject_var *tree = nullptr, *leaves = nullptr;
  Services::GetComponents(brep, tree, leaves, 0);
  EXPECT_EQ(tree, nullptr);
  EXPECT_EQ(Names(leaves), Strings{NameOf(brep)});
  delete leaves;
  VYKListValVYKISpecObject_var* references = nullptr;
  EXPECT_EQ(Services::GetExternalReferences(brep, references, 0), S_OK);
  ASSERT_NE(references, nullptr);
  EXPECT_EQ(references->Size(), 0);
  delete references;
}

TEST_F(TreeServices, ExternalReferencesKeepDuplicatesAndLeaveTheTreeOut) {
  SmallTree t;
  VYKListValVYKISpecObject_var* references = nullptr;
  EXPECT_EQ(Services::GetExternalReferences(t.R, references, 0), S_OK);
  // X through "Ref" and again through "Refs"; F, C's positioning axis, is inside the tree.
  EXPECT_EQ(Names(references), t.N_({t.X, t.X, t.Y, t.E, t.N, t.S}));
  delete references;
  references = nullptr;
  EXPECT_EQ(Services::GetExternalReferences(VYKISpecObject_var(), references, 0), E_FAIL);
  EXPECT_EQ(references, nullptr);
}

TEST_F(TreeServices, ParentsAreTheMovableReferencesButTheShapeFeatureInput) {
  SmallTree t;
  struct Row {
    unsigned char withDirections;
    Strings parents;
  } rows[] = {
      {0, t.N_({t.R, t.X, t.X, t.Y})},  // no direction; N cannot be moved; S is the input
      {1, t.N_({t.R, t.X, t.X, t.Y, t.E})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.withDirections);
    VYKListValVYKBaseUnknown_var parents;
    parents.Append(VYKBaseUnknown_var(t.R));  // what the caller had is kept
    EXPECT_EQ(Services::GetParents(t.R, parents, row.withDirections), S_OK);
    EXPECT_EQ(Names(&parents), row.parents);
  }
  VYKListValVYKBaseUnknown_var none;
  EXPECT_EQ(Services::GetParents(VYKISpecObject_var(), none, 0), E_FAIL);
}

TEST_F(TreeServices, AnImportedFeatureHasItsSourceAlone) {
  TreePart part;
  VYKISpecObject_var imported = part.MakeModeler("ImportedFeature");
  VYKISpecObject_var source = part.Make("HUXPoint");
  Put(imported, "ImportSource", source);
  PutInteger(imported, "ImportMode", 1);
  VYKListValVYKBaseUnknown_var parents;
  EXPECT_EQ(Services::GetParents(imported, parents, 0), S_OK);
  EXPECT_EQ(Names(&parents), Strings{NameOf(source)});

  VYKISpecObject_var sourceless = part.MakeModeler("ImportedFeature");
  PutInteger(sourceless, "ImportMode", 1);
  VYKListValVYKBaseUnknown_var none;
  EXPECT_EQ(Services::GetParents(sourceless, none, 0), S_OK);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(TreeServices, InternalMechanicalChildrenComeDepthFirst) {
  SmallTree t;
  VYKListValVYKISpecObject_var children;
  children.Append(t.X);
  EXPECT_EQ(Services::GetInternalMechanicalChildren(t.R, children), S_OK);
  // F is in "_FtrList"; I is no mechanical feature, so neither are its own looked at.
  EXPECT_EQ(Names(&children), t.N_({t.X, t.C, t.Bk, t.Bc, t.D}));
  VYKListValVYKISpecObject_var none;
  EXPECT_EQ(Services::GetInternalMechanicalChildren(VYKISpecObject_var(), none), S_OK);
  EXPECT_EQ(none.Size(), 0);
}

// A section Se: r its reference element, o another child, g a plain point. A split Sp: g2 a
// plain point, gp a grid point, dir a direction (walked into, holding a plain line).
struct ContextTree {
  TreePart part;
  VYKISpecObject_var Se = part.Make("HUXSection"), r = part.Make("HUXPlane"), o = part.Make("HUXPlane"),
                     g = part.Make("HUXPoint"), Sp = part.Make("HUXSplit"), g2 = part.Make("HUXPoint"),
                     gp = part.Make("HUXGridPoint"), dir = part.Make("HUXDirection"), dl = part.Make("HUXLine");
  ContextTree() {
    for (VYKISpecObject* c : {r.Get(), o.Get(), g.Get()}) Put(Se, "Component", c);
    Put(Se, "SectionPlane", r);
    for (VYKISpecObject* c : {g2.Get(), gp.Get(), dir.Get()}) Put(Sp, "Component", c);
    Put(dir, "Component", dl);
  }
};

TEST_F(TreeServices, ContextualChildrenByModeAndVisualisation) {
  struct Row {
    const char* name;
    bool split;  // Sp, else Se
    int mode;
    bool switchOff;
    int visu;  // 1 activate r, 0 deactivate, -1 untouched, -2 r refuses the interface
    const char* expected;
  } rows[] = {
      {"section, mode 0", false, 0, false, -1, "r"},
      {"section, mode 1", false, 1, false, -1, "r"},
      {"section, mode 2, switch off", false, 2, false, -1, "r"},
      {"section, mode 2, switch on", false, 2, true, -1, ""},
      {"section, mode 2, deactivated, switch on", false, 2, true, 0, ""},
      {"section, mode 3, activated, switch on", false, 3, true, 1, "r"},
      {"section, mode 2, no visualisation, switch on", false, 2, true, -2, "r"},
      {"section, mode 0, switch on", false, 0, true, -1, "r"},
      {"split, mode 0", true, 0, false, -1, ""},
      {"split, mode 1", true, 1, false, -1, "g2"},
      {"split, mode 2", true, 2, false, -1, ""},
      {"split, mode 3", true, 3, false, -1, "g2"},
      {"split, mode 4", true, 4, false, -1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ContextTree t;
    vyktest::FaultPlan plan;
    if (row.switchOff)
      setenv("WYD_CXT_VISU_OFF", "1", 1);
    else
      unsetenv("WYD_CXT_VISU_OFF");
    if (row.visu == 1) VYKIHUXContextualVisu_var(t.r)->ActivateContextualVisu();
    if (row.visu == 0) VYKIHUXContextualVisu_var(t.r)->DeactivateContextualVisu();
    if (row.visu == -2) plan.Refuse(t.r, "VYKIHUXContextualVisu");
    VYKListValVYKISpecObject_var children;
    EXPECT_EQ(Services::GetContextualChildren(row.split ? t.Sp : t.Se, children, row.mode), S_OK);
    Strings expected;
    if (std::string(row.expected) == "r") expected = {NameOf(t.r)};
    if (std::string(row.expected) == "g2") expected = {NameOf(t.g2)};
    EXPECT_EQ(Names(&children), expected);
  }
  unsetenv("WYD_CXT_VISU_OFF");
}

// A multi-selection M with child limit 5: m1 in its first selection list, m2 a section
// holding r (its reference element) and o.
struct MultiSelTree {
  TreePart part;
  VYKISpecObject_var M = part.Make("HUXMultiSel"), m1 = part.Make("HUXPoint"), m2 = part.Make("HUXSection"),
                     m3 = part.Make("HUXLine"), r = part.Make("HUXPlane"), o = part.Make("HUXPlane");
  MultiSelTree() {
    PutInteger(M, "ChildLimit", 5);
    for (VYKISpecObject* c : {m1.Get(), m2.Get(), m3.Get()}) Put(M, "Component", c);
    Put(M, "MSList1", m1);
    Put(m2, "Component", r);
    Put(m2, "Component", o);
    Put(m2, "SectionPlane", r);
  }
};

TEST_F(TreeServices, TheMultiSelectionRuleJudgesTheOutermostCallOnly) {
  MultiSelTree t;
  VYKListValVYKISpecObject_var children;
  EXPECT_EQ(Services::GetContextualChildren(t.M, children, 0), S_OK);
  // m1 by the selection list (its own status under M is 0); m2 and m3 are walked into, where
  // each child is judged by its contextual manager.
  EXPECT_EQ(Names(&children), (Strings{NameOf(t.m1), NameOf(t.r)}));
}

TEST_F(TreeServices, LiveDimensionsWithAValueOrWithoutTheConstraintSide) {
  TreePart part;
  VYKISpecObject_var feature = part.Make("TestNode"), inner = part.Make("TestNode");
  VYKISpecObject_var withValue = part.Make("TestDimWithValue"), bare = part.Make("TestDimBare"),
                     noValue = part.Make("TestDimNoValue");
  Put(feature, "Component", noValue);
  Put(feature, "Component", inner);
  Put(inner, "alpha", withValue);  // found through the recursion
  Put(feature, "Zeta", bare);
  VYKListValVYKBaseUnknown_var dimensions;
  dimensions.Append(VYKBaseUnknown_var(feature));  // emptied first
  EXPECT_EQ(Services::GetAggregatedLiveDimensionsWithValues(feature, dimensions), S_OK);
  EXPECT_EQ(Names(&dimensions), (Strings{NameOf(withValue), NameOf(bare)}));
  EXPECT_EQ(Services::GetAggregatedLiveDimensionsWithValues(VYKISpecObject_var(), dimensions), E_FAIL);
  EXPECT_EQ(dimensions.Size(), 0);
}

TEST_F(TreeServices, TheDisplayNameIsTheFeatureTreesName) {
  TreePart part;
  VYKISpecObject_var feature = part.Make("HUXPoint");
  feature->SetDisplayName("Point of origin");
  EXPECT_EQ(Services::GetSpecDisplayName(VYKBaseUnknown_var(feature)).ToStdString(), "Point of origin");
  EXPECT_EQ(Services::GetSpecDisplayName(VYKBaseUnknown_var()).ToStdString(), "");
}

// --- The clean-up of "Component" --------------------------------------------------------

TEST_F(TreeServices, UselessComponentsAreRemovedByWhoPointsToThem) {
  TreePart part;
  VYKISpecObject_var G = part.Make("HUXPoint");
  VYKISpecObject_var onlyG = part.Parameter("OnlyG", false), twoOutside = part.Parameter("TwoOutside", false),
                     viaRelation = part.Parameter("ViaRelation", false), viaBRep = part.Parameter("ViaBRep", false),
                     oneOutside = part.Parameter("OneOutside", false), line = part.Make("HUXDirection"),
                     brep = part.MakeModeler("BRepFeature");
  for (VYKISpecObject* c :
       {onlyG.Get(), twoOutside.Get(), viaRelation.Get(), viaBRep.Get(), oneOutside.Get(), line.Get(), brep.Get()})
    Put(G, "Component", c);
  VYKISpecObject_var out1 = part.Make("TestNode"), out2 = part.Make("TestNode"), out3 = part.Make("TestNode");
  Put(out1, "Ref", twoOutside);
  Put(out2, "Ref", twoOutside);
  Put(out3, "Ref", oneOutside);
  VYKISpecObject_var relation = part.Make("TestRelation");
  Put(relation, "Uses", viaRelation);
  VYKISpecObject_var holder = part.MakeModeler("BRepFeature"), insider = part.Make("TestNode");
  Put(holder, "FtrList", insider);
  Put(insider, "Ref", viaBRep);

  EXPECT_EQ(Services::RemoveUselessComponents(G), E_FAIL) << "E_FAIL after a finished clean-up too";
  std::unique_ptr<VYKListValVYKBaseUnknown_var> left(
      VYKISpecAttrAccess_var(G)->ListValues(hux_test::Key(G, "Component"), 0));
  // Kept: pointed to by two outside features, by one outside feature, and what is neither a
  // parameter nor a B-Rep feature (a direction: lines, planes and points are knowledge
  // parameters).
  EXPECT_EQ(Names(left.get()), (Strings{NameOf(twoOutside), NameOf(oneOutside), NameOf(line)}));
}

// Kept as described, twice: the clean-up sets no status of its own and answers E_FAIL.
TEST_F(TreeServices, TheCleanUpAnswersEFailOnEveryPath) {
  TreePart part;
  VYKISpecObject_var empty = part.Make("HUXPoint");
  VYKISpecObject_var notGeometric = part.Make("HUXMultiSel");
  VYKISpecObject_var parameter = part.Parameter("P", false);
  Put(notGeometric, "Component", parameter);
  EXPECT_EQ(Services::RemoveUselessComponents(VYKISpecObject_var()), E_FAIL);
  EXPECT_EQ(Services::RemoveUselessComponents(empty), E_FAIL);
  EXPECT_EQ(Services::RemoveUselessComponents(notGeometric), E_FAIL);
  EXPECT_EQ(VYKISpecAttrAccess_var(notGeometric)->GetListSize(hux_test::Key(notGeometric, "Component")), 1)
      << "only geometric features are cleaned";
}

// --- Faults ------------------------------------------------------------------------------

// As described, the counter is lowered on normal returns only: an error passing out of a walk
// left it raised, and every later outermost call lost the multi-selection rule. Here it comes
// back down on every exit.
TEST_F(TreeServices, AnErrorInsideAContextualWalkLeavesTheNextCallItsMultiSelectionRule) {
  MultiSelTree t;
  {
    vyktest::FaultPlan plan;
    // The first listing is the multi-selection's own children; the second is inside m2.
    plan.RaiseOnCall("VYKISpecObject::ListComponents", 2);
    VYKListValVYKISpecObject_var children;
    VYKError* error = vyktest::CatchPlatformError([&] { Services::GetContextualChildren(t.M, children, 0); });
    ASSERT_NE(error, nullptr) << "the error reaches the caller";
    vyktest::TakeMessage(error);
  }
  // The depth counter came back down: the same call is the outermost one again, and m1 is a
  // member of the selection list (as a child judged by its manager it would not be listed).
  VYKListValVYKISpecObject_var children;
  EXPECT_EQ(Services::GetContextualChildren(t.M, children, 0), S_OK);
  EXPECT_EQ(Names(&children), (Strings{NameOf(t.m1), NameOf(t.r)}));
}

TEST_F(TreeServices, PlatformErrorsOfTheListingsAreDiscardedOthersPassThrough) {
  SmallTree t;
  {
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKSpecListComponentsWithFixedOrder");
    VYKListValVYKBaseUnknown_var* shown = nullptr;
    Services::GetVisibleComponents(t.R, shown);
    EXPECT_EQ(shown, nullptr) << "nothing was listed";
  }
  {
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKISpecObject::ListComponents", 5);  // R, C, K, F, then I
    VYKListValVYKISpecObject_var *tree = nullptr, *leaves = nullptr;
    EXPECT_EQ(Services::GetComponents(t.R, tree, leaves, 0), S_OK);
    EXPECT_EQ(Names(tree), t.N_({t.R, t.C, t.K, t.F, t.I})) << "I taken as having no components";
    EXPECT_EQ(Names(leaves), t.N_({t.Bk, t.D})) << "the walk went on after I";
    delete tree;
    delete leaves;
  }
  {
    vyktest::FaultPlan plan;
    plan.ThrowForeignOnCall("VYKSpecListComponentsWithFixedOrder");
    VYKListValVYKBaseUnknown_var* shown = nullptr;
    EXPECT_THROW(Services::GetVisibleComponents(t.R, shown), std::runtime_error);
    EXPECT_EQ(shown, nullptr);
  }
}

// As described, the recursive walks have no guard, and the store refuses only a feature
// aggregating itself: two features aggregating each other overflowed the stack. Here a walk
// does not enter a feature already on its current path.
TEST_F(TreeServices, FeaturesAggregatingEachOtherEndEveryWalk) {
  TreePart part;
  // A pair of each kind the walks go into: nodes (structure, internal children), inner kinds
  // (transparent), directions (walked into by the contextual walk).
  auto pair = [&](const char* type, const char* attribute) {
    VYKISpecObject_var a = part.Make(type), b = part.Make(type);
    Put(a, attribute, b);
    Put(b, attribute, a);
    return std::pair{a, b};
  };
  auto [a, b] = pair("TestNode", "alpha");
  auto [ia, ib] = pair("HUXPointCoord", "Component");
  auto [da, db] = pair("HUXDirection", "Component");

  VYKListValVYKBaseUnknown_var* shown = nullptr;
  Services::GetVisibleComponents(ia, shown);
  EXPECT_EQ(shown, nullptr) << "transparent all the way round: nothing to show";

  VYKListValVYKISpecObject_var *tree = nullptr, *leaves = nullptr;
  EXPECT_EQ(Services::GetComponents(a, tree, leaves, 0), S_OK);
  EXPECT_EQ(Names(tree), (Strings{NameOf(a), NameOf(b)}));
  delete tree;
  delete leaves;

  VYKListValVYKISpecObject_var* references = nullptr;
  EXPECT_EQ(Services::GetExternalReferences(a, references, 0), S_OK);
  delete references;
  VYKListValVYKBaseUnknown_var parents;
  EXPECT_EQ(Services::GetParents(a, parents, 0), S_OK);

  VYKListValVYKISpecObject_var internal;
  EXPECT_EQ(Services::GetInternalMechanicalChildren(a, internal), S_OK);
  EXPECT_EQ(Names(&internal), (Strings{NameOf(b), NameOf(a)})) << "a is listed under b, not entered again";

  VYKListValVYKISpecObject_var contextual;
  EXPECT_EQ(Services::GetContextualChildren(da, contextual, 0), S_OK);
  EXPECT_EQ(contextual.Size(), 0);
}

}  // namespace
