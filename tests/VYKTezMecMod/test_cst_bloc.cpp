// The constraint bloc of geometric features: its registration, the fix status read from the
// datum and solid status and the stored "fixed", what SetFixStatus stores and for whom, the
// father bloc found from constraints first and from "bloc_children" then, the detachment from
// it, the fixed answers of a feature's own bloc, the machinery inherited from the feature
// modeler's bloc, and the order in which a locked reference plane would have to be fixed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKICatalogManager.h"
#include "VYKICstInternal.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIMechanicalImportInternal.h"
#include "VYKISpecAttrAccess.h"
#include "VYKIStCst.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKMetaClass.h"
#include "VYKMf3DBehaviorAdapter.h"
#include "VYKOsmInverseAttrLink.h"
#include "VYKTesting.h"
#include "VYKTezCstBloc.h"
#include "VYKTezDatumServices.h"
#include "mecmod_test_support.h"

namespace {

constexpr const char* kKinds = "TestCstBlocKinds.feat";

// --- Feature kinds of the fixture, as the platform would give them -------------------------

// An imported point.
class ImportedPoint : public hux_test::Answering<VYKIMechanicalImportInternal> {
  VYKDeclareClass;
};
// What matters is that features of this type answer the import interface: a datum of this type
// with "fixed" 2 has the fix status 1, where a plain datum point with the same value has 2.
VYKImplementClass(ImportedPoint, 2, VYKBaseUnknown, "TestImportedPoint", "Tests")
VYKFillDictionary g_importedPoint(ImportedPoint::MetaObject(), VYKIMechanicalImportInternal::MetaObject(),
                                  &VYKCreateBOA<ImportedPoint>);

// Geometric features whose own 3D behaviour says solid: one that is not a datum, one that is.
int g_solidAsked = 0;
// Says solid and counts how often it is asked. The counter is a global because the behaviour
// objects are created through the dictionary and the tests hold none of them.
class SolidBehavior : public VYKMf3DBehaviorAdapter {
  VYKDeclareClass;

 public:
  HRESULT IsASolid() override {
    ++g_solidAsked;
    return S_OK;
  }
};
VYKImplementClass(SolidBehavior, 4, VYKIMf3DBehavior, "TestSolid", "Tests")
VYKFillDictionary g_solid(SolidBehavior::MetaObject(), VYKIMf3DBehavior::MetaObject(), &VYKCreateBOA<SolidBehavior>);

// Inherits the solid answer and its counter, so a feature of this type is both a datum and a
// solid. Both give the fix status 2, which leaves the counter to tell which question was asked.
class SolidDatumBehavior : public SolidBehavior {
  VYKDeclareClass;

 public:
  // The answer does not depend on a stored mark, so a TestSolidDatum is a datum even when the
  // fixture makes it with `datum` false.
  HRESULT IsADatum() override { return S_OK; }
};
VYKImplementClass(SolidDatumBehavior, 4, SolidBehavior, "TestSolidDatum", "Tests")
VYKFillDictionary g_solidDatum(SolidDatumBehavior::MetaObject(), VYKIMf3DBehavior::MetaObject(),
                               &VYKCreateBOA<SolidDatumBehavior>);

// A constraint stored as a feature "TestCst": "Elements" are what it constrains, "Bloc" the bloc
// it is solved in, "CstType" and "Driving" what it is.
class StoredConstraint : public VYKIStCst, public VYKICst, public VYKICstInternal {
  // The object keeps no data: type, driving mark and bloc are read from the feature's attributes
  // at each call, so a constraint is fully described by what Part::Constraint stores.
  VYKDeclareClass;

 public:
  int GetCstType() override { return Access()->GetInteger(Key("CstType"), 0); }
  int IsDriving() override { return Access()->GetBoolean(Key("Driving"), 0); }
  VYKIBloc_var GetBloc() override {
    // The handle read from the attribute is adopted, then the feature is asked for its bloc
    // interface. A feature that is no bloc gives an empty handle, as does an empty one.
    VYKISpecObject_var bloc = VYKISpecObject_var::Adopt(Access()->GetSpecObject(Key("Bloc"), 0));
    return VYKIBloc_var(bloc.Get());
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The extra parentheses are needed: SUCCEEDED is a macro, and without them the commas between
    // the template arguments would split the call into several macro arguments.
    if (SUCCEEDED((VYKAnswer<VYKIStCst, VYKICst, VYKICstInternal>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKISpecAttrAccess_var Access() { return VYKISpecAttrAccess_var(GetImpl()); }
  VYKISpecAttrKey_var Key(const char* name) { return VYKISpecAttrKey_var::Adopt(Access()->GetAttrKey(name)); }
};
VYKImplementClass(StoredConstraint, 2, VYKBaseUnknown, "TestCst", "Tests")
VYKFillDictionary g_stCst(StoredConstraint::MetaObject(), VYKIStCst::MetaObject(), &VYKCreateBOA<StoredConstraint>);
// One dictionary entry for each interface, all with the same class and creation function, so that
// a "TestCst" feature can be asked for any of the three.
VYKFillDictionary g_cst(StoredConstraint::MetaObject(), VYKICst::MetaObject(), &VYKCreateBOA<StoredConstraint>);
VYKFillDictionary g_cstInternal(StoredConstraint::MetaObject(), VYKICstInternal::MetaObject(),
                                &VYKCreateBOA<StoredConstraint>);

// --- Fixture --------------------------------------------------------------------------------

struct Part : mecmod_test::KindsPart {
  // The catalog decides which features are blocs: the solids derive from HUXGeom, the late type
  // the bloc is registered for, and the imported point derives from HUXPoint. TestCst derives from
  // neither, so a constraint is not a bloc. Each type has a startup line so that Make can create
  // it.
  Part()
      : KindsPart(kKinds,
                  "catalog TestCstBlocKinds\nuses VYKHybridShape.feat\n"
                  "type TestImportedPoint : HUXPoint\ntype TestSolid : HUXGeom\ntype TestSolidDatum : HUXGeom\n"
                  "type TestCst\n  list specobject Elements\n  specobject Bloc\n  integer CstType\n  boolean Driving\n"
                  "startup TestImportedPoint\nstartup TestSolid\nstartup TestSolidDatum\nstartup TestCst\n") {}
  // Closing belongs to the part, so it also happens when an ASSERT leaves the test early. Handles
  // declared after the part in the same scope are released before this runs.
  ~Part() { doc->Close(); }
  using KindsPart::Make;
  // A geometric feature marked a datum (true) or made from inputs (false).
  VYKISpecObject_var Make(const char* type, bool datum) {
    VYKISpecObject_var f = Make(type);
    // False is an explicit choice too: mode 0 goes to UnsetDatum instead of leaving the feature
    // without a mark to be judged from its inputs.
    VYKTezDatumServices::SetDatum(f, datum ? 1 : 0);
    return f;
  }
  // A constraint on `element`, solved in `bloc` (none when null).
  VYKISpecObject_var Constraint(VYKISpecObject* element, VYKISpecObject* bloc, int type = 0, bool driving = true) {
    VYKISpecObject_var cst = Make("TestCst");
    VYKISpecAttrAccess_var a(cst);
    a->SetSpecObject(Key(cst, "Elements"), element, 0, 0);
    // Without a bloc the attribute stays unset, which is how the tests make a constraint that
    // belongs to no bloc.
    if (bloc) a->SetSpecObject(Key(cst, "Bloc"), bloc, 0, 0);
    a->SetInteger(Key(cst, "CstType"), type, 0);
    a->SetBoolean(Key(cst, "Driving"), driving ? 1 : 0, 0);
    return cst;
  }
  static VYKISpecAttrKey_var Key(VYKISpecObject* f, const char* name) {
    return VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(f)->GetAttrKey(name));
  }
};

// The stored "fixed" of a feature, if it has one with a value.
std::optional<int> StoredFixed(VYKISpecObject* f) {
  VYKISpecAttrAccess_var a(f);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(a->GetAttrKey("fixed"));
  // A missing attribute and one without a value both give nullopt, which keeps "nothing stored"
  // apart from a stored 0.
  if (!key || !a->IsValuated(key)) return std::nullopt;
  return a->GetInteger(key, 0);
}
void StoreFixed(VYKISpecObject* f, int value) {
  VYKISpecAttrAccess_var a(f);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(a->GetAttrKey("fixed"));
  // A feature has no "fixed" until someone adds it, so the attribute is created on first use and
  // reused after that.
  if (!key) key = VYKISpecAttrKey_var::Adopt(f->AddAttribute("fixed", tk_integer, 0));
  a->SetInteger(key, value, 0);
}
// Index 0 adds at the end of the list: adding a, f and b in turn puts them at positions 1, 2 and
// 3.
void AddChild(VYKISpecObject* bloc, VYKISpecObject* child) {
  VYKISpecAttrAccess_var(bloc)->SetSpecObject(Part::Key(bloc, "bloc_children"), child, 0, 0);
}
std::vector<std::string> Children(VYKISpecObject* bloc) {
  std::vector<std::string> names;
  VYKISpecAttrAccess_var a(bloc);
  VYKISpecAttrKey_var key = Part::Key(bloc, "bloc_children");
  // List positions run from 1 to the size included. Names are kept in list order, so a comparison
  // also checks the order of the children.
  for (int i = 1; i <= a->GetListSize(key); ++i)
    names.push_back(VYKISpecObject_var::Adopt(a->GetSpecObject(key, i))->GetName().ToStdString());
  return names;
}
// The feature a bloc stands for ("" for none).
std::string NameOf(const VYKIBloc_var& bloc) {
  // Goes from the bloc back to the feature behind it, since the bloc itself has no name to
  // compare. An empty bloc gives an empty feature and so "".
  VYKISpecObject_var f(bloc.Get());
  return f ? f->GetName().ToStdString() : std::string();
}

struct CstBloc : hux_test::AuditedTest {
  const char* LeakNote() const override { return "objects left once the document is closed"; }
};

// --- Registration ---------------------------------------------------------------------------

TEST_F(CstBloc, GeometricFeaturesAnswerTheBlocThroughATieOfTheClass) {
  // Counting the entries, and not stopping at the first, makes a second registration of the
  // interface fail as well.
  int found = 0;
  for (const VYKDictionaryEntry& e : VYKListDictionary()) {
    if (e.interfaceName != "VYKIBloc") continue;
    ++found;
    EXPECT_EQ(e.lateType, "HUXGeom");
    EXPECT_EQ(e.className, "VYKTezCstBloc");
    EXPECT_EQ(e.create, &CreateTIEVYKIBlocVYKTezCstBloc);
    EXPECT_EQ(e.condition, nullptr);
    EXPECT_EQ(e.flag, 1);
  }
  EXPECT_EQ(found, 1);
  VYKMetaClass* meta = fct_FindMetaObject("VYKTezCstBloc");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassKind(), 3);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "VYKBaseUnknown");
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");

  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint"), plane = part.Make("HUXPlane"), kind = part.Make("HUXInternal");
  VYKIBloc_var bloc(point.Get());
  ASSERT_TRUE(bloc);
  EXPECT_FALSE(bloc->IsAKindOf("VYKTezCstBloc")) << "a tie, not the class itself";
  // The tie shares the implementation of its feature, which is why later tests compare GetImpl to
  // tell whether two handles stand for the same feature.
  EXPECT_EQ(bloc->GetImpl(), point->GetImpl());
  EXPECT_EQ(VYKIBloc_var(point.Get()).Get(), bloc.Get()) << "one tie per feature";
  EXPECT_TRUE(VYKIBloc_var(plane.Get()));
  EXPECT_FALSE(VYKIBloc_var(kind.Get())) << "inner features are no blocs";
}

// --- Fix status -----------------------------------------------------------------------------

TEST_F(CstBloc, FixStatusFollowsDatumSolidStoredValueAndImport) {
  // The rows follow one line of decisions. A feature that is neither datum nor solid gives 1
  // whatever it stores, and so does an imported datum. Otherwise a missing or unreadable "fixed"
  // gives 2, the values 1 to 3 give themselves and other values give 0: a datum with 3 answers 3,
  // with 4 or -1 it answers 0.
  const struct Case {
    const char* name;
    const char* type;
    bool datum;
    // nullopt adds no attribute at all, which differs from storing 0: a datum without "fixed"
    // answers 2, one with 0 answers 0.
    std::optional<int> fixed;
    const char* refused;  // an interface the feature refuses
    int expected;
  } cases[] = {
      {"a computed point, even with fixed 3", "HUXPoint", false, 3, nullptr, 1},
      {"a computed point", "HUXPoint", false, std::nullopt, nullptr, 1},
      {"a datum without fixed", "HUXPoint", true, std::nullopt, nullptr, 2},
      {"a datum with fixed 1", "HUXPoint", true, 1, nullptr, 1},
      {"a datum with fixed 2", "HUXPoint", true, 2, nullptr, 2},
      {"a datum with fixed 3", "HUXPoint", true, 3, nullptr, 3},
      {"a datum with fixed 0", "HUXPoint", true, 0, nullptr, 0},
      {"a datum with fixed 4", "HUXPoint", true, 4, nullptr, 0},
      {"a datum with fixed 7", "HUXPoint", true, 7, nullptr, 0},
      {"a datum with fixed -1", "HUXPoint", true, -1, nullptr, 0},
      {"a datum plane with fixed 3", "HUXPlane", true, 3, nullptr, 3},
      {"a datum line", "HUXLine", true, std::nullopt, nullptr, 2},
      {"an imported datum with fixed 2", "TestImportedPoint", true, 2, nullptr, 1},
      {"an imported datum", "TestImportedPoint", true, std::nullopt, nullptr, 1},
      {"a solid", "TestSolid", false, std::nullopt, nullptr, 2},
      {"a solid with fixed 3", "TestSolid", false, 3, nullptr, 3},
      {"a solid with fixed 9", "TestSolid", false, 9, nullptr, 0},
      {"a solid whose fixed cannot be read", "TestSolid", false, 3, "VYKISpecAttrAccess", 2},
      {"a datum without a 3D behaviour, fixed 3", "HUXPoint", true, 3, "VYKIMf3DBehavior", 1},
      {"a datum direction, fixed 3: its behaviour says no datum", "HUXDirection", true, 3, nullptr, 1},
      {"datum trimmed corners, fixed 3", "HUX2DViewSectionTrimmedCorners", true, 3, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var f = part.Make(c.type, c.datum);
    // Written straight into the attribute, because SetFixStatus stores for datums only and could
    // not prepare rows such as the computed point with 3.
    if (c.fixed) StoreFixed(f, *c.fixed);
    VYKIBloc_var bloc(f.Get());
    ASSERT_TRUE(bloc);
    // The refusal starts after the value is stored and the bloc obtained, as both steps need the
    // interfaces that a row may refuse.
    vyktest::FaultPlan plan;
    if (c.refused) plan.Refuse(f, c.refused);
    EXPECT_EQ(bloc->GetFixStatus(), c.expected);
  }
}

TEST_F(CstBloc, ASolidIsAskedOnlyWhenTheFeatureIsNoDatum) {
  Part part;
  // The counter is shared by the whole program and other tests ask solids too, so it starts from 0
  // here.
  g_solidAsked = 0;
  EXPECT_EQ(VYKIBloc_var(part.Make("TestSolidDatum").Get())->GetFixStatus(), 2);
  EXPECT_EQ(g_solidAsked, 0);
  EXPECT_EQ(VYKIBloc_var(part.Make("TestSolid").Get())->GetFixStatus(), 2);
  EXPECT_EQ(g_solidAsked, 1);
}

// Storing and reading follow separate rules, so each row checks both. A datum given 7 keeps 7 and
// answers 0, and an imported datum given 3 keeps 3 and answers 1. A solid that is no datum stores
// nothing and goes on answering 2.
TEST_F(CstBloc, SetFixStatusStoresAnyValueForADatumOnly) {
  const struct Case {
    const char* name;
    const char* type;
    // The TestSolidDatum rows pass false and are datums all the same, through their own 3D
    // behaviour.
    bool datum;
    const char* refused;
    int value;
    std::optional<int> stored;
    int status;
  } cases[] = {
      {"a datum, 3", "HUXPoint", true, nullptr, 3, 3, 3},
      {"a datum, 1", "HUXPoint", true, nullptr, 1, 1, 1},
      {"a datum, 0", "HUXPoint", true, nullptr, 0, 0, 0},
      {"a datum, 7: stored as given, read as 0", "HUXPoint", true, nullptr, 7, 7, 0},
      {"an imported datum: stored, read as 1", "TestImportedPoint", true, nullptr, 3, 3, 1},
      {"a computed point", "HUXPoint", false, nullptr, 3, std::nullopt, 1},
      {"a solid that is no datum", "TestSolid", false, nullptr, 3, std::nullopt, 2},
      {"a datum without a 3D behaviour", "HUXPoint", true, "VYKIMf3DBehavior", 3, std::nullopt, 2},
      {"a datum without attribute access", "TestSolidDatum", false, "VYKISpecAttrAccess", 3, std::nullopt, 2},
      {"a datum that cannot be given an attribute", "TestSolidDatum", false, "VYKISpecObject", 3, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var f = part.Make(c.type, c.datum);
    VYKIBloc_var bloc(f.Get());
    {
      // The plan lives in this inner block so that the refusal ends before the checks, which need
      // the same interfaces to read the attribute and the status.
      vyktest::FaultPlan plan;
      if (c.refused) plan.Refuse(f, c.refused);
      bloc->SetFixStatus(c.value);
    }
    EXPECT_EQ(StoredFixed(f), c.stored);
    EXPECT_EQ(bloc->GetFixStatus(), c.status);
  }
}

TEST_F(CstBloc, TheFirstSetFixStatusAddsTheIntegerAttributeOnce) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint", true);
  const std::string name = point->GetName().ToStdString();
  VYKIBloc_var bloc(point.Get());
  // Started after the point is made and marked, so that the writes of the setup stay out of the
  // lines compared.
  vyktest::Journal journal;
  bloc->SetFixStatus(3);
  bloc->SetFixStatus(1);
  const std::vector<std::string> expected = {
      "VYKISpecObject::AddAttribute(" + name + "; fixed, 28, 0)",
      "VYKISpecAttrAccess::SetInteger(" + name + "; fixed, 3, 0)",
      "VYKISpecAttrAccess::SetInteger(" + name + "; fixed, 1, 0)",
  };
  // The whole list is compared, so a second AddAttribute would fail the test: two calls give one
  // added attribute and two stored values, 3 and then 1.
  EXPECT_EQ(journal.Lines("VYKISpec"), expected);
  EXPECT_EQ(bloc->GetFixStatus(), 1);
}

// --- A feature's own bloc -------------------------------------------------------------------

TEST_F(CstBloc, AFeatureHoldsNoConstraintNoSubBlocAndKeepsMode1) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint", true), other = part.Make("HUXPoint", true);
  // A genuine constraint between two datums, so the empty lists below show that the bloc takes
  // nothing in, not that it was given nothing.
  VYKISpecObject_var cst = part.Constraint(point, other);
  VYKIBloc_var bloc(point.Get());
  // Neither value is kept: after 0 and 5 the mode still reads 1.
  bloc->SetBlocMode(0);
  bloc->SetBlocMode(5);
  bloc->AddConstraint(VYKICst_var(cst.Get()));
  bloc->AddSubBloc(VYKIBloc_var(other.Get()));
  EXPECT_EQ(bloc->GetBlocMode(), 1);
  EXPECT_EQ(bloc->ListConstraints().Size(), 0);
  EXPECT_EQ(bloc->ListSubBlocs().Size(), 0);
  EXPECT_EQ(bloc->ListInternalCsts().Size(), 0);
  EXPECT_EQ(bloc->ListInternalBlocs().Size(), 0);
}

// --- Father bloc ----------------------------------------------------------------------------

TEST_F(CstBloc, TheFatherBlocComesFromConstraintsFirstThenFromBlocChildren) {
  struct Setup {
    const char* name;
    // Builds the part's features around `f` and names the father expected ("" for none).
    std::function<std::string(Part&, VYKISpecObject*)> build;
  };
  const Setup setups[] = {
      {"nothing points to it", [](Part&, VYKISpecObject*) { return std::string(); }},
      {"a bloc lists it",
       [](Part& p, VYKISpecObject* f) {
         VYKISpecObject_var b = p.Make("HUXPlane");
         AddChild(b, f);
         return b->GetName().ToStdString();
       }},
      {"a constraint's bloc wins over a listing bloc",
       [](Part& p, VYKISpecObject* f) {
         // The listing bloc is linked before the constraint, so the constraint's bloc wins by kind
         // of link and not by coming first.
         VYKISpecObject_var lister = p.Make("HUXPlane"), solved = p.Make("HUXLine");
         AddChild(lister, f);
         p.Constraint(f, solved);
         return solved->GetName().ToStdString();
       }},
      {"a constraint in no bloc gives way to the next one",
       [](Part& p, VYKISpecObject* f) {
         VYKISpecObject_var solved = p.Make("HUXLine");
         // The constraint without a bloc is made first, so the search has to go on to the next
         // constraint instead of stopping with no father.
         p.Constraint(f, nullptr);
         p.Constraint(f, solved);
         return solved->GetName().ToStdString();
       }},
      {"a constraint in no bloc, then a listing bloc",
       [](Part& p, VYKISpecObject* f) {
         VYKISpecObject_var lister = p.Make("HUXPlane");
         p.Constraint(f, nullptr);
         AddChild(lister, f);
         return lister->GetName().ToStdString();
       }},
      {"the first of two listing blocs",
       [](Part& p, VYKISpecObject* f) {
         VYKISpecObject_var first = p.Make("HUXPlane"), second = p.Make("HUXLine");
         // The later feature lists `f` before the earlier one does, yet the earlier one is
         // expected: the order in which the blocs were made decides here, not the order of the two
         // AddChild calls.
         AddChild(second, f);
         AddChild(first, f);
         return first->GetName().ToStdString();
       }},
      {"a listing feature that is no bloc",
       [](Part& p, VYKISpecObject* f) {
         // The feature lists `f` like a bloc would, but it does not answer the bloc interface, so
         // no father is found.
         AddChild(p.Make("HUXInternal"), f);
         return std::string();
       }},
      {"another attribute pointing to it",
       [](Part& p, VYKISpecObject* f) {
         VYKISpecObject_var holder = p.Make("HUXPlane");
         // The holder is a bloc and points to `f`, but through another attribute than
         // "bloc_children", which does not make it a father.
         VYKISpecAttrAccess_var(holder)->SetSpecObject(Part::Key(holder, "PositioningAxis"), f, 0, 0);
         return std::string();
       }},
  };
  for (const Setup& s : setups) {
    SCOPED_TRACE(s.name);
    Part part;
    VYKISpecObject_var f = part.Make("HUXPoint", true);
    const std::string expected = s.build(part, f);
    EXPECT_EQ(NameOf(VYKIBloc_var(f.Get())->GetFatherBloc()), expected);
  }
}

TEST_F(CstBloc, DetachingTakesTheFeatureOutOfItsFathersChildren) {
  Part part;
  VYKISpecObject_var father = part.Make("HUXPlane");
  VYKISpecObject_var a = part.Make("HUXPoint", true), f = part.Make("HUXPoint", true), b = part.Make("HUXPoint", true);
  AddChild(father, a);
  AddChild(father, f);
  AddChild(father, b);
  AddChild(father, f);  // listed twice: it must leave the bloc all the same
  VYKIBloc_var bloc(f.Get());
  // The list a, f, b, f becomes a, b: both entries go, and the others keep their order.
  bloc->DetachFromFatherBloc();
  EXPECT_EQ(Children(father), (std::vector<std::string>{a->GetName().ToStdString(), b->GetName().ToStdString()}));
  EXPECT_FALSE(bloc->GetFatherBloc());

  vyktest::Journal journal;
  bloc->DetachFromFatherBloc();  // no father any more: nothing to take out
  EXPECT_TRUE(journal.Calls("VYKOsmRemoveSpecObject").empty());
  // A sibling that stayed in the list still finds the same father.
  EXPECT_EQ(NameOf(VYKIBloc_var(a.Get())->GetFatherBloc()), father->GetName().ToStdString());
}

TEST_F(CstBloc, AFatherGivenByAConstraintKeepsTheListsAsTheyAre) {
  Part part;
  VYKISpecObject_var lister = part.Make("HUXPlane"), solved = part.Make("HUXLine");
  VYKISpecObject_var f = part.Make("HUXPoint", true);
  AddChild(lister, f);
  part.Constraint(f, solved);
  // The father found is the constraint's bloc, and that bloc does not list `f`. The listing bloc
  // is not the father here, so its children stay.
  VYKIBloc_var(f.Get())->DetachFromFatherBloc();
  EXPECT_EQ(Children(lister), std::vector<std::string>{f->GetName().ToStdString()});
}

TEST_F(CstBloc, AFeatureThatIsNoSpecObjectRaisesTheNullPointerError) {
  Part part;
  VYKISpecObject_var f = part.Make("HUXPoint", true);
  // Obtained while the feature still answers everything; the refusal must hit the calls on the
  // bloc, not the making of it.
  VYKIBloc_var bloc(f.Get());
  vyktest::FaultPlan plan;
  plan.Refuse(f, "VYKISpecObject");
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
  // types, and the list could not be deduced without a common one.
  for (auto call : {+[](VYKIBloc* b) { b->GetFatherBloc(); }, +[](VYKIBloc* b) { b->DetachFromFatherBloc(); }}) {
    VYKError* err = vyktest::CatchPlatformError([&] { call(bloc); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
  }
}

// --- What the bloc inherits -----------------------------------------------------------------

TEST_F(CstBloc, TheInheritedMachineryWalksFathersAndFindsConstraints) {
  Part part;
  VYKISpecObject_var top = part.Make("HUXPlane"), mid = part.Make("HUXLine"), f = part.Make("HUXPoint", true);
  AddChild(top, mid);
  AddChild(mid, f);
  AddChild(f, top);  // a cycle of fathers ends the walk
  VYKIBloc_var bloc(f.Get());
  // The walk goes from `f` to mid to top, whose father is `f` again, and stops there. The list
  // holds the nearest father first, counts from 1 and leaves out the starting feature.
  VYKListValVYKBaseUnknown_var fathers = bloc->ListFatherBlocs();
  ASSERT_EQ(fathers.Size(), 2);
  EXPECT_EQ(fathers[1]->GetImpl(), mid->GetImpl());
  EXPECT_EQ(fathers[2]->GetImpl(), top->GetImpl());

  VYKISpecObject_var driving = part.Constraint(f, nullptr, 4, true);
  VYKISpecObject_var measured = part.Constraint(f, nullptr, 5, false);
  // Same type and driving mark as the first constraint but on another element, so it would show up
  // in the counts below if the element were ignored.
  part.Constraint(mid, nullptr, 4, true);
  VYKBaseUnknown_var element(f.Get());
  VYKListValVYKBaseUnknown_var all, typed, named, drivingOnly;
  EXPECT_EQ(bloc->GetCstsOnElement(all, element).Size(), 2);
  bloc->GetCstsOnElement(5, typed, element);
  ASSERT_EQ(typed.Size(), 1);
  EXPECT_EQ(typed[1]->GetImpl(), measured->GetImpl());
  EXPECT_EQ(bloc->GetCstsOnElement("VYKICstInternal", 4, named, element).Size(), 1);
  // `named` still holds the constraint found by the call before. The size stays 1 because this
  // call adds nothing to it, not because it finds one.
  EXPECT_EQ(bloc->GetCstsOnElement("VYKIBloc", named, element).Size(), 1) << "no constraint is a bloc";
  VYKListValVYKBaseUnknown_var elements;
  elements.Append(element);
  // Of the two constraints on `f`, the measured one is dropped because it does not drive.
  bloc->ListConnectedDrivingCsts(elements, drivingOnly);
  ASSERT_EQ(drivingOnly.Size(), 1);
  EXPECT_EQ(drivingOnly[1]->GetImpl(), driving->GetImpl());

  // Nothing is internal to a feature's bloc: what points to it is external.
  VYKListValVYKBaseUnknown_var external;
  // Both constraints on `f` count, driving or not; the one on mid does not.
  EXPECT_EQ(bloc->ListExternalCsts(external, nullptr).Size(), 2);
  EXPECT_EQ(bloc->Solve(nullptr), 0) << "nothing to solve";
}

// --- The locked reference plane --------------------------------------------------------------

// A locked reference plane is an explicit plane (a datum) that is made no datum and asked for
// the fix status 1. Only a datum stores a fix status, so the order of the two decides.
TEST_F(CstBloc, ALockedPlaneStoresItsFixStatusOnlyIfFixedBeforeItStopsBeingADatum) {
  const struct {
    const char* name;
    bool fixFirst;
    std::optional<int> stored;
  } orders[] = {{"no datum first, then fixed", false, std::nullopt}, {"fixed first, then no datum", true, 1}};
  for (const auto& o : orders) {
    SCOPED_TRACE(o.name);
    Part part;
    VYKISpecObject_var plane = part.Make("HUXPlane", true);
    VYKIBloc_var bloc(plane.Get());
    VYKISurfacicDatumBehavior_var datum(plane.Get());
    // Fixing while the plane is still a datum stores 1; the same call after UnsetDatum stores
    // nothing.
    if (o.fixFirst) bloc->SetFixStatus(1);
    datum->UnsetDatum();
    if (!o.fixFirst) bloc->SetFixStatus(1);
    EXPECT_EQ(StoredFixed(plane), o.stored);
    // Once no datum, the plane answers 1 from what it is, whatever it stores.
    EXPECT_EQ(bloc->GetFixStatus(), 1);
    // Made a datum again, it answers what it stored, or the datum's 2.
    datum->SetDatum();
    // The order leaves its trace here: fixed first gives the stored 1, fixed too late gives 2, the
    // answer of a datum without a stored value.
    EXPECT_EQ(bloc->GetFixStatus(), o.stored.value_or(2));
  }
}

}  // namespace
