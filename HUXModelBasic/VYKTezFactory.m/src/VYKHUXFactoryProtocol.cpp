#include "VYKHUXFactoryProtocol.h"

#include <cmath>

#include "VYKIAlgorithmConfiguration.h"
#include "VYKIMechanicalProperties.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezUtilitiesTolerantModeling.h"

namespace {
constexpr const char* kCatalog = "VYKHybridShape";
using Keys = VYKKeySetVYKHybridShape;
}  // namespace

// The cutting points write the point keys, and the explicit axis the line keys: the keys are
// those of the family's late type, whatever the start-up.
const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Points = {
    "HUXPoint", &Keys::_keyHUXPointType, &Keys::_keyHUXPointTypeObject, &VYKIHUXPrivateFactory::CreatePointTypeObject};
const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Lines = {
    "HUXLine", &Keys::_keyHUXLineType, &Keys::_keyHUXLineTypeObject, &VYKIHUXPrivateFactory::CreateLineTypeObject};
const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Planes = {
    "HUXPlane", &Keys::_keyHUXPlaneType, &Keys::_keyHUXPlaneTypeObject, &VYKIHUXPrivateFactory::CreatePlaneTypeObject};
const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Circles = {
    "HUXCircle", &Keys::_keyHUXCircleType, &Keys::_keyHUXCircleTypeObject,
    &VYKIHUXPrivateFactory::CreateCircleTypeObject};
const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Sweeps = {
    "HUXSweep", &Keys::_keyHUXSweepType, &Keys::_keyHUXSweepTypeObject, &VYKIHUXPrivateFactory::CreateSweepTypeObject};
const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Fillets = {
    "HUXFillet", &Keys::_keyHUXFilletType, &Keys::_keyHUXFilletTypeObject,
    &VYKIHUXPrivateFactory::CreateFilletTypeObject};

void VYKHUXFactoryProtocol::LoadKnowledgeFunctions(VYKBoolean& flag) {
  VYKTezFactoryUtilities::LoadHUXFenrixFunctions(flag);
}

VYKISpecAttrAccess_var VYKHUXFactoryProtocol::AttributeAccessOf(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access;
  if (!feature) return access;
  VYKTry { access = feature->GetImpl(); }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  return access;
}

VYKISpecObject_var VYKHUXFactoryProtocol::MakeTypeObject(const KindFamily& family, const VYKISpecObject_var& feature,
                                                         int index) {
  VYKIHUXPrivateFactory_var privateFactory;
  VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
  // An empty private factory raises the null-pointer error here: that is how an operation on
  // a start-up that was not made fails.
  return ((*privateFactory).*family.makeTypeObject)(index);
}

// The type object is written only through an access that was had: a feature whose access
// query failed (its error discarded) is left as it is rather than made to fail on an empty
// access.
void VYKHUXFactoryProtocol::WriteKind(const KindFamily& family, VYKBaseUnknown* feature, int index,
                                      const VYKISpecObject_var& typeObject) {
  {
    VYKISpecAttrAccess_var access = AttributeAccessOf(feature);
    if (!!access) {
      VYKISpecAttrKey* key = Keys::GetCatalogKey(family.typeSlot, kCatalog, family.lateType, "Type", access);
      access->SetInteger(key, index, 0);
    }
  }
  VYKISpecAttrAccess_var access = AttributeAccessOf(feature);
  if (!!access) {
    VYKISpecAttrKey* key = Keys::GetCatalogKey(family.typeObjectSlot, kCatalog, family.lateType, "TypeObject", access);
    access->SetSpecObject(key, typeObject, 0, 0);
  }
}

void VYKHUXFactoryProtocol::StampKind(const KindFamily& family, const VYKISpecObject_var& feature, int index) {
  VYKISpecObject_var typeObject = MakeTypeObject(family, feature, index);
  WriteKind(family, feature, index, typeObject);
}

void VYKHUXFactoryProtocol::StoreTolerance(const VYKISpecObject_var& feature) {
  if (!!feature) VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(feature);
}

void VYKHUXFactoryProtocol::InitConfiguration(VYKBaseUnknown* object) {
  VYKIAlgorithmConfiguration_var configuration(object);
  if (!!configuration) configuration->InitConfiguration();
}

void VYKHUXFactoryProtocol::InitSpecificConfiguration(VYKBaseUnknown* object) {
  VYKIAlgorithmConfiguration_var configuration(object);
  if (!!configuration) configuration->InitSpecificConfiguration();
}

void VYKHUXFactoryProtocol::Activate(VYKBaseUnknown* object) {
  VYKIMechanicalProperties_var properties(object);
  if (!!properties) properties->Activate();
}

void VYKHUXFactoryProtocol::SetDatumMode(const VYKISpecObject_var& feature, int mode) {
  VYKTezFactoryUtilities::SetDatumMode(feature, mode);
}

VYKMathVector VYKHUXFactoryProtocol::NormalizedDirection(const double* coords) {
  double x = 0.0, y = 0.0, z = 0.0;
  if (coords) {
    x = coords[0];
    y = coords[1];
    z = coords[2];
  }
  const double s = x * x + y * y + z * z;
  if (s == 1.0) return {x, y, z};
  if (s == 0.0) return {1.0, 0.0, 0.0};
  const double scale = 1.0 / std::sqrt(s);
  return {x * scale, y * scale, z * scale};
}
