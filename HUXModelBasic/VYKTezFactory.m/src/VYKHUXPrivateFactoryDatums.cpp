// The private factory's datum creators: explicit points, lines and planes built from given
// geometry, and the locked reference plane of a new part.
//
// Each creator builds the geometry and the body in the part's geometry factory first, so that
// geometry that cannot be made (two coinciding points, a zero direction, coordinates out of the
// math kernel's reach) is refused before any feature exists. Then it asks the public factory for
// the explicit feature and attaches the body to it as its scope and result.
//
// An error on the way reaches the caller as raised, and what was made until then stays where it
// was made: the geometry and the body in the geometry factory, the feature in the container.
// Nothing is taken out again, so a feature that stays never refers to a body or a geometry that
// is gone. The one removal is the plane's scaffolding, once its skin stands.
#include <memory>

#include "VYKBody.h"
#include "VYKCrvLimits.h"
#include "VYKError.h"
#include "VYKGeoFactory.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIAlias.h"
#include "VYKIBloc.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXLine.h"
#include "VYKIHUXPlane.h"
#include "VYKIHUXPoint.h"
#include "VYKIPGMTopSkin.h"
#include "VYKIPGMTopVertex.h"
#include "VYKIPGMTopWire.h"
#include "VYKISpecAttrKey.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKOsmSetName.h"
#include "VYKPGMCreateTopSkin.h"
#include "VYKPGMCreateTopVertex.h"
#include "VYKPGMCreateTopWire.h"
#include "VYKSoftwareConfiguration.h"
#include "VYKSurLimits.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTopData.h"

namespace {

// The removal mode the datum creators hand the geometry factory when they take geometry out.
constexpr int kRemovalMode = 1;
// The fix status of the constraint bloc that locks a datum in place.
constexpr int kFixed = 1;

struct ReleaseConfiguration {
  void operator()(VYKSoftwareConfiguration* configuration) const { configuration->Release(); }
};
// Every body is built under a configuration of its own, made for the call and released with it.
using ConfigurationRef = std::unique_ptr<VYKSoftwareConfiguration, ReleaseConfiguration>;

VYKIHUXFactory_var PublicFactoryOf(VYKBaseUnknown* privateFactory) {
  VYKIHUXFactory_var factory(privateFactory);
  // Every datum creator needs the public factory of its container.
  if (!factory) ThrowErrorNullVar();
  return factory;
}

VYKGeoFactory_var GeoFactoryOf(VYKBaseUnknown* privateFactory) {
  VYKIContainer_var container(privateFactory->GetImpl());
  VYKGeoFactory_var geoFactory;
  VYKTezFactoryUtilities::GetGeoFactory(container, geoFactory);
  return geoFactory;
}

// Runs a topology operator (when one came back) and takes its body.
template <class Operator>
VYKBody_var RunOperator(Operator* made) {
  VYKSmartPtr<Operator> op = VYKSmartPtr<Operator>::Adopt(made);
  if (!op) return nullptr;
  op->Run();
  return op->GetResult();
}

// The wire of one edge along the whole line, as the line's limits give it.
VYKBody_var BuildLineWire(VYKGeoFactory* geoFactory, VYKTopData& data, const VYKLine_var& line) {
  if (!line) return nullptr;
  VYKCrvLimits limits;
  line->GetLimits(limits);
  VYKCurve* curves[1] = {line.Get()};
  const short orientations[1] = {1};
  return RunOperator(VYKPGMCreateTopWire(geoFactory, &data, 1, curves, &limits, orientations));
}

// The explicit feature gets the body as its scope, and the name as its alias; an empty name
// leaves the alias the catalog gave it.
void Attach(const VYKISpecObject_var& feature, const VYKBody_var& body, const VYKUnicodeString& name) {
  VYKTezFactoryUtilities::CreateScope(feature, body);
  if (name.IsEmpty()) return;
  VYKIAlias_var alias(feature);
  if (!!alias) alias->SetAlias(name);
}

// The datum that `makeFeature` makes explicit in the public factory, on the body that `build`
// makes in the geometry factory. Without a feature the geometry and the body still stay.
template <class Result, class Build, class MakeFeature>
Result MakeDatum(VYKBaseUnknown* privateFactory, const VYKUnicodeString& name, Build&& build,
                 MakeFeature&& makeFeature) {
  VYKBoolean loaded = 0;
  VYKTezFactoryUtilities::LoadHUXFenrixFunctions(loaded);
  VYKIHUXFactory_var factory = PublicFactoryOf(privateFactory);
  VYKGeoFactory_var geoFactory = GeoFactoryOf(privateFactory);
  if (!geoFactory) ThrowErrorNullVar();
  ConfigurationRef configuration(new VYKSoftwareConfiguration);
  VYKTopData data(configuration.get());
  VYKBody_var body = build(geoFactory, data);
  Result result = makeFeature(*factory);
  Attach(VYKISpecObject_var(result), body, name);
  return result;
}

// The datum line through geometry that `makeLine` makes in the geometry factory.
template <class MakeLine>
VYKIHUXLine_var MakeDatumLine(VYKBaseUnknown* privateFactory, const VYKUnicodeString& name, MakeLine&& makeLine) {
  return MakeDatum<VYKIHUXLine_var>(
      privateFactory, name,
      [&](const VYKGeoFactory_var& geoFactory, VYKTopData& data) {
        VYKLine_var line = makeLine(*geoFactory);
        return BuildLineWire(geoFactory, data, line);
      },
      [](VYKIHUXFactory& factory) { return factory.CreateLineExplicit(); });
}

}  // namespace

VYKIHUXPoint_var VYKHUXPrivateFactory::CreatePointDatum(const VYKMathPoint& point, VYKUnicodeString name) {
  return MakeDatum<VYKIHUXPoint_var>(
      this, name,
      [&](const VYKGeoFactory_var& geoFactory, VYKTopData& data) {
        VYKPoint_var geometry = geoFactory->CreatePoint(point);
        VYKBody_var body;
        if (!!geometry) body = RunOperator(VYKPGMCreateTopVertex(geoFactory, &data, geometry));
        return body;
      },
      [](VYKIHUXFactory& factory) { return factory.CreatePointExplicit(); });
}

VYKIHUXLine_var VYKHUXPrivateFactory::CreateLineDatumPtPt(const VYKMathPoint& first, const VYKMathPoint& second,
                                                          VYKUnicodeString name) {
  return MakeDatumLine(this, name, [&](VYKGeoFactory& geo) { return geo.CreateLinePtPt(first, second); });
}

VYKIHUXLine_var VYKHUXPrivateFactory::CreateLineDatumPtDir(const VYKMathPoint& origin, const VYKMathVector& direction,
                                                           VYKUnicodeString name) {
  return MakeDatumLine(this, name, [&](VYKGeoFactory& geo) { return geo.CreateLinePtDir(origin, direction); });
}

// A part without a geometry factory still gets its plane, scoped without a body: the plane
// datum is the one that the new-part set-up cannot do without.
VYKIHUXPlane_var VYKHUXPrivateFactory::CreatePlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) {
  VYKIHUXFactory_var factory = PublicFactoryOf(this);
  VYKGeoFactory_var geoFactory = GeoFactoryOf(this);
  ConfigurationRef configuration(new VYKSoftwareConfiguration);
  VYKTopData data(configuration.get());
  VYKPlane_var surface;
  VYKBody_var body;
  if (!!geoFactory) {
    surface = geoFactory->CreatePlane(plane);
    if (!!surface) {
      VYKSurLimits limits;
      surface->GetLimits(limits);
      body = RunOperator(VYKPGMCreateTopSkin(geoFactory, &data, surface, &limits));
    }
  }
  VYKIHUXPlane_var result = factory->CreatePlaneExplicit();
  Attach(VYKISpecObject_var(result), body, name);
  configuration.reset();
  // The skin keeps geometry of its own: the plane it was built on is only scaffolding, taken out
  // whether or not a feature came back.
  if (!!surface) geoFactory->RemoveObject(surface, kRemovalMode);
  return result;
}

// The plane stops being a datum first, then its constraint bloc is asked for the fix status 1;
// the bloc decides what that means for a plane that is no datum.
VYKIHUXPlane_var VYKHUXPrivateFactory::CreateNoModifyPlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) {
  VYKIHUXPrivateFactory_var self(static_cast<VYKBaseUnknown*>(this));
  VYKIHUXPlane_var result = self->CreatePlaneDatum(plane, VYKUnicodeString(""));
  VYKISpecObject_var feature(result);
  VYKOsmSetName(feature, name);

  VYKISurfacicDatumBehavior_var datum(feature);
  if (!!datum) datum->UnsetDatum();
  VYKIBloc_var bloc(feature);
  if (!!bloc) bloc->SetFixStatus(kFixed);

  // Its presence is the mark: no value is written. Without a plane, the null-pointer error.
  if (!feature) ThrowErrorNullVar();
  VYKISpecAttrKey_var mark = VYKISpecAttrKey_var::Adopt(feature->AddAttribute("NO_MODIFY", tk_integer, 0));
  return result;
}

VYKIHUXPoint_var VYKHUXPrivateFactory::CallCreatePointDatum(VYKIHUXPrivateFactory_var factory,
                                                            const VYKMathPoint& point, VYKUnicodeString name) {
  return factory->CreatePointDatum(point, name);
}

// The coordinates are read only once there is a factory to hand them to; a null pointer is
// refused with the null-pointer error, and nothing is made.
VYKISpecObject_var VYKHUXPrivateFactory::CallCreatePointDatum(VYKIHUXPrivateFactory_var factory,
                                                              const double* coordinates, VYKUnicodeString name) {
  if (!factory) ThrowErrorNullVar();
  return VYKISpecObject_var(factory->CreatePointDatum(VYKMathPoint(coordinates), name));
}

VYKIHUXLine_var VYKHUXPrivateFactory::CallCreateLineDatumPtPt(VYKIHUXPrivateFactory_var factory,
                                                              const VYKMathPoint& first, const VYKMathPoint& second,
                                                              VYKUnicodeString name) {
  return factory->CreateLineDatumPtPt(first, second, name);
}

VYKIHUXLine_var VYKHUXPrivateFactory::CallCreateLineDatumPtDir(VYKIHUXPrivateFactory_var factory,
                                                               const VYKMathPoint& origin,
                                                               const VYKMathVector& direction, VYKUnicodeString name) {
  return factory->CreateLineDatumPtDir(origin, direction, name);
}

VYKIHUXPlane_var VYKHUXPrivateFactory::CallCreatePlaneDatum(VYKIHUXPrivateFactory_var factory,
                                                            const VYKMathPlane& plane, VYKUnicodeString name) {
  return factory->CreatePlaneDatum(plane, name);
}
