#pragma once
// VYKIHUXGeomInstantiateInContainer of a part's feature container ("VYKFeatCont"): a start-up
// of any catalog instantiated in the container through the spec modeler's start-up handler,
// which opens the catalog there when needed. No try block: platform errors of the handler and of
// the feature's interfaces reach the caller. The factory holds no state and opens nothing itself.
#include "VYKIHUXGeomInstantiateInContainer.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXGeomInstantiateInContainer : public VYKIHUXGeomInstantiateInContainer {
  VYKDeclareClass;

 public:
  VYKHUXGeomInstantiateInContainer();
  // Only allocates the object.
  static VYKBaseUnknown* CreateItself();

  // InstanciateStartUp, then the datum mark cleared and the configuration, on a feature that
  // answers each: the status of the last of these calls made. A failure of InstanciateStartUp
  // (an empty name included), or no feature, gives E_FAIL.
  HRESULT InstanciateGeomInContainer(const VYKUnicodeString& startUpType, const VYKUnicodeString& catalogName,
                                     VYKISpecObject_var& oFeature) override;
  // E_INVALIDARG, with `oFeature` untouched, for an empty catalog name or start-up type;
  // E_FAIL and an empty `oFeature` without a container or a start-up; else the status of the
  // instantiation, E_FAIL when it made nothing.
  HRESULT InstanciateStartUp(const VYKUnicodeString& startUpType, const VYKUnicodeString& catalogName,
                             VYKISpecObject_var& oFeature) override;

 protected:
  ~VYKHUXGeomInstantiateInContainer() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

// The creation function registered for ("VYKFeatCont", VYKIHUXGeomInstantiateInContainer).
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXGeomInstantiateInContainerVYKHUXGeomInstantiateInContainer(
    VYKBaseUnknown* extended, const IID& iid);
