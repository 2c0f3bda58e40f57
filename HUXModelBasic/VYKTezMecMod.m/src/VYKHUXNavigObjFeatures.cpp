/*
 * Lists the children shown under various HUX features, and for some of them the identifying texts,
 * with extension classes that answer VYKINavigateObject. A GetChildren starts either from the list
 * of the common base VYKHUXNavigObjHUXGeom or from the feature's own interface, then adds, removes
 * or reorders entries. Lists built here are released to the caller, who must delete them, and some
 * methods return null rather than an empty list. Platform lists count from 1. The registrations at
 * the end tie each class to its creation function; the section goes through a tie object, the
 * others are created directly.
 */
#include "VYKHUXNavigObjFeatures.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "RetrieveTPSsFromFeature.h"
#include "TIE_VYKINavigateObject.h"
#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKGetEnvValue.h"
#include "VYKHUXNavigObjShared.h"
#include "VYKHUXSettings.h"
#include "VYKI3DACModuleManagerServices.h"
#include "VYKIAlias.h"
#include "VYKIDraft.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUX2DViewThickness.h"
#include "VYKIHUXSection.h"
#include "VYKIHUXSweepSketch.h"
#include "VYKIHUXSymbolicGroupResult.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKIMfBRep.h"
#include "VYKIMmiContextualManager.h"
#include "VYKINukParm.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKISpecScan.h"
#include "VYKMecModServices.h"
#include "VYKSrmEnvValueManager.h"
#include "VYKTezHUXContextualManager.h"
#include "VYKTezLibrary.h"
#include "VYKTezMecModServices.h"
#include "VYKTezSubTypeTests.h"

namespace {

// Set at load: a defined "PRT_HIDE_PARAMETERS" (the environment look-up answers 0) hides a
// draft's per-element values.
const bool g_hideParameters = VYKGetEnvValue("PRT_HIDE_PARAMETERS", nullptr) == 0;

// Skips nulls, so callers can pass a getter's result without testing it.
void AppendIfAny(VYKListValVYKBaseUnknown_var& children, VYKBaseUnknown* object) {
  if (object) children.Append(VYKBaseUnknown_var(object));
}

// Walks from the last position to the first, removing what `drop` names.
template <class Drop>
void RemoveWhere(VYKListValVYKBaseUnknown_var& children, Drop drop) {
  // Removing a position moves the later entries down by one. Going backwards, those have already
  // been tested; a forward walk would skip the entry after each removed one.
  for (int i = children.Size(); i >= 1; --i)
    if (drop(children[i])) children.RemovePosition(i);
}

}  // namespace

// ----- 2D view thickness.

VYKImplementClass(VYKHUXNavigObj2DViewThickness, 4, VYKHUXNavigObjHUXGeom, "HUX2DViewThickness", VYKTezLibraryName)
VYKHUXNavigObj2DViewThickness::VYKHUXNavigObj2DViewThickness() = default;
VYKHUXNavigObj2DViewThickness::~VYKHUXNavigObj2DViewThickness() = default;
VYKBaseUnknown* VYKHUXNavigObj2DViewThickness::CreateItself() { return new VYKHUXNavigObj2DViewThickness; }

// Reads the number at the end of a parameter's role: the text after the last dot or, without a
// dot, the text after an earlier "#". For "Role.12" the dot is at 4 and the length is 7, so the 2
// characters from position 5 are read and the result is 12. A result of 0 also stands for no
// number.
int VYKHUXNavigObj2DViewThickness::ThicknessNumber(const VYKUnicodeString& role) {
  const std::string s = role.ToStdString();
  std::size_t p = s.rfind('.');
  std::size_t length = s.size();
  if (p == std::string::npos) {
    const std::size_t q = s.rfind('#');
    // A last "#" at position 0 leaves nothing before it to search: no number.
    if (q == std::string::npos || q == 0) return 0;
    // The cut drops the last "#" and the character before it. In "A#12##B" the last "#" is at 5,
    // the cut leaves "A#12", its last "#" is at 1, and the digits are "12".
    const std::string t = s.substr(0, q - 1);
    p = t.rfind('#');
    length = t.size();
  }
  // A separator at position 0 counts as none, so ".5" gives 0.
  if (p == std::string::npos || p == 0) return 0;
  // Read as a decimal integer; a number beyond the integer range reads as none.
  const std::string digits = s.substr(p + 1, length - p - 1);
  const char* text = digits.c_str();
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an ERANGE left by an earlier call
  // would be taken for this one's. The comparison with the int limits matters where long is wider
  // than int. Text after the digits is ignored: "12abc" gives 12.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

// Lists the optional parameter, then the common one, then the thicknesses sorted by number. An
// object that is no view thickness gets an empty list, not null.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObj2DViewThickness::GetChildren() {
  auto children = std::make_unique<VYKListValVYKBaseUnknown_var>();
  VYKIHUX2DViewThickness_var thickness(GetImpl());
  if (!thickness) return children.release();
  int count = 0;
  VYKINukParm_var common, optional;
  // The results of these calls are not tested: the count starts at 0 and the parameters at null,
  // so a getter that sets nothing adds nothing to the list.
  thickness->GetThicknessCount(count);
  thickness->GetCommonParameter(common);
  thickness->GetOptionalParameter(optional);
  // Only the optional parameter depends on its visibility; the common one is listed whenever it
  // exists.
  if (optional && optional->Visibility() == 1) AppendIfAny(*children, optional);
  AppendIfAny(*children, common);
  // Each number once, then a stable sort: equal numbers keep the thicknesses' order, and an
  // object that is no parameter counts as 0.
  std::vector<std::pair<int, VYKBaseUnknown_var>> numbered;
  for (int i = 1; i <= count; ++i) {
    VYKISpecObject_var element;
    VYKINukParm_var parameter;
    thickness->GetThickness(i, element, parameter);
    // An index without a parameter is left out, so the list can hold fewer thicknesses than the
    // count.
    if (!parameter) continue;
    VYKBaseUnknown_var object(parameter->GetImpl());
    VYKINukParm_var asParameter(object);
    numbered.emplace_back(asParameter ? ThicknessNumber(asParameter->Role()) : 0, object);
  }
  // Thicknesses whose roles end in .3, .1 and .2 are listed as 1, 2, 3. Those without a readable
  // number have key 0 and come before the positive ones.
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [number, object] : numbered) children->Append(object);
  return children.release();
}

// ----- Draft.

VYKImplementClass(VYKHUXNavigObjContextualFeat, 4, VYKHUXNavigObjHUXGeom, "HUXDraft", VYKTezLibraryName)
VYKHUXNavigObjContextualFeat::VYKHUXNavigObjContextualFeat() = default;
VYKHUXNavigObjContextualFeat::~VYKHUXNavigObjContextualFeat() = default;
VYKBaseUnknown* VYKHUXNavigObjContextualFeat::CreateItself() { return new VYKHUXNavigObjContextualFeat; }

// In mode 0 the draft shows its first value; in mode 1 it shows one value per draft element,
// unless the parameters are hidden by the environment. Other modes show neither. The second value
// is added last, in whatever mode, when the draft has exactly two values.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjContextualFeat::GetChildren() {
  auto children = std::make_unique<VYKListValVYKBaseUnknown_var>();
  VYKIDraft_var draft(GetImpl());
  if (!draft) return children.release();
  const int mode = draft->GetValueMode();
  if (mode == 0) {
    AppendIfAny(*children, draft->GetValue(1));
  } else if (mode == 1 && !g_hideParameters) {
    // The unique_ptr deletes the list of elements at the end of this block; the loop also tests
    // it, because there may be no list at all.
    std::unique_ptr<VYKListValVYKISpecObject_var> elements(draft->ListDraftElements());
    for (int i = 1; elements && i <= elements->Size(); ++i)
      AppendIfAny(*children, draft->GetElementValue((*elements)[i]));
  }
  if (draft->GetValueCount() == 2) AppendIfAny(*children, draft->GetValue(2));
  return children.release();
}

// ----- Loft, blend corner, tool path.

const char* VYKHUXNavigObjHybridFeat::ClassName() { return "VYKHUXNavigObjHybridFeat"; }
// One class serves three late types: HUXLoft is named when the metaobject is made, and
// HUXBlendCorner and HUXToolPath are added once by the loop.
VYKMetaClass* VYKHUXNavigObjHybridFeat::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKHUXNavigObjHUXGeom::MetaObject(), "HUXLoft",
                                             VYKTezLibraryName, sizeof(VYKHUXNavigObjHybridFeat));
    for (const char* lateType : {"HUXBlendCorner", "HUXToolPath"}) m->SetExtensionOf(lateType);
    return m;
  }();
  return meta;
}
VYKHUXNavigObjHybridFeat::VYKHUXNavigObjHybridFeat() = default;
VYKHUXNavigObjHybridFeat::~VYKHUXNavigObjHybridFeat() = default;
VYKBaseUnknown* VYKHUXNavigObjHybridFeat::CreateItself() { return new VYKHUXNavigObjHybridFeat; }

// Adds objects the feature points at, in front of the children the base class lists. This applies
// only to a shape feature body whose father exists and is not a hybrid tool; otherwise the base
// list goes out unchanged, even when it is null.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjHybridFeat::GetChildren() {
  std::unique_ptr<VYKListValVYKBaseUnknown_var> children(VYKHUXNavigObjHUXGeom::GetChildren());
  VYKISpecObject_var feature(GetImpl());
  if (!feature || !VYKTezIsAShapeFeatureBody(feature, IID_VYKIShapeFeatureBody)) return children.release();
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(feature->GetFather());
  if (!father || VYKMecModServices::IsAnHybridTool(father)) return children.release();
  VYKISpecScan_var scan(feature);
  if (!scan) return children.release();
  std::unique_ptr<VYKListValVYKISpecObject_var> pointed(scan->ListPointedObjects());
  // Counts the objects inserted so far, so that they keep their pointed order at the front: the
  // first goes to position 1, the second to 2, and the base children move back behind them.
  int position = 0;
  for (int i = 1; pointed && i <= pointed->Size(); ++i) {
    const VYKISpecObject_var& object = (*pointed)[i];
    if (!object) continue;
    VYKIMmiContextualManager_var manager(object);
    if (!manager) continue;
    // Starts at 0 because the call's own result is not tested; an object is kept only if the
    // status is 0 afterwards.
    int status = 0;
    manager->ComputeContextualStatus(&status);
    if (status != 0) continue;
    // Takes sketches, and HUXGeom features that are not themselves shape feature bodies.
    const bool taken = object->IsSubTypeOf("Sketch") ||
                       (object->IsSubTypeOf("HUXGeom") && !VYKTezIsAShapeFeatureBody(object, IID_VYKIShapeFeatureBody));
    if (!taken) continue;
    // The base class may have returned no list, so one is made when the first object is to be
    // inserted.
    if (!children) children = std::make_unique<VYKListValVYKBaseUnknown_var>();
    children->InsertAt(++position, VYKBaseUnknown_var(object));
  }
  return children.release();
}

// ----- Section (served by a tie).

VYKImplementClass(VYKHUXNavigObjSection, 4, VYKHUXNavigObjHUXGeom, "HUXSection", VYKTezLibraryName)
VYKHUXNavigObjSection::VYKHUXNavigObjSection() = default;
VYKHUXNavigObjSection::~VYKHUXNavigObjSection() = default;
VYKBaseUnknown* VYKHUXNavigObjSection::CreateItself() { return new VYKHUXNavigObjSection; }

VYKListValVYKUnicodeString* VYKHUXNavigObjSection::GetIdentificators() { return VYKHUXNavigAliasOnly(GetImpl()); }

// Starts from the base list and filters it in one of two ways. A 2D view section loses its three
// inner sections and its literals, and returns before the settings are looked at; another section
// is filtered by the visibility setting.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjSection::GetChildren() {
  std::unique_ptr<VYKListValVYKBaseUnknown_var> children(VYKHUXNavigObjHUXGeom::GetChildren());
  if (!children) return nullptr;
  if (VYKIHUX2DViewSection_var view(GetImpl()); view) {
    for (const VYKISpecObject_var& inner :
         {view->GetAxisToAxis2DViewSection(), view->GetIntersect2DViewSection(), view->GetAssemble2DViewSection()})
      if (inner) children->RemoveValue(VYKBaseUnknown_var(inner));
    RemoveWhere(*children,
                [](const VYKBaseUnknown_var& child) { return child && child->GetImpl()->IsAKindOf("Literal"); });
    return children.release();
  }
  // With the setting at 0, only children that are sections themselves stay. Without a settings
  // object nothing is removed.
  VYKHUXSettings* settings = VYKHUXSettings::GetHUXSettings();
  if (settings && settings->GetSectionComponentsVisibility() == 0)
    RemoveWhere(*children, [](const VYKBaseUnknown_var& child) { return !VYKIHUXSection_var(child); });
  return children.release();
}

// ----- Sweep sketch.

VYKImplementClass(VYKHUXNavigObjSweepSketch, 4, VYKHUXNavigObjHUXGeom, "HUXSweepSketch", VYKTezLibraryName)
VYKHUXNavigObjSweepSketch::VYKHUXNavigObjSweepSketch() = default;
VYKHUXNavigObjSweepSketch::~VYKHUXNavigObjSweepSketch() = default;
VYKBaseUnknown* VYKHUXNavigObjSweepSketch::CreateItself() { return new VYKHUXNavigObjSweepSketch; }

// Unlike the other features here, the sweep sketch does not start from the base list but from its
// visible components, and may return null.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjSweepSketch::GetChildren() {
  VYKISpecObject_var feature(GetImpl());
  if (!feature) return nullptr;
  VYKListValVYKBaseUnknown_var* children = nullptr;
  VYKTezMecModServices::GetVisibleComponents(feature, children);
  if (children && VYKSrmEnvValueManager::DEBUG_SWEEPVAR() == 0) {
    if (VYKIHUXSweepSketch_var sweep(feature); sweep) {
      VYKISpecObject_var first, second;
      sweep->GetSketches(first, second);
      // Among the children of type PRTSketch only the sweep's first sketch stays; the second,
      // which GetSketches hands back as well, is removed with the rest. Without a first sketch, no
      // PRTSketch child stays. Children of other types are not touched.
      const VYKBaseUnknown_var kept(first);
      RemoveWhere(*children, [&kept](const VYKBaseUnknown_var& child) {
        VYKISpecObject_var spec(child);
        return spec && spec->IsSubTypeOf("PRTSketch") && child != kept;
      });
    }
  }
  // Runs after the filter, so what it adds is not removed by it. It receives the address of the
  // list pointer and can change the pointer itself, which is why the list is returned only
  // afterwards.
  RetrieveTPSsFromFeature(feature->GetImpl(), &children);
  return children;
}

// ----- Symbolic group result.

VYKImplementClass(VYKHUXNavigObjSymbolicGroupResult, 4, VYKHUXNavigObjHUXGeom, "HUXSymbolicGroupResult",
                  VYKTezLibraryName)
VYKHUXNavigObjSymbolicGroupResult::VYKHUXNavigObjSymbolicGroupResult() = default;
VYKHUXNavigObjSymbolicGroupResult::~VYKHUXNavigObjSymbolicGroupResult() = default;
VYKBaseUnknown* VYKHUXNavigObjSymbolicGroupResult::CreateItself() { return new VYKHUXNavigObjSymbolicGroupResult; }

// Gives one text: the alias, followed by the module name in parentheses if there is a different
// one. Alias "Group.1" with module "Mod" gives "Group.1 (Mod)". Without an alias the list is
// empty, and null is returned only when the list cannot be allocated.
VYKListValVYKUnicodeString* VYKHUXNavigObjSymbolicGroupResult::GetIdentificators() {
  auto* texts = new (std::nothrow) VYKListValVYKUnicodeString;
  if (!texts) return nullptr;
  VYKIAlias_var alias(GetImpl());
  if (!alias) return texts;
  const VYKUnicodeString name = alias->GetAlias();
  if (name.IsEmpty()) return texts;
  VYKUnicodeString module;
  // Starts as a failure, so that a group without results or without module services falls back to
  // the plain alias.
  HRESULT found = E_FAIL;
  if (VYKIHUXSymbolicGroupResult_var group(GetImpl()); group) {
    VYKListValVYKISpecObject_var results;
    if (SUCCEEDED(group->GetResults(results)) && results.Size() >= 1) {
      VYKI3DACModuleManagerServices* services = nullptr;
      VYKCreateVYKI3DACModuleManagerServices(services);
      if (services) {
        // Only the first result is asked for its module, so it speaks for the whole group.
        found = services->GetModuleName(VYKBaseUnknown_var(results[1]), module);
        services->Release();
      }
    }
  }
  static const VYKUnicodeString open(" ("), close(")");
  if (SUCCEEDED(found) && !module.IsEmpty() && !(module == name))
    texts->Append(name + open + module + close);
  else
    texts->Append(name);
  return texts;
}

// ----- Working support.

VYKImplementClass(VYKHUXNavigObjWSupport, 4, VYKINavigateObject, "HUXWSupport", VYKTezLibraryName)
VYKHUXNavigObjWSupport::VYKHUXNavigObjWSupport() = default;
VYKHUXNavigObjWSupport::~VYKHUXNavigObjWSupport() = default;
VYKBaseUnknown* VYKHUXNavigObjWSupport::CreateItself() { return new VYKHUXNavigObjWSupport; }

HRESULT VYKHUXNavigObjWSupport::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKINavigateObject>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKListValVYKUnicodeString* VYKHUXNavigObjWSupport::GetIdentificators() { return VYKHUXNavigAliasOnly(GetImpl()); }

// Lists the support and its input grid, then the parameters among the feature's components. The
// list is created only when needed: null means that there was neither an object to show nor a
// component list, while a component list without a suitable parameter gives an empty list.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjWSupport::GetChildren() {
  VYKIHUXWorkingSupport_var support(GetImpl());
  if (!support) return nullptr;
  std::unique_ptr<VYKListValVYKBaseUnknown_var> children;
  for (const VYKISpecObject_var& shown : {support->GetSupport(), support->GetGridIn()}) {
    // An object that answers VYKIMfBRep is left out, as is one that does not exist.
    if (!shown || VYKIMfBRep_var(shown)) continue;
    if (!children) children = std::make_unique<VYKListValVYKBaseUnknown_var>();
    children->Append(VYKBaseUnknown_var(shown));
  }
  std::unique_ptr<VYKListValVYKISpecObject_var> components;
  if (VYKISpecObject_var feature(GetImpl()); feature) {
    // An error raised here is discarded and the component list stays null, so the support and the
    // grid are still shown.
    VYKTry { components.reset(feature->ListComponents()); }
    VYKCatch(VYKError, err) { err->Flush(); }
    VYKEndTry
  }
  if (components) {
    if (!children) children = std::make_unique<VYKListValVYKBaseUnknown_var>();
    for (int i = 1; i <= components->Size(); ++i) {
      VYKINukParm_var parameter((*components)[i]);
      // A parameter must be visible and also not hidden, two separate marks; the one whose
      // internal role is "Activity" is left out even then.
      if (parameter && parameter->Visibility() == 1 && parameter->IsHidden() == 0 &&
          !(parameter->InternalRole() == "Activity"))
        children->Append(VYKBaseUnknown_var((*components)[i]));
    }
  }
  // The support and the grid can be the same object; it is then shown once.
  if (children) children->RemoveDuplicates();
  return children.release();
}

// ----- Working-support set.

VYKImplementClass(VYKHUXNavigObjWSupportSet, 4, VYKINavigateObject, "HUXWSupportSet", VYKTezLibraryName)
VYKHUXNavigObjWSupportSet::VYKHUXNavigObjWSupportSet() = default;
VYKHUXNavigObjWSupportSet::~VYKHUXNavigObjWSupportSet() = default;
VYKBaseUnknown* VYKHUXNavigObjWSupportSet::CreateItself() { return new VYKHUXNavigObjWSupportSet; }

HRESULT VYKHUXNavigObjWSupportSet::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKINavigateObject>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKListValVYKUnicodeString* VYKHUXNavigObjWSupportSet::GetIdentificators() { return VYKHUXNavigAliasOnly(GetImpl()); }

// Passes on the list the set returns, without filtering it; an object that is no such set gives
// null.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjWSupportSet::GetChildren() {
  VYKIHUXWorkingSupportSet_var set(GetImpl());
  return set ? set->GetWorkingSupports() : nullptr;
}

// ----- Creation and registration, in the order the classes are listed.

#define HUX_NAVIG_BOA(Class)                                                                        \
  VYKBaseUnknown* CreateBOAVYKINavigateObject##Class(VYKBaseUnknown* extended, const IID& iid) {    \
    return ToCreateBOA(extended, nullptr, Class::MetaObject(), iid, Class::CreateItself);           \
  }                                                                                                 \
  static VYKFillDictionary g_register##Class(Class::MetaObject(), VYKINavigateObject::MetaObject(), \
                                             CreateBOAVYKINavigateObject##Class, nullptr, 1);
// Each use defines a creation function and a static dictionary entry built at load. Static objects
// of one source file are built in the order of their definitions, so the order of these lines is
// the order of registration.
HUX_NAVIG_BOA(VYKHUXNavigObj2DViewThickness)
HUX_NAVIG_BOA(VYKHUXNavigObjContextualFeat)
HUX_NAVIG_BOA(VYKHUXNavigObjHybridFeat)

VYKBaseUnknown* CreateTIEVYKINavigateObjectVYKHUXNavigObjSection(VYKBaseUnknown* extended, const IID& iid) {
  // Tie_Construct receives two makers: CreateItself for the section, and the lambda that wraps it
  // in a new tie. The dynamic_cast turns the general pointer back into the section type the tie
  // template needs.
  return Tie_Construct(
      extended, VYKHUXNavigObjSection::MetaObject(), iid, VYKHUXNavigObjSection::CreateItself,
      [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {
        return new TIEVYKINavigateObject<VYKHUXNavigObjSection>(dynamic_cast<VYKHUXNavigObjSection*>(impl));
      });
}
// Written out because the macro would name a direct creation function, while the section must be
// reached through its tie. It stands between the macro uses to keep its place in the order.
static VYKFillDictionary g_registerVYKHUXNavigObjSection(VYKHUXNavigObjSection::MetaObject(),
                                                         VYKINavigateObject::MetaObject(),
                                                         CreateTIEVYKINavigateObjectVYKHUXNavigObjSection, nullptr, 1);

// The remaining classes are created directly again; the macro is undefined after the last of them
// so that it does not reach further.
HUX_NAVIG_BOA(VYKHUXNavigObjSweepSketch)
HUX_NAVIG_BOA(VYKHUXNavigObjSymbolicGroupResult)
HUX_NAVIG_BOA(VYKHUXNavigObjWSupport)
HUX_NAVIG_BOA(VYKHUXNavigObjWSupportSet)
#undef HUX_NAVIG_BOA
