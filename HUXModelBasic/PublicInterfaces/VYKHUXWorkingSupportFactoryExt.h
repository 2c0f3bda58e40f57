#pragma once
// VYKIHUXWorkingSupportFactory of a part's feature container ("VYKFeatCont"): the part's
// working-support set, single working supports, cartesian grids and the 3D working support.
// Each feature comes from a start-up of the main catalog, asked of the container's feature
// factory (the factory opens no catalog), and is instantiated once more: that second object is
// the one configured and returned. The first stays in the container, fatherless and
// unconfigured, as the platform keeps every feature it made. The factory holds no state.
// Platform errors are thrown on to the caller.
#include <functional>

#include "VYKIContainer.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXWorkingSupportFactoryExt : public VYKIHUXWorkingSupportFactory {
  VYKDeclareClass;

 public:
  VYKHUXWorkingSupportFactoryExt();
  // Only allocates the object.
  static VYKBaseUnknown* CreateItself();

  // The part's first direct child that answers VYKIHUXWorkingSupportSet; when there is none
  // and iCreateIfNone is not 0, a new set at child position 4 (or last, on a part with fewer
  // children), and the part redrawn.
  VYKIHUXWorkingSupportSet_var GetWorkingSupportSet(int iCreateIfNone) override;
  // A new working support on `support` (passed on as it is, also when empty) with that active
  // grid value, configured.
  VYKIHUXWorkingSupport_var CreateWorkingSupport(const VYKISpecObject_var& support, int activeGrid) override;
  // A new cartesian grid: options 1, 3 and 2 set to 1, 0 and 0.
  VYKIHUXCartesianGrid_var CreateCartesianGrid() override;
  // A new 3D working support whose planes 1 to 3 are new working supports (no support, active
  // grid 2), their grids with options 3 and 2 set to 1 and of grid type 2.
  VYKIHUX3DFurtiveGrid_var Create3DWorkingSupport() override;

 protected:
  ~VYKHUXWorkingSupportFactoryExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  // The start-up of each feature, instantiated in the container; empty when the container has
  // no feature factory or the catalog no such start-up.
  void Instanciate3DWSupportStartUp(VYKISpecObject_var& out, const VYKIContainer_var& container);
  void InstanciateCartGridStartUp(VYKISpecObject_var& out, const VYKIContainer_var& container);
  void InstanciateWSupportSetStartUp(VYKISpecObject_var& out, const VYKIContainer_var& container);
  void InstanciateWSupportStartUp(VYKISpecObject_var& out, const VYKIContainer_var& container);

  using StartUpMember = void (VYKHUXWorkingSupportFactoryExt::*)(VYKISpecObject_var&, const VYKIContainer_var&);
  // The feature made from what the start-up member gave (empty when it gave nothing), handed
  // to `configure`; in the try block of every creator, which throws a platform error on.
  VYKISpecObject_var MakeFeature(StartUpMember startUp,
                                 const std::function<void(const VYKISpecObject_var&)>& configure);
  VYKIContainer_var Container();
};

// The creation function registered for ("VYKFeatCont", VYKIHUXWorkingSupportFactory).
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXWorkingSupportFactoryVYKHUXWorkingSupportFactoryExt(VYKBaseUnknown* extended,
                                                                                              const IID& iid);
