// The sub-type tests that ask the feature modeler: reference planes, the axis-system walk along
// transformation inputs, coordinate-system results, private multi-selections and shape features
// of a body.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKBody.h"
#include "VYKCoordinateSystem.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXTool.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIProperty.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezSubTypeTests.h"
#include "init_test_support.h"

namespace {

constexpr const char* kMain = "VYKHybridShape.feat";
// The start-ups MechanicalPart, ToolBody, AxisSystem and BodyShapeFeature are made from this
// catalog, so calls for them must name it. The default of Make is the other one.
constexpr const char* kMechMod = "VYKMechMod.feat";

// A part document with the main catalog and the feature modeler's catalog open.
struct ModelerPart {
  // Members are initialised in the order they are declared, and the container is fetched through
  // the document, so doc has to stay above cont.
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  // Both catalogs are opened before a test can call Make, which names one of them in each
  // instantiation.
  ModelerPart() {
    for (const char* file : {kMain, kMechMod})
      VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));
  }
  // The body of a destructor runs before the members go, so the document is closed while doc still
  // holds it. Tests declare the part first; locals are destroyed in reverse order, so their
  // feature pointers are released before this call.
  ~ModelerPart() { doc->Close(); }
  // A failed instantiation is reported with the type's name, but the empty pointer is still
  // returned, because EXPECT does not stop the caller. A caller that would use the result must
  // check it, as BodyFixture::Make does.
  VYKISpecObject_var Make(const char* type, const char* file = kMain) {
    VYKISpecObject_var f =
        VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
    EXPECT_TRUE(f) << "no start-up " << type;
    return f;
  }
};

// The key is fetched from the feature it will be used on. As in Make, a missing attribute is
// reported by name and an empty key is returned.
VYKISpecAttrKey_var KeyOf(VYKISpecObject* feature, const char* attribute) {
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(feature)->GetAttrKey(attribute));
  EXPECT_TRUE(key) << "no attribute " << attribute;
  return key;
}
// The links in these tests go through here: father lists, "Component", "ToTransfor" and
// "ShapeFeatureIn". The key is looked up anew on each call, so the caller needs just the
// attribute's name.
void SetObject(VYKISpecObject* feature, const char* attribute, VYKISpecObject* value) {
  VYKISpecAttrAccess_var(feature)->SetSpecObject(KeyOf(feature, attribute), value, 0, 0);
}
// Makes `child` a child of `father` through the father's feature list.
void Adopt(VYKISpecObject* father, VYKISpecObject* child) { SetObject(father, "FtrList", child); }

// The tests pass this one id wherever a function takes one, so they say nothing about how an
// answer might vary with the id.
const IID& kAnyIID = IID_VYKBaseUnknown;
using SubTypeTest = int (*)(VYKBaseUnknown*, const IID&);

// It adds nothing to the base class, so it serves as an object that is not null and yet is no
// feature.
class PlainObject : public VYKBaseUnknown {};

using init_test::MakeObject;

// The locals of a test body are destroyed before the fixture is torn down, so the document of a
// ModelerPart is already closed by then.
struct SubTypeModelerTests : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the document went"; }
};

// --- Reference planes ----------------------------------------------------------------------

TEST_F(SubTypeModelerTests, OnlyAFeatureWhoseFatherIsThePartIsAPlaneOfReference) {
  ModelerPart part;
  VYKISpecObject_var thePart = part.Make("MechanicalPart", kMechMod);
  // This part is made exactly like thePart. The refusal planned below is the one difference
  // between them, so it alone explains the different answers for their planes.
  VYKISpecObject_var otherPart = part.Make("MechanicalPart", kMechMod);
  VYKISpecObject_var body = part.Make("ToolBody", kMechMod);
  VYKISpecObject_var multiSel = part.Make("HUXMultiSel");

  VYKISpecObject_var referencePlane = part.Make("HUXPlane");
  Adopt(thePart, referencePlane);
  VYKISpecObject_var pointOfPart = part.Make("HUXPoint");
  Adopt(thePart, pointOfPart);
  VYKISpecObject_var planeInBody = part.Make("HUXPlane");
  Adopt(body, planeInBody);
  VYKISpecObject_var planeInMultiSel = part.Make("HUXPlane");
  // This link goes through "Component" and not the feature list, so the plane has a father of
  // another kind by another attribute.
  SetObject(multiSel, "Component", planeInMultiSel);
  VYKISpecObject_var planeOfRefusingPart = part.Make("HUXPlane");
  Adopt(otherPart, planeOfRefusingPart);
  VYKISpecObject_var loosePlane = part.Make("HUXPlane");

  // The refusal is planned after the features are linked, so that building them is not disturbed.
  vyktest::FaultPlan plan;
  plan.Refuse(otherPart, "VYKIPrtPart");
  // The tested function asks a negative question: 0 means the object counts as a plane of
  // reference, and 1 that it does not. Null and objects that are no feature therefore expect 1.
  struct Case {
    const char* what;
    VYKBaseUnknown_var object;
    int expected;
  } cases[] = {
      {"a plane whose father is the part", referencePlane, 0},
      {"a point whose father is the part", pointOfPart, 0},  // the type is not looked at
      {"a plane of a body", planeInBody, 1},
      {"a plane of a multi-selection", planeInMultiSel, 1},
      {"a plane whose father does not answer as a part", planeOfRefusingPart, 1},
      {"a plane without a father", loosePlane, 1},
      {"no feature", MakeObject<PlainObject>(), 1},
      {"null", nullptr, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(VYKTezIsNotAPlaneOfReference(c.object), c.expected) << c.what;
}

// --- The axis-system walk --------------------------------------------------------------------

// Chains of transformations: each link's "ToTransfor" is the next link.
struct Chain {
  // The part is held by reference and must outlive the chain.
  ModelerPart& part;
  std::vector<VYKISpecObject_var> links;
  // All links are made first and then joined, so three links give 0 to 1 and 1 to 2. The last link
  // stays without an input until EndIn or LoopBackTo sets one. The length must be at least 1,
  // because First and both of those methods use an end of the vector.
  Chain(ModelerPart& p, int length, const char* type = "HUXTranslate") : part(p) {
    for (int i = 0; i < length; ++i) links.push_back(part.Make(type));
    for (int i = 0; i + 1 < length; ++i) SetObject(links[i], "ToTransfor", links[i + 1]);
  }
  VYKISpecObject* First() { return links.front(); }
  void EndIn(VYKISpecObject* end) { SetObject(links.back(), "ToTransfor", end); }
  // The links before the position form the lead and the rest the cycle. With seven links and
  // position 5, link 6 points back to link 5, which gives a lead of 5 into a cycle of 2.
  void LoopBackTo(int position) { SetObject(links.back(), "ToTransfor", links[position]); }
};

TEST_F(SubTypeModelerTests, TheWalkFollowsTheFourTransformationKindsToAnAxisSystem) {
  ModelerPart part;
  VYKISpecObject_var axes = part.Make("AxisSystem", kMechMod);
  VYKISpecObject_var point = part.Make("HUXPoint");
  // A kind that is not walked answers 0 even with an axis system as its direct input.
  struct Case {
    const char* type;
    bool walked;
  } kinds[] = {
      {"HUXSymmetry", true},  {"HUXAxisToAxis", true},    {"HUXRotate", true},
      {"HUXTranslate", true}, {"HUXGridTranslate", true},  // a sub-type of a walked kind
      {"HUXScaling", false},  {"HUXAffinity", false},
  };
  // Each kind is tried with both ends. The point shows that a 1 comes from what the chain reaches
  // and not from the transformation's own type.
  for (const Case& c : kinds) {
    SCOPED_TRACE(c.type);
    VYKISpecObject_var toAxes = part.Make(c.type);
    SetObject(toAxes, "ToTransfor", axes);
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(toAxes, kAnyIID), c.walked ? 1 : 0);
    VYKISpecObject_var toPoint = part.Make(c.type);
    SetObject(toPoint, "ToTransfor", point);
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(toPoint, kAnyIID), 0);
  }
  // A translation of a rotation of an axis system.
  VYKISpecObject_var rotation = part.Make("HUXRotate");
  // The links may be of different kinds: the translation leads to the rotation, and the rotation
  // to the axis system.
  SetObject(rotation, "ToTransfor", axes);
  VYKISpecObject_var translation = part.Make("HUXTranslate");
  SetObject(translation, "ToTransfor", rotation);
  EXPECT_EQ(VYKTezIsAMf3DAxisSystem(translation, kAnyIID), 1);
  EXPECT_EQ(VYKTezIsAMf3DAxisSystem(axes, kAnyIID), 1) << "an axis system itself";
  EXPECT_EQ(VYKTezIsAMf3DAxisSystem(point, kAnyIID), 0);
}

TEST_F(SubTypeModelerTests, TheWalkAnswersZeroWhereTheChainBreaks) {
  ModelerPart part;
  VYKISpecObject_var axes = part.Make("AxisSystem", kMechMod);
  VYKISpecObject_var withoutInput = part.Make("HUXTranslate");
  VYKISpecObject_var refusing = part.Make("HUXTranslate");
  // The input is a real axis system, so a 0 for this feature can come only from the refused
  // attribute access and not from a missing input.
  SetObject(refusing, "ToTransfor", axes);
  VYKISpecObject_var beforeRefusing = part.Make("HUXSymmetry");
  SetObject(beforeRefusing, "ToTransfor", refusing);
  VYKISpecObject_var toBroken = part.Make("HUXRotate");
  SetObject(toBroken, "ToTransfor", withoutInput);
  vyktest::FaultPlan plan;
  // The refusal must come after the links are set, because KeyOf and SetObject need the same
  // interface on this feature.
  plan.Refuse(refusing, "VYKISpecAttrAccess");
  struct Case {
    const char* what;
    VYKBaseUnknown_var object;
  } cases[] = {
      {"a transformation without \"ToTransfor\"", withoutInput},
      {"a chain whose last link has no input", toBroken},
      {"a transformation without attribute access", refusing},
      {"a chain through a link without attribute access", beforeRefusing},
      {"no feature", MakeObject<PlainObject>()},
      {"null", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(VYKTezIsAMf3DAxisSystem(c.object, kAnyIID), 0) << c.what;
}

TEST_F(SubTypeModelerTests, ALongChainIsWalkedToItsEnd) {
  ModelerPart part;
  VYKISpecObject_var axes = part.Make("AxisSystem", kMechMod);
  VYKISpecObject_var point = part.Make("HUXPoint");
  // The lengths lie just below, at and above 100, and well beyond it. A walk that gave up after a
  // fixed hundred steps would answer 0 for the longer chains that end in an axis system.
  for (int length : {99, 100, 101, 150, 201, 450}) {
    SCOPED_TRACE("a chain of " + std::to_string(length));
    Chain toAxes(part, length);
    toAxes.EndIn(axes);
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(toAxes.First(), kAnyIID), 1);
    Chain toPoint(part, length, "HUXRotate");
    toPoint.EndIn(point);
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(toPoint.First(), kAnyIID), 0);
    // This chain is never given an end, so the walk runs out of inputs after the last link.
    Chain open(part, length);
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(open.First(), kAnyIID), 0);
  }
}

// A chain that comes back on itself never reaches an axis system: the walk ends, with 0,
// whatever the length of the cycle and of the chain that leads into it.
TEST_F(SubTypeModelerTests, ACycleOfAnyLengthEndsTheWalkWithZero) {
  ModelerPart part;
  // The pair {0, 1} is a link that is its own input, and {99, 2} has 101 links, of which the last
  // points back to link 99. Where there is a lead, the walk never returns to its first link, so
  // comparing with the starting point alone would not end it.
  struct Case {
    int lead;  // links before the cycle
    int cycle;
  } cases[] = {
      {0, 1}, {0, 2}, {0, 3},   {0, 100}, {0, 101}, {0, 150},   {0, 333}, {0, 1000},
      {1, 1}, {5, 2}, {50, 80}, {99, 2},  {100, 1}, {120, 150}, {250, 7}, {40, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("a lead of " + std::to_string(c.lead) + " into a cycle of " + std::to_string(c.cycle));
    // The chain holds lead and cycle together, and the last link goes back to the first one after
    // the lead.
    Chain chain(part, c.lead + c.cycle);
    chain.LoopBackTo(c.lead);
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(chain.First(), kAnyIID), 0);
    // The last link is always part of the cycle, so this second call starts without a lead
    // whatever the case says.
    EXPECT_EQ(VYKTezIsAMf3DAxisSystem(chain.links.back(), kAnyIID), 0) << "from inside the cycle";
  }
}

// --- Coordinate-system results ---------------------------------------------------------------

// A body of a scope that is no coordinate system.
class PlainBody : public VYKBody {
 protected:
  // It answers as a body first and leaves other questions to the base class, so it passes for a
  // body but not for a coordinate system.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKBody>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};

// An element of a scope that raises when asked whether it is a body.
class RaisingBody : public VYKBaseUnknown {
 public:
  // The flag chooses what is thrown: a platform error, which the tested function must turn into 0,
  // or a standard exception, which it must let through.
  explicit RaisingBody(bool platformError) : _platformError(platformError) {}
  // The throw is tied to the body interface alone. Other questions go to the base class, so the
  // object can be put into a list before the test provokes the error.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == IID_VYKBody) {
      if (_platformError) VYKError::Throw(new VYKInternalError("NoBody", "Tests"), __FILE__, __LINE__);
      throw std::runtime_error("not a platform error");
    }
    return VYKBaseUnknown::QueryInterface(iid, out);
  }

 private:
  bool _platformError;
};

VYKBaseUnknown_var NewCoordinateSystem() { return VYKBaseUnknown_var::Adopt(VYKCreateCoordinateSystem()); }

// A geometric feature whose scope holds `bodies`; without a scope when `scope` is false.
VYKISpecObject_var WithResult(ModelerPart& part, bool scope, std::vector<VYKBaseUnknown_var> bodies) {
  VYKISpecObject_var feature = part.Make("HUXPoint");
  VYKIGeometricalElement_var element(feature);
  EXPECT_TRUE(element);
  // The bodies are used only with a scope. An empty list is still set in that case, so "a scope
  // without bodies" and "no scope" are two different states of the feature.
  if (scope) {
    element->CreateScope();
    VYKListValVYKBaseUnknown_var list;
    // The order of the vector is kept, and one case depends on it: an element that is no body
    // stands before the coordinate system and must be passed over.
    for (auto& b : bodies) list.Append(b);
    element->SetBodyList(list);
  }
  return feature;
}

TEST_F(SubTypeModelerTests, AGeometricElementAnswersByWhetherItsResultIsACoordinateSystem) {
  ModelerPart part;
  // An "AxisSystem" feature expects 0 here, although the axis-system walk answers 1 for it: this
  // function goes by the result of a geometric element and not by the feature's type.
  struct Case {
    const char* what;
    VYKBaseUnknown_var object;
    int expected;
  } cases[] = {
      {"a coordinate system as result", WithResult(part, true, {NewCoordinateSystem()}), 1},
      {"a body that is no coordinate system", WithResult(part, true, {MakeObject<PlainBody>()}), 0},
      {"an element that is no body before the result",
       WithResult(part, true, {MakeObject<PlainObject>(), NewCoordinateSystem()}), 1},
      {"a scope without bodies", WithResult(part, true, {}), 0},
      {"no scope", WithResult(part, false, {}), 0},
      {"a platform error while the result is read", WithResult(part, true, {MakeObject<RaisingBody>(true)}), 0},
      {"an axis-system feature, which is no geometric element", part.Make("AxisSystem", kMechMod), 0},
      {"a multi-selection, which is no geometric element", part.Make("HUXMultiSel"), 0},
      {"no feature", MakeObject<PlainObject>(), 0},
      {"null", nullptr, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VYKTezIsSGRAMf3DAxisSystem(c.object), c.expected) << c.what;

  // This feature is kept out of the table because its call is expected to throw, which would end
  // the loop there.
  VYKISpecObject_var foreign = WithResult(part, true, {MakeObject<RaisingBody>(false)});
  EXPECT_THROW(VYKTezIsSGRAMf3DAxisSystem(foreign), std::runtime_error) << "only platform errors are discarded";
}

// --- Private multi-selections ------------------------------------------------------------------

TEST_F(SubTypeModelerTests, APrivateMultiSelectionAnswersItsToolFlagUnchanged) {
  ModelerPart part;
  // The tools 7 and -3 must come back as 7 and -3. A function that reduced its answer to 0 or 1
  // would pass the other rows and fail these two.
  struct Case {
    const char* type;
    int tool;  // 0x7fff: never set
    int expected;
  } cases[] = {
      {"HUXMultiSel", 0x7fff, 0}, {"HUXMultiSel", 1, 1},   {"HUXMultiSel", 0, 0},
      {"HUXMultiSel", 7, 7},      {"HUXMultiSel", -3, -3}, {"HUXGridSet", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " tool " + std::to_string(c.tool));
    VYKISpecObject_var feature = part.Make(c.type);
    // The marker leaves SetTool uncalled, so that row checks the flag of a fresh feature, which
    // must read as 0.
    if (c.tool != 0x7fff) VYKIHUXTool_var(feature)->SetTool(c.tool);
    EXPECT_EQ(VYKTezIsAPrivateMultiSel(feature), c.expected);
  }
  VYKISpecObject_var refusing = part.Make("HUXMultiSel");
  // The flag is set to 1 before the refusal, so the expected 0 can come only from the refused
  // interface and not from an unset flag.
  VYKIHUXTool_var(refusing)->SetTool(1);
  vyktest::FaultPlan plan;
  plan.Refuse(refusing, "VYKIHUXTool");
  EXPECT_EQ(VYKTezIsAPrivateMultiSel(refusing), 0) << "a multi-selection that does not answer as a tool";
  EXPECT_EQ(VYKTezIsAPrivateMultiSel(part.Make("HUXPoint")), 0) << "a feature that is no tool";
  EXPECT_EQ(VYKTezIsAPrivateMultiSel(nullptr), 0);
}

// --- Shape features of a body ------------------------------------------------------------------

// An object that is no feature, with the shape-feature-body interface, the named properties,
// or both.
class BodyObject : public VYKIShapeFeatureBody, public VYKIProperty {
 public:
  BodyObject(bool shapeFeatureBody, bool geomPart) : _shapeFeatureBody(shapeFeatureBody), _geomPart(geomPart) {}
  // "geom_part" is the one property it can have; any other name gives 0, whatever the flag says.
  int HasProperty(const char* name) override { return _geomPart && std::string(name) == "geom_part" ? 1 : 0; }
  void SetProperty(const char*, int) override {}

 protected:
  // The property interface is answered in all cases, even when the property is not set. An object
  // made with neither flag can therefore be asked and says no, while the shape-feature-body
  // interface depends on its flag.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (_shapeFeatureBody && SUCCEEDED(VYKAnswer<VYKIShapeFeatureBody>(this, iid, out))) return S_OK;
    if (SUCCEEDED(VYKAnswer<VYKIProperty>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  bool _shapeFeatureBody, _geomPart;
};

// The trace in BodyFixture::Run prints these as numbers: 0 for no father, 1 for the tool body and
// 2 for the part.
enum Father { kNoFather, kToolFather, kPartFather };
// The field has four bits, so its values are 0 to 15 and -1 cannot be one of them. Never written
// and written as 0 are separate cases.
constexpr int kNoField = -1;  // "VisuGraph" left without a value

// A case describes how to build the feature and not a finished object, so the same table can be
// run against several functions.
struct BodyCase {
  const char* type;
  bool geomPart;
  int field;  // bits 16 to 19 of "VisuGraph", or kNoField
  bool shapeFeatureIn;
  Father father;
  int expected;
};

// The part must stay the first member: the others are made from it, and they are released before
// its destructor closes the document. The tool, the part feature and the input are shared by all
// cases of a fixture.
struct BodyFixture {
  ModelerPart part;
  VYKISpecObject_var tool = part.Make("ToolBody", kMechMod);
  VYKISpecObject_var thePart = part.Make("MechanicalPart", kMechMod);
  VYKISpecObject_var input = part.Make("HUXPoint");

  VYKISpecObject_var Make(const BodyCase& c) {
    VYKISpecObject_var f = part.Make(c.type);
    // An empty result is passed on before it is used, and the ASSERT in Run then deals with it.
    if (!f) return f;
    if (c.geomPart) VYKIProperty_var(f)->SetProperty("geom_part", 1);
    // The whole integer is written, with the other bits at zero: field 2 gives 0x20000 and field 3
    // gives 0x30000.
    if (c.field != kNoField) VYKISpecAttrAccess_var(f)->SetInteger(KeyOf(f, "VisuGraph"), c.field << 16);
    if (c.shapeFeatureIn) SetObject(f, "ShapeFeatureIn", input);
    if (c.father == kToolFather) Adopt(tool, f);
    if (c.father == kPartFather) Adopt(thePart, f);
    return f;
  }
  // The test is passed as a function pointer, so a general function and a special one can be held
  // to the same table.
  void Run(const char* name, SubTypeTest test, const std::vector<BodyCase>& cases) {
    for (const BodyCase& c : cases) {
      SCOPED_TRACE(std::string(name) + " on " + c.type + (c.geomPart ? " geom_part" : "") + " field " +
                   std::to_string(c.field) + (c.shapeFeatureIn ? " ShapeFeatureIn" : "") + " father " +
                   std::to_string(c.father));
      // A new feature is made for each case and each run, so no case can see a field or a father
      // left by an earlier one.
      VYKISpecObject_var f = Make(c);
      // ASSERT leaves Run and skips the rest of this table, but the calling test goes on with its
      // next Run.
      ASSERT_TRUE(f);
      EXPECT_EQ(test(f, kAnyIID), c.expected);
    }
  }
};
// The surface rules without the feature-type field: the property, then whether it is a feature,
// then its own "ShapeFeatureIn", then a father that is a mechanical tool.
TEST_F(SubTypeModelerTests, ASurfaceIsAShapeFeatureOfABodyByPropertyInputOrToolFather) {
  BodyFixture fx;
  std::vector<BodyCase> surfaceCases;
  // The rows are repeated for both types, so the rules are shown to hold for the kind of feature
  // and not for a single type.
  for (const char* type : {"HUXLoft", "HUXBlend"}) {
    std::vector<BodyCase> forType = {
        {type, true, kNoField, false, kNoFather, 1},    {type, true, 0, false, kPartFather, 1},
        {type, false, kNoField, true, kNoFather, 1},    {type, false, 0, true, kNoFather, 1},
        {type, false, 3, true, kNoFather, 1},  // a field value other than 1 and 2 decides nothing
        {type, false, kNoField, false, kToolFather, 1}, {type, false, 0, false, kToolFather, 1},
        {type, false, kNoField, false, kPartFather, 0},  // a father that is no tool
        {type, false, kNoField, false, kNoFather, 0},   {type, false, 0, false, kNoFather, 0},
    };
    surfaceCases.insert(surfaceCases.end(), forType.begin(), forType.end());
  }
  fx.Run("VYKTezIsAShapeFeatureBody", &VYKTezIsAShapeFeatureBody, surfaceCases);
  // The same table goes through both functions: for a surface the general test must agree with the
  // surface test.
  fx.Run("VYKTezIsAShapeFeatureBodySurface", &VYKTezIsAShapeFeatureBodySurface, surfaceCases);
}

TEST_F(SubTypeModelerTests, ATransformationIsAShapeFeatureOfABodyByPropertyOrToolFatherOnly) {
  BodyFixture fx;
  std::vector<BodyCase> transfoCases;
  // HUXScaling counts as a transformation here, although the axis-system walk does not follow it.
  // The two functions do not share one list of kinds.
  for (const char* type : {"HUXTranslate", "HUXRotate", "HUXScaling"}) {
    std::vector<BodyCase> forType = {
        {type, true, kNoField, false, kNoFather, 1},    {type, false, kNoField, false, kToolFather, 1},
        {type, false, 0, false, kToolFather, 1},        {type, false, 3, false, kToolFather, 1},
        {type, false, kNoField, false, kPartFather, 0}, {type, false, kNoField, false, kNoFather, 0},
    };
    transfoCases.insert(transfoCases.end(), forType.begin(), forType.end());
  }
  fx.Run("VYKTezIsAShapeFeatureBody", &VYKTezIsAShapeFeatureBody, transfoCases);
  fx.Run("VYKTezIsAShapeFeatureBodyTransfo", &VYKTezIsAShapeFeatureBodyTransfo, transfoCases);
  // Only surfaces say it through their own input.
  fx.Run("VYKTezIsAShapeFeatureBodyTransfo", &VYKTezIsAShapeFeatureBodyTransfo,
         {{"HUXLoft", false, kNoField, true, kNoFather, 0}, {"HUXLoft", false, kNoField, true, kToolFather, 1}});
}

// The feature-type field of "VisuGraph" records the decision once taken: 2 yes, 1 no. Only the
// property comes before it. It is read through the feature-type extension of geometric features.
TEST_F(SubTypeModelerTests, TheFeatureTypeFieldDecidesAfterTheProperty) {
  BodyFixture fx;
  std::vector<BodyCase> surfaceCases, transfoCases;
  for (const char* type : {"HUXLoft", "HUXBlend"}) {
    // Field 2 is enough without a father or an input, and it also holds under the part, where the
    // rules without a field answer 0.
    std::vector<BodyCase> forType = {
        {type, false, 2, false, kNoFather, 1},
        {type, false, 2, false, kPartFather, 1},
        {type, false, 1, true, kToolFather, 0},  // a "no" outweighs the input and the tool father
        {type, true, 1, false, kNoFather, 1},    // the property outweighs a "no"
    };
    surfaceCases.insert(surfaceCases.end(), forType.begin(), forType.end());
  }
  // These rows have no "ShapeFeatureIn", since that input does not count for transformations. The
  // rest follows the surfaces: 1 outweighs the tool father, and the property outweighs 1.
  for (const char* type : {"HUXTranslate", "HUXRotate"}) {
    std::vector<BodyCase> forType = {
        {type, false, 2, false, kNoFather, 1},
        {type, false, 1, false, kToolFather, 0},
        {type, true, 1, false, kNoFather, 1},
    };
    transfoCases.insert(transfoCases.end(), forType.begin(), forType.end());
  }
  // Each table runs twice, through the general function and through the one for its own kind, so
  // the order of the rules has to be the same in both.
  fx.Run("VYKTezIsAShapeFeatureBody", &VYKTezIsAShapeFeatureBody, surfaceCases);
  fx.Run("VYKTezIsAShapeFeatureBodySurface", &VYKTezIsAShapeFeatureBodySurface, surfaceCases);
  fx.Run("VYKTezIsAShapeFeatureBody", &VYKTezIsAShapeFeatureBody, transfoCases);
  fx.Run("VYKTezIsAShapeFeatureBodyTransfo", &VYKTezIsAShapeFeatureBodyTransfo, transfoCases);
}

// Any other feature, and any object that is no feature, answers by the shape-feature-body
// interface alone.
TEST_F(SubTypeModelerTests, OtherObjectsAreShapeFeaturesOfABodyByTheirInterface) {
  BodyFixture fx;
  fx.Run("VYKTezIsAShapeFeatureBody", &VYKTezIsAShapeFeatureBody,
         {
             {"HUXPoint", true, 2, false, kToolFather, 0},  // neither property, field nor father counts
             {"HUXPlane", false, kNoField, false, kNoFather, 0},
             {"HUXToolPath", false, kNoField, true, kToolFather, 0},
         });
  // This is a real feature with the interface, next to the objects below that have it without
  // being features. It also shows that the surface and transformation tests do not accept the
  // interface.
  VYKISpecObject_var bodyFeature = fx.part.Make("BodyShapeFeature", kMechMod);
  struct Case {
    const char* what;
    VYKBaseUnknown_var object;
    // The answers can differ for one object. With just the property, the general test gives 0
    // because it asks for the interface, while the surface and transformation tests give 1 because
    // they look at the property first.
    int body, surface, transfo;  // the expected answers of the three tests
  } cases[] = {
      {"a shape feature of a body", bodyFeature, 1, 0, 0},
      {"no feature, with the interface", MakeObject<BodyObject>(true, false), 1, 0, 0},
      {"no feature, with the property", MakeObject<BodyObject>(false, true), 0, 1, 1},
      {"no feature, with neither", MakeObject<BodyObject>(false, false), 0, 0, 0},
      {"no feature at all", MakeObject<PlainObject>(), 0, 0, 0},
      {"null", nullptr, 0, 0, 0},
  };
  // Every object goes through all three functions, so a change that mixed up the property and the
  // interface in one of them would show here.
  for (const Case& c : cases) {
    EXPECT_EQ(VYKTezIsAShapeFeatureBody(c.object, kAnyIID), c.body) << c.what;
    EXPECT_EQ(VYKTezIsAShapeFeatureBodySurface(c.object, kAnyIID), c.surface) << c.what;
    EXPECT_EQ(VYKTezIsAShapeFeatureBodyTransfo(c.object, kAnyIID), c.transfo) << c.what;
  }
}

}  // namespace
