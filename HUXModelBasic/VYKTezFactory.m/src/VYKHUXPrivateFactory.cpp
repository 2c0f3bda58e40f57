/*
 * Creates typed features, single parameters and the TriDim feature for the container this
 * extension is attached to. The six TypeObject operations share MakeTypeObject, which turns a
 * family and an index into a late type, instantiates it and configures the result. The five
 * parameter operations share MakeParm, which creates the parameter at zero and then sets its
 * value. The features come from the catalog that the builder function at the end opens. The
 * operations listed in VYKHUXPrivateFactoryLater.def only raise an error.
 */
#include "VYKHUXPrivateFactory.h"

#include <utility>

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIHUXSweepUnspec.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"

VYKImplementClass(VYKHUXPrivateFactory, 4, VYKIHUXPrivateFactory, "VYKFeatCont", VYKTezLibraryName)

namespace {

using Protocol = VYKHUXFactoryProtocol;

// The unspecified sweep keeps its positioning inputs in a second object of its own, reachable
// only through its "PositioningInputs".
void AddPositioningInputs(const VYKISpecObject_var& sweep, const VYKIContainer_var& container) {
  // The inputs go into the container that the sweep was made in. The caller must have tested the
  // sweep, since GetImpl is called on it below without a check.
  VYKISpecObject_var inputs = VYKTezFactoryUtilities::InstanciateHUXStartUp(
      VYKHUXFactoryProtocol::ConstantName(charHUXSweepUnspecPosInputs), container);
  VYKISpecAttrSet_var set(sweep->GetImpl());
  VYKISpecAttrAccess_var access(sweep->GetImpl());
  // The key is looked up through access and the link is written through set, so both interfaces
  // are needed.
  if (!set || !access) return;
  VYKISpecAttrKey* key =
      VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXSweepUnspecPositioningInputs,
                                             "VYKHybridShape", "HUXSweepUnspec", "PositioningInputs", access);
  set->SetSpecObject(key, inputs, 0);
}

// Tells MakeTypeObject whether to load the Fenrix functions before it looks up the kind.
enum class Load { Yes, No };

// The kind makers, one for each family of the kind table: the start-up of the index's row, or
// nothing for an index without one.
VYKISpecObject_var MakeTypeObject(const VYKIContainer_var& container, VYKTezKindFamily family, int index, Load load) {
  if (load == Load::Yes) {
    // The flag starts at 0 on each call, so nothing about an earlier load is remembered here.
    VYKBoolean loaded = 0;
    VYKTezFactoryUtilities::LoadHUXFenrixFunctions(loaded);
  }
  VYKISpecObject_var result;
  VYKTry {
    const char* lateType = VYKTezKindLateType(family, index);
    if (!lateType) return result;
    result = VYKTezFactoryUtilities::InstanciateHUXStartUp(VYKHUXFactoryProtocol::ConstantName(lateType), container);
    if (family == VYKTezKindFamily::Sweep &&
        index == Protocol::KindIndex<VYKTezKindFamily::Sweep, VYKIHUXSweepUnspec> && !!result)
      AddPositioningInputs(result, container);
    Protocol::InitConfiguration(result);
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
  return result;
}

enum class Magnitude { Length, Angle, Real };
// Plain sets the value through the parameter's own Valuate, Stored through its VYKIParmAsStored
// interface.
enum class Valuation { Plain, Stored };

// Creation at 0.0 and valuation are separate steps, so both valuations share the same three
// creators. With Angle, Stored and 90.0, an angle is created at 0.0 and then gets
// ValuateStored(90.0); a parameter that does not answer VYKIParmAsStored comes back still at 0.0.
// The result is empty when the factory object does not answer VYKINukParmFactory.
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

}  // namespace

VYKHUXPrivateFactory::VYKHUXPrivateFactory() = default;
VYKHUXPrivateFactory::~VYKHUXPrivateFactory() = default;

VYKBaseUnknown* VYKHUXPrivateFactory::CreateItself() { return new VYKHUXPrivateFactory; }

HRESULT VYKHUXPrivateFactory::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXPrivateFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// Asked for again on each call and not kept, so it gives a container only once the extension is
// attached to one.
VYKIContainer_var VYKHUXPrivateFactory::Container() { return VYKIContainer_var(static_cast<VYKBaseUnknown*>(this)); }

VYKISpecObject_var VYKHUXPrivateFactory::InstanciateFeature(VYKUnicodeString lateType) {
  return VYKTezFactoryUtilities::InstanciateHUXStartUp(std::move(lateType), Container());
}

// Takes the steps of the kind makers with a fixed type, and sets the datum mark before the
// configuration. When the instantiation yields nothing, both steps are skipped and the result is
// empty.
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
      Protocol::InitConfiguration(result);
    }
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
  return result;
}

// The extension itself is handed over as the factory, so the parameter interface is looked for on
// this object and not through Container().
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
  return MakeTypeObject(Container(), VYKTezKindFamily::Point, index, Load::Yes);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateLineTypeObject(int index) {
  return MakeTypeObject(Container(), VYKTezKindFamily::Line, index, Load::Yes);
}
// The one kind maker that does not load the Fenrix functions; the other five load them on each
// call, even for an index without a row.
VYKISpecObject_var VYKHUXPrivateFactory::CreatePlaneTypeObject(int index) {
  return MakeTypeObject(Container(), VYKTezKindFamily::Plane, index, Load::No);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateCircleTypeObject(int index) {
  return MakeTypeObject(Container(), VYKTezKindFamily::Circle, index, Load::Yes);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateSweepTypeObject(int index) {
  return MakeTypeObject(Container(), VYKTezKindFamily::Sweep, index, Load::Yes);
}
VYKISpecObject_var VYKHUXPrivateFactory::CreateFilletTypeObject(int index) {
  return MakeTypeObject(Container(), VYKTezKindFamily::Fillet, index, Load::Yes);
}

#define HUX_PF_LATER(Result, Operation, Parameters)                    \
  Result VYKHUXPrivateFactory::Operation Parameters {                  \
    VYKHUXFactoryProtocol::RaiseNotYetImplemented(__LINE__, __FILE__); \
  }
#include "VYKHUXPrivateFactoryLater.def"

// The dictionary calls this only for a container that has no private factory yet. The new
// object cannot reach its container until the builder has attached it, so the catalog is
// opened on the container first: a failed opening then leaves no factory behind that would
// never open it, and the next request tries again.
VYKBaseUnknown* CreateBOAVYKIHUXPrivateFactoryVYKHUXPrivateFactory(VYKBaseUnknown* extended, const IID& iid) {
  VYKTezFactoryUtilities::OpenHUXCatalog(VYKIContainer_var(extended));
  // CreateItself is passed as a function and not called here, which leaves creating the object to
  // the builder, after the catalog has been opened.
  return ToCreateBOA(extended, nullptr, VYKHUXPrivateFactory::MetaObject(), iid, VYKHUXPrivateFactory::CreateItself);
}
