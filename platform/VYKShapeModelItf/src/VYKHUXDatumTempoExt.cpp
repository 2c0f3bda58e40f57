// The stand-in's datum-temporary mode of geometric features ("HUXGeom"). The mode is the
// session's, not the document's: it lives with the extension, that is as long as the feature.
#include "VYKFillDictionary.h"
#include "VYKIHUXDatumTempo.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIHUXDatumTempo, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

class DatumTempoExt : public VYKIHUXDatumTempo {
  VYKDeclareClass;

 public:
  HRESULT GetTempoMode(int& mode) override {
    mode = _mode;
    return S_OK;
  }
  // Journaled, and checked against the fault plan, before the mode changes.
  HRESULT SetTempoMode(int mode) override {
    VYK_OBSERVE("VYKIHUXDatumTempo::SetTempoMode", NameOf(GetImpl()), std::to_string(mode));
    _mode = mode;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIHUXDatumTempo>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  int _mode = 0;
};
VYKImplementClass(DatumTempoExt, 2, VYKBaseUnknown, "HUXGeom", "VYKShapeModelItf")

VYKFillDictionary g_datumTempo(DatumTempoExt::MetaObject(), VYKIHUXDatumTempo::MetaObject(),
                               &VYKCreateBOA<DatumTempoExt>);

}  // namespace
