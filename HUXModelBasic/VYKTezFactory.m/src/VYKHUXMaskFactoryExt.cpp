/*
 * Creates masks in the container this extension is attached to and files them in that container's
 * mask set. The four CreateMask operations differ in the setters they run; each hands them as a
 * lambda to MakeMask, which instantiates the mask, applies the settings and removes the mask again
 * if one of them fails. A mask whose settings fail therefore never reaches the set, which
 * GetMaskSet finds or makes. Both start-ups, mask and mask set, are taken from the catalog file
 * that VYKTezPartSets names.
 */
#include "VYKHUXMaskFactoryExt.h"

#include "LifeCycleObject.h"
#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKTezDatumServices.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"
#include "VYKTezPartSets.h"

VYKImplementClass(VYKHUXMaskFactoryExt, 4, VYKIHUXMaskFactory, "VYKFeatCont", VYKTezLibraryName)

VYKHUXMaskFactoryExt::VYKHUXMaskFactoryExt() = default;
VYKHUXMaskFactoryExt::~VYKHUXMaskFactoryExt() = default;

VYKBaseUnknown* VYKHUXMaskFactoryExt::CreateItself() { return new VYKHUXMaskFactoryExt; }

HRESULT VYKHUXMaskFactoryExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXMaskFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// Leaves out empty when the container does not answer VYKIKRVFeatureFactory. An error raised on
// the way goes on to the caller, with out already cleared.
void VYKHUXMaskFactoryExt::GetMaskSetStartUp(VYKISpecObject_var& out, const VYKIContainer_var& container) {
  out = nullptr;
  VYKTry {
    VYKIKRVFeatureFactory_var features(container);
    if (!!features) out = VYKISpecObject_var::Adopt(features->GetStartUp(strHUXMaskSet, VYKTezPartSets::CatalogFile()));
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
}

// The result is empty when the container offers no feature factory or the factory gives no mask.
// Otherwise the mask is marked not a datum before MakeMask applies any setting.
VYKISpecObject_var VYKHUXMaskFactoryExt::InstanciateMask(const VYKIContainer_var& container) {
  VYKISpecObject_var mask;
  VYKTry {
    VYKIKRVFeatureFactory_var features(container);
    if (!!features)
      mask = VYKISpecObject_var::Adopt(features->InstanciateStartUp(strHUXMask, VYKTezPartSets::CatalogFile(), ""));
    if (!!mask) VYKTezDatumServices::SetDatum(mask->GetImpl(), 0);
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
  return mask;
}

// The lambda gives FindOrMake the start-up for a new set. MakeMask passes 1, so that the first
// mask of a container can bring its set along.
VYKIHUXMaskSet_var VYKHUXMaskFactoryExt::GetMaskSet(int iCreateIfNone) {
  return VYKIHUXMaskSet_var(
      VYKTezPartSets::FindOrMake(this, IID_VYKIHUXMaskSet, iCreateIfNone, [this](const VYKIContainer_var& container) {
        VYKISpecObject_var startUp;
        GetMaskSetStartUp(startUp, container);
        return startUp;
      }));
}

VYKIHUXMask_var VYKHUXMaskFactoryExt::MakeMask(const Settings& settings) {
  VYKISpecObject_var mask = InstanciateMask(VYKIContainer_var(static_cast<VYKBaseUnknown*>(this)));
  VYKIHUXMask_var kind(mask);
  if (!!kind && FAILED(settings(*kind))) {
    // The mask has already been instantiated, so dropping the handle would not take it out again:
    // remove does that. Clearing the handle then skips the set below and makes the result empty.
    LifeCycleObject_var lifeCycle(mask);
    if (!!lifeCycle) lifeCycle->remove(0);
    mask = nullptr;
  }
  if (!!mask) {
    // The mask is returned even when there is no set to put it in, and what AddMask reports is not
    // looked at.
    VYKIHUXMaskSet_var set = GetMaskSet(1);
    if (!!set) set->AddMask(VYKIHUXMask_var(mask), 0);
  }
  return VYKIHUXMask_var(mask);
}

VYKIHUXMask_var VYKHUXMaskFactoryExt::CreateMaskType1ByValues(const double& x1, const double& y1, const double& z1,
                                                              const double& x2, const double& y2, const double& z2,
                                                              const VYKISpecObject_var& axis) {
  // Each setter runs only while hr is a success. If SetPosition1 fails, SetPosition2 is skipped
  // and the failed hr makes MakeMask remove the mask. Capturing by reference works because
  // MakeMask calls the lambda before it returns.
  return MakeMask([&](VYKIHUXMask& mask) {
    HRESULT hr = mask.SetMaskType(1);
    if (SUCCEEDED(hr)) hr = mask.SetAxis(axis);
    if (SUCCEEDED(hr)) hr = mask.SetPosition1(x1, y1, z1);
    if (SUCCEEDED(hr)) hr = mask.SetPosition2(x2, y2, z2);
    return hr;
  });
}

VYKIHUXMask_var VYKHUXMaskFactoryExt::CreateMaskType1ByRefs(const VYKISpecObject_var& point1,
                                                            const VYKISpecObject_var& point2,
                                                            const VYKISpecObject_var& axis) {
  return MakeMask([&](VYKIHUXMask& mask) {
    HRESULT hr = mask.SetMaskType(1);
    // The reference points go in before the axis here, while the form by values sets the axis
    // first.
    if (SUCCEEDED(hr)) hr = mask.SetRefPoint1(point1);
    if (SUCCEEDED(hr)) hr = mask.SetRefPoint2(point2);
    if (SUCCEEDED(hr)) hr = mask.SetAxis(axis);
    return hr;
  });
}

VYKIHUXMask_var VYKHUXMaskFactoryExt::CreateMaskType2ByValues(const double& x, const double& y, const double& z,
                                                              const double& sizeX, const double& sizeY,
                                                              const double& sizeZ, const VYKISpecObject_var& axis) {
  return MakeMask([&](VYKIHUXMask& mask) {
    HRESULT hr = mask.SetMaskType(2);
    if (SUCCEEDED(hr)) hr = mask.SetAxis(axis);
    // Type 2 has its own position setter and a size, where type 1 takes two positions.
    if (SUCCEEDED(hr)) hr = mask.SetType2Position(x, y, z);
    if (SUCCEEDED(hr)) hr = mask.SetSize(sizeX, sizeY, sizeZ);
    return hr;
  });
}

VYKIHUXMask_var VYKHUXMaskFactoryExt::CreateMaskType2ByRef(const VYKISpecObject_var& point, const double& sizeX,
                                                           const double& sizeY, const double& sizeZ,
                                                           const VYKISpecObject_var& axis) {
  return MakeMask([&](VYKIHUXMask& mask) {
    HRESULT hr = mask.SetMaskType(2);
    if (SUCCEEDED(hr)) hr = mask.SetType2RefPoint(point);
    if (SUCCEEDED(hr)) hr = mask.SetAxis(axis);
    if (SUCCEEDED(hr)) hr = mask.SetSize(sizeX, sizeY, sizeZ);
    return hr;
  });
}

VYKBaseUnknown* CreateBOAVYKIHUXMaskFactoryVYKHUXMaskFactoryExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXMaskFactoryExt::MetaObject(), iid, VYKHUXMaskFactoryExt::CreateItself);
}
