// The private factory's grid element creators: the grid point, the grid translation and the grid
// plane that the grid sub-element factory makes of a picked grid element.
//
// The point and the plane stamp their own kind: the type object comes from this factory's kind
// maker, not from the container's current private factory, so that it is made even when the
// start-up was not (the attribute writes then find no access and are skipped). Their setters run
// inside the try block; the translation's run after it, so that their errors pass straight on.
#include "VYKHUXFactoryProtocol.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIHUXPlane.h"
#include "VYKIHUXPlaneAngle.h"
#include "VYKIHUXPointOnPlane.h"
#include "VYKIHUXTranslate.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

constexpr int kGridPointKind = Protocol::KindIndex<VYKTezKindFamily::Point, VYKIHUXPointOnPlane>;
constexpr int kGridPlaneKind = Protocol::KindIndex<VYKTezKindFamily::Plane, VYKIHUXPlaneAngle>;
// The translation of a grid line moves its element by the distance along the direction.
constexpr int kTranslateByDistance = 0;

// The start-up, then the type object of this factory's own kind maker, then "Type" and
// "TypeObject" (skipped without a feature): the feature, empty when the start-up gave none.
VYKISpecObject_var InstanciateStamped(VYKHUXPrivateFactory& factory, const char* startUp,
                                      const Protocol::KindFamily& family, int index) {
  VYKISpecObject_var feature = factory.InstanciateFeature(Protocol::ConstantName(startUp));
  VYKISpecObject_var typeObject = (factory.*family.makeTypeObject)(index);
  Protocol::WriteKind(family, feature, index, typeObject);
  return feature;
}

}  // namespace

VYKIHUXPointOnPlane_var VYKHUXPrivateFactory::CreateGridPoint(VYKISpecObject_var support,
                                                              VYKISpecObject_var referencePoint,
                                                              VYKINukParm_var firstValue, VYKINukParm_var secondValue) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  VYKIHUXPointOnPlane_var result;
  Protocol::Guarded([&] {
    result = InstanciateStamped(*this, charHUXGridPoint, Protocol::Points, kGridPointKind);
    if (!result) return;
    result->SetSupport(support);
    if (!!referencePoint) result->SetRefPoint(referencePoint);
    result->SetCoordinates(firstValue, secondValue);
  });
  return result;
}

VYKIHUXTranslate_var VYKHUXPrivateFactory::CreateGridTranslate(VYKISpecObject_var element,
                                                               VYKIHUXDirection_var direction,
                                                               VYKINukParm_var distance) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  VYKIHUXTranslate_var result;
  Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(Protocol::ConstantName(charHUXGridTranslate));
    result = feature;
    if (!result) return;
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    Protocol::Activate(result);
    Protocol::InitConfiguration(result);
  });
  if (!!result) {
    result->SetElementToTransform(element);
    result->SetDirection(direction);
    result->SetDistance(distance);
    result->SetType(kTranslateByDistance);
  }
  return result;
}

VYKIHUXPlaneAngle_var VYKHUXPrivateFactory::CreateGridPlane(VYKISpecObject_var referencePlane, VYKISpecObject_var axis,
                                                            VYKINukParm_var angle, int orientation) {
  VYKBoolean loaded = 0;
  Protocol::LoadKnowledgeFunctions(loaded);
  VYKIHUXPlaneAngle_var result;
  Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateStamped(*this, charHUXGridPlane, Protocol::Planes, kGridPlaneKind);
    result = feature;
    if (!!result) {
      // None of the three is tested: an empty axis is handed on as it is.
      result->SetRefPlane(referencePlane);
      result->SetDirection(axis);
      result->SetAngle(angle);
    }
    Protocol::Orient<VYKIHUXPlane_var>(feature, orientation);
  });
  return result;
}
