// The transformation creators of the public factory: symmetry, axis to axis, scaling and
// affinity in one operation each, rotation and translation in two each (without inputs, and
// with them) over the two bodies CreateRotateFeature and CreateTranslateFeature.
//
// No transformation is sub-typed or stores a tolerance. Each is activated, configured, marked
// not a datum and, when the surface-design settings ask for it, made a copy node
// (ApplyInheritGPMode); those with inputs also get creation mode 0. Each operation has its own
// order of these steps, and its own list of what still runs when the kind cast fails.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIMechanicalProperties.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The creation mode of a transformation made from its inputs, and the value the rotation and
// translation with inputs give their option and their translation type.
constexpr int kCreationMode = 0;
constexpr VYKBoolean kBooleanOption = 1;
constexpr int kTranslationType = 0;

// Each step below asks the object for its interface and does nothing on one without it.
void SetCreationMode(VYKBaseUnknown* transformation) {
  VYKIHUXTransfo_var transfo(transformation);
  if (!!transfo) transfo->SetCreationMode(kCreationMode);
}

void Activate(VYKBaseUnknown* transformation) {
  VYKIMechanicalProperties_var properties(transformation);
  if (!!properties) properties->Activate();
}

// The last steps of the scaling, the affinity and the two bodies: not a datum, activated,
// configured, and a copy node when the settings ask for it. The result may be empty.
void Settle(VYKHUXFactory& factory, const VYKISpecObject_var& feature, VYKBaseUnknown* result) {
  Protocol::SetDatumMode(feature, 0);
  Activate(result);
  Protocol::InitConfiguration(result);
  factory.ApplyInheritGPMode(feature);
}

// The two bodies: a feature that does not answer the kind is left as it was made.
template <class Kind>
Kind PrepareMoved(VYKHUXFactory& factory, VYKBoolean& flag, const char* typeName) {
  Protocol::LoadKnowledgeFunctions(flag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = factory.InstanciateFeature(typeName);
    Kind result(feature);
    if (!!result) Settle(factory, feature, result);
    return result;
  });
}

}  // namespace

VYKIHUXSymmetry_var VYKHUXFactory::CreateSymmetry(VYKISpecObject_var element, VYKISpecObject_var reference) {
  return Protocol::CreateKind<VYKIHUXSymmetry_var>(
      _fenrixFlag, [&] { return InstanciateFeature(charHUXSymmetry); },
      [&](const VYKIHUXSymmetry_var& symmetry) {
        symmetry->SetElementToTransform(VYKISpecObject_var(element));
        symmetry->SetReference(VYKISpecObject_var(reference));
        SetCreationMode(symmetry);
        Activate(symmetry);
        Protocol::InitConfiguration(symmetry);
        ApplyInheritGPMode(VYKISpecObject_var(symmetry));
      });
}

// The kind cast is not tested: a feature that does not answer the kind, an empty one included,
// raises the null-pointer error at the first setter. The axis systems go to their setters as
// they came.
VYKIHUXAxisToAxis_var VYKHUXFactory::CreateAxisToAxis(VYKISpecObject_var element, VYKISpecObject_var referenceAxis,
                                                      VYKISpecObject_var targetAxis) {
  return Protocol::CreateLate<VYKIHUXAxisToAxis_var>(_fenrixFlag, [&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXAxisToAxis);
    VYKIHUXAxisToAxis_var axisToAxis(feature);
    axisToAxis->SetElementToTransform(VYKISpecObject_var(element));
    axisToAxis->SetReferenceAxis(referenceAxis);
    axisToAxis->SetTargetAxis(targetAxis);
    SetCreationMode(axisToAxis);
    Activate(axisToAxis);
    Protocol::InitConfiguration(axisToAxis);
    Protocol::SetDatumMode(feature, 0);
    ApplyInheritGPMode(feature);
    return feature;
  });
}

// The creation mode goes with the setters; the rest runs on a feature without the kind too,
// where activation and configuration find an empty result and do nothing.
VYKIHUXScaling_var VYKHUXFactory::CreateScaling(VYKISpecObject_var element, VYKISpecObject_var reference,
                                                VYKINukParm_var ratio) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXScaling);
    VYKIHUXScaling_var result(feature);
    if (!!result) {
      result->SetElementToTransform(VYKISpecObject_var(element));
      result->SetReference(VYKISpecObject_var(reference));
      result->SetRatio(VYKINukParm_var(ratio));
      SetCreationMode(result);
    }
    Settle(*this, feature, result);
    return result;
  });
}

// Nothing at all is done to a feature without the kind, not even its datum mark.
VYKIHUXAffinity_var VYKHUXFactory::CreateAffinity(VYKISpecObject_var element, VYKISpecObject_var origin,
                                                  VYKISpecObject_var plane, VYKISpecObject_var firstDirection,
                                                  VYKINukParm_var firstRatio, VYKINukParm_var secondRatio,
                                                  VYKINukParm_var thirdRatio) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXAffinity);
    VYKIHUXAffinity_var result(feature);
    if (!result) return result;
    result->SetElementToTransform(VYKISpecObject_var(element));
    result->SetAxisOrigin(VYKISpecObject_var(origin));
    result->SetAxisPlane(VYKISpecObject_var(plane));
    result->SetAxisFirstDirection(VYKISpecObject_var(firstDirection));
    result->SetRatios(VYKINukParm_var(firstRatio), VYKINukParm_var(secondRatio), VYKINukParm_var(thirdRatio));
    SetCreationMode(result);
    Settle(*this, feature, result);
    return result;
  });
}

// ===== Rotations and translations.

VYKIHUXRotate_var VYKHUXFactory::CreateRotateFeature(const char* typeName) {
  return PrepareMoved<VYKIHUXRotate_var>(*this, _fenrixFlag, typeName);
}

VYKIHUXTranslate_var VYKHUXFactory::CreateTranslateFeature(const char* typeName) {
  return PrepareMoved<VYKIHUXTranslate_var>(*this, _fenrixFlag, typeName);
}

// Input-less: the creation mode stays unset.
VYKIHUXRotate_var VYKHUXFactory::CreateRotate() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return CreateRotateFeature(charHUXRotate);
}

VYKIHUXTranslate_var VYKHUXFactory::CreateTranslate() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return CreateTranslateFeature(charHUXTranslate);
}

// The body has activated, configured and marked the rotation already. The inputs come after,
// outside any try block: an error of a setter reaches the caller as it was raised, and the
// rotation stays in the container as the body left it.
VYKIHUXRotate_var VYKHUXFactory::CreateRotateAxisAngle(VYKISpecObject_var element, VYKISpecObject_var axis,
                                                       VYKINukParm_var angle) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  VYKISpecObject_var feature(CreateRotateFeature(charHUXRotate));
  VYKIHUXRotate_var result(feature);
  if (!result) return result;
  result->SetElementToTransform(VYKISpecObject_var(element));
  result->SetAxis(VYKISpecObject_var(axis));
  result->SetAngle(VYKINukParm_var(angle));
  result->SetBooleanOption(kBooleanOption);
  SetCreationMode(result);
  return result;
}

// As the rotation: the inputs after the body, outside any try block; the type after the
// distance.
VYKIHUXTranslate_var VYKHUXFactory::CreateTranslateDirDist(VYKISpecObject_var element, VYKIHUXDirection_var direction,
                                                           VYKINukParm_var distance) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  VYKIHUXTranslate_var result = CreateTranslateFeature(charHUXTranslate);
  if (!result) return result;
  result->SetElementToTransform(VYKISpecObject_var(element));
  result->SetDirection(VYKIHUXDirection_var(direction));
  result->SetDistance(VYKINukParm_var(distance));
  result->SetType(kTranslationType);
  result->SetBooleanOption(kBooleanOption);
  SetCreationMode(result);
  return result;
}
