// The graphic properties of geometric features ("HUXGeom"), kept with the extension: what a
// client applied, for the tests to read back.
#include <map>
#include <utility>

#include "VYKFillDictionary.h"
#include "VYKISpecObject.h"
#include "VYKIVisProperties.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

// Stores the line type a client applies to a feature and hands it back on request.
// SetPropertyValues journals the call, checks it and keeps a copy of the record; GetPropertyValues
// finds that copy by property type and geometry type. The record lives in the extension object, so
// it lasts as long as that object does.
VYKImplementInterface(VYKIVisProperties, VYKBaseUnknown)

namespace {

// With kEdgeGeometry this forms the one key, {3, 3}, that SetPropertyValues stores under.
constexpr int kLineTypeProperty = 3;
constexpr int kEdgeGeometry = 3;

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  // An object without a spec name gives an empty string here, not "(null)".
  return spec ? spec->GetName().ToStdString() : std::string();
}

class VisPropertiesExt : public VYKIVisProperties {
  VYKDeclareClass;

 public:
  HRESULT SetPropertyValues(VYKVisPropertiesValues& values, int propertyType, int geometryType, int inheritance,
                            int mode) override {
    unsigned int lineType = 0;
    int lineInheritance = 0;
    const bool hasLineType = SUCCEEDED(values.GetLineType(lineType, lineInheritance));
    VYK_OBSERVE("VYKIVisProperties::SetPropertyValues", NameOf(GetImpl()),
                hasLineType ? "LineType " + std::to_string(lineType) + "/" + std::to_string(lineInheritance)
                            : std::string("(no line type)"),
                std::to_string(propertyType), std::to_string(geometryType), std::to_string(inheritance),
                std::to_string(mode));
    // The call is already journaled when it is refused, and values applied earlier stay as they
    // were.
    if (propertyType != kLineTypeProperty || geometryType != kEdgeGeometry || !hasLineType) return E_FAIL;
    // A second accepted call replaces the whole record, inheritance flag included.
    _applied[{propertyType, geometryType}] = values;
    return S_OK;
  }
  HRESULT GetPropertyValues(VYKVisPropertiesValues& values, int propertyType, int geometryType) override {
    auto it = _applied.find({propertyType, geometryType});
    // Nothing accepted yet under this key: the caller's `values` is left untouched.
    if (it == _applied.end()) return E_FAIL;
    values = it->second;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIVisProperties>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  std::map<std::pair<int, int>, VYKVisPropertiesValues> _applied;
};
VYKImplementClass(VisPropertiesExt, 2, VYKBaseUnknown, "HUXGeom", "VYKVisualizationItf")

VYKFillDictionary g_visProperties(VisPropertiesExt::MetaObject(), VYKIVisProperties::MetaObject(),
                                  VYKCreateBOA<VisPropertiesExt>);

}  // namespace
