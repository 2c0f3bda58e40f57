// The transformation creators of the public factory: the order of each operation's steps with
// the inherit-graphic-properties setting off and on, and the attributes a transformation is
// left with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKHUXSettings.h"
#include "VYKIHUXFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "creator_steps.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;
using namespace creator_steps;

// The inputs a creator can be given, built afresh for each pass. Members are initialised in
// declaration order, and the generated names depend on it: "element" and "other" are both
// zero-dimensional, so they become HUXZeroDim.1 and HUXZeroDim.2, and swapping them would break
// the expected steps and attributes below. The three lengths have different names as well as
// values, so an argument passed in the wrong position shows up. The destructor body closes the
// document while the handles declared here still exist, since members are destroyed after it.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var element = factory->CreateZeroDim();    // HUXZeroDim.1
  VYKISpecObject_var reference = factory->CreateMonoDim();  // HUXMonoDim.1
  VYKISpecObject_var support = factory->CreateBiDim();      // HUXBiDim.1
  VYKISpecObject_var other = factory->CreateZeroDim();      // HUXZeroDim.2
  VYKIHUXDirection_var direction{VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXDirection", cont)};
  VYKINukParm_var first = Length("First", 1.0), second = Length("Second", 2.0), third = Length("Third", 3.0);
  ~Part() { doc->Close(); }
};

// The inherit setting is reached through a static accessor and outlives a Part, so it is put back
// to 0 here. Google Test runs TearDown even when a fatal assertion ends the test body early, so a
// failing pass does not leave the setting on for later tests.
struct TransformationCreators : hux_test::AuditedTest {
  void TearDown() override {
    VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(0);
    hux_test::AuditedTest::TearDown();
  }
};

// What an attribute of the new feature holds: the names of the features it references, the
// integer it holds, or "(unset)".
using Held = std::pair<const char*, Lines>;

// One row of the table that both tests walk. "create" calls the factory on a fresh Part, "steps"
// builds the expected journal for the given setting, and "attributes" lists what the finished
// feature should hold. The expected "CopyNode" value depends on the setting, so the second test
// works it out itself.
struct TransformationCase {
  const char* name;
  const char* lateType;
  std::function<VYKBaseUnknown_var(Part&)> create;
  std::function<Lines(bool inherit)> steps;
  std::vector<Held> attributes;  // besides "CopyNode", and the datum mark 0 that every one has
};

// Each pass creates one transformation in a new Part, so the number is 1 in every row, including
// the two rotation rows and the two translation rows.
const std::string kSym = "HUXSymmetry.1", kA2A = "HUXAxisToAxis.1", kSca = "HUXScaling.1", kAff = "HUXAffinity.1",
                  kRot = "HUXRotate.1", kTra = "HUXTranslate.1";

// A new row is picked up by both tests, each with the setting off and on. The wrapping in
// VYKBaseUnknown_var gives the different creators one common result type.
const TransformationCase kCases[] = {
    {"symmetry",
     "HUXSymmetry",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSymmetry(p.element, p.reference)); },
     [](bool on) {
       // This is the one operation whose datum mark comes after the inherit step; in the other
       // rows it comes before.
       return Lines{Start("HUXSymmetry"),
                    On("VYKIHUXSymmetry::SetElementToTransform", kSym, "HUXZeroDim.1"),
                    On("VYKIHUXSymmetry::SetReference", kSym, "HUXMonoDim.1"),
                    CreationMode(kSym),
                    Activate(kSym),
                    Configure(kSym)} +
              Inherit(kSym, on) + Lines{NotDatum(kSym)};
     },
     {{"ToTransfor", {"HUXZeroDim.1"}}, {"Reference", {"HUXMonoDim.1"}}, {"CreationMode", {"0"}}}},
    {"axis to axis",
     "HUXAxisToAxis",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateAxisToAxis(p.element, p.reference, p.other)); },
     [](bool on) {
       // The second argument is the reference axis and is held in "AxisOrigin"; the third is the
       // target axis and is held in "Axis". HUXMonoDim.1 and HUXZeroDim.2 keep the two apart.
       return Lines{Start("HUXAxisToAxis"),
                    On("VYKIHUXAxisToAxis::SetElementToTransform", kA2A, "HUXZeroDim.1"),
                    On("VYKIHUXAxisToAxis::SetReferenceAxis", kA2A, "HUXMonoDim.1"),
                    On("VYKIHUXAxisToAxis::SetTargetAxis", kA2A, "HUXZeroDim.2"),
                    CreationMode(kA2A),
                    Activate(kA2A),
                    Configure(kA2A),
                    NotDatum(kA2A)} +
              Inherit(kA2A, on);
     },
     {{"ToTransfor", {"HUXZeroDim.1"}},
      {"AxisOrigin", {"HUXMonoDim.1"}},
      {"Axis", {"HUXZeroDim.2"}},
      {"CreationMode", {"0"}}}},
    {"scaling",
     "HUXScaling",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateScaling(p.element, p.reference, p.first)); },
     [](bool on) {
       // Here the datum mark is set before activation, not after configuration as for axis to
       // axis. The ratio is identified by its parameter name, "First", not by its value 1.0.
       return Lines{Start("HUXScaling"),
                    On("VYKIHUXScaling::SetElementToTransform", kSca, "HUXZeroDim.1"),
                    On("VYKIHUXScaling::SetReference", kSca, "HUXMonoDim.1"),
                    On("VYKIHUXScaling::SetRatio", kSca, "First"),
                    CreationMode(kSca),
                    NotDatum(kSca),
                    Activate(kSca),
                    Configure(kSca)} +
              Inherit(kSca, on);
     },
     {{"ToTransfor", {"HUXZeroDim.1"}},
      {"Reference", {"HUXMonoDim.1"}},
      {"Ratio", {"First"}},
      {"CreationMode", {"0"}}}},
    {"rotation without inputs",
     "HUXRotate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateRotate()); },
     [](bool on) {
       // No setter and no creation mode step is expected, which is why all four attributes in this
       // row read "(unset)".
       return Lines{Start("HUXRotate"), NotDatum(kRot), Activate(kRot), Configure(kRot)} + Inherit(kRot, on);
     },
     {{"ToTransfor", {"(unset)"}}, {"Axis", {"(unset)"}}, {"Angle", {"(unset)"}}, {"CreationMode", {"(unset)"}}}},
    {"rotation about an axis by an angle",
     "HUXRotate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateRotateAxisAngle(p.element, p.reference, p.first)); },
     [](bool on) {
       // The sequence opens exactly like the form without inputs. The inputs are set afterwards,
       // on a feature already activated and configured, and after the inherit step; symmetry, axis
       // to axis, scaling and affinity set theirs before activation. The creation mode comes last.
       return Lines{Start("HUXRotate"), NotDatum(kRot), Activate(kRot), Configure(kRot)} + Inherit(kRot, on) +
              Lines{On("VYKIHUXRotate::SetElementToTransform", kRot, "HUXZeroDim.1"),
                    On("VYKIHUXRotate::SetAxis", kRot, "HUXMonoDim.1"), On("VYKIHUXRotate::SetAngle", kRot, "First"),
                    On("VYKIHUXRotate::SetBooleanOption", kRot, "1"), CreationMode(kRot)};
     },
     {{"ToTransfor", {"HUXZeroDim.1"}}, {"Axis", {"HUXMonoDim.1"}}, {"Angle", {"First"}}, {"CreationMode", {"0"}}}},
    {"translation without inputs",
     "HUXTranslate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateTranslate()); },
     [](bool on) {
       // As with the rotation without inputs, the list stops after the inherit step, so even
       // "Type" stays unset.
       return Lines{Start("HUXTranslate"), NotDatum(kTra), Activate(kTra), Configure(kTra)} + Inherit(kTra, on);
     },
     {{"ToTransfor", {"(unset)"}},
      {"Direction", {"(unset)"}},
      {"Distance", {"(unset)"}},
      {"Type", {"(unset)"}},
      {"CreationMode", {"(unset)"}}}},
    {"translation along a direction by a distance",
     "HUXTranslate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateTranslateDirDist(p.element, p.direction, p.first)); },
     [](bool on) {
       // Same pattern as the rotation with inputs: the common opening, then the setters. The type
       // is written explicitly as 0, so "Type" holds "0" here but "(unset)" in the form without
       // inputs.
       return Lines{Start("HUXTranslate"), NotDatum(kTra), Activate(kTra), Configure(kTra)} + Inherit(kTra, on) +
              Lines{On("VYKIHUXTranslate::SetElementToTransform", kTra, "HUXZeroDim.1"),
                    On("VYKIHUXTranslate::SetDirection", kTra, "HUXDirection.1"),
                    On("VYKIHUXTranslate::SetDistance", kTra, "First"),
                    On("VYKIHUXTranslate::SetType", kTra, "0"),
                    On("VYKIHUXTranslate::SetBooleanOption", kTra, "1"),
                    CreationMode(kTra)};
     },
     {{"ToTransfor", {"HUXZeroDim.1"}},
      {"Direction", {"HUXDirection.1"}},
      {"Distance", {"First"}},
      {"Type", {"0"}},
      {"CreationMode", {"0"}}}},
    {"affinity",
     "HUXAffinity",
     [](Part& p) {
       // Seven arguments, each with its own name: four features, then three lengths. Exchanging
       // any two would change a name in the expected steps.
       return VYKBaseUnknown_var(
           p.factory->CreateAffinity(p.element, p.reference, p.support, p.other, p.first, p.second, p.third));
     },
     [](bool on) {
       // The three ratios go through a single setter call, so they form one step, "First, Second,
       // Third", while the "Ratio" attribute is compared as three separate entries in the same
       // order.
       return Lines{Start("HUXAffinity"),
                    On("VYKIHUXAffinity::SetElementToTransform", kAff, "HUXZeroDim.1"),
                    On("VYKIHUXAffinity::SetAxisOrigin", kAff, "HUXMonoDim.1"),
                    On("VYKIHUXAffinity::SetAxisPlane", kAff, "HUXBiDim.1"),
                    On("VYKIHUXAffinity::SetAxisFirstDirection", kAff, "HUXZeroDim.2"),
                    On("VYKIHUXAffinity::SetRatios", kAff, "First, Second, Third"),
                    CreationMode(kAff),
                    NotDatum(kAff),
                    Activate(kAff),
                    Configure(kAff)} +
              Inherit(kAff, on);
     },
     {{"ToTransfor", {"HUXZeroDim.1"}},
      {"AxisOrigin", {"HUXMonoDim.1"}},
      {"AxisPlane", {"HUXBiDim.1"}},
      {"AxisFirstDirection", {"HUXZeroDim.2"}},
      {"Ratio", {"First", "Second", "Third"}},
      {"CreationMode", {"0"}}}},
};

// Each operation runs its own steps in its own order, from the start-up to the last step; the
// copy node is made only with the setting on.
TEST_F(TransformationCreators, EachOperationRunsItsStepsInItsOwnOrder) {
  for (const TransformationCase& c : kCases) {
    for (bool inherit : {false, true}) {
      // Names the row and the setting in every failure message of this pass, for example "scaling,
      // not inheriting".
      SCOPED_TRACE(std::string(c.name) + (inherit ? ", inheriting" : ", not inheriting"));
      // Built inside the inner loop so that feature numbering starts again at 1; a Part shared
      // between passes would yield names such as HUXScaling.2.
      Part part;
      VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(inherit ? 1 : 0);
      // Opened after the inputs exist and the setting is chosen, because the expected lists begin
      // with the start-up of the transformation itself.
      vyktest::Journal journal;
      VYKBaseUnknown_var result = c.create(part);
      // A null result ends the whole test, so the remaining rows are not run; the EXPECT checks
      // below let the loop carry on.
      ASSERT_TRUE(result);
      // The lists are compared whole, so a missing, extra or swapped step fails.
      EXPECT_EQ(CreatorSteps(journal), c.steps(inherit));
      VYKISpecObject_var feature(result);
      EXPECT_EQ(feature->GetType().ToStdString(), c.lateType);
    }
  }
}

// The inputs land in the transformation's attributes; the creation mode is 0 but on the forms
// without inputs, which leave it unset; "CopyNode" is 1 with the setting on and unset without;
// no transformation is a datum.
TEST_F(TransformationCreators, EachTransformationKeepsItsInputsModesAndDatumMark) {
  for (const TransformationCase& c : kCases) {
    for (bool inherit : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inherit ? ", inheriting" : ", not inheriting"));
      // A fresh Part again, since the attribute values are compared by feature name.
      Part part;
      VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(inherit ? 1 : 0);
      VYKBaseUnknown_var result = c.create(part);
      ASSERT_TRUE(result);
      // Each attribute is compared as a list, which lets a single reference, an integer and the
      // three affinity ratios share one check. The attribute name is added to the failure message.
      for (const Held& held : c.attributes) EXPECT_EQ(HeldBy(result, held.first), held.second) << held.first;
      // With the setting off the attribute is expected to be absent of any value, not to hold 0.
      EXPECT_EQ(HeldBy(result, "CopyNode"), Lines{inherit ? "1" : "(unset)"});
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(result), 0);
    }
  }
}

}  // namespace
