/*
 * Supplies what the navigation tree shows for a HUXGeom feature: its display texts and the nodes
 * beneath it. The child list starts from the feature's visible components, then each later step
 * adds to or takes from that one list, so the order of the steps decides the result. The
 * dictionary entry at the end ties the implementation to VYKINavigateObject when the library
 * loads.
 */
#include "VYKHUXNavigObjHUXGeom.h"

#include <memory>
#include <new>

#include "RetrieveTPSsFromFeature.h"
#include "VYKFillDictionary.h"
#include "VYKHUXNavigObjShared.h"
#include "VYKIAlias.h"
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIMfImport.h"
#include "VYKINukParm.h"
#include "VYKIQIBVariableOffset.h"
#include "VYKISpecObject.h"
#include "VYKSrmEnvValueManager.h"
#include "VYKTezLibrary.h"
#include "VYKTezMecModServices.h"

// Builds a one-entry list from the alias alone, without an import label. A null result means the
// allocation failed; a feature without an alias still gets a text.
VYKListValVYKUnicodeString* VYKHUXNavigAliasOnly(VYKBaseUnknown* feature) {
  auto* texts = new (std::nothrow) VYKListValVYKUnicodeString;
  if (!texts) return nullptr;
  VYKIAlias_var alias(feature);
  texts->Append(alias ? alias->GetAlias() : VYKUnicodeString("no name"));
  return texts;
}

const char* VYKHUXNavigObjHUXGeom::ClassName() { return "VYKHUXNavigObjHUXGeom"; }

VYKMetaClass* VYKHUXNavigObjHUXGeom::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKINavigateObject::MetaObject(), "HUXGeom",
                                             VYKTezLibraryName, sizeof(VYKHUXNavigObjHUXGeom));
    // These types are attached by name to the same implementation. The static initializer runs
    // once, so they are not attached again on later calls.
    for (const char* lateType : {"HUXGridSet", "HUXGridSubset", "HUX3DWSupport", "HUXMultiSel", "HUXPointsRepetition"})
      m->SetExtensionOf(lateType);
    return m;
  }();
  return meta;
}

VYKHUXNavigObjHUXGeom::VYKHUXNavigObjHUXGeom() = default;
VYKHUXNavigObjHUXGeom::~VYKHUXNavigObjHUXGeom() = default;
VYKBaseUnknown* VYKHUXNavigObjHUXGeom::CreateItself() { return new VYKHUXNavigObjHUXGeom; }

HRESULT VYKHUXNavigObjHUXGeom::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKINavigateObject>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKListValVYKUnicodeString* VYKHUXNavigObjHUXGeom::GetIdentificators() {
  auto* texts = new (std::nothrow) VYKListValVYKUnicodeString;
  if (!texts) return nullptr;
  VYKIAlias_var alias(GetImpl());
  if (!alias) {
    texts->Append("no name");
    return texts;
  }
  VYKUnicodeString name = alias->GetAlias();
  // An import's label goes straight after the alias with no space: alias "Point.1" with label "A"
  // gives "Point.1(A)". The flag starts at 0, so a call that leaves it untouched adds no label.
  if (VYKIMfImport_var import(GetImpl()); import) {
    unsigned char labelled = 0;
    import->GetLabelFlag(labelled);
    if (labelled) {
      name += "(";
      name += import->GetImportLabel();
      name += ")";
    }
  }
  texts->Append(name);
  return texts;
}

// Returns null both for a feature that is no spec object and for one with nothing to show, so
// callers need only one test for a leaf. A list that is returned belongs to the caller.
VYKListValVYKBaseUnknown_var* VYKHUXNavigObjHUXGeom::GetChildren() {
  VYKISpecObject_var feature(GetImpl());
  if (!feature) return nullptr;
  std::unique_ptr<VYKListValVYKBaseUnknown_var> owned(new VYKListValVYKBaseUnknown_var);
  VYKListValVYKBaseUnknown_var* children = owned.get();
  VYKTezMecModServices::GetVisibleComponents(feature, children);
  // A furtive grid's offset values must come out after the visible components are gathered, since
  // only then can they be in the list.
  if (VYKIHUX3DFurtiveGrid_var grid(feature); grid) {
    for (const VYKISpecObject_var& offset : {grid->GetOffsetValueX(), grid->GetOffsetValueY(), grid->GetOffsetValueZ()})
      if (offset) children->RemoveValue(VYKBaseUnknown_var(offset));
  }
  RetrieveTPSsFromFeature(feature->GetImpl(), &children);
  // Read on the first call that gets here, and kept: the session's tree does not change mode.
  static const bool hideOffsetParameters =
      VYKSrmEnvValueManager::IsSurfacicVariableSet("WYD_VAROFFSET_HIDEOFFSETPARAMSINTREE") != 0;
  if (hideOffsetParameters) {
    if (VYKIQIBVariableOffset_var offset(feature); offset) {
      VYKListValVYKISpecObject_var features, parameters;
      VYKListVal<int> codes;
      offset->GetOffsetLists(features, codes, parameters);
      for (int i = 1; i <= parameters.Size(); ++i) {
        VYKINukParm_var parameter(parameters[i]);
        // Parameters whose role contains "Offset##" stay in the tree and the others go:
        // "Offset##2" is kept, "Radius" is removed. An entry that is no VYKINukParm is left alone.
        if (parameter && parameter->InternalRole().View().find("Offset##") == std::string_view::npos)
          children->RemoveValue(VYKBaseUnknown_var(parameters[i]));
      }
    }
  }
  // The owning pointer frees the empty list on this return.
  if (children->Size() == 0) return nullptr;
  return owned.release();
}

VYKBaseUnknown* CreateBOAVYKINavigateObjectVYKHUXNavigObjHUXGeom(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXNavigObjHUXGeom::MetaObject(), iid, VYKHUXNavigObjHUXGeom::CreateItself);
}

static VYKFillDictionary g_registerNavigObjHUXGeom(VYKHUXNavigObjHUXGeom::MetaObject(),
                                                   VYKINavigateObject::MetaObject(),
                                                   CreateBOAVYKINavigateObjectVYKHUXNavigObjHUXGeom, nullptr, 1);
