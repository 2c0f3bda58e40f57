// The key set of the main catalog: GetCatalogKey fills a slot once, from the catalog and by
// attribute name alone, and every exported slot names an attribute that the main catalog's
// late type really has.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKCatalogSettings.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetMechMod.h"
#include "VYKKeySetMechModSymbolicGroup.h"
#include "VYKKeySetRPXModule.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTesting.h"

namespace {

// One exported key slot with the names it was built from. The slot member is the address of the
// static pointer itself, so a test can both see whether it is filled and have GetCatalogKey fill
// it.
struct SlotRow {
  const char* name;
  const char* lateType;
  const char* attribute;
  VYKISpecAttrKey** slot;
};

// Built from the key set's own list file, so a slot added there is tested without a change here.
// The entry for HUXPoint and Type, for example, yields the name "_keyHUXPointType", the texts
// "HUXPoint" and "Type", and the address of _keyHUXPointType.
const SlotRow kSlots[] = {
#define HUX_KEY_SLOT(LateType, Attribute) \
  {"_key" #LateType #Attribute, #LateType, #Attribute, &VYKKeySetVYKHybridShape::_key##LateType##Attribute},
#include "VYKKeySetVYKHybridShape.def"
};

// Read while the test program starts, before any test can have filled a slot.
const bool kEverySlotEmptyAtLoad = [] {
  // Runs during the initialisation of this source file's globals, which goes in order of
  // definition, so kSlots has to stay above it.
  for (const SlotRow& row : kSlots)
    if (*row.slot) return false;
  return true;
}();

// Slots whose attribute the catalog does not hold under the slot's spelling, and why.
const std::map<std::string, std::string> kUnresolvable = {
    {"_keyHUXIntersectstrHUXIntersectSolutionPoint",
     "named after the string constant strHUXIntersectSolutionPoint; the catalog's attribute is "
     "\"IntersectSolutionPoint\""},
};

// Two names for one catalog: OpenCatalog and InstanciateStartUp take the file name with its
// extension, while GetCatalogKey takes the bare catalog name.
constexpr const char* kMain = "VYKHybridShape.feat";
constexpr const char* kCatalogName = "VYKHybridShape";

// A new part document with its feature container. The container is fetched from doc, so doc must
// stay declared first; members are initialised in that order and released in the reverse one.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  void Open(const char* file = kMain) {
    // Opening is done for its effect of reading the catalog in. The keys can be looked up
    // afterwards although the catalog reference has already been dropped.
    VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));  // released at once
  }
  // The catalog file must have been opened before. Callers assert on the result where an empty one
  // would spoil the rest of the test.
  VYKISpecObject_var Make(const char* type, const char* file = kMain) {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
};

// The key as the feature itself answers it, which is the yardstick for what GetCatalogKey finds.
// It is empty when the feature does not have the attribute, and some tests rely on that.
VYKISpecAttrKey_var OwnKey(VYKISpecObject* feature, const char* attribute) {
  return VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(feature)->GetAttrKey(attribute));
}

struct KeySlots : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the documents went"; }
};

TEST_F(KeySlots, EverySlotIsEmptyAtLoad) { EXPECT_TRUE(kEverySlotEmptyAtLoad); }

TEST_F(KeySlots, FirstUseFillsTheSlotWithTheFeaturesOwnKeyAndLaterUsesNeedNoAccess) {
  Part part;
  part.Open();
  VYKISpecObject_var point = part.Make("HUXPoint");
  ASSERT_TRUE(point);
  VYKISpecAttrAccess_var access(point);
  // A reference to the exported static slot and not a copy, so a key stored here stays for the
  // tests that run later in the same program.
  VYKISpecAttrKey*& slot = VYKKeySetVYKHybridShape::_keyHUXPointType;

  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&slot, kCatalogName, "HUXPoint", "Type", access);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(slot, key) << "the slot keeps what it returned";
  EXPECT_EQ(key, OwnKey(point, "Type").Get()) << "the catalog's key, the one the feature answers";
  // Writes through the slot's key and reads back through the feature's own, which shows that both
  // lead to the same stored value.
  access->SetInteger(key, 3);
  EXPECT_EQ(access->GetInteger(OwnKey(point, "Type")), 3) << "the key reaches the feature's attribute";

  EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(&slot, kCatalogName, "HUXPoint", "Type", nullptr), key);
  // With null for the names as well as the access, any attempt at a lookup would have nothing to
  // work with, so the answer can come from the slot alone.
  EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(&slot, nullptr, nullptr, nullptr, nullptr), key)
      << "a filled slot is answered without looking at anything else";
}

TEST_F(KeySlots, AFilledSlotIsNeverLookedUpAgain) {
  Part part;
  part.Open();
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecAttrKey_var activity = OwnKey(point, "Activity");
  ASSERT_TRUE(activity);
  // A slot already holding some key keeps it, even when asked for another attribute.
  VYKISpecAttrKey* slot = activity.Get();
  EXPECT_EQ(
      VYKKeySetVYKHybridShape::GetCatalogKey(&slot, kCatalogName, "HUXPoint", "Type", VYKISpecAttrAccess_var(point)),
      activity.Get());
  EXPECT_EQ(slot, activity.Get());
}

TEST_F(KeySlots, TheLateTypeIsNotUsedOnlyTheAttributeName) {
  Part part;
  part.Open();
  VYKISpecObject_var point = part.Make("HUXPoint"), line = part.Make("HUXLine"), plane = part.Make("HUXPlane");
  struct Case {
    const char* lateType;
    VYKISpecObject* feature;
  } cases[] = {{"HUXPoint", point}, {"HUXLine", line}, {"HUXPlane", plane}, {"HUXNoSuchType", point}, {"", line}};
  // One expected key for all the cases: "Type" of a point, a line and a plane is the same key in
  // this catalog.
  VYKISpecAttrKey_var pointType = OwnKey(point, "Type");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    // Empty again for each case. A slot kept from the case before would answer without a lookup,
    // and the late type would go untested.
    VYKISpecAttrKey* slot = nullptr;
    EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(&slot, kCatalogName, c.lateType, "Type",
                                                     VYKISpecAttrAccess_var(c.feature)),
              pointType.Get());
  }
  // The attribute name decides, even under a late type that does not have it.
  VYKISpecAttrKey* slot = nullptr;
  VYKISpecAttrKey* position = VYKKeySetVYKHybridShape::GetCatalogKey(&slot, kCatalogName, "HUXPoint", "Position",
                                                                     VYKISpecAttrAccess_var(point));
  // The point has no "Position", as the next line confirms, and yet the lookup made for HUXPoint
  // returns the key that belongs to the plane.
  EXPECT_EQ(position, OwnKey(plane, "Position").Get());
  EXPECT_FALSE(OwnKey(point, "Position"));
}

TEST_F(KeySlots, AnAttributeTheCatalogLacksLeavesTheSlotEmpty) {
  Part part;
  part.Open();
  Part mechanical;
  // Reads the second catalog in, so that asking "VYKMechMod" for "Type" fails because of the
  // attribute and not because the catalog is still unread.
  mechanical.Open("VYKMechMod.feat");
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecAttrAccess_var access(point);
  struct Case {
    const char* catalog;
    const char* attribute;
  } cases[] = {
      {kCatalogName, "NoSuchAttribute"},
      {kCatalogName, "FtrList"},  // an attribute of the feature modeler's catalog only
      {"VYKMechMod", "Type"},     // an attribute of the main catalog only
      {"NoSuchCatalog", "Type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.catalog) + " " + c.attribute);
    VYKISpecAttrKey* slot = nullptr;
    EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(&slot, c.catalog, "HUXPoint", c.attribute, access), nullptr);
    EXPECT_EQ(slot, nullptr);
    // Asked a second time with the same slot, to show that the failed first call left nothing
    // behind that would be answered now.
    EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(&slot, c.catalog, "HUXPoint", c.attribute, access), nullptr);
  }
  EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(nullptr, kCatalogName, "HUXPoint", "Type", access), nullptr)
      << "no slot, nothing to fill";
}

TEST_F(KeySlots, AnEmptySlotIsLookedUpAgainOnTheNextCall) {
  // A catalog of the test's own, so that it is surely not read yet when the test starts.
  vyktest::CatalogDirectory dir;
  // The file must be written before Open reads it below, but writing it does not yet make the
  // catalog known, as the first lookup shows.
  dir.Write("TstKeySlots.feat", "catalog TstKeySlots\ntype TstKeyed\n  integer Depth\nstartup TstKeyed\n");
  VYKISpecAttrKey* slot = nullptr;
  // Null access is enough in this test, both for the failing lookup and for the later successful
  // one, since the catalog is found by its name.
  EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(&slot, "TstKeySlots", "TstKeyed", "Depth", nullptr), nullptr)
      << "the catalog is not read yet";
  EXPECT_EQ(slot, nullptr);

  Part part;
  part.Open("TstKeySlots.feat");
  VYKISpecObject_var keyed = part.Make("TstKeyed", "TstKeySlots.feat");
  ASSERT_TRUE(keyed);
  // The same slot and the same arguments as in the failed call. The one thing that changed is that
  // the catalog has been opened in between.
  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&slot, "TstKeySlots", "TstKeyed", "Depth", nullptr);
  EXPECT_NE(key, nullptr) << "asked again once the catalog is there";
  EXPECT_EQ(key, OwnKey(keyed, "Depth").Get());
  EXPECT_EQ(slot, key);
}

// The slot table against the catalog file: each slot resolves to its attribute's key, and its
// late type is a start-up of the main catalog that has the attribute, itself or by inheritance.
TEST_F(KeySlots, EverySlotNamesAnAttributeOfItsLateTypeInTheMainCatalog) {
  Part part;
  part.Open();
  // One feature per late type, made when first needed, since many slots can share a late type.
  std::map<std::string, VYKISpecObject_var> features;
  std::set<std::string> unresolved;
  for (const SlotRow& row : kSlots) {
    // A reference into the map: the lookup creates an empty entry for a new late type, and the
    // assignment below then stores the feature there.
    VYKISpecObject_var& feature = features[row.lateType];
    if (!feature) feature = part.Make(row.lateType);
    EXPECT_TRUE(VYKIsLateTypeKnown(row.lateType)) << row.name << ": late type not in the catalog";
    ASSERT_TRUE(feature) << row.name << ": no start-up " << row.lateType;
    // These are the exported slots, so an earlier test may already have filled some. The result is
    // the same either way, and the checks below apply to both.
    VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(row.slot, kCatalogName, row.lateType, row.attribute,
                                                                  VYKISpecAttrAccess_var(feature));
    if (kUnresolvable.count(row.name)) {
      EXPECT_EQ(key, nullptr) << row.name << " was meant to stay empty: " << kUnresolvable.at(row.name);
      EXPECT_FALSE(OwnKey(feature, row.attribute)) << row.name;
      unresolved.insert(row.name);
      // The checks below expect a key, which this slot must not have.
      continue;
    }
    EXPECT_NE(key, nullptr) << row.name << ": the catalog has no attribute \"" << row.attribute << "\"";
    // The expectation above reports the missing key but does not stop the test, and the next lines
    // would use the null pointer.
    if (!key) continue;
    EXPECT_STREQ(key->GetName(), row.attribute) << row.name;
    EXPECT_STREQ(key->GetCatalogName(), kCatalogName) << row.name;
    // GetCatalogKey goes by the attribute name alone and would also succeed for a late type that
    // lacks the attribute. Asking the feature itself is what ties the slot to its late type.
    EXPECT_EQ(OwnKey(feature, row.attribute).Get(), key)
        << row.name << ": " << row.lateType << " does not have \"" << row.attribute << "\"";
  }
  // Keeps the exception list from going stale: an entry whose slot was renamed or removed would
  // never be met in the loop, and the counts would differ.
  EXPECT_EQ(unresolved.size(), kUnresolvable.size()) << "an exception names no slot of the table";
  // The catalog's own name of the attribute that the odd slot was meant for.
  EXPECT_TRUE(OwnKey(features["HUXIntersect"], "IntersectSolutionPoint"));
}

TEST_F(KeySlots, ResolvedSlotsAnswerWithoutAccessAndAreDistinctPerAttributeName) {
  Part part;
  part.Open();
  std::map<std::string, VYKISpecObject_var> features;
  std::map<std::string, VYKISpecAttrKey*> byAttribute;
  for (const SlotRow& row : kSlots) {
    VYKISpecObject_var& feature = features[row.lateType];
    if (!feature) feature = part.Make(row.lateType);
    ASSERT_TRUE(feature) << row.lateType;
    // Fills the slots here as well, so that the test also works when it runs alone. Results are
    // not checked, since the test before this one does that.
    VYKKeySetVYKHybridShape::GetCatalogKey(row.slot, kCatalogName, row.lateType, row.attribute,
                                           VYKISpecAttrAccess_var(feature));
  }
  for (const SlotRow& row : kSlots) {
    // A slot that cannot be resolved is still empty, and with null access there is no held key to
    // compare.
    if (!*row.slot) continue;
    VYKISpecAttrKey* held = *row.slot;
    EXPECT_EQ(VYKKeySetVYKHybridShape::GetCatalogKey(row.slot, kCatalogName, row.lateType, row.attribute, nullptr),
              held)
        << row.name;
    // For an attribute name met before, emplace changes nothing and hands back the earlier entry,
    // so the next line compares this slot's key with that of the first slot of the same name.
    auto [it, first] = byAttribute.emplace(row.attribute, held);
    EXPECT_EQ(it->second, held) << row.name << ": slots of one attribute name share one key";
  }
  // Attribute names differ, keys differ: no two names were folded onto one key.
  std::set<VYKISpecAttrKey*> distinct;
  for (const auto& [name, key] : byAttribute) distinct.insert(key);
  // The set drops repeated pointers, so two names sharing one key would make it smaller than the
  // map.
  EXPECT_EQ(distinct.size(), byAttribute.size());
}

// The key set classes hold nothing to compare here, so the test checks just that each assignment
// returns a reference to its left side.
TEST(KeySetClasses, AssignmentAnswersTheObjectAssignedTo) {
  VYKKeySetVYKHybridShape a, b;
  VYKKeySetMechMod c, d;
  VYKKeySetMechModSymbolicGroup e, f;
  VYKKeySetRPXModule g, h;
  EXPECT_EQ(&(a = b), &a);
  EXPECT_EQ(&(c = d), &c);
  EXPECT_EQ(&(e = f), &e);
  EXPECT_EQ(&(g = h), &g);
}

}  // namespace
