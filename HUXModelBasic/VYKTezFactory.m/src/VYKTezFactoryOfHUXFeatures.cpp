/*
 * Creates datum points, lines, circles, planes and features of a given dimension in the container
 * that the adapter extends. Each method asks GetImpl() for a factory interface and stores what
 * that factory makes in the caller's handle. CreateByData chooses between the private and the
 * public factory by whether the geometry was given. Once a factory has been called, the status is
 * read from that handle.
 */
#include "VYKTezFactoryOfHUXFeatures.h"

#include "VYKFillDictionary.h"
#include "VYKIHUXCircle.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXLine.h"
#include "VYKIHUXPlane.h"
#include "VYKIHUXPoint.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKTezLibrary.h"

// The metaclass's base is the interface's, not the adapter's.
VYKImplementClass(VYKTezFactoryOfHUXFeatures, 4, VYKIMmiFactoryOfHUXFeatures, "VYKFeatCont", VYKTezLibraryName)

namespace {

// The status of an operation: what `out` holds now.
HRESULT Holds(const VYKIMmiMechanicalFeature_var& out) { return !out ? E_FAIL : S_OK; }

// The private factory's datum creator when the data is given, else the public factory's
// explicit creator; `out` takes what the creator called gives, and is left alone when the
// container has no such factory.
template <class WithData, class WithoutData>
HRESULT CreateByData(VYKBaseUnknown* container, bool given, WithData&& withData, WithoutData&& withoutData,
                     VYKIMmiMechanicalFeature_var& out) {
  // One callable at most runs, and before this returns, so both may capture the caller's arguments
  // by reference. withData dereferences the data, so `given` must be true only when every pointer
  // it uses is set.
  if (given) {
    VYKIHUXPrivateFactory_var factory(container);
    if (!!factory) out = withData(*factory);
  } else {
    VYKIHUXFactory_var factory(container);
    if (!!factory) out = withoutData(*factory);
  }
  return Holds(out);
}

}  // namespace

VYKTezFactoryOfHUXFeatures::VYKTezFactoryOfHUXFeatures() = default;
VYKTezFactoryOfHUXFeatures::~VYKTezFactoryOfHUXFeatures() = default;

VYKBaseUnknown* VYKTezFactoryOfHUXFeatures::CreateItself() { return new VYKTezFactoryOfHUXFeatures; }

HRESULT VYKTezFactoryOfHUXFeatures::CreateDatumPoint(const VYKMathPoint* point, VYKIMmiMechanicalFeature_var& out) {
  return CreateByData(
      GetImpl(), point != nullptr,
      [&](VYKIHUXPrivateFactory& factory) { return factory.CreatePointDatum(*point, VYKUnicodeString()); },
      [](VYKIHUXFactory& factory) { return factory.CreatePointExplicit(); }, out);
}

HRESULT VYKTezFactoryOfHUXFeatures::CreateDatumLine(const VYKMathPoint* first, const VYKMathPoint* second,
                                                    VYKIMmiMechanicalFeature_var& out) {
  // Both points are needed for the private creator: with first set and second null,
  // CreateLineExplicit makes the line and first is not used.
  return CreateByData(
      GetImpl(), first && second,
      [&](VYKIHUXPrivateFactory& factory) { return factory.CreateLineDatumPtPt(*first, *second, VYKUnicodeString()); },
      [](VYKIHUXFactory& factory) { return factory.CreateLineExplicit(); }, out);
}

HRESULT VYKTezFactoryOfHUXFeatures::CreateDatumCircle(VYKIMmiMechanicalFeature_var& out) {
  VYKIHUXFactory_var factory(GetImpl());
  // Returns before out is touched, so a missing factory is a failure even when out already held a
  // feature.
  if (!factory) return E_FAIL;
  out = factory->CreateCircleExplicit();
  return Holds(out);
}

HRESULT VYKTezFactoryOfHUXFeatures::CreateDatumPlane(const VYKMathPlane* plane, VYKIMmiMechanicalFeature_var& out) {
  return CreateByData(
      GetImpl(), plane != nullptr,
      [&](VYKIHUXPrivateFactory& factory) { return factory.CreatePlaneDatum(*plane, VYKUnicodeString()); },
      [](VYKIHUXFactory& factory) { return factory.CreatePlaneExplicit(); }, out);
}

HRESULT VYKTezFactoryOfHUXFeatures::CreateDatumOfDimension(short dimension, VYKIMmiMechanicalFeature_var& out) {
  VYKIHUXFactory_var factory(GetImpl());
  if (!!factory) {
    // Dimension 2, for example, calls CreateBiDim. A value outside 0 to 3, such as 4 or -1, leaves
    // out as it came in, and Holds reports on that.
    switch (dimension) {
      case 0:
        out = factory->CreateZeroDim();
        break;
      case 1:
        out = factory->CreateMonoDim();
        break;
      case 2:
        out = factory->CreateBiDim();
        break;
      case 3:
        out = factory->CreateTriDim();
        break;
      default:
        break;
    }
  }
  return Holds(out);
}

// The name runs CreateBOA, the interface and the class together, the pattern that the macro in
// VYKTezFactoryRegistrations.cpp builds, so it must follow a renaming of either.
VYKBaseUnknown* CreateBOAVYKIMmiFactoryOfHUXFeaturesVYKTezFactoryOfHUXFeatures(VYKBaseUnknown* extended,
                                                                               const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezFactoryOfHUXFeatures::MetaObject(), iid,
                     VYKTezFactoryOfHUXFeatures::CreateItself);
}
