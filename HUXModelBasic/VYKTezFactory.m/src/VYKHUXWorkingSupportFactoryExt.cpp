/*
 * Makes working supports, cartesian grids and 3D working supports as features of the container
 * this extension is attached to, and looks up or makes the set of working supports. The three
 * creators share one road, MakeFeature: a start-up is instantiated, a second feature is
 * instantiated from it, and a callback configures that second one. A 3D working support goes down
 * the same road again for its planes. Caught platform errors are thrown on to the caller, and a
 * feature that lacks the expected interface comes back as a null handler.
 */
#include "VYKHUXWorkingSupportFactoryExt.h"

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"
#include "VYKTezPartSets.h"

// Attached to "VYKFeatCont", so that a cast of `this` can reach the other interfaces of the
// container; VYKHUXReferencesFactoryExt, attached to the same type, gets this factory through such
// a cast.
VYKImplementClass(VYKHUXWorkingSupportFactoryExt, 4, VYKIHUXWorkingSupportFactory, "VYKFeatCont", VYKTezLibraryName)

namespace {

void InstanciateStartUp(const VYKUnicodeString& type, VYKISpecObject_var& out, const VYKIContainer_var& container) {
  // Emptied before the attempt, so that a caller who catches the rethrown error finds null here
  // and not an earlier feature.
  out = nullptr;
  VYKTry { out = VYKTezFactoryUtilities::InstanciateHUXStartUp(type, container); }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
}

}  // namespace

VYKHUXWorkingSupportFactoryExt::VYKHUXWorkingSupportFactoryExt() = default;
VYKHUXWorkingSupportFactoryExt::~VYKHUXWorkingSupportFactoryExt() = default;

VYKBaseUnknown* VYKHUXWorkingSupportFactoryExt::CreateItself() { return new VYKHUXWorkingSupportFactoryExt; }

HRESULT VYKHUXWorkingSupportFactoryExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXWorkingSupportFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKIContainer_var VYKHUXWorkingSupportFactoryExt::Container() {
  return VYKIContainer_var(static_cast<VYKBaseUnknown*>(this));
}

// The start-up methods differ only in the late type. Their common signature lets MakeFeature take
// one of them as a member pointer.
void VYKHUXWorkingSupportFactoryExt::Instanciate3DWSupportStartUp(VYKISpecObject_var& out,
                                                                  const VYKIContainer_var& container) {
  InstanciateStartUp(strHUX3DWSupport, out, container);
}
void VYKHUXWorkingSupportFactoryExt::InstanciateCartGridStartUp(VYKISpecObject_var& out,
                                                                const VYKIContainer_var& container) {
  InstanciateStartUp(strHUXCartGrid, out, container);
}
// Not passed to MakeFeature: GetWorkingSupportSet calls it directly, so the set gets no second
// instantiation here.
void VYKHUXWorkingSupportFactoryExt::InstanciateWSupportSetStartUp(VYKISpecObject_var& out,
                                                                   const VYKIContainer_var& container) {
  InstanciateStartUp(strHUXWSupportSet, out, container);
}
void VYKHUXWorkingSupportFactoryExt::InstanciateWSupportStartUp(VYKISpecObject_var& out,
                                                                const VYKIContainer_var& container) {
  InstanciateStartUp(strHUXWSupport, out, container);
}

// The caller gets what InstanciateAgain returns, and `configure` sees only that feature. The
// callback runs inside the try block, so its platform errors are thrown on like those of the
// instantiation. It is called without a test of `feature`, so each callback checks the interfaces
// it asks for.
VYKISpecObject_var VYKHUXWorkingSupportFactoryExt::MakeFeature(
    StartUpMember startUp, const std::function<void(const VYKISpecObject_var&)>& configure) {
  VYKIContainer_var container = Container();
  VYKISpecObject_var feature;
  VYKTry {
    VYKISpecObject_var first;
    (this->*startUp)(first, container);
    feature = VYKTezPartSets::InstanciateAgain(first, container);
    configure(feature);
  }
  VYKCatch(VYKError, err) { VYKRethrow(err); }
  VYKEndTry;
  return feature;
}

VYKIHUXWorkingSupportSet_var VYKHUXWorkingSupportFactoryExt::GetWorkingSupportSet(int iCreateIfNone) {
  return VYKIHUXWorkingSupportSet_var(VYKTezPartSets::FindOrMake(this, IID_VYKIHUXWorkingSupportSet, iCreateIfNone,
                                                                 [this](const VYKIContainer_var& container) {
                                                                   VYKISpecObject_var startUp;
                                                                   InstanciateWSupportSetStartUp(startUp, container);
                                                                   return startUp;
                                                                 }));
}

// The support may be null: Create3DWorkingSupport passes none, and CreateReferences sets the
// supports later, plane by plane.
VYKIHUXWorkingSupport_var VYKHUXWorkingSupportFactoryExt::CreateWorkingSupport(const VYKISpecObject_var& support,
                                                                               int activeGrid) {
  return VYKIHUXWorkingSupport_var(
      MakeFeature(&VYKHUXWorkingSupportFactoryExt::InstanciateWSupportStartUp, [&](const VYKISpecObject_var& feature) {
        VYKIHUXWorkingSupport_var workingSupport(feature);
        if (!!workingSupport) {
          workingSupport->SetSupport(support);
          workingSupport->SetActiveGrid(activeGrid);
        }
        // Initialised once support and active grid are set, and asked of the feature itself, so it
        // does not depend on the working support interface.
        VYKIAlgorithmConfiguration_var configuration(feature);
        if (!!configuration) configuration->InitConfiguration();
      }));
}

VYKIHUXCartesianGrid_var VYKHUXWorkingSupportFactoryExt::CreateCartesianGrid() {
  // The grid gets no algorithm configuration.
  return VYKIHUXCartesianGrid_var(
      MakeFeature(&VYKHUXWorkingSupportFactoryExt::InstanciateCartGridStartUp, [](const VYKISpecObject_var& feature) {
        VYKIHUXGrid_var grid(feature);
        if (!grid) return;
        grid->SetGridOption1(1);
        grid->SetGridOption3(0);
        grid->SetGridOption2(0);
      }));
}

VYKIHUX3DFurtiveGrid_var VYKHUXWorkingSupportFactoryExt::Create3DWorkingSupport() {
  // No configuration of its own: each plane gets one as it is made.
  return VYKIHUX3DFurtiveGrid_var(MakeFeature(
      &VYKHUXWorkingSupportFactoryExt::Instanciate3DWSupportStartUp, [this](const VYKISpecObject_var& feature) {
        VYKIHUX3DFurtiveGrid_var furtiveGrid(feature);
        // Planes are numbered from 1, as CreateReferences reads them back with GetPlane. Without
        // the 3D interface the loop ends before a plane is made.
        for (int i = 1; !!furtiveGrid && i <= 3; ++i) {
          // A plane whose working support or grid did not come back stays unset.
          VYKIHUXWorkingSupport_var plane = CreateWorkingSupport(VYKISpecObject_var(), 2);
          if (!plane) continue;
          VYKIHUXGrid_var grid = plane->GetActiveGrid();
          if (!grid) continue;
          grid->SetGridOption3(1);
          grid->SetGridOption2(1);
          // Reached only with both a working support and its active grid, so a plane set here had
          // a grid at that moment.
          furtiveGrid->SetPlane(plane, i);
          VYKIHUXCartesianGrid_var cartesian(grid);
          // The plane is already set by now; a grid that is not cartesian only goes without the
          // type.
          if (!!cartesian) cartesian->SetGridType(2);
        }
      }));
}

VYKBaseUnknown* CreateBOAVYKIHUXWorkingSupportFactoryVYKHUXWorkingSupportFactoryExt(VYKBaseUnknown* extended,
                                                                                    const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXWorkingSupportFactoryExt::MetaObject(), iid,
                     VYKHUXWorkingSupportFactoryExt::CreateItself);
}
