// Interface queries on objects, extensions and ties: identity, stability, symmetry and
// transitivity, the nearest registration on the late-type chain, conditions, and one
// extension per extended object.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKSmartPtr.h"
#include "VYKTesting.h"

namespace {

extern const IID IID_TestIA;
extern const IID IID_TestIB;
extern const IID IID_TestIC;

class TestIA : public virtual VYKBaseUnknown {
  VYKDeclareInterface(TestIA);

 public:
  virtual std::string Who() = 0;
};
class TestIB : public virtual VYKBaseUnknown {
  VYKDeclareInterface(TestIB);

 public:
  virtual int B() = 0;
};
class TestIC : public virtual VYKBaseUnknown {
  VYKDeclareInterface(TestIC);

 public:
  virtual int C() = 0;
};
VYKDeclareHandler(TestIA);
VYKDeclareHandler(TestIB);
VYKDeclareHandler(TestIC);

VYKImplementInterface(TestIA, VYKBaseUnknown)
VYKImplementInterface(TestIB, VYKBaseUnknown)
VYKImplementInterface(TestIC, VYKBaseUnknown)

// A primary object whose late-type chain the test chooses.
class Thing : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  explicit Thing(std::vector<std::string> chain) : _chain(std::move(chain)) {}
  void GetLateTypeChain(std::vector<std::string>& chain) const override { chain = _chain; }
  bool allowB = true;

 private:
  std::vector<std::string> _chain;
};
VYKImplementClass(Thing, 1, VYKBaseUnknown, "VYKNull", "Tests")

// A thing whose chain is that of a late type: the kernel remembers per late type what the
// dictionary answered.
class TypedThing : public Thing {
 public:
  explicit TypedThing(const std::vector<std::string>& chain) : Thing(chain), _record(VYKGetLateTypeRecord(chain)) {}

 protected:
  VYKLateTypeRecord* GetLateTypeRecord() const override { return _record; }

 private:
  VYKLateTypeRecord* _record;
};

int g_createdA = 0, g_createdLeafA = 0, g_createdImplC = 0;

// BOA extensions of TestIA: one on "Mid", a nearer one on "Leaf".
class ExtA : public TestIA {
  VYKDeclareClass;

 public:
  std::string Who() override { return "mid"; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<TestIA>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(ExtA, 2, VYKBaseUnknown, "Mid", "Tests")
VYKBaseUnknown* CreateBOATestIAExtA(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, ExtA::MetaObject(), iid, []() -> VYKBaseUnknown* {
    ++g_createdA;
    return new ExtA;
  });
}
VYKFillDictionary g_regA(ExtA::MetaObject(), TestIA::MetaObject(), CreateBOATestIAExtA);

class LeafExtA : public ExtA {
  VYKDeclareClass;

 public:
  std::string Who() override { return "leaf"; }
};
VYKImplementClass(LeafExtA, 2, ExtA, "Leaf", "Tests")
VYKBaseUnknown* CreateBOATestIALeafExtA(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, LeafExtA::MetaObject(), iid, []() -> VYKBaseUnknown* {
    ++g_createdLeafA;
    return new LeafExtA;
  });
}
VYKFillDictionary g_regLeafA(LeafExtA::MetaObject(), TestIA::MetaObject(), CreateBOATestIALeafExtA);

// A conditional BOA extension of TestIB on "Root", answering only when the thing allows it.
class ExtB : public TestIB {
  VYKDeclareClass;

 public:
  int B() override { return 7; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<TestIB>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(ExtB, 2, VYKBaseUnknown, "Root", "Tests")
int g_conditionRuns = 0;
int AllowB(VYKBaseUnknown* extended, const IID&) {
  ++g_conditionRuns;
  auto* t = dynamic_cast<Thing*>(extended);
  return t && t->allowB ? 1 : 0;
}
VYKBaseUnknown* CreateBOATestIBExtB(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, ExtB::MetaObject(), iid, []() -> VYKBaseUnknown* { return new ExtB; });
}
VYKFillDictionary g_regB(ExtB::MetaObject(), TestIB::MetaObject(), CreateBOATestIBExtB, AllowB);

// A class that does not derive from TestIC, served by a generated tie; it also extends a
// second late type given by name.
class ImplC : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  int C() { return 11; }
};
VYKImplementClass(ImplC, 3, VYKBaseUnknown, "Root", "Tests")
template <class T>
class TIETestIC : public VYKTie<TestIC, T> {
 public:
  using VYKTie<TestIC, T>::VYKTie;
  int C() override { return this->_impl->C(); }
};
VYKMetaClass* ImplCMeta() {
  VYKMetaClass* meta = ImplC::MetaObject();
  meta->SetExtensionOf("Other");
  return meta;
}
VYKBaseUnknown* CreateTIETestICImplC(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(
      extended, ImplC::MetaObject(), iid,
      []() -> VYKBaseUnknown* {
        ++g_createdImplC;
        return new ImplC;
      },
      [](VYKBaseUnknown* impl) -> VYKBaseUnknown* { return new TIETestIC<ImplC>(static_cast<ImplC*>(impl)); });
}
VYKFillDictionary g_regC(ImplCMeta(), TestIC::MetaObject(), CreateTIETestICImplC);

// Name only: no creation function, so the interface is never answered.
VYKFillDictionary g_regNameOnly("Root", "TestIA_NameOnly", nullptr, AllowB);

VYKBaseUnknown* Identity(VYKBaseUnknown* any) {
  void* out = nullptr;
  if (FAILED(any->QueryInterface(IID_VYKBaseUnknown, &out))) return nullptr;
  auto* id = static_cast<VYKBaseUnknown*>(out);
  id->Release();
  return id;
}

struct Fixture : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  Thing* leaf = new Thing({"Leaf", "Mid", "Root"});
  Thing* mid = new Thing({"Mid", "Root"});
  void TearDown() override {
    leaf->Release();
    mid->Release();
    EXPECT_EQ(audit.Leaked(), 0) << "objects left behind";
  }
};

TEST_F(Fixture, IdentityIsTheSameFromEveryInterface) {
  TestIA_var a(leaf);
  TestIB_var b(leaf);
  TestIC_var c(leaf);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(Identity(a), static_cast<VYKBaseUnknown*>(leaf));
  EXPECT_EQ(Identity(b), static_cast<VYKBaseUnknown*>(leaf));
  EXPECT_EQ(Identity(c), static_cast<VYKBaseUnknown*>(leaf));
  EXPECT_EQ(a->GetImpl(), static_cast<VYKBaseUnknown*>(leaf));
  EXPECT_EQ(c->GetImpl(), static_cast<VYKBaseUnknown*>(leaf));
}

TEST_F(Fixture, AnswersAreStableSymmetricAndTransitive) {
  TestIA_var a(leaf);
  TestIA_var again(leaf);
  EXPECT_EQ(a.Get(), again.Get()) << "a second query gives the same extension";
  TestIB_var bFromA(a);
  TestIC_var cFromB(bFromA);
  TestIA_var aFromC(cFromB);
  ASSERT_TRUE(bFromA && cFromB && aFromC);
  EXPECT_EQ(aFromC.Get(), a.Get());
  // TestIB is answered under a condition: each query makes a tear-off, so stability holds
  // for the identity, not for the extension object.
  EXPECT_EQ(Identity(TestIB_var(cFromB)), Identity(bFromA));
  EXPECT_EQ(cFromB->C(), 11);
}

TEST_F(Fixture, ConditionalAnswersAreTearOffsWithTheirOwnCount) {
  TestIB_var first(leaf);
  TestIB_var second(leaf);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get()) << "every query that passes the condition makes a new extension";
  EXPECT_TRUE(first->IsTearOff());
  EXPECT_EQ(first->GetImpl(), static_cast<VYKBaseUnknown*>(leaf));
  EXPECT_EQ(Identity(first), static_cast<VYKBaseUnknown*>(leaf));
  long live = vyktest::LiveObjects();
  second = nullptr;
  EXPECT_EQ(vyktest::LiveObjects(), live - 1) << "a tear-off goes with its last reference";
  // A tear-off keeps what it extends alive.
  Thing* held = new Thing({"Leaf", "Mid", "Root"});
  TestIB_var b(held);
  held->Release();
  EXPECT_EQ(b->B(), 7);
  EXPECT_EQ(b->GetImpl(), static_cast<VYKBaseUnknown*>(held));
  b = nullptr;
  // Unconditional answers stay one extension per object.
  EXPECT_EQ(TestIA_var(leaf).Get(), TestIA_var(leaf).Get());
  EXPECT_FALSE(TestIA_var(leaf)->IsTearOff());
}

TEST_F(Fixture, NearestRegistrationOnTheChainWins) {
  EXPECT_EQ(TestIA_var(leaf)->Who(), "leaf");
  EXPECT_EQ(TestIA_var(mid)->Who(), "mid");
  Thing* root = new Thing({"Root"});
  EXPECT_FALSE(TestIA_var(root)) << "no registration for Root";
  EXPECT_TRUE(TestIC_var(root));
  root->Release();
  Thing* other = new Thing({"Other"});
  EXPECT_TRUE(TestIC_var(other)) << "a late type added with SetExtensionOf is registered too";
  other->Release();
}

TEST_F(Fixture, ConditionAnsweringZeroGivesNoExtension) {
  leaf->allowB = false;
  EXPECT_FALSE(TestIB_var(leaf));
  leaf->allowB = true;
  EXPECT_TRUE(TestIB_var(leaf));
  IID nameOnly{"TestIA_NameOnly"};
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(leaf->QueryInterface(nameOnly, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST_F(Fixture, AnExtensionIsCreatedOncePerObject) {
  int before = g_createdLeafA, tiesBefore = g_createdImplC;
  for (int i = 0; i < 3; ++i) {
    TestIA_var a(leaf);
    TestIC_var c(leaf);
  }
  EXPECT_EQ(g_createdLeafA - before, 1);
  EXPECT_EQ(g_createdImplC - tiesBefore, 1);
  Thing* second = new Thing({"Leaf"});
  TestIA_var a2(second);
  EXPECT_EQ(g_createdLeafA - before, 2) << "another object gets its own extension";
  a2 = nullptr;
  second->Release();
}

TEST_F(Fixture, ExtensionsShareTheLifetimeOfTheirObject) {
  Thing* t = new Thing({"Leaf", "Mid", "Root"});
  long withThing = vyktest::LiveObjects();
  TestIA_var a(t);
  TestIC_var c(t);
  EXPECT_GT(vyktest::LiveObjects(), withThing) << "extension and tie exist";
  t->Release();  // the smart pointers still hold it
  EXPECT_EQ(a->Who(), "leaf");
  a = nullptr;
  c = nullptr;  // the last reference: the object, its extension and its tie go
  EXPECT_EQ(vyktest::LiveObjects(), withThing - 1);
}

TEST_F(Fixture, RefusedInterfaceIsEmptyFromEveryInterface) {
  vyktest::FaultPlan plan;
  TestIA_var a(leaf);
  plan.Refuse(a, "TestIC");
  EXPECT_FALSE(TestIC_var(leaf));
  EXPECT_FALSE(TestIC_var(a));
  EXPECT_TRUE(TestIB_var(a));
}

// A registration made after an object was first asked: the nearer one wins from then on, as
// if the object had never been asked.
class LateExtA : public ExtA {
  VYKDeclareClass;

 public:
  std::string Who() override { return "late"; }
};
VYKImplementClass(LateExtA, 2, ExtA, "LateLeaf", "Tests")

TEST_F(Fixture, ARegistrationMadeLaterIsSeenByObjectsAskedBefore) {
  Thing* t = new Thing({"LateLeaf", "Mid", "Root"});
  EXPECT_EQ(TestIA_var(t)->Who(), "mid");
  EXPECT_EQ(TestIA_var(t)->Who(), "mid") << "asked twice, the same answer";
  static VYKFillDictionary late(LateExtA::MetaObject(), TestIA::MetaObject(), &VYKCreateBOA<LateExtA>);
  EXPECT_EQ(TestIA_var(t)->Who(), "late");
  t->Release();
}

// What the kernel remembers per late type and per object must not change an answer.
class LateTypedExtA : public ExtA {
  VYKDeclareClass;

 public:
  std::string Who() override { return "typed late"; }
};
VYKImplementClass(LateTypedExtA, 2, ExtA, "TypedLeaf", "Tests")
class LonelyExtA : public ExtA {
  VYKDeclareClass;

 public:
  std::string Who() override { return "lonely"; }
};
VYKImplementClass(LonelyExtA, 2, ExtA, "TypedLonely", "Tests")

TEST_F(Fixture, ARegistrationAddedAfterAQueryWasCachedForTheLateType) {
  TypedThing* asked = new TypedThing({"TypedLeaf", "Mid", "Root"});
  TypedThing* lonely = new TypedThing({"TypedLonely"});
  EXPECT_EQ(TestIA_var(asked)->Who(), "mid");
  EXPECT_FALSE(TestIA_var(lonely)) << "nothing answers: remembered as such";
  static VYKFillDictionary late(LateTypedExtA::MetaObject(), TestIA::MetaObject(), &VYKCreateBOA<LateTypedExtA>);
  static VYKFillDictionary first(LonelyExtA::MetaObject(), TestIA::MetaObject(), &VYKCreateBOA<LonelyExtA>);
  EXPECT_EQ(TestIA_var(asked)->Who(), "typed late") << "the object asked before";
  TypedThing* fresh = new TypedThing({"TypedLeaf", "Mid", "Root"});
  EXPECT_EQ(TestIA_var(fresh)->Who(), "typed late") << "a new object of the same late type";
  EXPECT_EQ(TestIA_var(lonely)->Who(), "lonely") << "a late type that had no answer";
  for (Thing* t : {static_cast<Thing*>(asked), static_cast<Thing*>(lonely), static_cast<Thing*>(fresh)}) t->Release();
}

TEST_F(Fixture, AConditionRunsAtEveryQueryOfATypedObject) {
  TypedThing* t = new TypedThing({"Leaf", "Mid", "Root"});
  const int before = g_conditionRuns;
  for (bool allow : {true, false, true, true}) {
    SCOPED_TRACE(allow);
    t->allowB = allow;
    EXPECT_EQ(!!TestIB_var(t), allow);
  }
  EXPECT_EQ(g_conditionRuns - before, 4) << "one run per query, none remembered";
  t->Release();
}

// Identifiers are values: one made on the spot answers as the interface's own does, and one made
// again at the same place with another name is never taken for the first.
TEST_F(Fixture, IdentifiersMadeOnTheSpotAnswerByTheirValue) {
  for (Thing* t : {static_cast<Thing*>(new TypedThing({"Leaf", "Mid", "Root"})), new Thing({"Leaf", "Mid", "Root"})}) {
    TestIA_var own(t);  // remembered by the object under the interface's own identifier
    // The answer is given back through its own interface: a conditional one is a tear-off with a
    // count of its own.
    using Release = void (*)(void*);
    const Release releaseA = [](void* p) { static_cast<TestIA*>(p)->Release(); };
    const Release releaseB = [](void* p) { static_cast<TestIB*>(p)->Release(); };
    const Release releaseC = [](void* p) { static_cast<TestIC*>(p)->Release(); };
    const struct {
      const char* name;
      bool answers;
      Release release;
    } cases[] = {{"TestIA", true, releaseA},
                 {"TestIB", true, releaseB},
                 {"TestNoSuchItf", false, nullptr},
                 {"TestIA", true, releaseA},
                 {"TestIC", true, releaseC}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string name = c.name;  // another text at another address
      IID asked{name.c_str()};
      void* out = nullptr;
      const HRESULT hr = t->QueryInterface(asked, &out);
      EXPECT_EQ(SUCCEEDED(hr), c.answers);
      EXPECT_EQ(out != nullptr, c.answers);
      if (out && name == "TestIA") {
        EXPECT_EQ(out, static_cast<void*>(own.Get()));
      }
      if (out) c.release(out);
    }
    own = nullptr;
    t->Release();
  }
}

TEST(Dictionary, ListsRegistrationsWithClassAndInterface) {
  bool sawLeaf = false, sawOther = false, sawNameOnly = false;
  for (const auto& e : VYKListDictionary()) {
    if (e.lateType == "Leaf" && e.interfaceName == "TestIA" && e.className == "LeafExtA") sawLeaf = true;
    if (e.lateType == "Other" && e.interfaceName == "TestIC" && e.className == "ImplC") sawOther = true;
    if (e.interfaceName == "TestIA_NameOnly" && e.className.empty() && !e.create && e.condition) sawNameOnly = true;
  }
  EXPECT_TRUE(sawLeaf);
  EXPECT_TRUE(sawOther);
  EXPECT_TRUE(sawNameOnly);
}

TEST(MetaClass, CarriesWhatItWasMadeWith) {
  VYKMetaClass* m = fct_RetrieveMetaObject("TestMetaX", 4, ExtA::MetaObject(), "HUXPoint", "HUXModel", 32);
  EXPECT_EQ(fct_RetrieveMetaObject("TestMetaX", 1, nullptr, "Other", "Other", 8), m) << "first one stays";
  EXPECT_EQ(fct_FindMetaObject("TestMetaX"), m);
  EXPECT_EQ(fct_FindMetaObject("NoSuchClass"), nullptr);
  EXPECT_STREQ(m->GetClassName(), "TestMetaX");
  EXPECT_EQ(m->GetClassKind(), 4);
  EXPECT_EQ(m->GetBase(), ExtA::MetaObject());
  EXPECT_STREQ(m->GetLibraryName(), "HUXModel");
  EXPECT_EQ(m->GetInstanceSize(), 32u);
  m->SetExtensionOf("HUXLine");
  m->SetExtensionOf("HUXLine");
  EXPECT_EQ(m->GetExtendedTypes(), (std::vector<std::string>{"HUXPoint", "HUXLine"}));
  EXPECT_TRUE(m->IsAKindOf("TestMetaX"));
  EXPECT_TRUE(m->IsAKindOf("ExtA"));
  EXPECT_TRUE(m->IsAKindOf("VYKBaseUnknown"));
  EXPECT_FALSE(m->IsAKindOf("LeafExtA"));
  LeafExtA probe;  // never queried: stays a plain object
  EXPECT_TRUE(probe.IsAKindOf("ExtA"));
  EXPECT_STREQ(probe.IsA(), "LeafExtA");
}

}  // namespace
