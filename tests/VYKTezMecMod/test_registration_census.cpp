// The census of the library's registrations: the table's totals and per-group counts, every
// built row in the class dictionary exactly as written, and nothing the library registers that
// the table does not list as built.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"

// The creation functions of the built rows, as the library exports them.
#define HUX_DECLARE_BOA_1(F) VYKBaseUnknown* F(VYKBaseUnknown*, const IID&);
// The table's Style and Built columns are pasted into these names, so they must be the bare words
// BOA, TIE or NAME and a literal 0 or 1. Rows not built declare nothing, and neither do NAME rows,
// which have no creation function.
#define HUX_DECLARE_TIE_1(F) VYKBaseUnknown* F(VYKBaseUnknown*, const IID&);
#define HUX_DECLARE_BOA_0(F)
#define HUX_DECLARE_TIE_0(F)
#define HUX_DECLARE_NAME_0(F)
#define HUX_DECLARE_NAME_1(F)
// The same macro gets another body further down with no #undef in between, which relies on the
// table to undefine it after use.
#define HUX_REGISTRATION(Group, Class, Itf, Style, Create, Condition, Flag, Types, Built) \
  HUX_DECLARE_##Style##_##Built(Create)
#include "VYKTezRegistrations.def"

namespace {

struct CensusRow {
  // className is empty for a name-only row, and condition holds the table's word, not a function.
  std::string group, className, interfaceName, style, condition;
  VYKCreateFunction create;  // the built rows' only
  int flag;
  std::vector<std::string> lateTypes;
  bool built;
};

// Words are separated by any run of blanks; a text with none gives an empty list, which the totals
// test rejects.
std::vector<std::string> Split(const char* text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The address is taken only where a declaration was made above; the other combinations give null,
// so a row that is not built never refers to its function.
#define HUX_ADDRESS_BOA_1(F) &F
#define HUX_ADDRESS_TIE_1(F) &F
#define HUX_ADDRESS_BOA_0(F) nullptr
#define HUX_ADDRESS_TIE_0(F) nullptr
#define HUX_ADDRESS_NAME_0(F) nullptr
#define HUX_ADDRESS_NAME_1(F) nullptr

const std::vector<CensusRow>& Census() {
  // Built on the first call and kept until the program ends, so the tests can hold references into
  // it. The class word NONE becomes an empty string, the form in which name-only records carry
  // their class.
  static const std::vector<CensusRow> rows = {
#define HUX_REGISTRATION(Group, Class, Itf, Style, Create, Condition, Flag, Types, Built) \
  {#Group,     std::string(#Class) == "NONE" ? std::string() : #Class,                    \
   #Itf,       #Style,                                                                    \
   #Condition, HUX_ADDRESS_##Style##_##Built(Create),                                     \
   Flag,       Split(Types),                                                              \
   Built == 1},
#include "VYKTezRegistrations.def"
  };
  return rows;
}

TEST(RegistrationCensus, TheTableHoldsTheLibrarysTotals) {
  const auto& rows = Census();
  EXPECT_EQ(rows.size(), 213u);
  std::map<std::string, int> styles;
  std::set<std::string> classes, lateTypes, interfaces;
  int conditioned = 0;
  for (const CensusRow& r : rows) {
    SCOPED_TRACE(r.className + " " + r.interfaceName);
    ++styles[r.style];
    // Name-only rows are left out here, or the empty name would count as one more class.
    if (!r.className.empty()) classes.insert(r.className);
    lateTypes.insert(r.lateTypes.begin(), r.lateTypes.end());
    interfaces.insert(r.interfaceName);
    if (r.style == "NAME") {
      EXPECT_EQ(r.interfaceName, "VYKISlaveGeometry");
      EXPECT_EQ(r.condition, "SLAVE");
      EXPECT_EQ(r.lateTypes.size(), 1u);
    } else if (r.condition == "CLASS") {
      // A row is name-only, a conditioned class or an unconditioned class, and each kind has its
      // fixed flag or style.
      ++conditioned;
      EXPECT_EQ(r.flag, 0);
      EXPECT_EQ(r.style, "BOA");
    } else {
      EXPECT_EQ(r.condition, "NONE");
      EXPECT_EQ(r.flag, 1) << "every unconditioned class registration has the flag 1";
    }
    EXPECT_FALSE(r.lateTypes.empty());
  }
  // The three styles add up to the table's size: 72 + 126 + 15 = 213.
  EXPECT_EQ(styles["BOA"], 72);
  EXPECT_EQ(styles["TIE"], 126);
  EXPECT_EQ(styles["NAME"], 15);
  EXPECT_EQ(conditioned, 10);
  EXPECT_EQ(classes.size(), 96u);
  EXPECT_EQ(lateTypes.size(), 84u) << "\"VYKNull\" counts once";
  EXPECT_EQ(lateTypes.count("VYKNull"), 1u);
  EXPECT_EQ(interfaces.size(), 73u);
}

TEST(RegistrationCensus, EachGroupHasItsCount) {
  // These counts also add up to 213, so a new row changes this map as well as the totals above.
  const std::map<std::string, int> expected = {
      {"PublicFactory", 1},
      {"PrivateFactory", 1},
      {"MaskFactory", 1},
      {"MultiSelFactory", 1},
      {"WorkingSupportFactory", 1},
      {"GridSubElementFactory", 1},
      {"ReferencesFactory", 1},
      {"InternalFactory", 2},
      {"DatumFeatureFactory", 1},
      {"Restore", 7},
      {"Delegation", 10},
      {"PlaneDefinition", 1},
      {"NewPart", 1},
      {"DatumValidation3DBehaviour", 4},
      {"MechanicalProperties", 2},
      {"ImportSource", 1},
      {"VisibleChildren", 3},
      {"Navigation", 1},
      {"ParticularNavigation", 8},
      {"Contextual", 2},
      {"ExternalViewGhost", 2},
      {"FeatureTypeCopy", 3},
      {"LifeCycle", 3},
      {"ConstraintBloc", 1},
      {"KnowledgeParameters", 7},
      {"ActivityRestore", 1},
      {"InputDescription", 6},
      {"Upgrade", 1},
      {"ShapeFeature", 56},
      {"SpecObject", 59},
      {"GridPoint", 8},
      {"GridLine", 8},
      {"GridPlane", 7},
      {"PickPathFactory", 1},
  };
  std::map<std::string, int> counted;
  for (const CensusRow& r : Census()) ++counted[r.group];
  // Whole maps are compared, so a group that is new, renamed or gone fails just as a wrong count
  // does.
  EXPECT_EQ(counted, expected);
}

// Name-only rows share one interface and have no class, so their late types tell them apart. For a
// class, the late types stay out of the match, so a difference there is reported as such and not
// as a missing registration.
bool SameRegistration(const CensusRow& row, const VYKRegistrationRecord& rec) {
  if (row.style == "NAME")
    return rec.className.empty() && rec.interfaceName == row.interfaceName && rec.lateTypes == row.lateTypes;
  return rec.className == row.className && rec.interfaceName == row.interfaceName;
}

bool OfTheLibrary(const VYKRegistrationRecord& rec) {
  // With no class there is no library to ask, so each name-only record counts as the library's and
  // needs a row.
  if (rec.className.empty()) return true;  // name-only
  VYKMetaClass* meta = fct_FindMetaObject(rec.className.c_str());
  // A class without a meta object is taken as foreign.
  return meta && std::string(meta->GetLibraryName()) == "HUXModel";
}

TEST(RegistrationCensus, EveryBuiltRowIsInTheDictionaryAsWritten) {
  const std::vector<VYKRegistrationRecord> records = VYKListRegistrations();
  for (const CensusRow& row : Census()) {
    if (!row.built) continue;
    SCOPED_TRACE(row.className + " " + row.interfaceName);
    // The search does not stop at a match, so the final count catches a row registered twice as
    // well as one not registered.
    int found = 0;
    for (const VYKRegistrationRecord& rec : records) {
      if (!SameRegistration(row, rec)) continue;
      ++found;
      EXPECT_EQ(rec.lateTypes, row.lateTypes);
      EXPECT_EQ(rec.flag, row.flag);
      // The table holds a word and the record a pointer, so only the presence of a condition can
      // be compared.
      EXPECT_EQ(rec.condition != nullptr, row.condition != "NONE");
      // For a name-only row this expects null on both sides.
      EXPECT_EQ(rec.create, row.create);
      if (!row.className.empty()) {
        VYKMetaClass* meta = fct_FindMetaObject(row.className.c_str());
        ASSERT_NE(meta, nullptr);
        EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
      }
    }
    EXPECT_EQ(found, 1);
  }
}

TEST(RegistrationCensus, TheLibraryRegistersOnlyBuiltRowsEachOnce) {
  // The reverse of the test above: it starts from the records, so it finds a registration the
  // table does not list. A row that exists but is not built counts as a match and fails on its own
  // check.
  for (const VYKRegistrationRecord& rec : VYKListRegistrations()) {
    if (!OfTheLibrary(rec)) continue;
    SCOPED_TRACE(rec.className + " " + rec.interfaceName);
    int rows = 0;
    for (const CensusRow& row : Census())
      if (SameRegistration(row, rec)) {
        ++rows;
        EXPECT_TRUE(row.built) << "registered, but its row is not marked built";
      }
    EXPECT_EQ(rows, 1) << "a registration of the library with no row, or with several";
  }
}

struct FactoryRow {
  int order;
  std::string className, interfaceName;
  bool late;
};

TEST(RegistrationCensus, TheFactoryRegistrationTableAgreesWithItsRows) {
  const std::vector<FactoryRow> factories = {
#define HUX_FACTORY_REGISTRATION(Order, Class, Interface) {Order, #Class, #Interface, false},
#define HUX_FACTORY_REGISTRATION_LATE(Order, Class, Interface) {Order, #Class, #Interface, true},
#include "../../HUXModelBasic/VYKTezFactory.m/src/VYKTezFactoryRegistrations.def"
  };
  // Collects the class names for the second loop, which checks the other direction.
  std::set<std::string> made;
  for (const FactoryRow& f : factories) {
    SCOPED_TRACE(f.className);
    made.insert(f.className);
    int rows = 0;
    for (const CensusRow& row : Census()) {
      // Matched by class alone, so a factory class with a second row under another interface fails
      // the count.
      if (row.className != f.className) continue;
      ++rows;
      EXPECT_EQ(row.interfaceName, f.interfaceName);
      EXPECT_TRUE(row.built);
      EXPECT_EQ(row.lateTypes, std::vector<std::string>{"VYKFeatCont"});
    }
    EXPECT_EQ(rows, 1);
  }
  for (const CensusRow& row : Census()) {
    // Only rows whose sole late type is VYKFeatCont are held to the factory table; one that lists
    // further types is passed over.
    if (row.built && row.lateTypes == std::vector<std::string>{"VYKFeatCont"}) {
      EXPECT_EQ(made.count(row.className), 1u) << row.className << " is built but not made by the factory table";
    }
  }
}

}  // namespace
