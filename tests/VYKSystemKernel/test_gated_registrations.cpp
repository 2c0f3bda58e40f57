// A name-only registration with a condition gates the class registration of the same late type
// and interface, made before or after it: the class answers only while the condition passes,
// asked at every query, never remembered. And the dictionary part of a query alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKSmartPtr.h"
#include "VYKTesting.h"

namespace {

// Sets up late types whose GateIA answer depends on a switch in the object, then queries them from
// several starting points. A GateThing carries a one-name chain, the static registrations below
// tie that name to an extension class and possibly to Gate, and a query for GateIA reaches the
// extension only if Gate sees open set. The number returned by A() tells who answered. g_gateAsked
// is shared by the tests, so a test that counts calls resets it first.
extern const IID IID_GateIA;
class GateIA : public virtual VYKBaseUnknown {
  VYKDeclareInterface(GateIA);

 public:
  virtual int A() = 0;
};
VYKDeclareHandler(GateIA);
VYKImplementInterface(GateIA, VYKBaseUnknown)

// An object of a late type, which answers GateIA itself too when asked to.
class GateThing : public GateIA {
  VYKDeclareClass;

 public:
  // The braces make a chain of one name. _record is built from _chain, so _chain must stay
  // declared before it: members are initialised in declaration order, and the record would
  // otherwise be looked up from an unbuilt vector.
  GateThing(std::string type, bool own) : _chain{std::move(type)}, _own(own), _record(VYKGetLateTypeRecord(_chain)) {}
  void GetLateTypeChain(std::vector<std::string>& chain) const override { chain = _chain; }
  int A() override { return 0; }
  bool open = false;  // what the gate answers

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // With _own false, a query for GateIA falls through to the base and is left to the
    // registrations. With _own true, the object answers first and its A() gives 0, a value no
    // extension returns.
    if (_own && SUCCEEDED(VYKAnswer<GateIA>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
  VYKLateTypeRecord* GetLateTypeRecord() const override { return _record; }

 private:
  std::vector<std::string> _chain;
  bool _own;
  VYKLateTypeRecord* _record;
};
VYKImplementClass(GateThing, 1, VYKBaseUnknown, "VYKNull", "Tests")

int g_gateAsked = 0;
// Receives the extended object even when the query starts at one of its extensions. An object that
// is not a GateThing fails the cast and is answered 0, as a closed gate is.
int Gate(VYKBaseUnknown* object, const IID&) {
  ++g_gateAsked;
  auto* thing = dynamic_cast<GateThing*>(object);
  return thing && thing->open ? 1 : 0;
}

#define GATE_EXTENSION(Class, LateType, Answer)                      \
  class Class : public GateIA {                                      \
    VYKDeclareClass;                                                 \
                                                                     \
   public:                                                           \
    int A() override { return Answer; }                              \
                                                                     \
   protected:                                                        \
    HRESULT QueryOwnInterface(const IID& iid, void** out) override { \
      if (SUCCEEDED(VYKAnswer<GateIA>(this, iid, out))) return S_OK; \
      return VYKBaseUnknown::QueryOwnInterface(iid, out);            \
    }                                                                \
  };                                                                 \
  VYKImplementClass(Class, 2, VYKBaseUnknown, LateType, "Tests")
GATE_EXTENSION(GatedAfter, "GateAfter", 1)
GATE_EXTENSION(GatedBefore, "GateBefore", 2)
GATE_EXTENSION(Ungated, "GateNone", 3)

// The class first, then the gate; the gate first, then the class; a class with no gate.
VYKFillDictionary g_classThenGate(GatedAfter::MetaObject(), GateIA::MetaObject(), &VYKCreateBOA<GatedAfter>, nullptr,
                                  1);
VYKFillDictionary g_gateAfter("GateAfter", "GateIA", nullptr, Gate, 0);
// Objects at namespace scope in one source file are initialised from top to bottom, so this gate
// is registered before its class. Moving it below g_gateThenClass would lose the gate-first case.
VYKFillDictionary g_gateBefore("GateBefore", "GateIA", nullptr, Gate, 0);
VYKFillDictionary g_gateThenClass(GatedBefore::MetaObject(), GateIA::MetaObject(), &VYKCreateBOA<GatedBefore>, nullptr,
                                  1);
VYKFillDictionary g_ungated(Ungated::MetaObject(), GateIA::MetaObject(), &VYKCreateBOA<Ungated>, nullptr, 1);

// One class served through ties for two interfaces on "GateTies": GateIB freely, GateIA gated.
extern const IID IID_GateIB;
// Has no method of its own, so the plain VYKTie template can serve it, while GateIA needs
// TieGateIA to forward A().
class GateIB : public virtual VYKBaseUnknown {
  VYKDeclareInterface(GateIB);
};
VYKDeclareHandler(GateIB);
VYKImplementInterface(GateIB, VYKBaseUnknown)

class TiedClass : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  int A() { return 4; }
};
VYKImplementClass(TiedClass, 3, VYKBaseUnknown, "GateTies", "Tests")
class TieGateIA : public VYKTie<GateIA, TiedClass> {
 public:
  using VYKTie::VYKTie;
  int A() override { return _impl->A(); }
};
// Hands Tie_Construct two makers: one for the implementation, one for the tie that wraps it. The
// cast in the second relies on the implementation being the TiedClass made by the first.
template <class Tie>
VYKBaseUnknown* CreateTie(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(
      extended, TiedClass::MetaObject(), iid, []() -> VYKBaseUnknown* { return new TiedClass; },
      [](VYKBaseUnknown* impl) -> VYKBaseUnknown* { return new Tie(static_cast<TiedClass*>(impl)); });
}
VYKFillDictionary g_tiedA(TiedClass::MetaObject(), GateIA::MetaObject(), &CreateTie<TieGateIA>, nullptr, 1);
VYKFillDictionary g_tiedB(TiedClass::MetaObject(), GateIB::MetaObject(), &CreateTie<VYKTie<GateIB, TiedClass>>, nullptr,
                          1);
VYKFillDictionary g_gateTies("GateTies", "GateIA", nullptr, Gate, 0);

template <class T, class... A>
VYKSmartPtr<T> Make(A&&... args) {
  // Adopt takes over the reference the new object starts with; adding another would keep the
  // object alive for good.
  return VYKSmartPtr<T>::Adopt(new T(std::forward<A>(args)...));
}

TEST(GatedRegistrations, TheClassAnswersOnlyWhileTheGatePassesAskedAtEveryQuery) {
  for (const auto& [type, answer] : {std::pair{"GateAfter", 1}, std::pair{"GateBefore", 2}}) {
    SCOPED_TRACE(type);
    auto thing = Make<GateThing>(type, false);
    VYKBaseUnknown_var identity(thing.Get());
    g_gateAsked = 0;
    EXPECT_FALSE(GateIA_var(identity.Get()));
    thing->open = true;
    GateIA_var first(identity.Get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->A(), answer);
    GateIA_var second(identity.Get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second.Get(), first.Get()) << "one extension per object, kept while the object lives";
    thing->open = false;
    EXPECT_FALSE(GateIA_var(identity.Get())) << "a passed gate is not remembered";
    // One call for each query since the reset: closed, open, open again, closed again. The second
    // open query asks too, although its extension already exists.
    EXPECT_EQ(g_gateAsked, 4);
  }
}

// From another interface of the same extension, the gated interface is still the gate's.
TEST(GatedRegistrations, TheGateHoldsFromTheExtensionsOtherInterfacesToo) {
  auto thing = Make<GateThing>("GateTies", false);
  VYKBaseUnknown* identity = thing.Get();
  GateIB_var other(identity);
  ASSERT_TRUE(other);
  EXPECT_FALSE(GateIA_var(other.Get()));
  thing->open = true;
  GateIA_var gated(other.Get());
  ASSERT_TRUE(gated);
  EXPECT_EQ(gated->A(), 4);
  EXPECT_EQ(GateIB_var(gated.Get()).Get(), other.Get());
  // Gets the TiedClass behind the tie, so that later queries can start from the extension itself
  // as well as from a tie or the object.
  TiedClass* extension = static_cast<TieGateIA*>(gated.Get())->GetTieImpl();
  thing->open = false;
  // The gate closes while gated still holds its tie: only new queries are refused, and the held
  // tie stays valid to be compared after reopening.
  EXPECT_FALSE(GateIA_var(other.Get()));
  EXPECT_FALSE(GateIA_var(identity));
  EXPECT_FALSE(GateIA_var(extension)) << "the extension itself leaves its gated tie to the gate";
  EXPECT_TRUE(GateIB_var(extension));
  thing->open = true;
  EXPECT_EQ(GateIA_var(other.Get()).Get(), gated.Get()) << "the tie made once is handed out again";
}

TEST(GatedRegistrations, AClassWithoutAGateIsNotAffected) {
  auto thing = Make<GateThing>("GateNone", false);
  g_gateAsked = 0;
  GateIA_var answer(static_cast<VYKBaseUnknown*>(thing.Get()));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->A(), 3);
  EXPECT_EQ(g_gateAsked, 0);
}

TEST(GatedRegistrations, TheDictionaryListsTheGatedPairOnce) {
  int gated = 0, names = 0;
  for (const VYKDictionaryEntry& e : VYKListDictionary()) {
    if (e.interfaceName != "GateIA") continue;
    // Counts g_gateAfter, g_gateBefore and g_gateTies, the three made from names alone. g_tiedB is
    // skipped above because its interface is GateIB.
    if (e.className.empty()) ++names;
    if (e.gate == &Gate) ++gated;
  }
  EXPECT_EQ(names, 3) << "the name-only registrations are listed as made";
  EXPECT_EQ(gated, 3) << "each gates its pair's class";
}

// The dictionary part alone: what the registrations answer, not what the object answers
// itself, and without changing what later queries answer.
TEST(DictionaryQuery, AsksTheRegistrationsAloneAndChangesNoLaterAnswer) {
  // Own answers are on, so two sources compete for GateIA: the object with 0 and the Ungated
  // extension with 3.
  auto thing = Make<GateThing>("GateNone", true);
  VYKBaseUnknown* identity = thing.Get();
  void* out = nullptr;
  ASSERT_EQ(VYKQueryDictionary(identity, IID_GateIA, &out), S_OK);
  // The query hands over a counted reference, which Adopt takes without adding one. The void
  // pointer must be cast to GateIA, the interface asked for, and to no other base.
  GateIA_var fromDictionary = GateIA_var::Adopt(static_cast<GateIA*>(out));
  EXPECT_EQ(fromDictionary->A(), 3);
  GateIA_var own(identity);
  ASSERT_TRUE(own);
  EXPECT_EQ(own.Get(), static_cast<GateIA*>(thing.Get())) << "the object still answers the interface itself";
  EXPECT_EQ(own->A(), 0);
  // From the extension, the dictionary part is the extended object's.
  ASSERT_EQ(VYKQueryDictionary(fromDictionary.Get(), IID_GateIA, &out), S_OK);
  GateIA_var again = GateIA_var::Adopt(static_cast<GateIA*>(out));
  EXPECT_EQ(again.Get(), fromDictionary.Get());
  EXPECT_EQ(VYKQueryDictionary(identity, IID_VYKBaseUnknown, &out), E_NOINTERFACE);
  // out still held the pointer from the query before, so this shows that a failed query clears it.
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(VYKQueryDictionary(nullptr, IID_GateIA, &out), E_NOINTERFACE);
  EXPECT_EQ(VYKQueryDictionary(identity, IID_GateIA, nullptr), E_INVALIDARG);
}

}  // namespace
