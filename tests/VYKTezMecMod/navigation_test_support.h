// The fixture of the navigation tests: a part with the main catalog, the feature modeler's,
// the draft and symbolic-group catalogs and a small catalog of the tests' own types, and the
// marks the stand-in reads (aliases, import labels, annotations, module names, roles).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VYKHUXNavigObjFeatures.h"
#include "VYKIAlias.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIMmiContextualManager.h"
#include "VYKINavigateObject.h"
#include "tree_test_support.h"

namespace navigation_test {

// TestSketch: a sketch that answers the contextual manager (status 0). TestViewSection: a
// section that answers the 2D view section interface by its three inner features.
inline constexpr const char* kTypes = R"(catalog TestNavigationTypes
uses VYKHybridShape.feat
uses VYKMechMod.feat
type TestSketch : PRTSketch
type TestViewSection : HUXSection
  component AxisToAxis
  component Intersect
  component Assemble
startup TestSketch
startup TestViewSection
)";

struct NavigationPart : mecmod_test::KindsPart {
  NavigationPart() : KindsPart("TestNavigationTypes.feat", kTypes) {
    for (const char* file : {"VYKMechMod.feat", "VYKHUXDraft.feat", "VYKHUXSymbolicGroupResult.feat"}) Open(file);
  }
  ~NavigationPart() { doc->Close(); }
  VYKISpecObject_var MakeIn(const char* type, const char* file) {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, file, ""));
  }
  VYKISpecObject_var Modeler(const char* type) { return MakeIn(type, "VYKMechMod.feat"); }
  VYKISpecObject_var Draft() { return MakeIn("HUXDraft", "VYKHUXDraft.feat"); }
  VYKISpecObject_var SymbolicGroupResult() {
    return MakeIn("HUXSymbolicGroupResult", "VYKHUXSymbolicGroupResult.feat");
  }
  // A length parameter of the container, visible and hidden as asked, with its roles.
  VYKISpecObject_var Parameter(const char* name, bool visible = true, bool hidden = false, const char* role = "",
                               const char* internalRole = "") {
    VYKINukParm_var parm = VYKINukParmFactory_var(cont)->CreateLength(name, 1.0);
    parm->SetVisibility(visible ? 1 : 0);
    parm->SetHidden(hidden ? 1 : 0);
    VYKISpecObject_var spec(parm);
    SetString(spec, "Role", role);
    SetString(spec, "InternalRole", internalRole);
    return spec;
  }
  static void SetString(VYKISpecObject* owner, const char* attribute, const std::string& text) {
    VYKISpecAttrAccess_var access(owner);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
    if (!key) key = VYKISpecAttrKey_var::Adopt(owner->AddAttribute(attribute, tk_string, 0));
    access->SetString(key, text.c_str(), 0);
  }
  static void AddObject(VYKISpecObject* owner, const char* attribute, VYKISpecObject* value) {
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(owner->AddAttribute(attribute, tk_specobject, 0));
    VYKISpecAttrAccess_var(owner)->SetSpecObject(key, value, 0, 0);
  }
  // What an import writes on a feature it made: the label, and whether the tree shows it.
  static void MarkImported(VYKISpecObject* feature, const char* label, bool shown) {
    SetString(feature, "ImportLabel", label);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(feature->AddAttribute("ImportLabelFlag", tk_boolean, 0));
    VYKISpecAttrAccess_var(feature)->SetBoolean(key, shown ? 1 : 0, 0);
  }
  // An annotation of the feature, after those given before.
  static void Annotate(VYKISpecObject* feature, VYKISpecObject* annotation) {
    VYKISpecAttrAccess_var access(feature);
    int next = 1;
    while (VYKISpecAttrKey_var::Adopt(access->GetAttrKey(("TPSAnnotation." + std::to_string(next)).c_str()))) ++next;
    AddObject(feature, ("TPSAnnotation." + std::to_string(next)).c_str(), annotation);
  }
};

// What the feature tree shows: the texts, and the children's names ({"(null)"} for none).
inline std::vector<std::string> Texts(VYKBaseUnknown* feature) {
  std::unique_ptr<VYKListValVYKUnicodeString> texts(VYKINavigateObject_var(feature)->GetIdentificators());
  std::vector<std::string> out;
  for (int i = 1; texts && i <= texts->Size(); ++i) out.push_back((*texts)[i].ToStdString());
  return out;
}
inline std::vector<std::string> Children(VYKBaseUnknown* feature) {
  std::unique_ptr<VYKListValVYKBaseUnknown_var> children(VYKINavigateObject_var(feature)->GetChildren());
  if (!children) return {"(null)"};
  return tree_test::Names(children.get());
}

inline void Alias(VYKISpecObject* feature, const char* alias) { VYKIAlias_var(feature)->SetAlias(alias); }

}  // namespace navigation_test
