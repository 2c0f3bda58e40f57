// The line and axis creators of the public factory: the seven sub-typed lines with inputs, the
// explicit line, the four datum lines made by the private factory, the axis line and the
// explicit axis (the one creator that builds its geometry itself).
#include <cmath>
#include <memory>

#include "VYKBody.h"
#include "VYKCrvLimits.h"
#include "VYKGeoFactory.h"
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIBloc.h"
#include "VYKIContainer.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIPGMTopWire.h"
#include "VYKIVisProperties.h"
#include "VYKLine.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKPGMCreateTopWire.h"
#include "VYKSoftwareConfiguration.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"
#include "VYKTopData.h"
#include "VYKVisPropertiesValues.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The orientation of the lines that have one is the line family's.
auto Oriented(int orientation) { return Protocol::Oriented<VYKIHUXLine_var>(orientation); }

// The first steps of every sub-typed line, of the kind handed out as Kind: the configuration
// comes before the kind is stamped, then the tolerance.
template <class Kind>
VYKISpecObject_var MakeLine(VYKHUXFactory& factory) {
  VYKISpecObject_var feature = factory.InstanciateFeature(charHUXLine);
  Protocol::InitConfiguration(feature);
  Protocol::StampLineKind<Kind>(feature);
  Protocol::StoreTolerance(feature);
  return feature;
}

// The style the axis line is drawn in: the dash-dot line type, given as the line type
// property of the edges, not inherited.
constexpr unsigned int kAxisLineType = 4;
constexpr int kLineTypeProperty = 3;
constexpr int kEdgeGeometry = 3;
constexpr int kNotInherited = 0;
constexpr int kApplyMode = 0;

// The fix status of the constraint bloc that locks a datum in place.
constexpr int kFixed = 1;

VYKMathPoint PointOr0(const double* coords) { return coords ? VYKMathPoint(coords) : VYKMathPoint(); }

// The topological data hold the configuration; the operation holds the only other reference,
// given back on every way out.
struct ReleaseConfiguration {
  void operator()(VYKSoftwareConfiguration* configuration) const { configuration->Release(); }
};
using ConfigurationRef = std::unique_ptr<VYKSoftwareConfiguration, ReleaseConfiguration>;

// The explicit axes of the part's reference frame: x, y and z through the origin.
bool IsFrameAxis(int referenceNumber) { return referenceNumber >= 1 && referenceNumber <= 3; }

// The reference numbers below 4 are the frame's own, 0 and negative ones included: such an
// axis is fixed in the constraint bloc even when it takes the caller's geometry.
bool IsFixedAxis(int referenceNumber) { return referenceNumber < 4; }

// The wire body of the axis on its line geometry; empty when the geometry factory makes no
// line or the operator is not made.
VYKBody_var BuildAxisWire(const VYKGeoFactory_var& geoFactory, VYKTopData& data, const VYKMathPoint& origin,
                          const VYKMathVector& direction) {
  VYKLine_var line = geoFactory->CreateLinePtDir(origin, direction);
  if (!line) return nullptr;
  VYKCrvLimits limits;
  line->GetLimits(limits);
  VYKCurve* curves[1] = {line.Get()};
  const short orientations[1] = {1};
  VYKIPGMTopWire_var wire =
      VYKIPGMTopWire_var::Adopt(VYKPGMCreateTopWire(geoFactory.Get(), &data, 1, curves, &limits, orientations));
  if (!wire) return nullptr;
  wire->Run();
  return wire->GetResult();
}

}  // namespace

// ===== The sub-typed lines.

VYKIHUXLinePtPt_var VYKHUXFactory::CreateLinePtPt(VYKISpecObject_var first, VYKISpecObject_var second,
                                                  VYKISpecObject_var support) {
  return Protocol::CreateKind<VYKIHUXLinePtPt_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLinePtPt>(*this); },
      [&](const VYKIHUXLinePtPt_var& line) {
        // Every input of a line through two points is optional.
        if (!!first) line->SetFirstPoint(Protocol::Cast<VYKISpecObject_var>(first));
        if (!!second) line->SetSecondPoint(Protocol::Cast<VYKISpecObject_var>(second));
        if (!!support) line->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      });
}

VYKIHUXLinePtDir_var VYKHUXFactory::CreateLinePtDir(VYKISpecObject_var refPoint, VYKIHUXDirection_var direction,
                                                    VYKINukParm_var firstValue, VYKINukParm_var secondValue,
                                                    int orientation, VYKISpecObject_var support) {
  return Protocol::CreateKind<VYKIHUXLinePtDir_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLinePtDir>(*this); },
      [&](const VYKIHUXLinePtDir_var& line) {
        line->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
        line->SetDirection(Protocol::Cast<VYKIHUXDirection_var>(direction));
        line->SetValues(Protocol::Cast<VYKINukParm_var>(firstValue), Protocol::Cast<VYKINukParm_var>(secondValue));
        if (!!support) line->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      },
      Oriented(orientation));
}

VYKIHUXLineAngle_var VYKHUXFactory::CreateLineAngle(VYKISpecObject_var curve, VYKISpecObject_var support,
                                                    VYKISpecObject_var refPoint, VYKBoolean geodesic,
                                                    VYKINukParm_var firstValue, VYKINukParm_var secondValue,
                                                    VYKINukParm_var angle, int orientation) {
  return Protocol::CreateKind<VYKIHUXLineAngle_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLineAngle>(*this); },
      [&](const VYKIHUXLineAngle_var& line) {
        line->SetCurve(Protocol::Cast<VYKISpecObject_var>(curve));
        line->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
        line->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
        line->SetValues(Protocol::Cast<VYKINukParm_var>(firstValue), Protocol::Cast<VYKINukParm_var>(secondValue));
        line->SetAngle(Protocol::Cast<VYKINukParm_var>(angle));
        if (geodesic != 0) line->SetGeodesic();
      },
      Oriented(orientation));
}

VYKIHUXLineTangency_var VYKHUXFactory::CreateLineTangency(VYKISpecObject_var curve, VYKISpecObject_var refPoint,
                                                          VYKINukParm_var firstValue, VYKINukParm_var secondValue,
                                                          int orientation, VYKISpecObject_var support) {
  return Protocol::CreateKind<VYKIHUXLineTangency_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLineTangency>(*this); },
      [&](const VYKIHUXLineTangency_var& line) {
        line->SetCurve(Protocol::Cast<VYKISpecObject_var>(curve));
        line->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
        line->SetValues(Protocol::Cast<VYKINukParm_var>(firstValue), Protocol::Cast<VYKINukParm_var>(secondValue));
        if (!!support) line->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      },
      Oriented(orientation));
}

VYKIHUXLineNormal_var VYKHUXFactory::CreateLineNormal(VYKISpecObject_var surface, VYKISpecObject_var refPoint,
                                                      VYKINukParm_var firstValue, VYKINukParm_var secondValue,
                                                      int orientation) {
  return Protocol::CreateKind<VYKIHUXLineNormal_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLineNormal>(*this); },
      [&](const VYKIHUXLineNormal_var& line) {
        line->SetRefSkin(Protocol::Cast<VYKISpecObject_var>(surface));
        line->SetRefPoint(Protocol::Cast<VYKISpecObject_var>(refPoint));
        line->SetValues(Protocol::Cast<VYKINukParm_var>(firstValue), Protocol::Cast<VYKINukParm_var>(secondValue));
      },
      Oriented(orientation));
}

VYKIHUXLineBiTangent_var VYKHUXFactory::CreateLineBiTangent(VYKISpecObject_var first, VYKISpecObject_var second,
                                                            VYKISpecObject_var support) {
  return Protocol::CreateKind<VYKIHUXLineBiTangent_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLineBiTangent>(*this); },
      [&](const VYKIHUXLineBiTangent_var& line) {
        line->SetElement1(Protocol::Cast<VYKISpecObject_var>(first));
        line->SetElement2(Protocol::Cast<VYKISpecObject_var>(second));
        line->SetSupport(Protocol::Cast<VYKISpecObject_var>(support));
      });
}

// The inputs are declared with the setters' own types and go to them as they are.
VYKIHUXLineBisecting_var VYKHUXFactory::CreateLineBisecting(VYKISpecObject_var first, VYKISpecObject_var second,
                                                            VYKISpecObject_var refPoint, VYKISpecObject_var support,
                                                            VYKINukParm_var firstValue, VYKINukParm_var secondValue,
                                                            int orientation, int solutionType) {
  return Protocol::CreateKind<VYKIHUXLineBisecting_var>(
      _fenrixFlag, [&] { return MakeLine<VYKIHUXLineBisecting>(*this); },
      [&](const VYKIHUXLineBisecting_var& line) {
        line->SetElement1(first);
        line->SetElement2(second);
        line->SetRefPoint(refPoint);
        line->SetSupport(support);
        line->SetValues(firstValue, secondValue);
        line->SetSolutionType(solutionType);
      },
      Oriented(orientation));
}

// ===== The explicit line and the datum lines.

// The datum mode is set before the tolerance.
VYKIHUXLine_var VYKHUXFactory::CreateLineExplicit() {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXLine);
    Protocol::InitConfiguration(feature);
    Protocol::StampLineKind<VYKIHUXLine>(feature);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
    Protocol::StoreTolerance(feature);
    return VYKIHUXLine_var(feature);
  });
}

// The private factory makes the datum lines (through CreateLineExplicit), their geometry and
// their name. Without one, the named forms raise the null-pointer error.
VYKIHUXLine_var VYKHUXFactory::CreateLineDatumPtPt(const double (&first)[3], const double (&second)[3],
                                                   VYKUnicodeString name) {
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  return privateFactory->CreateLineDatumPtPt(VYKMathPoint(first), VYKMathPoint(second), name);
}

VYKIHUXLine_var VYKHUXFactory::CreateLineDatumPtDir(const double (&origin)[3], const double (&direction)[3],
                                                    VYKUnicodeString name) {
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  return privateFactory->CreateLineDatumPtDir(VYKMathPoint(origin), VYKMathVector(direction), name);
}

// A null pointer stands for (0, 0, 0); the direction is normalised. Without a private factory
// the result is empty.
VYKIHUXLine_var VYKHUXFactory::CreateLineDatumPtDirCoord(const double* origin, const double* direction) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  const VYKMathPoint from = PointOr0(origin);
  const VYKMathVector along = Protocol::NormalizedDirection(direction);
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  if (!privateFactory) return nullptr;
  return privateFactory->CreateLineDatumPtDir(from, along, VYKUnicodeString(""));
}

VYKIHUXLine_var VYKHUXFactory::CreateLineDatumPtPtCoord(const double* first, const double* second) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  const VYKMathPoint from = PointOr0(first);
  const VYKMathPoint to = PointOr0(second);
  VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
  return Protocol::Guarded([&] {
    VYKIHUXLine_var line;
    if (!!privateFactory) line = privateFactory->CreateLineDatumPtPt(from, to, VYKUnicodeString(""));
    return line;
  });
}

// ===== The axes.

// Not a sub-typed line: no kind, no tolerance. It is drawn in the axis style.
VYKIHUXAxisLine_var VYKHUXFactory::CreateAxisLine(VYKISpecObject_var element, int type, VYKISpecObject_var direction) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXAxisLine);
    VYKIHUXAxisLine_var axis(feature);
    if (!!axis) {
      axis->SetElement(Protocol::Cast<VYKISpecObject_var>(element));
      axis->SetType(type);
      axis->SetDirection(direction);
      Protocol::InitConfiguration(axis);
    }
    Protocol::SetDatumMode(feature, Protocol::kNotADatum);
    VYKIVisProperties_var properties(feature);
    if (!!properties) {
      VYKVisPropertiesValues style;
      style.SetLineType(kAxisLineType, kNotInherited);
      properties->SetPropertyValues(style, kLineTypeProperty, kEdgeGeometry, kNotInherited, kApplyMode);
    }
    return axis;
  });
}

// An axis of the part's reference frame (1 x, 2 y, 3 z, through the origin) or, for any other
// reference number, the axis through the origin and along the direction given. Every reference
// number below 4 makes a fixed datum; 4 and above leave it free to move.
VYKIHUXAxisExplicit_var VYKHUXFactory::CreateAxisExplicit(const int& referenceNumber, const double* origin,
                                                          const double* direction) {
  Protocol::LoadKnowledgeFunctions(_fenrixFlag);
  ConfigurationRef configuration(new VYKSoftwareConfiguration);
  return Protocol::Guarded([&] {
    const int number = referenceNumber;
    // The caller's triples are read only for an axis that is not a frame axis; a missing one is
    // refused before anything is made, not read through.
    if (!IsFrameAxis(number) && (!origin || !direction)) ThrowErrorNullVar();

    VYKISpecObject_var feature = InstanciateFeature(charHUXAxisExplicit);
    Protocol::StampLineKind<VYKIHUXAxisExplicit>(feature);
    Protocol::SetDatumMode(feature, Protocol::kDatum);
    VYKIHUXAxisExplicit_var axis(feature);
    if (!!axis) axis->SetAxisReferenceNumber(referenceNumber);

    VYKMathPoint from;
    VYKMathVector along;
    switch (number) {
      case 1:
        along.SetCoord(1.0, 0.0, 0.0);
        break;
      case 2:
        along.SetCoord(0.0, 1.0, 0.0);
        break;
      case 3:
        along.SetCoord(0.0, 0.0, 1.0);
        break;
      default:
        from = VYKMathPoint(origin);
        along = VYKMathVector(direction);
        break;
    }

    VYKIContainer_var container(GetImpl());
    VYKGeoFactory_var geoFactory;
    VYKTezFactoryUtilities::GetGeoFactory(container, geoFactory);
    VYKTopData data(configuration.get());
    VYKBody_var body = BuildAxisWire(geoFactory, data, from, along);

    VYKISpecObject_var spec(axis);
    VYKIBloc_var bloc(spec);
    if (IsFixedAxis(number) && !!bloc) bloc->SetFixStatus(kFixed);
    VYKTezFactoryUtilities::CreateScope(spec, body);
    return axis;
  });
}
