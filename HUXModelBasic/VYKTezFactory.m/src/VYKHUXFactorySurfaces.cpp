// The surface creators of the public factory that are not sweeps or lofts: the extrusion, the
// cylinder, the revolution, the offset surface, the three fills, the blend with its two limits
// and the sphere with its default angles.
//
// None of these kinds is sub-typed. As with the curves, each creator places the tolerance, the
// activation, the configuration and the datum mark where its kind wants them, so each spells
// its order out.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukInst.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrSet.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMathConstants.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;
using Keys = VYKKeySetVYKHybridShape;

// The fill's boundaries in order, each with its support when the support list has a
// non-empty one at its position; supports beyond the boundaries are not looked at.
void AddBoundaries(const VYKIHUXFill_var& fill, const VYKListValVYKISpecObject_var& boundaries,
                   const VYKListValVYKISpecObject_var& supports) {
  const int boundaryCount = boundaries.Size();
  const int supportCount = supports.Size();
  for (int i = 1; i <= boundaryCount; ++i) {
    fill->AddBoundary(boundaries[i]);
    if (i <= supportCount && !!supports[i]) fill->SetBoundarySupport(boundaries[i], supports[i]);
  }
}

// The two limits of a blend, in "StartLimit" and "EndLimit", both keys found before either
// limit is made. A blend without attribute access, a key not found or a limit not made leaves
// that limit out without a word, as does a refused attachment: a blend is whole without them.
void AttachLimits(VYKHUXFactory& factory, const VYKIHUXBlend_var& blend) {
  VYKISpecAttrSet_var attributes(blend->GetImpl());
  VYKISpecAttrAccess_var access(attributes);
  if (!access) return;
  VYKISpecAttrKey* const keys[] = {
      Keys::GetCatalogKey(&Keys::_keyHUXBlendStartLimit, "VYKHybridShape", charHUXBlend, "StartLimit", access),
      Keys::GetCatalogKey(&Keys::_keyHUXBlendEndLimit, "VYKHybridShape", charHUXBlend, "EndLimit", access),
  };
  for (VYKISpecAttrKey* key : keys) {
    if (!key) continue;
    VYKISpecObject_var limit = factory.CreateBlendLimit();
    if (!!limit) attributes->SetSpecObject(key, limit, 0);
  }
}

// A sphere angle the caller left empty is made with its name and value (radians). A caller who
// gives the first, second and fourth angles at exactly 0 means the default sphere: those three
// get its angles again as stored values (degrees); the third keeps its 0.
struct SphereAngle {
  const char* name;
  double made;
  bool defaultWhenZero;
  double stored;
};
constexpr SphereAngle kSphereAngles[] = {
    {"Angle1", -VYKPI / 4.0, true, -45.0},
    {"Angle2", VYKPI / 4.0, true, 45.0},
    {"Angle3", 0.0, false, 0.0},
    {"Angle4", VYKPI, true, 180.0},
};
constexpr int kSphereAngleCount = sizeof(kSphereAngles) / sizeof(kSphereAngles[0]);

double ValueOf(const VYKINukParm_var& parameter) {
  VYKINukInst_var value = parameter->Value();
  return !!value ? value->AsReal() : 0.0;
}

// The private factory is that of the sphere's container: without a sphere, making an angle
// raises the null-pointer error.
void CompleteSphereAngles(const VYKISpecObject_var& sphere, VYKINukParm_var (&angles)[kSphereAngleCount]) {
  VYKIHUXPrivateFactory_var privateFactory;
  VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(sphere, privateFactory);
  bool allGiven = true;
  for (int i = 0; i < kSphereAngleCount; ++i) {
    if (!!angles[i]) continue;
    angles[i] = privateFactory->CreateAngleParm(kSphereAngles[i].made, kSphereAngles[i].name);
    if (kSphereAngles[i].defaultWhenZero) allGiven = false;
  }
  if (!allGiven) return;
  for (const VYKINukParm_var& angle : angles)
    if (ValueOf(angle) != 0.0) return;
  for (int i = 0; i < kSphereAngleCount; ++i) {
    if (!kSphereAngles[i].defaultWhenZero) continue;
    VYKIParmAsStored_var stored(angles[i]);
    if (!!stored) stored->ValuateStored(kSphereAngles[i].stored);
  }
}

}  // namespace

// ===== Extrusion, cylinder, revolution, offset.

// The tolerance is stored whether or not the feature answers its kind, the mark only when it
// does.
VYKIHUXExtrude_var VYKHUXFactory::CreateExtrude(VYKISpecObject_var element, VYKIHUXDirection_var direction,
                                                VYKINukParm_var firstLength, VYKINukParm_var secondLength,
                                                VYKBoolean orientation) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXExtrude);
    VYKIHUXExtrude_var extrude(feature);
    Protocol::StoreTolerance(feature);
    if (!extrude) return extrude;
    extrude->SetElement1(VYKISpecObject_var(element));
    extrude->SetDirection(VYKIHUXDirection_var(direction));
    extrude->SetLength1(VYKINukParm_var(firstLength));
    extrude->SetLength2(VYKINukParm_var(secondLength));
    extrude->SetOrientation(orientation);
    Protocol::InitConfiguration(extrude);
    Protocol::SetDatumMode(feature, 0);
    return extrude;
  });
}

// No tolerance.
VYKIHUXCylinder_var VYKHUXFactory::CreateCylinder(VYKISpecObject_var center, VYKIHUXDirection_var direction,
                                                  VYKINukParm_var radius, VYKINukParm_var firstLength,
                                                  VYKINukParm_var secondLength, VYKBoolean orientation) {
  return Protocol::CreateKind<VYKIHUXCylinder_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXCylinder); },
      [&](const VYKIHUXCylinder_var& cylinder) {
        cylinder->SetCenter(VYKISpecObject_var(center));
        cylinder->SetDirection(VYKIHUXDirection_var(direction));
        cylinder->SetRadius(VYKINukParm_var(radius));
        cylinder->SetLength1(VYKINukParm_var(firstLength));
        cylinder->SetLength2(VYKINukParm_var(secondLength));
        cylinder->SetOrientation(orientation);
        Protocol::InitConfiguration(cylinder);
      });
}

// The tolerance after the setters, the configuration after the mark.
VYKIHUXRevol_var VYKHUXFactory::CreateRevol(VYKISpecObject_var profile, VYKISpecObject_var axis,
                                            VYKINukParm_var firstAngle, VYKINukParm_var secondAngle,
                                            VYKBoolean orientation) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXRevol);
    VYKIHUXRevol_var revol(feature);
    if (!!revol) {
      revol->SetElement1(VYKISpecObject_var(profile));
      revol->SetLine(VYKISpecObject_var(axis));
      revol->SetAngle1(VYKINukParm_var(firstAngle));
      revol->SetAngle2(VYKINukParm_var(secondAngle));
      revol->SetOrientation(orientation);
    }
    Protocol::StoreTolerance(feature);
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(revol);
    return revol;
  });
}

// Activated before it is configured.
VYKIHUXOffset_var VYKHUXFactory::CreateOffset(VYKISpecObject_var element, VYKINukParm_var length,
                                              VYKBoolean orientation, VYKBoolean option) {
  return Protocol::CreateKind<VYKIHUXOffset_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXOffset); },
      [&](const VYKIHUXOffset_var& offset) {
        offset->SetSurface(VYKISpecObject_var(element));
        offset->SetLength(VYKINukParm_var(length));
        offset->SetOrientation(orientation);
        offset->SetOption(option);
        Protocol::Activate(offset);
        Protocol::InitConfiguration(offset);
      });
}

// ===== The fills.

VYKIHUXFill_var VYKHUXFactory::CreateFill(const VYKListValVYKISpecObject_var& boundaries,
                                          const VYKListValVYKISpecObject_var& supports, int continuity,
                                          VYKISpecObject_var constraint) {
  return Protocol::CreateKind<VYKIHUXFill_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXFill); },
      [&](const VYKIHUXFill_var& fill) {
        AddBoundaries(fill, boundaries, supports);
        fill->SetContinuity(continuity);
        fill->SetConstraint(VYKISpecObject_var(constraint));
        Protocol::InitConfiguration(fill);
      });
}

VYKIHUXFill_var VYKHUXFactory::CreateFillBoundaries(const VYKListValVYKISpecObject_var& boundaries,
                                                    const VYKListValVYKISpecObject_var& supports, int continuity) {
  return Protocol::CreateKind<VYKIHUXFill_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXFill); },
      [&](const VYKIHUXFill_var& fill) {
        AddBoundaries(fill, boundaries, supports);
        fill->SetContinuity(continuity);
        Protocol::InitConfiguration(fill);
      });
}

VYKIHUXFill_var VYKHUXFactory::CreateFillEmpty() {
  return Protocol::CreateKind<VYKIHUXFill_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXFill); },
      [](const VYKIHUXFill_var& fill) { Protocol::InitConfiguration(fill); });
}

// ===== The blend and its limits.

// Marked before its kind is asked for; configured and given its limits only when it answers.
VYKIHUXBlend_var VYKHUXFactory::CreateBlend() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXBlend);
    Protocol::SetDatumMode(feature, 0);
    VYKIHUXBlend_var blend(feature);
    Protocol::StoreTolerance(feature);
    if (!blend) return blend;
    Protocol::InitConfiguration(feature);
    AttachLimits(*this, blend);
    return blend;
  });
}

VYKISpecObject_var VYKHUXFactory::CreateBlendLimit() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var limit = InstanciateFeature(charHUXBlendLimit);
    Protocol::SetDatumMode(limit, 0);
    return limit;
  });
}

// ===== The sphere.

// The sphere is made in one try block and driven in another; its default angles come between
// them, outside both, so that their error reaches the caller as it was raised.
VYKIHUXSphere_var VYKHUXFactory::CreateSphere(VYKISpecObject_var center, VYKISpecObject_var axis,
                                              VYKINukParm_var radius, VYKINukParm_var firstAngle,
                                              VYKINukParm_var secondAngle, VYKINukParm_var thirdAngle,
                                              VYKINukParm_var fourthAngle) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  VYKISpecObject_var feature;
  VYKIHUXSphere_var sphere;
  Protocol::Guarded([&] {
    feature = InstanciateFeature(charHUXSphere);
    sphere = feature;
  });
  VYKINukParm_var angles[kSphereAngleCount] = {firstAngle, secondAngle, thirdAngle, fourthAngle};
  CompleteSphereAngles(feature, angles);
  return Protocol::Guarded([&] {
    if (!sphere) return sphere;
    sphere->SetCenter(VYKISpecObject_var(center));
    sphere->SetAxis(VYKISpecObject_var(axis));
    sphere->SetRadius(VYKINukParm_var(radius));
    sphere->SetAngle1(VYKINukParm_var(angles[0]));
    sphere->SetAngle2(VYKINukParm_var(angles[1]));
    sphere->SetAngle3(VYKINukParm_var(angles[2]));
    sphere->SetAngle4(VYKINukParm_var(angles[3]));
    sphere->SetLimits(0);
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return sphere;
  });
}
