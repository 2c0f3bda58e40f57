/*
 * Lets eight kinds of HUX geometry act as knowledge parameters. Rename, SetParmValue and ResetParm
 * pass the call, with this object as first argument, to one shared implementation that is fetched
 * from the library VYKTezWireOperators on first use. GetKnowledgeType is worked out here instead,
 * by mapping the feature's late type to a type name and looking that up in the dictionary. The tie
 * macro at the end publishes the same class under seven interfaces.
 */
#include "VYKTezNukParmExt.h"

#include "TIE_VYKINukMKS.h"
#include "TIE_VYKINukParm.h"
#include "TIE_VYKIParmAsStored.h"
#include "TIE_VYKIParmEvents.h"
#include "TIE_VYKIParmSelector.h"
#include "TIE_VYKIParmVariable.h"
#include "TIE_VYKIZubPerfo.h"
#include "VYKGetFunctionAddress.h"
#include "VYKGlobalFunctions.h"
#include "VYKITezNukParmImpl.h"
#include "VYKParmDictionary.h"
#include "VYKTezLibrary.h"

const char* VYKTezNukParmExt::ClassName() { return "VYKTezNukParmExt"; }

VYKMetaClass* VYKTezNukParmExt::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 2, VYKSpecObjectExt::MetaObject(), "HUXPoint",
                                             VYKTezLibraryName, sizeof(VYKTezNukParmExt));
    // Together with HUXPoint these are the eight late types listed in KnowledgeTypeName. A type
    // added here but not there would get an empty knowledge type.
    for (const char* type : {"HUXLine", "HUXCircle", "HUXPlane", "HUXZeroDim", "HUXMonoDim", "HUXBiDim", "HUXTriDim"})
      m->SetExtensionOf(type);
    return m;
  }();
  return meta;
}

namespace {

// Filled on the first successful look-up, never freed; callers come from one thread at a time.
VYKITezNukParmImpl* g_implementation = nullptr;

VYKITezNukParmImpl* Implementation() {
  if (g_implementation) return g_implementation;
  LibraryHandler entry = VYKGetFunctionAddress("VYKTezWireOperators", "createVYKTezNukParmImpl", nullptr, -1, 1, 0);
  // A failure is not remembered: the cache stays null and the next call looks the function up
  // again.
  if (!entry.address) return nullptr;
  VYKBaseUnknown* made = reinterpret_cast<VYKCreateTezNukParmImpl>(entry.address)();
  if (!made) return nullptr;
  void* answered = nullptr;
  if (SUCCEEDED(made->QueryInterface(IID_VYKITezNukParmImpl, &answered)))
    g_implementation = static_cast<VYKITezNukParmImpl*>(answered);  // its reference is the cache's
  // Gives back the reference from creation. After a successful query the count drops from 2 to 1,
  // the cache's own; after a failed one the object goes away and null is returned.
  made->Release();
  return g_implementation;
}

// The knowledge type's name of an exact late type; null outside the table.
const char* KnowledgeTypeName(const VYKUnicodeString& lateType) {
  static const struct {
    const char* lateType;
    const char* knowledgeType;
  } kTable[] = {{"HUXZeroDim", "Point"}, {"HUXPoint", "Point"},   {"HUXLine", "Line"},     {"HUXPlane", "Plane"},
                {"HUXCircle", "Circle"}, {"HUXMonoDim", "Curve"}, {"HUXBiDim", "Surface"}, {"HUXTriDim", "VolumeGeo"}};
  const std::string name = lateType.ToStdString();
  // The comparison is exact and case-sensitive. Several late types may share one name: HUXZeroDim
  // and HUXPoint both give Point.
  for (const auto& row : kTable)
    if (name == row.lateType) return row.knowledgeType;
  return nullptr;
}

VYKINukType_var FindKnowledgeType(const char* name) {
  VYKITypeDictionary_var dictionary = VYKGlobalFunctions::GetTypeDictionary();
  VYKINukType_var type;
  dictionary->FindType(VYKUnicodeString(name), type);
  // An unknown name may only mean that the library defining the type is not loaded yet, so it is
  // loaded and the look-up repeated once. If that fails too, the returned pointer is empty.
  if (!type) {
    VYKParmDictionary::LoadLibraryW("VYKHUXFenrixFunctions");
    dictionary->FindType(VYKUnicodeString(name), type);
  }
  return type;
}

}  // namespace

VYKTezNukParmExt::VYKTezNukParmExt() = default;
VYKTezNukParmExt::~VYKTezNukParmExt() = default;
VYKBaseUnknown* VYKTezNukParmExt::CreateItself() { return new VYKTezNukParmExt; }

HRESULT VYKTezNukParmExt::Rename(const VYKUnicodeString& name) {
  VYKITezNukParmImpl* impl = Implementation();
  // Without an implementation nothing is renamed and the answer is 0, which SUCCEEDED takes as
  // success; SetParmValue and ResetParm answer in the same way.
  return impl ? impl->Rename(this, name) : 0;
}

HRESULT VYKTezNukParmExt::SetParmValue(const VYKUnicodeString& value) {
  VYKITezNukParmImpl* impl = Implementation();
  return impl ? impl->SetParmValue(this, value) : 0;
}

// Only the second argument reaches the implementation; the first is ignored.
HRESULT VYKTezNukParmExt::ResetParm(int, int notify) {
  VYKITezNukParmImpl* impl = Implementation();
  return impl ? impl->ResetParm(this, notify) : 0;
}

VYKINukType_var VYKTezNukParmExt::GetKnowledgeType() {
  VYKISpecObject_var feature(GetImpl());
  const char* name = KnowledgeTypeName(feature->GetType());
  // A late type outside the table gives an empty pointer without touching the dictionary, so no
  // library is loaded for it.
  if (!name) return {};
  return FindKnowledgeType(name);
}

// ===== Creation functions and registrations.

#define HUX_NUKPARM_TIE(Itf)                                                                            \
  VYKBaseUnknown* CreateTIE##Itf##VYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid) {          \
    return Tie_Construct(extended, VYKTezNukParmExt::MetaObject(), iid, VYKTezNukParmExt::CreateItself, \
                         [](VYKBaseUnknown* impl) -> VYKBaseUnknown* {                                  \
                           return new TIE##Itf<VYKTezNukParmExt>(static_cast<VYKTezNukParmExt*>(impl)); \
                         });                                                                            \
  }                                                                                                     \
  static VYKFillDictionary g_register##Itf##NukParm(VYKTezNukParmExt::MetaObject(), Itf::MetaObject(),  \
                                                    CreateTIE##Itf##VYKTezNukParmExt, nullptr, 1);
// Each use defines a creation function and a static dictionary entry for one interface. All of
// them share the metaclass and CreateItself, and the lambda puts the interface's own TIE around
// the implementation, which is why the cast to VYKTezNukParmExt holds.
HUX_NUKPARM_TIE(VYKINukMKS)
HUX_NUKPARM_TIE(VYKINukParm)
HUX_NUKPARM_TIE(VYKIZubPerfo)
HUX_NUKPARM_TIE(VYKIParmAsStored)
HUX_NUKPARM_TIE(VYKIParmEvents)
HUX_NUKPARM_TIE(VYKIParmSelector)
HUX_NUKPARM_TIE(VYKIParmVariable)
#undef HUX_NUKPARM_TIE
