// Ties on an object of the class itself: a registration on the class's own type ("VYKNull")
// serves objects of the class, whose creator makes nothing.
#include <gtest/gtest.h>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKSmartPtr.h"
#include "VYKTesting.h"

namespace {

// Two static dictionary entries give one class two kinds of service, and the tests reach both
// through smart pointers. Putting a SelfServed object into a SelfTestI_var leads to the registered
// creator, where Tie_Construct receives the object, the class's metaclass and CreateItself, and
// the lambda wraps the object in a tie that forwards Value(). SelfTestJ is answered by an
// extension object instead. g_tiesMade is shared by the tests, so a test that reads it sets it to
// zero first.
extern const IID IID_SelfTestI;
extern const IID IID_SelfTestJ;

class SelfTestI : public virtual VYKBaseUnknown {
  VYKDeclareInterface(SelfTestI);

 public:
  virtual int Value() = 0;
};
VYKDeclareHandler(SelfTestI);
VYKImplementInterface(SelfTestI, VYKBaseUnknown)

class SelfTestJ : public virtual VYKBaseUnknown {
  VYKDeclareInterface(SelfTestJ);

 public:
  virtual int J() = 0;
};
VYKDeclareHandler(SelfTestJ);
VYKImplementInterface(SelfTestJ, VYKBaseUnknown)

class SelfServed : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  explicit SelfServed(int value) : _value(value) {}
  int Value() const { return _value; }
  // Passed to Tie_Construct as the way to get an implementation. Returning null means that an
  // object which is not a SelfServed ends up without a tie.
  static VYKBaseUnknown* CreateItself() { return nullptr; }

 private:
  int _value;
};
VYKImplementClass(SelfServed, 1, VYKBaseUnknown, "VYKNull", "Tests")

// A class derived from it is served by the same registration.
class SelfServedChild : public SelfServed {
  VYKDeclareClass;

 public:
  using SelfServed::SelfServed;
};
VYKImplementClass(SelfServedChild, 1, SelfServed, "VYKNull", "Tests")

// A class outside the family.
class SelfServedOther : public VYKBaseUnknown {
  VYKDeclareClass;
};
VYKImplementClass(SelfServedOther, 1, VYKBaseUnknown, "VYKNull", "Tests")

int g_tiesMade = 0;

template <class T>
class TIESelfTestI : public VYKTie<SelfTestI, T> {
 public:
  using VYKTie<SelfTestI, T>::VYKTie;
  // SelfServed does not derive from SelfTestI and its Value() is not virtual, so this override is
  // the link between the two. The base depends on T, hence the this-> before _impl.
  int Value() override { return this->_impl->Value(); }
};

VYKBaseUnknown* CreateTIESelfTestISelfServed(VYKBaseUnknown* extended, const IID& iid) {
  return Tie_Construct(extended, SelfServed::MetaObject(), iid, SelfServed::CreateItself,
                       [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
                         // Counted in the lambda, so a reused tie leaves the number as it was.
                         ++g_tiesMade;
                         // The downcast is unchecked: impl must be a SelfServed or something
                         // derived from it, such as SelfServedChild.
                         return new TIESelfTestI<SelfServed>(static_cast<SelfServed*>(impl));
                       });
}
VYKFillDictionary g_reg(SelfServed::MetaObject(), SelfTestI::MetaObject(), CreateTIESelfTestISelfServed, nullptr, 1);

// An extension on the same type, kept beside the ties.
class SelfExtJ : public SelfTestJ {
  VYKDeclareClass;

 public:
  int J() override { return 9; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The extension's own interface is tried first, and other identifiers go on to the base class.
    if (SUCCEEDED(VYKAnswer<SelfTestJ>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(SelfExtJ, 4, SelfTestJ, "SelfServed", "Tests")
VYKFillDictionary g_regJ(SelfExtJ::MetaObject(), SelfTestJ::MetaObject(), VYKCreateBOA<SelfExtJ>, nullptr, 1);

struct SelfTies : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0) << "objects left behind"; }
};

TEST_F(SelfTies, TheRegistrationIsEnteredUnderTheClassName) {
  const VYKDictionaryEntry* entry = VYKFindRegistration({"SelfServed"}, "SelfTestI");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->className, "SelfServed");
  EXPECT_EQ(entry->flag, 1);
}

TEST_F(SelfTies, OneTiePerInterfaceForwardingToTheObject) {
  for (bool child : {false, true}) {
    SCOPED_TRACE(child ? "derived class" : "the class itself");
    // Reset in each round, so that the expected count of 1 holds for the derived class too.
    g_tiesMade = 0;
    VYKBaseUnknown* object = child ? new SelfServedChild(5) : new SelfServed(4);
    {
      SelfTestI_var first(object);
      ASSERT_TRUE(first);
      EXPECT_EQ(first->Value(), child ? 5 : 4);
      EXPECT_EQ(first->GetImpl(), object);
      SelfTestI_var again(object);
      EXPECT_EQ(again.Get(), first.Get()) << "the tie is reused";
      SelfTestI_var fromTie(first);
      EXPECT_EQ(fromTie.Get(), first.Get());
      EXPECT_EQ(g_tiesMade, 1);
      // The tie counts with the object: the object lives as long as the tie is held.
      object->Release();
      EXPECT_EQ(first->Value(), child ? 5 : 4);
    }
  }
}

TEST_F(SelfTies, TiesAndExtensionsOfOneObjectAreKeptApart) {
  SelfServed* object = new SelfServed(3);
  {
    SelfTestJ_var j(object);
    SelfTestI_var i(object);
    // Each interface is asked for through the other's handle, so the query has to pass through the
    // shared object.
    SelfTestJ_var jAgain(i);
    SelfTestI_var iAgain(j);
    ASSERT_TRUE(i && j && jAgain && iAgain);
    EXPECT_EQ(jAgain.Get(), j.Get());
    EXPECT_EQ(iAgain.Get(), i.Get());
    EXPECT_EQ(i->Value(), 3);
    EXPECT_EQ(j->J(), 9);
  }
  // The handles are gone by now, which makes this the last reference.
  object->Release();
}

TEST_F(SelfTies, WithoutAnObjectOfTheClassNothingIsMade) {
  g_tiesMade = 0;
  VYKBaseUnknown* other = new SelfServedOther;
  EXPECT_EQ(CreateTIESelfTestISelfServed(other, IID_SelfTestI), nullptr) << "CreateItself gives null";
  EXPECT_EQ(g_tiesMade, 0);
  other->Release();
}

}  // namespace
