/*
 * Keeps a feature's type number and two 4-bit fields in integer attributes of the feature, as an
 * extension of HUXGeom. Reads answer 0 when the attribute access, the key or the value is absent.
 * Setting the type first resets the cached input description, then marks a transformation out of
 * date if its type really changes, and only then writes the attribute. The two fields share the
 * VisuGraph integer, at bits 24 to 27 and 16 to 19, so a write to one must read the integer and
 * put back the other's bits.
 */
#include "VYKHUXFeatureTypeExt.h"

#include <cstdint>

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKIHUXTransfo.h"
#include "VYKIInputDescription.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMmrCacheInputDescriptionAdaptor.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKHUXFeatureTypeExt, 4, VYKIHUXFeatureType, "HUXGeom", VYKTezLibraryName)

namespace {
constexpr int kField24Shift = 24;
constexpr int kField16Shift = 16;

// The attribute access of the feature; a platform error raised while asking is discarded.
VYKISpecAttrAccess_var AccessOf(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access;
  VYKTry { access = feature; }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  return access;
}

// Callers use the returned key as a plain pointer and do not release it.
VYKISpecAttrKey* VisuGraphKey(VYKISpecAttrAccess* access) {
  return VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomVisuGraph, "VYKHybridShape",
                                                "HUXGeom", "VisuGraph", access);
}

VYKISpecAttrKey* FeatureTypeKey(VYKISpecAttrAccess* access) {
  return VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomFeatureType, "VYKHybridShape",
                                                "HUXGeom", "FeatureType", access);
}

// Drops what the feature's input description keeps, when it keeps anything: the inputs a
// feature modifies may depend on its type.
void ResetInputDescriptionCache(VYKBaseUnknown* feature) {
  VYKIInputDescription_var description(feature);
  // A feature without an input description gives a null pointer, which dynamic_cast passes through
  // as null, so nothing is reset.
  auto* cached = dynamic_cast<VYKMmrCacheInputDescriptionAdaptor*>(description.Get());
  if (cached && cached->IsAKindOf(VYKMmrCacheInputDescriptionAdaptor::ClassName())) cached->ResetCache(2);
}

}  // namespace

VYKHUXFeatureTypeExt::VYKHUXFeatureTypeExt() = default;
VYKBaseUnknown* VYKHUXFeatureTypeExt::CreateItself() { return new VYKHUXFeatureTypeExt; }
VYKHUXFeatureTypeExt::~VYKHUXFeatureTypeExt() = default;

HRESULT VYKHUXFeatureTypeExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXFeatureType>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKHUXFeatureTypeExt::GetFeatureType(int& type) {
  type = 0;
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return S_OK;
  VYKISpecAttrKey* key = FeatureTypeKey(access);
  if (key && access->IsValuated(key)) type = access->GetInteger(key, 0);
  return S_OK;
}

// The cache reset and the out-of-date mark come before the access test, so they take place even
// when the call then returns E_FAIL.
HRESULT VYKHUXFeatureTypeExt::SetFeatureType(int type) {
  VYKBaseUnknown* feature = GetImpl();
  ResetInputDescriptionCache(feature);

  if (VYKIHUXTransfo_var(feature)) {
    // A transformation of another type must be rebuilt; types 0 and 1 build the same.
    int current = 0;
    // The stored type has to be read before the write below, or old and new would look the same.
    // With 0 counted as 1, going from 0 to 1 leaves the transformation up to date, while going
    // from 1 to 2 marks it for rebuilding.
    GetFeatureType(current);
    const int was = current == 0 ? 1 : current;
    const int will = type == 0 ? 1 : type;
    if (was != will) {
      VYKISpecObject_var spec(feature);
      if (spec) spec->SetUpToDate(0);
    }
  }

  VYKISpecAttrAccess_var access = AccessOf(feature);
  if (!access) return E_FAIL;
  VYKISpecAttrKey* key = FeatureTypeKey(access);
  // An equal value is not written again. An attribute without a value is written even for type 0,
  // since reading 0 from it would not mean that 0 was stored.
  if (key && !(access->IsValuated(key) && access->GetInteger(key, 0) == type)) access->SetInteger(key, type, 0);
  return S_OK;
}

// Shifts the field down and masks it, so the result is 0 to 15. From 0x05030001, shift 24 gives 5
// and shift 16 gives 3.
int VYKHUXFeatureTypeExt::GetVisuGraphField(int shift) {
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return 0;
  VYKISpecAttrKey* key = VisuGraphKey(access);
  if (!key || !access->IsValuated(key)) return 0;
  auto value = static_cast<std::uint32_t>(access->GetInteger(key, 0));
  return static_cast<int>((value >> shift) & 0xFu);
}

HRESULT VYKHUXFeatureTypeExt::SetVisuGraphField(int shift, int field) {
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return S_OK;
  VYKISpecAttrKey* key = VisuGraphKey(access);
  if (!key) return S_OK;
  // The starting value here must match the one written for an attribute without a value, because
  // the merge below works on this copy.
  std::uint32_t old = 1;
  if (access->IsValuated(key))
    old = static_cast<std::uint32_t>(access->GetInteger(key, 0));
  else
    access->SetInteger(key, 1, 0);  // a first write starts from 1
  // Clears the four bits of this field and sets the new ones, leaving the rest alone. With the old
  // value 1, shift 24 and field 5, the mask is 0x0F000000 and the stored value 0x05000001.
  const std::uint32_t mask = 0xFu << shift;
  const std::uint32_t value = (old & ~mask) | ((static_cast<std::uint32_t>(field) & 0xFu) << shift);
  access->SetInteger(key, static_cast<int>(value), 0);
  return S_OK;
}

int VYKHUXFeatureTypeExt::GetVisuGraphField24() { return GetVisuGraphField(kField24Shift); }
int VYKHUXFeatureTypeExt::GetVisuGraphField16() { return GetVisuGraphField(kField16Shift); }

// The field keeps the low 4 bits of the absolute value. The absolute value is taken in 32-bit
// unsigned arithmetic, where INT_MIN has one (2^31, low bits 0) and negating it cannot overflow.
HRESULT VYKHUXFeatureTypeExt::SetVisuGraphField24(int value) {
  // For example, -3 stores 3, and 20 stores 4 because only its low 4 bits are kept.
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint32_t magnitude = value < 0 ? 0u - bits : bits;
  return SetVisuGraphField(kField24Shift, static_cast<int>(magnitude & 0xFu));
}

// Values of 8 and more store 0; a negative value keeps its low 4 bits (-1 stores 15).
HRESULT VYKHUXFeatureTypeExt::SetVisuGraphField16(int value) {
  return SetVisuGraphField(kField16Shift, value < 8 ? value : 0);
}

VYKBaseUnknown* CreateBOAVYKIHUXFeatureTypeVYKHUXFeatureTypeExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXFeatureTypeExt::MetaObject(), iid, VYKHUXFeatureTypeExt::CreateItself);
}

static VYKFillDictionary g_registerFeatureType(VYKHUXFeatureTypeExt::MetaObject(), VYKIHUXFeatureType::MetaObject(),
                                               CreateBOAVYKIHUXFeatureTypeVYKHUXFeatureTypeExt, nullptr, 1);
