// The feature modeler's axis system ("AxisSystem" of its catalog), its factory and its manager
// on a part's feature container.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIMf3DAxisSystemFactory.h"
#include "VYKIMf3DAxisSystemManager.h"
#include "VYKISpecAttrAccess.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreInternals.h"

// Only the factory and the manager are implemented here. VYKIMf3DAxisSystem has its line in
// VYKFeatureUseItfInterfaces.cpp, and repeating it here would define it twice.
VYKImplementInterface(VYKIMf3DAxisSystemFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIMf3DAxisSystemManager, VYKBaseUnknown)

namespace {

// Also covers an empty handler: clearing a plane or the current axis system is reported as
// "(null)".
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string("(null)");
}

// Keeps the planes in the extension itself, but reads the origin from the feature's attributes at
// each call, so a changed "Origin" shows at the next GetOrigin.
class AxisSystemExt : public VYKIMf3DAxisSystem {
  VYKDeclareClass;

 public:
  HRESULT SetPlane(int index, const VYKISpecObject_var& plane) override {
    // Reported before the range check, so a refused index leaves a trace too.
    VYK_OBSERVE("VYKIMf3DAxisSystem::SetPlane", NameOf(GetImpl()), std::to_string(index), NameOf(plane));
    if (index < 1 || index > 3) return E_FAIL;
    // Indices 1 to 3 map to slots 0 to 2, so plane 3 goes to _planes[2]. An empty plane is
    // accepted and clears its slot.
    _planes[index - 1] = plane;
    return S_OK;
  }
  VYKISpecObject_var GetPlane(int index) override {
    // An index out of range gives the same empty handler as a plane not yet set; callers cannot
    // tell the two apart.
    return index >= 1 && index <= 3 ? _planes[index - 1] : VYKISpecObject_var();
  }
  // Its "Origin" (x, y, z); (0, 0, 0) while it holds none.
  HRESULT GetOrigin(VYKMathPoint& origin) override {
    VYK_OBSERVE("VYKIMf3DAxisSystem::GetOrigin", NameOf(GetImpl()));
    double xyz[3] = {0, 0, 0};
    VYKISpecAttrAccess_var access(GetImpl());
    if (access) {
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Origin"));
      // All three values or none: a list of two leaves (0, 0, 0) rather than a partial origin, and
      // values after the third are ignored. List positions start at 1, so i = 2 reads item 3 into
      // xyz[2].
      if (key && access->IsValuated(key) && access->GetListSize(key) >= 3)
        for (int i = 0; i < 3; ++i) xyz[i] = access->GetDouble(key, i + 1);
    }
    origin = VYKMathPoint(xyz[0], xyz[1], xyz[2]);
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMf3DAxisSystem>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // The planes are features of the same part: held as the axis system's values would be.
  VYKISpecObject_var _planes[3];
};
VYKImplementClass(AxisSystemExt, 2, VYKBaseUnknown, "AxisSystem", "VYKFeatureUseItf")
VYKFillDictionary g_registerAxisSystem(AxisSystemExt::MetaObject(), VYKIMf3DAxisSystem::MetaObject(),
                                       &VYKCreateBOA<AxisSystemExt>);

class AxisSystemFactory : public VYKIMf3DAxisSystemFactory, public VYKIMf3DAxisSystemManager {
  VYKDeclareClass;

 public:
  HRESULT CreateAxisSystem(const VYKMathAxis&, VYKIMf3DAxisSystem_var& axisSystem) override {
    VYK_OBSERVE("VYKIMf3DAxisSystemFactory::CreateAxisSystem", "VYKFeatCont");
    // Cleared first, so that a failure leaves the caller an empty handler and not an earlier axis
    // system.
    axisSystem = nullptr;
    // Null when the extended object is not a vykspec::Container; tested below together with the
    // type.
    auto* store = dynamic_cast<vykspec::Container*>(GetImpl());
    vykspec::LoadCatalogFile("VYKMechMod.feat");  // read once for the process
    const vykspec::TypeDef* type = vykspec::FindType("AxisSystem");
    if (!store || !type) return E_FAIL;
    // Assigning to the handler asks the new feature for VYKIMf3DAxisSystem, which AxisSystemExt
    // supplies through its dictionary entry above. If the handler stays empty, the call returns
    // E_FAIL.
    axisSystem = VYKISpecObject_var(static_cast<VYKISpecObject*>(store->NewFeature(type, nullptr, "")));
    return axisSystem ? S_OK : E_FAIL;
  }
  HRESULT SetAxisSystem(const VYKIMf3DAxisSystem_var& axisSystem) override {
    VYK_OBSERVE("VYKIMf3DAxisSystemManager::SetAxisSystem", "VYKFeatCont", NameOf(axisSystem));
    _current = axisSystem;
    return S_OK;
  }
  VYKIMf3DAxisSystem_var GetAxisSystem() override { return _current; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The extra parentheses are needed: SUCCEEDED is a macro, and the comma between the template
    // arguments would otherwise split its argument in two.
    if (SUCCEEDED((VYKAnswer<VYKIMf3DAxisSystemFactory, VYKIMf3DAxisSystemManager>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // Empty until SetAxisSystem is called; CreateAxisSystem does not make its result current.
  VYKIMf3DAxisSystem_var _current;
};
VYKImplementClass(AxisSystemFactory, 2, VYKBaseUnknown, "VYKFeatCont", "VYKFeatureUseItf")
VYKFillDictionary g_registerAxisSystemFactory(AxisSystemFactory::MetaObject(), VYKIMf3DAxisSystemFactory::MetaObject(),
                                              &VYKCreateBOA<AxisSystemFactory>);
VYKFillDictionary g_registerAxisSystemManager(AxisSystemFactory::MetaObject(), VYKIMf3DAxisSystemManager::MetaObject(),
                                              &VYKCreateBOA<AxisSystemFactory>);

}  // namespace
