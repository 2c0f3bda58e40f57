// The attribute tool kit: each getter and setter over an object without attribute access, an
// attribute name the feature lacks, an unvalued and a valued attribute; the failures that
// leave the out argument alone, the list getter that empties its list first, the empty
// feature value refused at once, and spec-store errors and statuses handed through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKHUXKeyToolKit.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"

namespace {

// Used for writing the file, opening it and making features from it, so the three cannot drift
// apart.
constexpr const char* kFile = "TestToolKit.feat";

// A part with a small catalog of its own, holding one attribute for each kind of value that the
// tool kit reads or writes. The file has to be written before Open can read it.
struct Part : hux_test::CatalogPart {
  Part() {
    dir.Write(kFile,
              "catalog TestToolKit\n"
              "type TestToolKitFeature\n"
              "  boolean Flag\n  integer Count\n  string Label\n  specobject Target\n  list specobject Targets\n"
              "startup TestToolKitFeature\n");
    Open(kFile);
  }
  VYKISpecObject_var Make(const char* name) {
    return VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp("TestToolKitFeature", kFile, name));
  }
};

using hux_test::Key;

// Accepts an empty object, which lets the tests compare a cleared out argument as plain text.
std::string NameOf(VYKBaseUnknown* object) {
  VYKISpecObject_var spec(object);
  return spec ? spec->GetName().ToStdString() : std::string("(empty)");
}

// How a status reads: "S_FALSE", or the success or failure that GetReturn made in the tool
// kit, or a plain status of another origin.
std::string StatusText(HRESULT hr) {
  // Tested first, because S_FALSE has a meaning of its own for the integer getter and must not be
  // reported as a mere plain status.
  if (hr == S_FALSE) return "S_FALSE";
  // A status made by another class gets " elsewhere" added and so fails a comparison with "ok" or
  // "fail". The tests thereby also check that the tool kit made the status itself.
  if (const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(hr))
    return std::string(record->success ? "ok" : "fail") + (record->file == "VYKHUXKeyToolKit" ? "" : " elsewhere");
  // For statuses without a record. A bare S_OK, for example, reads "plain 0", which keeps it apart
  // from the tool kit's own "ok".
  return "plain " + std::to_string(hr);
}

// The cases in the order in which a call can get stuck: no attribute access on the object, no such
// attribute on the feature, an attribute without a value, and a value to read.
enum class State { NotAFeature, UnknownName, Unvalued, Valued };
const char* StateName(State s) {
  switch (s) {
    case State::NotAFeature:
      return "not a feature";
    case State::UnknownName:
      return "unknown name";
    case State::Unvalued:
      return "unvalued";
    case State::Valued:
      return "valued";
  }
  // Not reached for the four states. It gives the function a result on the path after the switch.
  return "";
}

// One getter: values it with `valuate`, reads into an out argument preset to "before" and
// tells what the out argument holds after.
struct Getter {
  const char* operation;
  const char* attribute;
  // Writes the value through the spec store directly and not with the tool kit's setters, so that
  // a fault in a setter cannot hide one in the getter.
  std::function<void(Part&, VYKISpecObject*)> valuate;
  std::function<HRESULT(const VYKBaseUnknown_var&, const char*, Part&, std::string& out)> read;
  // Text of the out argument when the call fails before it has read anything. It must agree with
  // the preset inside the read function.
  std::string before;
  // The getters differ most for an unvalued attribute: Boolean, string and list succeed with 0 or
  // nothing, the integer answers S_FALSE and keeps its preset, and the feature getter fails.
  std::string unvaluedStatus, unvaluedOut;
  std::string valuedOut;
};

std::vector<Getter> Getters() {
  return {
      {"GetAttrBoolean", "Flag",
       [](Part&, VYKISpecObject* f) { VYKISpecAttrAccess_var(f)->SetBoolean(Key(f, "Flag"), 1, 0); },
       [](const VYKBaseUnknown_var& o, const char* n, Part&, std::string& out) {
         // Neither 0 nor 1, so an untouched argument can be told from a Boolean that was read.
         unsigned char v = 7;
         HRESULT hr = VYKHUXKeyToolKit::GetAttrBoolean(o, n, v);
         out = std::to_string(v);
         return hr;
       },
       "7", "ok", "0", "1"},
      {"GetAttrInteger", "Count",
       [](Part&, VYKISpecObject* f) { VYKISpecAttrAccess_var(f)->SetInteger(Key(f, "Count"), -12, 0); },
       [](const VYKBaseUnknown_var& o, const char* n, Part&, std::string& out) {
         // S_FALSE for an unvalued attribute leaves this preset standing, so a caller sees its own
         // default and has to look at the status to know that nothing was read.
         int v = 42;
         HRESULT hr = VYKHUXKeyToolKit::GetAttrInteger(o, n, v);
         out = std::to_string(v);
         return hr;
       },
       "42", "S_FALSE", "42", "-12"},
      {"GetAttrString", "Label",
       [](Part&, VYKISpecObject* f) { VYKISpecAttrAccess_var(f)->SetString(Key(f, "Label"), "hello", 0); },
       [](const VYKBaseUnknown_var& o, const char* n, Part&, std::string& out) {
         VYKUnicodeString v("before");
         HRESULT hr = VYKHUXKeyToolKit::GetAttrString(o, n, v);
         out = v.ToStdString();
         return hr;
       },
       "before", "ok", "", "hello"},
      {"GetAttrSpecObject", "Target",
       [](Part& p, VYKISpecObject* f) {
         VYKISpecAttrAccess_var(f)->SetSpecObject(Key(f, "Target"), p.Make("A"), 0, 0);
       },
       [](const VYKBaseUnknown_var& o, const char* n, Part& p, std::string& out) {
         // Set to a real feature, so that keeping and clearing can be told apart. An unvalued
         // attribute clears it although the call fails, while a failure to reach the attribute
         // leaves it at "Before".
         VYKISpecObject_var v = p.Make("Before");
         HRESULT hr = VYKHUXKeyToolKit::GetAttrSpecObject(o, n, v);
         out = NameOf(v);
         return hr;
       },
       "Before", "fail", "(empty)", "A"},
      {"GetAttrSpecObjectList", "Targets",
       [](Part& p, VYKISpecObject* f) {
         // B goes in before A, so the expected "B,A" shows that the list comes back in the order
         // of insertion and not sorted by name. The second call adds to the list and does not
         // replace its first element.
         VYKISpecAttrAccess_var(f)->SetSpecObject(Key(f, "Targets"), p.Make("B"), 0, 0);
         VYKISpecAttrAccess_var(f)->SetSpecObject(Key(f, "Targets"), p.Make("A"), 0, 0);
       },
       [](const VYKBaseUnknown_var& o, const char* n, Part& p, std::string& out) {
         VYKListValVYKBaseUnknown_var v;
         // An element from before the call. If the getter appended without emptying the list
         // first, "Before" would head the result.
         v.Append(VYKBaseUnknown_var(p.Make("Before")));
         HRESULT hr = VYKHUXKeyToolKit::GetAttrSpecObjectList(o, n, v);
         out.clear();
         for (int i = 1; i <= v.Size(); ++i) {
           if (i > 1) out += ',';
           out += NameOf(v[i]);
         }
         return hr;
       },
       // The list is emptied before anything can fail.
       "", "ok", "", "B,A"},
  };
}

struct KeyToolKit : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the documents went"; }
};

TEST_F(KeyToolKit, GettersOverEveryStateOfTheAttribute) {
  for (const Getter& g : Getters()) {
    for (State state : {State::NotAFeature, State::UnknownName, State::Unvalued, State::Valued}) {
      SCOPED_TRACE(std::string(g.operation) + ", " + StateName(state));
      // A new part for each of the 20 combinations, so that no value carries over from one state
      // to the next.
      Part part;
      VYKISpecObject_var feature = part.Make("F");
      if (state == State::Valued) g.valuate(part, feature);
      // The document stands in for an object that offers no attribute access.
      VYKBaseUnknown_var object =
          state == State::NotAFeature ? VYKBaseUnknown_var(part.doc) : VYKBaseUnknown_var(feature);
      const char* name = state == State::UnknownName ? "NoSuchAttribute" : g.attribute;
      std::string out;
      // Started after the attribute has been valued, so a write found in it can only come from the
      // getter.
      vyktest::Journal journal;
      HRESULT hr = g.read(object, name, part, out);
      switch (state) {
        case State::NotAFeature:
        case State::UnknownName:
          EXPECT_EQ(StatusText(hr), "fail");
          // For the list getter the text compared here is empty, because its list is already
          // cleared when the failure occurs.
          EXPECT_EQ(out, g.before) << "left as it was";
          break;
        case State::Unvalued:
          EXPECT_EQ(StatusText(hr), g.unvaluedStatus);
          EXPECT_EQ(out, g.unvaluedOut);
          break;
        case State::Valued:
          EXPECT_EQ(StatusText(hr), "ok");
          EXPECT_EQ(out, g.valuedOut);
          break;
      }
      EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::Set").empty()) << "a getter writes nothing";
    }
  }
}

TEST_F(KeyToolKit, FeatureGettersFailWithoutFeatureReferenceAccess) {
  Part part;
  VYKISpecObject_var feature = part.Make("F");
  // Both attributes get a value first, so the failures below cannot be put down to an attribute
  // without one.
  VYKISpecAttrAccess_var(feature)->SetSpecObject(Key(feature, "Target"), part.Make("A"), 0, 0);
  VYKISpecAttrAccess_var(feature)->SetSpecObject(Key(feature, "Targets"), part.Make("B"), 0, 0);
  vyktest::FaultPlan plan;
  // From here on the feature refuses this one interface while its ordinary attribute access still
  // works, which leads the getters to a later point of failure than a wrong object does.
  plan.Refuse(feature, "VYKISpecAttrSet");
  VYKISpecObject_var one = part.Make("Before");
  EXPECT_EQ(StatusText(VYKHUXKeyToolKit::GetAttrSpecObject(VYKBaseUnknown_var(feature), "Target", one)), "fail");
  // Unlike the failure on an unvalued attribute, this one keeps the caller's feature.
  EXPECT_EQ(NameOf(one), "Before");
  VYKListValVYKBaseUnknown_var list;
  list.Append(VYKBaseUnknown_var(one));
  EXPECT_EQ(StatusText(VYKHUXKeyToolKit::GetAttrSpecObjectList(VYKBaseUnknown_var(feature), "Targets", list)), "fail");
  // Emptied in spite of the failure, so a caller cannot count on its old list after a failed call.
  EXPECT_EQ(list.Size(), 0);
}

// One setter: the value it writes and how that value reads back.
struct Setter {
  const char* operation;
  const char* attribute;
  std::function<HRESULT(const VYKBaseUnknown_var&, const char*, Part&)> write;
  // Reads through the spec store and not through the tool kit's getter, so the setter is judged
  // independently.
  std::function<std::string(VYKISpecObject*)> readBack;
  // The value in the text form that readBack produces, such as "-5" for the integer.
  std::string written;
};

std::vector<Setter> Setters() {
  return {
      {"SetAttrBoolean", "Flag",
       [](const VYKBaseUnknown_var& o, const char* n, Part&) {
         const unsigned char v = 1;
         return VYKHUXKeyToolKit::SetAttrBoolean(o, n, v);
       },
       [](VYKISpecObject* f) { return std::to_string(VYKISpecAttrAccess_var(f)->GetBoolean(Key(f, "Flag"), 0)); }, "1"},
      {"SetAttrInteger", "Count",
       [](const VYKBaseUnknown_var& o, const char* n, Part&) { return VYKHUXKeyToolKit::SetAttrInteger(o, n, -5); },
       [](VYKISpecObject* f) { return std::to_string(VYKISpecAttrAccess_var(f)->GetInteger(Key(f, "Count"), 0)); },
       "-5"},
      {"SetAttrString", "Label",
       [](const VYKBaseUnknown_var& o, const char* n, Part&) { return VYKHUXKeyToolKit::SetAttrString(o, n, "x y"); },
       [](VYKISpecObject* f) { return VYKISpecAttrAccess_var(f)->GetString(Key(f, "Label"), 0).ToStdString(); }, "x y"},
      {"SetAttrSpecObject", "Target",
       [](const VYKBaseUnknown_var& o, const char* n, Part& p) {
         return VYKHUXKeyToolKit::SetAttrSpecObject(o, n, p.Make("A"));
       },
       [](VYKISpecObject* f) {
         return NameOf(VYKISpecObject_var::Adopt(VYKISpecAttrAccess_var(f)->GetSpecObject(Key(f, "Target"), 0)));
       },
       "A"},
  };
}

TEST_F(KeyToolKit, SettersOverEveryStateOfTheAttribute) {
  for (const Setter& s : Setters()) {
    // There is no valued state here, because the check below relies on the attribute starting
    // without a value: if it has one afterwards, the setter wrote it.
    for (State state : {State::NotAFeature, State::UnknownName, State::Unvalued}) {
      SCOPED_TRACE(std::string(s.operation) + ", " + StateName(state));
      Part part;
      VYKISpecObject_var feature = part.Make("F");
      VYKBaseUnknown_var object =
          state == State::NotAFeature ? VYKBaseUnknown_var(part.doc) : VYKBaseUnknown_var(feature);
      const char* name = state == State::UnknownName ? "NoSuchAttribute" : s.attribute;
      // Opened after the feature exists and before the write, so the setter's own calls are what
      // it holds.
      vyktest::Journal journal;
      HRESULT hr = s.write(object, name, part);
      // Asks the real feature about the real attribute, even where the setter was given the
      // document or a wrong name. This shows that a refused write did not land there after all.
      const bool valued = VYKISpecAttrAccess_var(feature)->IsValuated(Key(feature, s.attribute)) != 0;
      if (state == State::Unvalued) {
        // The spec store's own status for the feature value, the tool kit's success otherwise.
        EXPECT_EQ(StatusText(hr), std::string(s.operation) == "SetAttrSpecObject" ? "plain 0" : "ok");
        ASSERT_TRUE(valued);
        EXPECT_EQ(s.readBack(feature), s.written);
        // One write and no more: the setter must not value the attribute in several steps.
        EXPECT_EQ(journal.Lines("VYKISpecAttrAccess::Set").size(), 1u);
      } else {
        EXPECT_EQ(StatusText(hr), "fail");
        EXPECT_FALSE(valued) << "the feature is unchanged";
        EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::Set").empty());
      }
    }
  }
}

TEST_F(KeyToolKit, SetAttrSpecObjectRefusesAnEmptyValueWithoutTouchingTheFeature) {
  Part part;
  VYKISpecObject_var feature = part.Make("F");
  // The attribute has a value beforehand, otherwise a setter that wrongly cleared it would go
  // unnoticed.
  VYKISpecAttrAccess_var(feature)->SetSpecObject(Key(feature, "Target"), part.Make("A"), 0, 0);
  vyktest::Journal journal;
  EXPECT_EQ(StatusText(VYKHUXKeyToolKit::SetAttrSpecObject(VYKBaseUnknown_var(feature), "Target", nullptr)), "fail");
  // Checked before the value is read back below, since that reading goes to the feature as well.
  EXPECT_TRUE(journal.Calls().empty()) << "not even a look at the feature";
  EXPECT_EQ(
      NameOf(VYKISpecObject_var::Adopt(VYKISpecAttrAccess_var(feature)->GetSpecObject(Key(feature, "Target"), 0))), "A")
      << "the attribute is not cleared";

  vyktest::FaultPlan plan;
  plan.Refuse(feature, "VYKISpecAttrSet");
  // The value is not empty this time, so the call gets past that first refusal and fails at the
  // interface the plan withholds.
  EXPECT_EQ(StatusText(VYKHUXKeyToolKit::SetAttrSpecObject(VYKBaseUnknown_var(feature), "Target", part.Make("B"))),
            "fail")
      << "no feature-reference access";
}

// The setters hand on what the spec store says: its status for a feature value, its error for
// a value of the wrong kind; the tool kit's references are released on the way out.
TEST_F(KeyToolKit, SpecStoreStatusesAndErrorsComeThrough) {
  Part part;
  VYKISpecObject_var feature = part.Make("F");
  VYKISpecAttrAccess_var(feature)->SetBoolean(Key(feature, "Flag"), 1, 0);
  VYKBaseUnknown_var object(feature);
  // The spec store's error code is compared directly and not through StatusText, since the point
  // is that it arrives unchanged. This mismatch comes back as a status, while the ones below are
  // raised as errors.
  EXPECT_EQ(VYKHUXKeyToolKit::SetAttrSpecObject(object, "Count", part.Make("A")), E_INVALIDARG)
      << "an integer attribute takes no feature";

  // Taken once the part, the feature and the object are in place, so a difference at the end must
  // stem from the two failing calls.
  const long before = vyktest::LiveObjects();
  // The error passes straight through the setter, which therefore has to release its key and
  // access while being left early.
  VYKError* err = vyktest::CatchPlatformError([&] { VYKHUXKeyToolKit::SetAttrInteger(object, "Label", 3); });
  ASSERT_NE(err, nullptr) << "an integer written into a string attribute";
  // Each caught error is flushed as soon as it has been checked, before the next call and before
  // the objects are counted again.
  err->Flush();
  err = vyktest::CatchPlatformError([&] {
    int v = 0;
    VYKHUXKeyToolKit::GetAttrInteger(object, "Flag", v);
  });
  ASSERT_NE(err, nullptr) << "an integer read from a Boolean attribute";
  err->Flush();
  // One count covers both errors, so a reference kept by either the setter or the getter would
  // show here.
  EXPECT_EQ(vyktest::LiveObjects(), before) << "keys and accesses released when the error passes";
}

}  // namespace
