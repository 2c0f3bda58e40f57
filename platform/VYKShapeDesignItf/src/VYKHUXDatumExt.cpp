// The datum data of geometric features ("HUXGeom"), kept with the extension.
#include "VYKFillDictionary.h"
#include "VYKIHUXDatum.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIHUXDatum, VYKBaseUnknown)

namespace {

// Gives an empty string when the object does not answer VYKISpecObject, so journaling works
// without a name.
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

class HUXDatumExt : public VYKIHUXDatum {
  VYKDeclareClass;

 public:
  HRESULT GetDatumData(void*& data, int& value) override {
    data = _data;
    value = _value;
    return S_OK;
  }
  // A null pointer is refused after journaling and leaves the stored pair alone: after (p, 3), a
  // call with (null, 5) fails and GetDatumData still gives p and 3.
  HRESULT SetDatumData(void* data, int value) override {
    // The pointer's value means nothing outside the process: the journal only tells null.
    VYK_OBSERVE("VYKIHUXDatum::SetDatumData", NameOf(GetImpl()), data ? "data" : "(null)", std::to_string(value));
    if (!data) return E_INVALIDARG;
    _data = data;
    _value = value;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIHUXDatum>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // Held as given and never freed here, so the caller must keep the pointee alive while readers
  // use it.
  void* _data = nullptr;
  int _value = 0;
};
VYKImplementClass(HUXDatumExt, 2, VYKBaseUnknown, "HUXGeom", "VYKShapeDesignItf")

VYKFillDictionary g_huxDatum(HUXDatumExt::MetaObject(), VYKIHUXDatum::MetaObject(), VYKCreateBOA<HUXDatumExt>);

}  // namespace
