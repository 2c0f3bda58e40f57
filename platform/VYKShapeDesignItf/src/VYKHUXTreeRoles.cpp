// What the shape-design features answer of their place in the feature tree: each reads the
// feature's own attributes, empty where the attribute is not set.
#include "VYKFillDictionary.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIHUXContextualVisu.h"
#include "VYKIHUXDirection.h"
#include "VYKIHUXInverseLocal.h"
#include "VYKIHUXMultiSel.h"
#include "VYKIHUXSection.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKISpecAttrAccess.h"
#include "VYKPlatformHooks.h"
#include "VYKPlatformMarkers.h"

// Answers questions about multi-selections, sections, 2D view sections and directions by reading
// attributes at each call. The extension classes hand GetImpl() to the shared helpers Read and
// ReadInteger, while the direction methods at the end hand over the interface itself. VYK_ANSWERS
// gives a class its interface lookup and VYK_REGISTER ties it to a late type. A missing attribute
// reads as an empty object or zero, but GetMSList1 reports it as a failure.
VYKImplementInterface(VYKIHUXMultiSel, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXSection, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXContextualVisu, VYKBaseUnknown)

namespace {

// The single feature value of the attribute, or empty.
VYKISpecObject_var Read(VYKBaseUnknown* feature, const char* attribute, int index = 0) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(attribute) : nullptr);
  if (!key || !access->IsValuated(key)) return nullptr;
  // A list needs an index from 1 to its size, so the default index 0 gives an empty result on a
  // list attribute. A single-valued attribute skips this test.
  if (access->IsAttrList(key) && (index < 1 || index > access->GetListSize(key))) return nullptr;
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, index));
}

int ReadInteger(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(attribute) : nullptr);
  if (!key) return 0;
  // Booleans have their own getter, so the kind is tested first; this lets TestDirectionFlag and
  // GetDirectionType share the helper whichever of the two kinds the attribute has.
  return access->GetAttrKind(key) == tk_boolean ? access->GetBoolean(key, 0) : access->GetInteger(key, 0);
}

// Leaves the class in protected access, so it goes after the public members.
#define VYK_ANSWERS(Itf)                                           \
 protected:                                                        \
  HRESULT QueryOwnInterface(const IID& iid, void** out) override { \
    if (SUCCEEDED(VYKAnswer<Itf>(this, iid, out))) return S_OK;    \
    return VYKBaseUnknown::QueryOwnInterface(iid, out);            \
  }

// The global's name is built from Class, so Class must be a plain identifier, used once in this
// scope.
#define VYK_REGISTER(Class, Itf, LateType)                                   \
  VYKImplementClass(Class, 2, VYKBaseUnknown, LateType, "VYKShapeDesignItf") \
  VYKFillDictionary g_register##Class(Class::MetaObject(), Itf::MetaObject(), &VYKCreateBOA<Class>);

class MultiSelExt : public VYKIHUXMultiSel {
  VYKDeclareClass;

 public:
  HRESULT GetMSList1(VYKListValVYKISpecObject_var& list) override {
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey("MSList1") : nullptr);
    if (!key) return E_FAIL;
    // Entries are appended to what the caller's list already holds. Empty ones are skipped: three
    // entries with an empty second add two. An empty attribute list still returns S_OK.
    for (int i = 1, n = access->GetListSize(key); i <= n; ++i)
      if (VYKISpecObject_var v = VYKISpecObject_var::Adopt(access->GetSpecObject(key, i))) list.Append(v);
    return S_OK;
  }
  int GetChildLimit() override { return ReadInteger(GetImpl(), "ChildLimit"); }
  // The option is only reported; no attribute is written, and the result is the status the hook
  // leaves.
  HRESULT SetIntegerOption(const int& option) override {
    HRESULT status = S_OK;
    VYKISpecObject_var self(GetImpl());
    VYK_OBSERVE_STATUS(status, "VYKIHUXMultiSel::SetIntegerOption", self ? self->GetName().ToStdString() : "",
                       std::to_string(option));
    return status;
  }
  VYK_ANSWERS(VYKIHUXMultiSel)
};
VYK_REGISTER(MultiSelExt, VYKIHUXMultiSel, "HUXMultiSel")

class SectionExt : public VYKIHUXSection {
  VYKDeclareClass;

 public:
  VYKISpecObject_var GetReferenceElement() override { return Read(GetImpl(), "SectionPlane"); }
  VYK_ANSWERS(VYKIHUXSection)
};
VYK_REGISTER(SectionExt, VYKIHUXSection, "HUXSection")

class ViewSectionExt : public VYKIHUX2DViewSection {
  VYKDeclareClass;

 public:
  VYKISpecObject_var GetCuttingPlane() override { return Read(GetImpl(), "CuttingPlane"); }
  VYKISpecObject_var GetAxisToAxis2DViewSection() override { return Read(GetImpl(), "AxisToAxis"); }
  VYKISpecObject_var GetIntersect2DViewSection() override { return Read(GetImpl(), "Intersect"); }
  VYKISpecObject_var GetAssemble2DViewSection() override { return Read(GetImpl(), "Assemble"); }
  VYK_ANSWERS(VYKIHUX2DViewSection)
};
VYK_REGISTER(ViewSectionExt, VYKIHUX2DViewSection, "HUX2DViewSection")

}  // namespace

VYKISpecObject_var VYKIHUXDirection::GetElement() { return Read(this, "ElementDir"); }
bool VYKIHUXDirection::TestDirectionFlag() { return ReadInteger(this, "DirectionFlag") != 0; }
int VYKIHUXDirection::GetDirectionType() { return ReadInteger(this, "DirType"); }
