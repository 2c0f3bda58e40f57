// What the tests of the working-support, references and mask factories share: a part with its
// factories, its feature and children, the journal lines of chosen operations, and attribute
// reads.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "VYKIDescendants.h"
#include "VYKIHUXMaskFactory.h"
#include "VYKIHUXReferencesFactory.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKTezFactoryUtilities.h"
#include "factory_test_support.h"

namespace ws_test {

using factory_test::Lines;

inline std::string Name(VYKBaseUnknown* object) {
  VYKISpecObject_var feature(object);
  return feature ? feature->GetName().ToStdString() : std::string("(none)");
}

// The public and private factories are made first (the public one opens the main catalog),
// then the factories under test; nothing is journaled yet.
struct Part : factory_test::FactoryPart {
  VYKIHUXWorkingSupportFactory_var supports{cont};
  VYKIHUXReferencesFactory_var references{cont};
  VYKIHUXMaskFactory_var masks{cont};
  VYKISpecObject_var part = VYKISpecObject_var::Adopt(VYKIPrtContainer_var(cont)->GetPart());

  ~Part() { doc->Close(); }

  VYKISpecObject_var Make(const char* lateType) const {
    return VYKTezFactoryUtilities::InstanciateHUXStartUp(lateType, cont);
  }
  // `count` planes as the part's first direct children.
  void AddChildren(int count) {
    for (int i = 1; i <= count; ++i) VYKIDescendants_var(part)->AddChild(Make("HUXPlane"), i);
  }
  // The names of the part's direct children (its feature list), in order.
  Lines Children() const {
    VYKISpecAttrAccess_var access(part);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("FtrList"));
    Lines names;
    for (int i = 1, n = access->GetListSize(key); i <= n; ++i)
      names.push_back(Name(VYKISpecObject_var::Adopt(access->GetSpecObject(key, i))));
    return names;
  }
};

using factory_test::LinesOf;

// The factory class is registered once for the feature container, with its metaclass: kind 4,
// its interface as base, the library's name and its own size (it has no fields).
inline void ExpectFactoryClass(const char* className, VYKMetaClass* itf, VYKCreateFunction create, std::size_t size) {
  VYKMetaClass* meta = hux_test::ExpectRegisteredOnce(className, "VYKFeatCont", itf->GetClassName(), create);
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBase(), itf);
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKFeatCont"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  EXPECT_EQ(meta->GetInstanceSize(), size);
}

// The feature held in a single-valued attribute, or at a position of a list; empty if none.
inline VYKISpecObject_var ObjectOf(VYKBaseUnknown* feature, const char* attribute, int position = 0) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  if (!key || !access->IsValuated(key)) return nullptr;
  if (access->IsAttrList(key) && (position < 1 || position > access->GetListSize(key))) return nullptr;
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, position));
}

inline std::string StringOf(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  return key && access->IsValuated(key) ? access->GetString(key, 0).ToStdString() : "(unset)";
}

inline std::string FatherOf(VYKBaseUnknown* feature) {
  VYKISpecObject_var spec(feature);
  return Name(VYKISpecObject_var::Adopt(spec->GetFather()));
}

inline std::string StartUpLine(const std::string& lateType) {
  return "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + lateType + ", VYKHybridShape.feat, )";
}
inline std::string InstanciateLine(const std::string& from) { return "VYKISpecObject::Instanciate(" + from + "; , 0)"; }

}  // namespace ws_test
