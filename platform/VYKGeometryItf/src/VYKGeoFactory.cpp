#include "VYKGeoFactory.h"

#include "VYKMetaClass.h"

VYKImplementInterface(VYKGeoFactory, VYKBaseUnknown)

namespace {
class GeoFactory : public VYKGeoFactory {
  VYKDeclareClass;

 public:
  explicit GeoFactory(double resolution) : _resolution(resolution) {}
  double GetResolution() override { return _resolution; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKGeoFactory>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  double _resolution;
};
VYKImplementClass(GeoFactory, 1, VYKBaseUnknown, "VYKNull", "VYKGeometryItf")
}  // namespace

VYKGeoFactory* VYKNewGeoFactory(double resolution) { return new GeoFactory(resolution); }
