#include "VYKHUXPrivateFactory.h"

#include <utility>

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMfErrNotYetImplemented.h"
#include "VYKMmrBftier.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"

VYKImplementClass(VYKHUXPrivateFactory, 4, VYKIHUXPrivateFactory, "VYKFeatCont", VYKTezLibraryName)

namespace {

// One row of a family's index table.
struct KindRow {
  int index;
  const char* const* lateType;  // the name constant, read at call time
};

constexpr KindRow kPointKinds[] = {
    {0, &charHUXPointCoord},   {1, &charHUXPointOnSurface}, {2, &charHUXPointOnCurve},
    {3, &charHUXPointOnPlane}, {4, &charHUXPointCenter},    {5, &charHUXPointTangent},
    {6, &charHUXPointBetween}, {29, &charHUXInternal},      {30, &charHUXInternal},
};
constexpr KindRow kLineKinds[] = {
    {0, &charHUXLinePtPt},   {1, &charHUXLinePtDir},     {2, &charHUXLineAngle},     {3, &charHUXLineTangency},
    {4, &charHUXLineNormal}, {5, &charHUXLineBiTangent}, {6, &charHUXLineBisecting}, {30, &charHUXInternal},
};
constexpr KindRow kPlaneKinds[] = {
    {0, &charHUXPlaneEquation}, {1, &charHUXPlane3Points}, {2, &charHUXPlane2Lines}, {3, &charHUXPlane1Line1Pt},
    {4, &charHUXPlane1Curve},   {5, &charHUXPlaneTangent}, {6, &charHUXPlaneNormal}, {7, &charHUXPlaneOffset},
    {8, &charHUXPlaneOffsetPt}, {9, &charHUXPlaneAngle},   {10, &charHUXPlaneMean},  {11, &charHUXPlaneBetween},
    {30, &charHUXInternal},
};
constexpr KindRow kCircleKinds[] = {
    {0, &charHUXCircleCtrRad},     {1, &charHUXCircleCtrPt},         {2, &charHUXCircle2PointsRad},
    {3, &charHUXCircle3Points},    {4, &charHUXCircleBitangentRad},  {5, &charHUXCircleBitangentPt},
    {6, &charHUXCircleTritangent}, {7, &charHUXCircleCenterTangent}, {8, &charHUXCircleCenterAxis},
    {30, &charHUXInternal},
};
constexpr KindRow kSweepKinds[] = {
    {0, &charHUXSweepUnspec},
    {1, &charHUXSweepSegment},
    {2, &charHUXSweepCircle},
    {3, &charHUXSweepConic},
};
constexpr KindRow kFilletKinds[] = {
    {0, &charHUXFilletBiTangent},
    {1, &charHUXFilletTriTangent},
};

template <std::size_t N>
const char* LateTypeOf(const KindRow (&table)[N], int index) {
  for (const KindRow& row : table)
    if (row.index == index) return *row.lateType;
  return nullptr;
}

void Configure(const VYKBaseUnknown_var& object) {
  VYKIAlgorithmConfiguration_var configuration(object);
  if (!!configuration) configuration->InitConfiguration();
}

// The unspecified sweep keeps its positioning inputs in a second object of its own, reachable
// only through its "PositioningInputs".
void AddPositioningInputs(const VYKISpecObject_var& sweep, const VYKIContainer_var& container) {
  VYKISpecObject_var inputs = VYKTezFactoryUtilities::InstanciateHUXStartUp(
      VYKHUXFactoryProtocol::ConstantName(charHUXSweepUnspecPosInputs), container);
  VYKISpecAttrSet_var set(sweep->GetImpl());
  VYKISpecAttrAccess_var access(sweep->GetImpl());
  if (!set || !access) return;
  VYKISpecAttrKey* key =
      VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXSweepUnspecPositioningInputs,
                                             "VYKHybridShape", "HUXSweepUnspec", "PositioningInputs", access);
  set->SetSpecObject(key, inputs, 0);
}

enum class Load { Yes, No };
enum class Family { Plain, Sweep };

template <std::size_t N>
VYKISpecObject_var MakeTypeObject(const VYKIContainer_var& container, const KindRow (&table)[N], int index, Load load,
                                  Family family) {
  if (load == Load::Yes) {
    VYKBoolean loaded = 0;
    VYKTezFactoryUtilities::LoadHUXFenrixFunctions(loaded);
  }
  VYKISpecObject_var result;
  VYKTry {
    const char* lateType = LateTypeOf(table, index);
    if (!lateType) return result;
    result = VYKTezFactoryUtilities::InstanciateHUXStartUp(VYKHUXFactoryProtocol::ConstantName(lateType), container);
    if (family == Family::Sweep && index == 0 && !!result) AddPositioningInputs(result, container);
    Configure(result);
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
  return result;
}

enum class Magnitude { Length, Angle, Real };
enum class Valuation { Plain, Stored };

VYKINukParm_var MakeParm(VYKBaseUnknown* factory, Magnitude magnitude, Valuation valuation, double value,
                         const VYKUnicodeString& name) {
  VYKINukParmFactory_var parms(factory);
  if (!parms) return {};
  VYKINukParm_var parm;
  switch (magnitude) {
    case Magnitude::Length:
      parm = parms->CreateLength(name, 0.0);
      break;
    case Magnitude::Angle:
      parm = parms->CreateAngle(name, 0.0);
      break;
    case Magnitude::Real:
      parm = parms->CreateReal(name, 0.0);
      break;
  }
  if (valuation == Valuation::Stored) {
    VYKIParmAsStored_var stored(parm);
    if (!!stored) stored->ValuateStored(value);
  } else if (!!parm) {
    parm->Valuate(value);
  }
  return parm;
}

// The trace code and the place that the feature modeler's hook records for a raise.
constexpr int kRaiseTraceCode = 33339;

[[noreturn]] void RaiseNotYetImplemented(int line, const char* file) {
  VYKMmrBftier::ZyvaMmrBftier(kRaiseTraceCode, "VYKMfRaise", line, file);
  VYKError::Throw(new VYKMfErrNotYetImplemented, file, line);
}

}  // namespace

VYKHUXPrivateFactory::VYKHUXPrivateFactory() = default;
VYKHUXPrivateFactory::~VYKHUXPrivateFactory() = default;

VYKBaseUnknown* VYKHUXPrivateFactory::CreateItself() { return new VYKHUXPrivateFactory; }

HRESULT VYKHUXPrivateFactory::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXPrivateFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKIContainer_var VYKHUXPrivateFactory::Container() { return VYKIContainer_var(static_cast<VYKBaseUnknown*>(this)); }

VYKISpecObject_var VYKHUXPrivateFactory::InstanciateFeature(VYKUnicodeString lateType) {
  return VYKTezFactoryUtilities::InstanciateHUXStartUp(std::move(lateType), Container());
}

VYKISpecObject_var VYKHUXPrivateFactory::CreateTriDim() {
  VYKIContainer_var container = Container();
  VYKISpecObject_var result;
  VYKBoolean loaded = 0;
  VYKTezFactoryUtilities::LoadHUXFenrixFunctions(loaded);
  VYKTry {
    result = VYKTezFactoryUtilities::InstanciateHUXStartUp(VYKUnicodeString(charHUXTriDim), container);
    if (!!result) {
      // The one feature of the plain creators that is a datum.
      VYKISurfacicDatumBehavior_var datum(result);
      if (!!datum) datum->SetDatum();
      Configure(result);
    }
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
  return result;
}

VYKINukParm_var VYKHUXPrivateFactory::CreateStoredLengthParm(double value, VYKUnicodeString name) {
  return MakeParm(this, Magnitude::Length, Valuation::Stored, value, name);
}
VYKINukParm_var VYKHUXPrivateFactory::CreateLengthParm(double value, VYKUnicodeString name) {
  return MakeParm(this, Magnitude::Length, Valuation::Plain, value, name);
}
VYKINukParm_var VYKHUXPrivateFactory::CreateAngleParm(double value, VYKUnicodeString name) {
  return MakeParm(this, Magnitude::Angle, Valuation::Plain, value, name);
}
VYKINukParm_var VYKHUXPrivateFactory::CreateStoredAngleParm(double value, VYKUnicodeString name) {
  return MakeParm(this, Magnitude::Angle, Valuation::Stored, value, name);
}
VYKINukParm_var VYKHUXPrivateFactory::CreateRealParm(double value, VYKUnicodeString name) {
  return MakeParm(this, Magnitude::Real, Valuation::Plain, value, name);
}

VYKISpecObject_var VYKHUXPrivateFactory::CreatePointTypeObject(int index) {
  return MakeTypeObject(Container(), kPointKinds, index, Load::Yes, Family::Plain);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateLineTypeObject(int index) {
  return MakeTypeObject(Container(), kLineKinds, index, Load::Yes, Family::Plain);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreatePlaneTypeObject(int index) {
  return MakeTypeObject(Container(), kPlaneKinds, index, Load::No, Family::Plain);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateCircleTypeObject(int index) {
  return MakeTypeObject(Container(), kCircleKinds, index, Load::Yes, Family::Plain);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateSweepTypeObject(int index) {
  return MakeTypeObject(Container(), kSweepKinds, index, Load::Yes, Family::Sweep);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateFilletTypeObject(int index) {
  return MakeTypeObject(Container(), kFilletKinds, index, Load::Yes, Family::Plain);
}

#define HUX_PF_LATER(Result, Operation, Parameters) \
  Result VYKHUXPrivateFactory::Operation Parameters { RaiseNotYetImplemented(__LINE__, __FILE__); }
#include "VYKHUXPrivateFactoryLater.def"

// The dictionary calls this only for a container that has no private factory yet. The new
// object cannot reach its container until the builder has attached it, so the catalog is
// opened on the container first: a failed opening then leaves no factory behind that would
// never open it, and the next request tries again.
VYKBaseUnknown* CreateBOAVYKIHUXPrivateFactoryVYKHUXPrivateFactory(VYKBaseUnknown* extended, const IID& iid) {
  VYKTezFactoryUtilities::OpenHUXCatalog(VYKIContainer_var(extended));
  return ToCreateBOA(extended, nullptr, VYKHUXPrivateFactory::MetaObject(), iid, VYKHUXPrivateFactory::CreateItself);
}
