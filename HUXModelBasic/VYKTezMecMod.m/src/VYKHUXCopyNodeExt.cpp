/*
 * Stores and reads the integer attribute CopyNode of a transformation, as an extension of the late
 * type HUXTransfo. SetCopyNode writes the attribute through the key tool kit. GetCopyNode answers
 * the stored value if there is one, and otherwise a default taken from the modification level in
 * the feature's algorithm configuration; older-generation data and features without the attribute
 * give 0.
 */
#include "VYKHUXCopyNodeExt.h"

#include "VYKFillDictionary.h"
#include "VYKHUXKeyToolKit.h"
#include "VYKIContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecObject.h"
#include "VYKMfAlgoConfigServices.h"
#include "VYKOmbIsGen1INGen2Data.h"
#include "VYKOmbObjectNavigation.h"
#include "VYKShapeTopoModifs.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKHUXCopyNodeExt, 4, VYKISurfacicCopyNode, "HUXTransfo", VYKTezLibraryName)

namespace {
constexpr const char* kCopyNode = "CopyNode";

// Older-generation data opened by the newer generation keeps its own copy rules: no copy
// node is read from it.
bool IsOlderGenerationData(VYKBaseUnknown* feature) {
  // A feature that is no spec object or has no container counts as current data, so reading goes
  // on normally.
  VYKISpecObject_var spec(feature);
  if (!spec) return false;
  VYKIContainer_var container = VYKIContainer_var::Adopt(spec->GetFeatContainer());
  if (!container) return false;
  VYKOmbObjectNavigation navigation(container);
  VYKBaseUnknown_var component = VYKBaseUnknown_var::Adopt(navigation.GetComponent());
  return VYKOmbIsGen1INGen2Data(component) == S_OK;
}

// The mode of a transformation that never got one: transformations configured before level 2
// of ModifHUXTransfo were copied as nodes.
int DefaultMode(VYKBaseUnknown* feature) {
  VYKSoftwareConfiguration* configuration = nullptr;
  // The configuration comes back as a reference this function must release, which it does after
  // reading the level. Level 1 gives mode 1, level 2 gives 0, and no configuration gives 0.
  VYKMfAlgoConfigServices::GetConfiguration(feature, configuration, 0);
  if (!configuration) return 0;
  const int mode = configuration->GetModificationLevel(ModifHUXTransfo) < 2 ? 1 : 0;
  configuration->Release();
  return mode;
}

}  // namespace

VYKHUXCopyNodeExt::VYKHUXCopyNodeExt() = default;
VYKBaseUnknown* VYKHUXCopyNodeExt::CreateItself() { return new VYKHUXCopyNodeExt; }
VYKHUXCopyNodeExt::~VYKHUXCopyNodeExt() = default;

HRESULT VYKHUXCopyNodeExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKISurfacicCopyNode>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// Writes without testing the data's generation; on older-generation data GetCopyNode still answers
// 0 afterwards.
HRESULT VYKHUXCopyNodeExt::SetCopyNode(const int& mode) {
  return VYKHUXKeyToolKit::SetAttrInteger(VYKBaseUnknown_var(GetImpl()), kCopyNode, mode);
}

// Each return is S_OK, so a caller cannot tell a stored 0 from an absent attribute by the result.
HRESULT VYKHUXCopyNodeExt::GetCopyNode(int& mode) {
  mode = 0;
  VYKBaseUnknown* feature = GetImpl();
  if (IsOlderGenerationData(feature)) return S_OK;

  VYKISpecAttrAccess_var access(feature);
  if (!access) return S_OK;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(kCopyNode));
  if (!key) return S_OK;
  // An attribute that exists without a value is the only case that asks for the default; an
  // attribute that does not exist has already returned 0.
  mode = access->IsValuated(key) ? access->GetInteger(key, 0) : DefaultMode(feature);
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKISurfacicCopyNodeVYKHUXCopyNodeExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXCopyNodeExt::MetaObject(), iid, VYKHUXCopyNodeExt::CreateItself);
}

static VYKFillDictionary g_registerCopyNode(VYKHUXCopyNodeExt::MetaObject(), VYKISurfacicCopyNode::MetaObject(),
                                            CreateBOAVYKISurfacicCopyNodeVYKHUXCopyNodeExt, nullptr, 1);
