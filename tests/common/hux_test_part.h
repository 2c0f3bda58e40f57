// What the test executables of several modules build their fixtures from: a part document
// with its feature container, a part that writes and opens catalogs of its own, the fixture
// that audits live platform objects, and the reading of a dictionary registration. Header-only:
// every module folder is one executable, and these stand in several of its files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKBaseUnknown.h"
#include "VYKFillDictionary.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKMetaClass.h"
#include "VYKTesting.h"

namespace hux_test {

// A class of the test that answers one interface besides those every object answers; the
// class itself declares its metaclass and registers it for its late type.
template <class Itf>
class Answering : public Itf {
 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};

// A part document and its feature container. Closing the document is left to the fixtures
// that want it, each at the point it always did.
struct Document {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
};

// A part whose catalogs the test writes itself; the directory outlives the document.
struct CatalogPart {
  vyktest::CatalogDirectory dir;
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  void Open(const char* file) {
    VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(file, "VYKIContainer"));
  }
};

// Every platform object a test makes is gone by its end.
struct AuditedTest : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0) << LeakNote(); }
  virtual const char* LeakNote() const { return ""; }
};

inline VYKISpecAttrKey_var Key(VYKISpecObject* feature, const char* attribute) {
  return VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(feature)->GetAttrKey(attribute));
}

// The feature a single-valued attribute holds, or empty.
inline VYKISpecObject_var HeldObject(VYKISpecObject* feature, const char* attribute) {
  return VYKISpecObject_var::Adopt(VYKISpecAttrAccess_var(feature)->GetSpecObject(Key(feature, attribute), 0));
}

// The names of the features an attribute holds, in order ("(null)" for an empty place);
// {"(unset)"} when it has no value.
inline std::vector<std::string> Held(VYKISpecObject* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = Key(feature, attribute);
  if (!access->IsValuated(key)) return {"(unset)"};
  auto nameAt = [&](int index) {
    VYKISpecObject_var held = VYKISpecObject_var::Adopt(access->GetSpecObject(key, index));
    return held ? held->GetName().ToStdString() : std::string("(null)");
  };
  if (!access->IsAttrList(key)) return {nameAt(0)};
  std::vector<std::string> names;
  for (int i = 1; i <= access->GetListSize(key); ++i) names.push_back(nameAt(i));
  return names;
}

// The dictionary holds the class once, for that late type and interface, unconditioned and
// with that creation function; the class's metaclass, or null, is given back for the rest.
inline VYKMetaClass* ExpectRegisteredOnce(const char* className, const char* lateType, const char* interfaceName,
                                          VYKCreateFunction create) {
  int found = 0;
  for (const VYKDictionaryEntry& e : VYKListDictionary()) {
    if (e.className != className) continue;
    ++found;
    EXPECT_EQ(e.lateType, lateType);
    EXPECT_EQ(e.interfaceName, interfaceName);
    EXPECT_EQ(e.create, create);
    EXPECT_EQ(e.condition, nullptr);
    EXPECT_EQ(e.flag, 1);
  }
  EXPECT_EQ(found, 1);
  return fct_FindMetaObject(className);
}

// How many features (its parameters among them) the container lists.
inline size_t FeatureCount(VYKBaseUnknown* container) {
  VYKListValVYKISpecObject_var* features = nullptr;
  VYKISpecScan_var(container)->ListFeatures(features);
  const size_t n = features ? static_cast<size_t>(features->Size()) : 0;
  delete features;
  return n;
}

}  // namespace hux_test
