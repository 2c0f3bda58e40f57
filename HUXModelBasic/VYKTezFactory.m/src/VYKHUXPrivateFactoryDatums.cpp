// The private factory's datum creators: explicit points, lines and planes built from given
// geometry, and the locked reference plane of a new part.
//
// A datum is its geometry: a datum feature without the body it stands for is of no use to
// anyone. So each creator first builds the geometry and the body in the part's geometry
// factory, and only then asks the public factory for the explicit feature and attaches the
// body to it as its scope and result. Geometry that cannot be made (two coinciding points, a
// zero direction, coordinates that are not finite) is refused by the geometry factory before
// any feature exists, and an error on the way takes out again whatever geometry this call made:
// the caller gets the error as raised, and neither the container nor the geometry factory keeps
// a piece of the datum.
#include <memory>
#include <utility>
#include <vector>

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

struct ReleaseConfiguration {
  void operator()(VYKSoftwareConfiguration* configuration) const { configuration->Release(); }
};
// Every body is built under a configuration of its own, made for the call and released with it.
using ConfigurationRef = std::unique_ptr<VYKSoftwareConfiguration, ReleaseConfiguration>;

// What one call has put in the geometry factory, taken out again unless the call completes.
class MadeGeometry {
 public:
  explicit MadeGeometry(VYKGeoFactory_var factory) : _factory(std::move(factory)) {}
  MadeGeometry(const MadeGeometry&) = delete;
  MadeGeometry& operator=(const MadeGeometry&) = delete;

  void Keep(VYKBaseUnknown* object) {
    if (object) _objects.emplace_back(object);
  }

  // Runs `body`; on any exception removes what was kept and lets the exception go on, the
  // same object.
  template <class Body>
  auto Guard(Body&& body) -> decltype(body()) {
    try {
      return std::forward<Body>(body)();
    } catch (...) {
      TakeOut();
      throw;
    }
  }

  // Removes the kept objects, newest first (the body before the geometry it was built on). A
  // failing removal must not replace the error that brought us here: it is dropped.
  void TakeOut() noexcept {
    while (!_objects.empty()) {
      VYKBaseUnknown_var object = std::move(_objects.back());
      _objects.pop_back();
      try {
        _factory->RemoveObject(object, 1);
      } catch (VYKError* err) {
        err->Flush();
      } catch (...) {
      }
    }
  }

 private:
  VYKGeoFactory_var _factory;
  std::vector<VYKBaseUnknown_var> _objects;
};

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
// makes, with the geometry it keeps, in the geometry factory; no feature takes the geometry out.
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
  MadeGeometry made(geoFactory);
  return made.Guard([&] {
    VYKBody_var body = build(geoFactory, data, made);
    made.Keep(body);
    Result result = makeFeature(*factory);
    // No feature to hold it: the geometry goes again.
    if (!result) made.TakeOut();
    Attach(VYKISpecObject_var(result), body, name);
    return result;
  });
}

// The datum line through geometry that `makeLine` makes in the geometry factory.
template <class MakeLine>
VYKIHUXLine_var MakeDatumLine(VYKBaseUnknown* privateFactory, const VYKUnicodeString& name, MakeLine&& makeLine) {
  return MakeDatum<VYKIHUXLine_var>(
      privateFactory, name,
      [&](const VYKGeoFactory_var& geoFactory, VYKTopData& data, MadeGeometry& made) {
        VYKLine_var line = makeLine(*geoFactory);
        made.Keep(line);
        return BuildLineWire(geoFactory, data, line);
      },
      [](VYKIHUXFactory& factory) { return factory.CreateLineExplicit(); });
}

}  // namespace

VYKIHUXPoint_var VYKHUXPrivateFactory::CreatePointDatum(const VYKMathPoint& point, VYKUnicodeString name) {
  return MakeDatum<VYKIHUXPoint_var>(
      this, name,
      [&](const VYKGeoFactory_var& geoFactory, VYKTopData& data, MadeGeometry& made) {
        VYKPoint_var geometry = geoFactory->CreatePoint(point);
        made.Keep(geometry);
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
  MadeGeometry made(geoFactory);
  VYKPlane_var surface;
  VYKIHUXPlane_var result = made.Guard([&] {
    VYKBody_var body;
    if (!!geoFactory) {
      surface = geoFactory->CreatePlane(plane);
      made.Keep(surface);
      if (!!surface) {
        VYKSurLimits limits;
        surface->GetLimits(limits);
        body = RunOperator(VYKPGMCreateTopSkin(geoFactory, &data, surface, &limits));
        made.Keep(body);
      }
    }
    VYKIHUXPlane_var explicitPlane = factory->CreatePlaneExplicit();
    if (!explicitPlane) made.TakeOut();
    Attach(VYKISpecObject_var(explicitPlane), body, name);
    return explicitPlane;
  });
  configuration.reset();
  // The skin keeps geometry of its own: the plane it was built on is only scaffolding.
  if (!!result && !!surface) geoFactory->RemoveObject(surface, 1);
  return result;
}

// The plane stops being a datum first, then its constraint bloc is asked for the fix status 1;
// the bloc decides what that means for a plane that is no datum.
VYKIHUXPlane_var VYKHUXPrivateFactory::CreateNoModifyPlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) {
  VYKIHUXPrivateFactory_var self(static_cast<VYKBaseUnknown*>(this));
  VYKIHUXPlane_var result = self->CreatePlaneDatum(plane, VYKUnicodeString(""));
  VYKISpecObject_var feature(result);
  if (!feature) ThrowErrorNullVar();
  VYKOsmSetName(feature, name);

  VYKISurfacicDatumBehavior_var datum(feature);
  if (!!datum) datum->UnsetDatum();
  VYKIBloc_var bloc(feature);
  if (!!bloc) bloc->SetFixStatus(1);

  // Its presence is the mark: no value is written.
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
