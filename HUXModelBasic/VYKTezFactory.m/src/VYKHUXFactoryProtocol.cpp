#include "VYKHUXFactoryProtocol.h"

#include <cfloat>
#include <cmath>

#include "VYKIAlgorithmConfiguration.h"
#include "VYKIHUXDatumTempo.h"
#include "VYKIHUXTool.h"
#include "VYKIMechanicalProperties.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMfErrNotYetImplemented.h"
#include "VYKMmrBftier.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezUtilitiesTolerantModeling.h"

namespace {
constexpr const char* kCatalog = "VYKHybridShape";
using Keys = VYKKeySetVYKHybridShape;

constexpr int kTempoMode = 1;
constexpr int kTool = 1;

// The trace code and the place that the feature modeler's hook records for a raise.
constexpr int kRaiseTraceCode = 33339;
constexpr const char* kRaisePlace = "VYKMfRaise";
}  // namespace

// The cutting points write the point keys, and the explicit axis the line keys: the keys are
// those of the family's late type, whatever the start-up.
#define HUX_KIND_FAMILY(Family)                                                        \
  const VYKHUXFactoryProtocol::KindFamily VYKHUXFactoryProtocol::Family##s = {         \
      "HUX" #Family, &Keys::_keyHUX##Family##Type, &Keys::_keyHUX##Family##TypeObject, \
      &VYKIHUXPrivateFactory::Create##Family##TypeObject};
#include "VYKTezKindIndices.def"

void VYKHUXFactoryProtocol::LoadKnowledgeFunctions(VYKBoolean& flag) {
  VYKTezFactoryUtilities::LoadHUXFenrixFunctions(flag);
}

void VYKHUXFactoryProtocol::LoadKnowledgeFunctions() {
  VYKBoolean loaded = 0;
  VYKTezFactoryUtilities::LoadHUXFenrixFunctions(loaded);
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

void VYKHUXFactoryProtocol::SetTempoMode(VYKBaseUnknown* object) {
  VYKIHUXDatumTempo_var tempo(object);
  if (!!tempo) tempo->SetTempoMode(kTempoMode);
}

void VYKHUXFactoryProtocol::MarkTool(VYKBaseUnknown* object) {
  VYKIHUXTool_var tool(object);
  if (!!tool) tool->SetTool(kTool);
}

bool VYKHUXFactoryProtocol::StoreValue(VYKBaseUnknown* parameter, double value) {
  VYKIParmAsStored_var stored(parameter);
  if (!stored) return false;
  stored->ValuateStored(value);
  return true;
}

bool VYKHUXFactoryProtocol::AttachRange(const VYKINukParm_var& parameter, VYKBaseUnknown* container,
                                        const Range& range) {
  VYKINukParmFactory_var parameters(container);
  if (!parameters) return false;
  VYKIParmManipulator_var manipulator = parameters->CreateParmManipulator();
  if (!manipulator) return false;
  manipulator->SetRange(range.lower, range.lowerMode, range.upper, range.upperMode);
  manipulator->SetStep(range.step);
  parameter->SetManipulator(manipulator);
  return true;
}

void VYKHUXFactoryProtocol::SetDatumMode(const VYKISpecObject_var& feature, int mode) {
  VYKTezFactoryUtilities::SetDatumMode(feature, mode);
}

void VYKHUXFactoryProtocol::UnsetDatum(VYKBaseUnknown* object) {
  VYKISurfacicDatumBehavior_var datum(object);
  if (!!datum) datum->UnsetDatum();
}

// The squared length is summed y, x, z, as the datum creators always did. Where it overflows
// or underflows, the direction is first scaled by its largest component, so that (1e300, 0, 0)
// and (0, 1e-170, 0) keep their directions; only an exact zero stands for x.
VYKMathVector VYKHUXFactoryProtocol::NormalizedDirection(const double* coords) {
  double x = 0.0, y = 0.0, z = 0.0;
  if (coords) {
    x = coords[0];
    y = coords[1];
    z = coords[2];
  }
  const double s = y * y + x * x + z * z;
  if (s == 1.0) return {x, y, z};
  if (x == 0.0 && y == 0.0 && z == 0.0) return {1.0, 0.0, 0.0};
  double n = s;
  if (!(s >= DBL_MIN && s <= DBL_MAX)) {
    // Not finite at all: the plain arithmetic below gives a direction the geometry refuses.
    const double largest = std::fmax(std::fabs(x), std::fmax(std::fabs(y), std::fabs(z)));
    if (std::isfinite(largest)) {
      x /= largest;
      y /= largest;
      z /= largest;
      n = y * y + x * x + z * z;
    }
  }
  const double scale = 1.0 / std::sqrt(n);
  return {x * scale, y * scale, z * scale};
}

void VYKHUXFactoryProtocol::RaiseNotYetImplemented(int line, const char* file) {
  VYKMmrBftier::ZyvaMmrBftier(kRaiseTraceCode, kRaisePlace, line, file);
  VYKError::Throw(new VYKMfErrNotYetImplemented, file, line);
}
