// The private factory's creators with logic of their own: the local inverse and the reuse of an
// inverse that already fits, the two curve-point constraints (whose attributes are written
// through the catalog's keys), and the mid-surface with its offset ratio.
#include <memory>

#include "VYKHUXFactoryProtocol.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIMmiSetServices.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMmiImplementServicesAccess.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezNameConstants.h"

namespace {

using Protocol = VYKHUXFactoryProtocol;
using Keys = VYKKeySetVYKHybridShape;
constexpr const char* kCatalog = "VYKHybridShape";

// An inverse made here, and the only one that can be reused, inverts its element.
constexpr int kInverted = -1;
// The curve point's tension: its value and range (lower, lower mode, upper, upper mode).
constexpr double kTension = 1.0;
constexpr double kTensionLower = 0.0, kTensionUpper = 0.0;
constexpr int kTensionLowerMode = 2, kTensionUpperMode = 0;
constexpr int kCurvePtCstCrvMode = 0;
// The mid-surface's offset ratio: value, range and step, then its two options.
constexpr double kOffsetRatio = 0.5;
constexpr double kOffsetRatioLower = 0.0, kOffsetRatioUpper = 1.0;
constexpr int kOffsetRatioLowerMode = 1, kOffsetRatioUpperMode = 1;
constexpr double kOffsetRatioStep = 0.1;
constexpr int kMidSurfaceOption = 1;
constexpr unsigned char kMidSurfaceFlag = 0;

// An existing inverse is reused only when it is no local inverse, inverts its element, is
// active and the feature modeler's set services accept it, tested in that order.
bool Reusable(const VYKBaseUnknown_var& entry, VYKIMmiSetServices* services) {
  if (!!VYKIHUXInverseLocal_var(entry)) return false;
  VYKIHUXInverse_var inverse(entry);
  if (!inverse || inverse->GetInverseOrientation() != kInverted) return false;
  VYKIMechanicalProperties_var activity(entry);
  if (!activity || activity->IsInactive() != 0) return false;
  return services->CheckFeature(entry) == S_OK;
}

// A curve point: its feature, made in a try block of its own, and its attribute interfaces,
// with the point written to its "Pt" after the block (skipped when the catalog gives no key).
// The interfaces are empty, and nothing is written, when the feature lacks either.
struct CurvePoint {
  VYKISpecObject_var feature;
  VYKISpecAttrSet_var set;
  VYKISpecAttrAccess_var access;
};

CurvePoint MakeCurvePoint(VYKHUXPrivateFactory& factory, const char* lateType, VYKISpecAttrKey** slot,
                          const VYKISpecObject_var& point) {
  Protocol::LoadKnowledgeFunctions();
  CurvePoint made;
  made.feature = Protocol::Guarded([&] { return factory.InstanciateFeature(VYKUnicodeString(lateType)); });
  VYKISpecAttrSet_var set(made.feature);
  VYKISpecAttrAccess_var access(made.feature);
  if (!set || !access) return made;
  made.set = set;
  made.access = access;
  VYKISpecAttrKey* key = Keys::GetCatalogKey(slot, kCatalog, lateType, "Pt", access);
  if (key) set->SetSpecObject(key, point, 0);
  return made;
}

}  // namespace

// The walk owns the set services and the list of pointing objects: both go on every way out,
// an error raised while an entry is tested included, and such an error reaches the caller as
// it was raised.
VYKISpecObject_var VYKHUXPrivateFactory::GetOrCreateInverseLocal(const VYKISpecObject_var& element) {
  VYKISpecObject_var result;
  {
    VYKIMmiSetServices* made = nullptr;
    const HRESULT available = VYKMmiImplementServicesAccess::CreateMmiSetServices(&made);
    VYKIMmiSetServices_var services = VYKIMmiSetServices_var::Adopt(made);
    VYKISpecAttrAccess_var access(element);
    if (available == S_OK && !!services && !!access) {
      std::unique_ptr<VYKListValVYKBaseUnknown_var> pointing(access->ListPointingObjects(IID_VYKIHUXInverse, 0, 0));
      for (int i = 1; pointing && i <= pointing->Size(); ++i) {
        VYKBaseUnknown_var entry = (*pointing)[i];
        if (Reusable(entry, services)) {
          result = entry;
          break;
        }
      }
    }
  }
  if (!!result) return result;
  return VYKISpecObject_var(CreateInverseLocal(element));
}

VYKIHUXInverseLocal_var VYKHUXPrivateFactory::CreateInverseLocal(const VYKISpecObject_var& element) {
  Protocol::LoadKnowledgeFunctions();
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(VYKUnicodeString("HUXInverseLocal"));
    VYKIHUXInverseLocal_var result(feature);
    if (!result) return result;
    VYKIHUXInverse_var inverse(result);
    if (!!inverse) {
      inverse->SetInverseElem(VYKISpecObject_var(element));
      inverse->SetInverseOrientation(kInverted);
    }
    Protocol::InitConfiguration(result);
    Protocol::Activate(result);
    Protocol::UnsetDatum(result);
    return result;
  });
}

VYKISpecObject_var VYKHUXPrivateFactory::CreateCurvePt(VYKISpecObject_var point) {
  CurvePoint made = MakeCurvePoint(*this, charHUXCurvePt, &Keys::_keyHUXCurvePtPt, point);
  return made.feature;
}

// Only the instantiation is guarded. The tension's parameter factory, manipulator and parameter
// are used untested: a container without them raises the null-pointer error after the point
// and the mode were written.
VYKISpecObject_var VYKHUXPrivateFactory::CreateCurvePtCstCrv(VYKISpecObject_var point) {
  CurvePoint made = MakeCurvePoint(*this, charHUXCurvePtCstCrv, &Keys::_keyHUXCurvePtCstCrvPt, point);
  VYKISpecObject_var result = made.feature;
  if (!made.set || !made.access) return result;
  const VYKISpecAttrSet_var& set = made.set;
  const VYKISpecAttrAccess_var& access = made.access;
  if (VYKISpecAttrKey* mode =
          Keys::GetCatalogKey(&Keys::_keyHUXCurvePtCstCrvMode, kCatalog, charHUXCurvePtCstCrv, "Mode", access))
    access->SetInteger(mode, kCurvePtCstCrvMode, 0);

  VYKINukParm_var tension = CreateRealParm(kTension, "Tension");
  VYKINukParmFactory_var parameters(Container());
  VYKIParmManipulator_var range = parameters->CreateParmManipulator();
  range->SetRange(kTensionLower, kTensionLowerMode, kTensionUpper, kTensionUpperMode);
  tension->SetManipulator(range);

  if (VYKISpecAttrKey* norm =
          Keys::GetCatalogKey(&Keys::_keyHUXCurvePtCstCrvTgtNorme, kCatalog, charHUXCurvePtCstCrv, "TgtNorme", access))
    set->SetSpecObject(norm, VYKISpecObject_var(tension), 0);
  return result;
}

// Without a parameter the mid-surface has no offset ratio, and is still set up.
HRESULT VYKHUXPrivateFactory::CreateMidSurface(VYKIHUXMidSurface_var& out) {
  return Protocol::CreateConfigured(
      out, [&] { return InstanciateFeature(VYKUnicodeString(charHUXMidSurface)); },
      [&](const VYKIHUXMidSurface_var& mid) {
        VYKINukParm_var ratio = CreateRealParm(kOffsetRatio, "OffsetRatio");
        if (!!ratio) {
          VYKIParmManipulator_var range = ratio->CreateManipulator();
          if (!!range) {
            range->SetRange(kOffsetRatioLower, kOffsetRatioLowerMode, kOffsetRatioUpper, kOffsetRatioUpperMode);
            range->SetStep(kOffsetRatioStep);
          }
          mid->SetOffsetRatio(ratio);
        }
        mid->SetIntegerOption(kMidSurfaceOption);
        mid->SetBooleanOption(kMidSurfaceFlag);
      });
}
