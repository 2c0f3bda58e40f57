// The direction, near, extremum, polar extremum, helix, spiral and law creators of the public
// factory. None is sub-typed. Each instantiates its start-up, casts it to its kind and, when
// that works, hands the kind its inputs; the other steps are each operation's own, in its own
// order, and some run on a feature without the kind too. The helix, the spiral and the law set
// their result only once the try block has closed.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIHUXDatumTempo.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"
#include "VYKTezPrivateExtremumPolar.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The direction along an element starts as the z axis.
constexpr double kElementComponents[3] = {0.0, 0.0, 1.0};

// The polar extremum's radius and angle: made with this stored value, with user access 1.
constexpr double kPolarParameterValue = 100000.0;
constexpr int kPolarParameterAccess = 1;

// The two directions: the kind's setters, then the datum-temporary mode on the feature
// whether or not it answered the kind, the configuration of the result and the datum mark.
template <class Setters>
VYKIHUXDirection_var MakeDirection(VYKHUXFactory& factory, Setters&& setters) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXDirection);
  VYKIHUXDirection_var result(feature);
  if (!!result) setters(result);
  Protocol::SetTempoMode(feature);
  Protocol::InitConfiguration(result);
  Protocol::SetDatumMode(feature, 0);
  return result;
}

// Both configuration operations, on an object that answers them.
void InitBothConfigurations(VYKBaseUnknown* object) {
  Protocol::InitConfiguration(object);
  Protocol::InitSpecificConfiguration(object);
}

// The polar extremum's two parameters, made by the private factory of its container, each
// step done for the radius before the angle. An empty private factory or parameter raises the
// null-pointer error at its first use. What the two setters answer is not looked at: an
// extremum that cannot hold them keeps going without them.
void AttachPolarParameters(const VYKISpecObject_var& feature, const VYKIHUXExtremumPolar_var& extremum) {
  VYKIHUXPrivateFactory_var privateFactory;
  VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(feature, privateFactory);
  VYKINukParm_var radius = privateFactory->CreateStoredLengthParm(kPolarParameterValue, "Radius");
  VYKINukParm_var angle = privateFactory->CreateStoredAngleParm(kPolarParameterValue, "Angle");
  radius->SetUserAccess(kPolarParameterAccess);
  angle->SetUserAccess(kPolarParameterAccess);
  VYKTezPrivateExtremumPolar::SetRadius(VYKIHUXExtremumPolar_var(extremum), VYKINukParm_var(radius));
  VYKTezPrivateExtremumPolar::SetAngle(VYKIHUXExtremumPolar_var(extremum), VYKINukParm_var(angle));
}

}  // namespace

// ===== Directions.

VYKIHUXDirection_var VYKHUXFactory::CreateDirection(VYKINukParm_var x, VYKINukParm_var y, VYKINukParm_var z) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    return MakeDirection(*this, [&](const VYKIHUXDirection_var& direction) {
      direction->SetRatios(VYKINukParm_var(x), VYKINukParm_var(y), VYKINukParm_var(z));
    });
  });
}

// The components first, then the element, which may be empty.
VYKIHUXDirection_var VYKHUXFactory::CreateDirectionElement(VYKISpecObject_var element) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    return MakeDirection(*this, [&](const VYKIHUXDirection_var& direction) {
      direction->SetComponents(kElementComponents[0], kElementComponents[1], kElementComponents[2]);
      direction->SetElement(VYKISpecObject_var(element));
    });
  });
}

// ===== Near and extremum.

// Only a result that answered the kind is configured.
VYKIHUXNear_var VYKHUXFactory::CreateNear(VYKISpecObject_var multiElement, VYKISpecObject_var referenceElement) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXNear);
    VYKIHUXNear_var result(feature);
    if (!!result) {
      result->SetMultiElement(VYKISpecObject_var(multiElement));
      result->SetReferenceElement(VYKISpecObject_var(referenceElement));
      InitBothConfigurations(result);
    }
    Protocol::SetDatumMode(feature, 0);
    return result;
  });
}

// The type comes first, whatever the order of the arguments; the feature is configured even
// when it does not answer the kind.
VYKIHUXExtremum_var VYKHUXFactory::CreateExtremum(VYKISpecObject_var element, VYKIHUXDirection_var direction,
                                                  int extremumType) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXExtremum);
    VYKIHUXExtremum_var result(feature);
    Protocol::StoreTolerance(feature);
    if (!!result) {
      result->SetExtremumType(extremumType);
      result->SetReference(VYKISpecObject_var(element));
      result->SetDirection(VYKIHUXDirection_var(direction));
    }
    InitBothConfigurations(feature);
    Protocol::SetDatumMode(feature, 0);
    return result;
  });
}

// The datum mark comes before the configuration, and both run without the kind too.
VYKIHUXExtremumPolar_var VYKHUXFactory::CreateExtremumPolar(short extremumType, VYKISpecObject_var profile) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXExtremumPolar);
    VYKIHUXExtremumPolar_var result(feature);
    Protocol::StoreTolerance(feature);
    if (!!result) {
      result->SetExtremumType(extremumType);
      result->SetProfile(VYKISpecObject_var(profile));
      AttachPolarParameters(feature, result);
    }
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return result;
  });
}

// ===== Helix, spiral and law: results set late.

// The seventh and eighth arguments are optional; the eighth is handed on before the ninth,
// the seventh last.
VYKIHUXHelix_var VYKHUXFactory::CreateHelix(VYKISpecObject_var firstElement, VYKBoolean firstFlag,
                                            VYKISpecObject_var secondElement, VYKINukParm_var firstParm,
                                            VYKINukParm_var secondParm, VYKBoolean secondFlag,
                                            VYKINukParm_var thirdParm, VYKINukParm_var fourthParm,
                                            VYKBoolean thirdFlag) {
  return Protocol::CreateLate<VYKIHUXHelix_var>(_fenrixFlag, [&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXHelix);
    VYKIHUXHelix_var helix(feature);
    if (!!helix) {
      helix->SetFirstElement(VYKISpecObject_var(firstElement));
      helix->SetFirstFlag(firstFlag);
      helix->SetSecondElement(VYKISpecObject_var(secondElement));
      helix->SetFirstParm(VYKINukParm_var(firstParm));
      helix->SetSecondParm(VYKINukParm_var(secondParm));
      helix->SetSecondFlag(secondFlag);
      if (!!fourthParm) helix->SetFourthParm(VYKINukParm_var(fourthParm));
      helix->SetThirdFlag(thirdFlag);
      if (!!thirdParm) helix->SetThirdParm(VYKINukParm_var(thirdParm));
    }
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return feature;
  });
}

VYKIHUXSpiral_var VYKHUXFactory::CreateSpiral(int option, VYKISpecObject_var firstElement,
                                              VYKISpecObject_var secondElement, VYKISpecObject_var thirdElement,
                                              VYKINukParm_var parm, VYKBoolean flag) {
  return Protocol::CreateLate<VYKIHUXSpiral_var>(_fenrixFlag, [&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXSpiral);
    VYKIHUXSpiral_var spiral(feature);
    if (!!spiral) {
      spiral->SetFirstOption(option);
      spiral->SetFirstElement(VYKISpecObject_var(firstElement));
      spiral->SetSecondElement(VYKISpecObject_var(secondElement));
      spiral->SetThirdElement(VYKISpecObject_var(thirdElement));
      spiral->SetFirstParm(VYKINukParm_var(parm));
      spiral->SetFirstFlag(flag);
    }
    Protocol::SetDatumMode(feature, 0);
    Protocol::InitConfiguration(feature);
    return feature;
  });
}

// The law itself is configured, and only when it answered the kind.
VYKIHUXLawDistProj_var VYKHUXFactory::CreateLawDistProj(VYKISpecObject_var reference, VYKISpecObject_var definition,
                                                        VYKBoolean option) {
  return Protocol::CreateLate<VYKIHUXLawDistProj_var>(_fenrixFlag, [&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXLawDistProj);
    VYKIHUXLawDistProj_var law(feature);
    if (!!law) {
      law->SetReference(VYKISpecObject_var(reference));
      law->SetDefinition(VYKISpecObject_var(definition));
      law->SetOption(option);
      Protocol::InitConfiguration(law);
    }
    Protocol::SetDatumMode(feature, 0);
    return feature;
  });
}
