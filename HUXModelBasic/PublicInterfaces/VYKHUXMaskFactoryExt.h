#pragma once
// VYKIHUXMaskFactory of a part's feature container ("VYKFeatCont"): the part's mask set and
// the masks of the two types, each position by three values or by a reference point. A new
// mask is marked not a datum, given its settings, then put into the part's mask set (made on
// the first need). A mask whose setting failed is removed at once (through its life cycle)
// and the result is empty. The factory holds no state and opens no catalog. Platform errors
// of the start-ups are thrown on; others reach the caller unchanged.
#include <functional>

#include "VYKIContainer.h"
#include "VYKIHUXMaskFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXMaskFactoryExt : public VYKIHUXMaskFactory {
  VYKDeclareClass;

 public:
  VYKHUXMaskFactoryExt();
  // Only allocates the object.
  static VYKBaseUnknown* CreateItself();

  // The part's first direct child that answers VYKIHUXMaskSet; when there is none and
  // iCreateIfNone is not 0, a new set at child position 4 (or last, on a part with fewer
  // children), and the part redrawn.
  VYKIHUXMaskSet_var GetMaskSet(int iCreateIfNone) override;
  VYKIHUXMask_var CreateMaskType1ByValues(const double& x1, const double& y1, const double& z1, const double& x2,
                                          const double& y2, const double& z2, const VYKISpecObject_var& axis) override;
  VYKIHUXMask_var CreateMaskType1ByRefs(const VYKISpecObject_var& point1, const VYKISpecObject_var& point2,
                                        const VYKISpecObject_var& axis) override;
  VYKIHUXMask_var CreateMaskType2ByValues(const double& x, const double& y, const double& z, const double& sizeX,
                                          const double& sizeY, const double& sizeZ,
                                          const VYKISpecObject_var& axis) override;
  VYKIHUXMask_var CreateMaskType2ByRef(const VYKISpecObject_var& point, const double& sizeX, const double& sizeY,
                                       const double& sizeZ, const VYKISpecObject_var& axis) override;

 protected:
  ~VYKHUXMaskFactoryExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  // The start-up "HUXMaskSet" of the main catalog, or empty.
  void GetMaskSetStartUp(VYKISpecObject_var& out, const VYKIContainer_var& container);
  // A new "HUXMask" marked not a datum, or empty.
  VYKISpecObject_var InstanciateMask(const VYKIContainer_var& container);

  // The setter calls of one creator on the new mask, in order, up to the first failure status,
  // which they answer.
  using Settings = std::function<HRESULT(VYKIHUXMask& mask)>;
  // Makes the mask and gives it `settings`: a failure removes it and gives an empty result;
  // otherwise it goes into the mask set.
  VYKIHUXMask_var MakeMask(const Settings& settings);
};

// The creation function registered for ("VYKFeatCont", VYKIHUXMaskFactory).
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXMaskFactoryVYKHUXMaskFactoryExt(VYKBaseUnknown* extended, const IID& iid);
