// The dimension provider of a feature container and the dimension display of geometric features.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIDimVisualization.h"
#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"
#include "VYKPlatformMarkers.h"

VYKImplementInterface(VYKIDimProvider, VYKBaseUnknown)
VYKImplementInterface(VYKIDimVisualization, VYKBaseUnknown)

namespace {

VYK_PLATFORM_MARKER(ContainerDimProvider, VYKIDimProvider, "VYKFeatCont", "VYKDimensionItf")

class DimVisualization : public VYKIDimVisualization {
  VYKDeclareClass;

 public:
  HRESULT SetDimProvider(const VYKIDimProvider_var& provider) override {
    // The name comes from the object behind GetImpl(). When that object doesn't answer
    // VYKISpecObject, self is null and the journal gets an empty name.
    VYKISpecObject_var self(GetImpl());
    // The journal records just whether a provider was given. The provider isn't stored, so this
    // object takes no lasting reference to it.
    VYK_OBSERVE("VYKIDimVisualization::SetDimProvider", self ? self->GetName().ToStdString() : std::string(),
                provider ? std::string("provider") : std::string("(null)"));
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The class's own interface is tried first; any other identifier goes to the base, whose
    // result is returned unchanged.
    if (SUCCEEDED(VYKAnswer<VYKIDimVisualization>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(DimVisualization, 2, VYKBaseUnknown, "HUXGeom", "VYKDimensionItf")
VYKFillDictionary g_registerDimVisualization(DimVisualization::MetaObject(), VYKIDimVisualization::MetaObject(),
                                             &VYKCreateBOA<DimVisualization>);

}  // namespace
