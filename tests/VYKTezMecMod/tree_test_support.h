// The fixture of the feature-tree tests: a part with the main catalog, the feature modeler's
// catalog and a small catalog of the test's own node types, and the setting of attributes.
#pragma once

#include <string>
#include <vector>

#include "VYKIKRVFeatureFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "mecmod_test_support.h"

namespace tree_test {

// TestNode sorts its component attributes as "alpha", "Component", "Zeta", "_FtrList" in the
// tree's order; TestOutsideFather is marked outside the modeler's root class by the tests that
// want it.
inline constexpr const char* kNodes = R"(catalog TestTreeNodes
uses VYKHybridShape.feat
uses VYKMechMod.feat
type TestNode : HUXGeom
  list component _FtrList
  list component Zeta
  list component alpha
  specobject Ref
  list specobject Refs
  specobject ShapeFeatureIn
type TestOutsideFather : MechanicalFeature
  list component Other
type TestRelation : HUXGeom
  list specobject Uses
type TestDimWithValue : HUXGeom
type TestDimBare : HUXGeom
type TestDimNoValue : HUXGeom
startup TestNode
startup TestDimWithValue
startup TestDimBare
startup TestDimNoValue
startup TestOutsideFather
startup TestRelation
)";

struct TreePart : mecmod_test::KindsPart {
  TreePart() : KindsPart("TestTreeNodes.feat", kNodes) { Open("VYKMechMod.feat"); }
  ~TreePart() { doc->Close(); }
  // A feature of the feature modeler's own catalog.
  VYKISpecObject_var MakeModeler(const char* type) {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, "VYKMechMod.feat", ""));
  }
  VYKISpecObject_var Parameter(const char* name, bool hidden) {
    VYKINukParm_var parm = VYKINukParmFactory_var(cont)->CreateLength(name, 1.0);
    parm->SetHidden(hidden ? 1 : 0);
    return VYKISpecObject_var(parm);
  }
};

// The metaclass of one of the library's extension classes, as its registration names it.
struct ClassRow {
  const char* className;
  VYKMetaClass* meta;
  VYKMetaClass* base;
  std::vector<std::string> lateTypes;
};

inline void ExpectClasses(int classKind, const std::vector<ClassRow>& rows) {
  for (const ClassRow& row : rows) {
    SCOPED_TRACE(row.className);
    EXPECT_STREQ(row.meta->GetClassName(), row.className);
    EXPECT_EQ(row.meta->GetClassKind(), classKind);
    EXPECT_EQ(row.meta->GetBase(), row.base);
    EXPECT_EQ(row.meta->GetExtendedTypes(), row.lateTypes);
    EXPECT_STREQ(row.meta->GetLibraryName(), "HUXModel");
  }
}

// Sets a single value, or appends to a list attribute.
inline void Put(VYKISpecObject* owner, const char* attribute, VYKISpecObject* value) {
  VYKISpecAttrAccess_var access(owner);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  ASSERT_TRUE(key) << attribute;
  access->SetSpecObject(key, value, 0, 0);
}

inline void PutInteger(VYKISpecObject* owner, const char* attribute, int value) {
  VYKISpecAttrAccess_var access(owner);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  ASSERT_TRUE(key) << attribute;
  if (access->GetAttrKind(key) == tk_boolean)
    access->SetBoolean(key, value ? 1 : 0, 0);
  else
    access->SetInteger(key, value, 0);
}

// The names of the features of a list, "" for an empty entry.
template <class List>
std::vector<std::string> Names(const List* list) {
  std::vector<std::string> names;
  for (int i = 1; list && i <= list->Size(); ++i) {
    VYKISpecObject_var spec((*list)[i]);
    names.push_back(spec ? spec->GetName().ToStdString() : std::string());
  }
  return names;
}

}  // namespace tree_test
