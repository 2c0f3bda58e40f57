/*
 * Furnishes a new mechanical part with its three reference planes and, when the settings ask for
 * them, an absolute axis system and a working support. SetUpNewPart does this in one pass: the
 * planes come first, because the axis system is built upon them, and are either made here or read
 * back from the part when the platform has already made them. The infrastructure settings are read
 * next and decide the two optional steps, which do not depend on each other. Failures around the
 * planes end the set-up with E_FAIL, while unavailable settings or factories for the optional
 * items leave it at S_OK.
 */
#include "VYKTezNewPartApplication.h"

#include "VYKFillDictionary.h"
#include "VYKIContainer.h"
#include "VYKIDescendants.h"
#include "VYKIGraphicProperties.h"
#include "VYKIHUXPlane.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIHUXReferencesFactory.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKIMf3DAxisSystemFactory.h"
#include "VYKIMf3DAxisSystemManager.h"
#include "VYKIMmiPartInfrastructureSettingAtt.h"
#include "VYKIPrtPart.h"
#include "VYKInstantiateComponent.h"
#include "VYKKeySetMechMod.h"
#include "VYKMathPlane.h"
#include "VYKMmrLevelManagerGen2.h"
#include "VYKMsgCatalog.h"
#include "VYKTezLibrary.h"
#include "VersionManagement.h"

VYKImplementClass(VYKTezNewPartApplication, 4, VYKIMmiNewPartApplication, "MechanicalPart", VYKTezLibraryName)

namespace {

// The part's reference planes, in the order they are made, placed and listed.
struct ReferencePlane {
  // The two vectors span the plane from the origin, and position is the rank given to AddChild.
  const char* name;
  VYKMathVector first, second;
  int position;
};
// In each row, first cross second gives the remaining axis in its positive sense: (0,0,1) x
// (1,0,0) = (0,1,0), so the zx-plane has y as its normal. Swapping the two vectors would turn the
// normal round.
const ReferencePlane kPlanes[3] = {
    {"xy-plane", {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 1},
    {"yz-plane", {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, 2},
    {"zx-plane", {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, 3},
};
// Indices into the local planes array; they must keep the row order of kPlanes, since the creation
// loop fills the array by row number.
enum { kXY, kYZ, kZX };

// The settings interface, released on every way out.
struct HeldSettings {
  VYKIMmiPartInfrastructureSettingAtt* settings = nullptr;
  ~HeldSettings() {
    if (settings) settings->Release();
  }
};

// The status is tested first, so a getter that fails leaves the option off whatever it wrote into
// the value.
bool Asked(HRESULT status, int value) { return SUCCEEDED(status) && value; }

}  // namespace

VYKTezNewPartApplication::VYKTezNewPartApplication() = default;
VYKTezNewPartApplication::~VYKTezNewPartApplication() = default;
VYKBaseUnknown* VYKTezNewPartApplication::CreateItself() { return new VYKTezNewPartApplication; }

HRESULT VYKTezNewPartApplication::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMmiNewPartApplication>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKTezNewPartApplication::SetUpNewPart() {
  VYKISpecObject_var part(this);
  if (!part) return E_FAIL;
  VYKIContainer_var container = VYKIContainer_var::Adopt(part->GetFeatContainer());
  if (!container) return E_FAIL;

  VYKISpecObject_var planes[3];
  // Zero means that the planes have to be made here. With any other value the part's own planes
  // are used, and they are fetched only if an axis system is wanted.
  const int platformPlanes = VYKMmrLevelManagerGen2::NEW_PART_WITH_REFPLANE();
  if (platformPlanes == 0) {
    const VYKMathPoint origin(0.0, 0.0, 0.0);
    VYKIHUXPrivateFactory_var factory(container);
    if (!factory) return E_FAIL;
    for (int i = 0; i < 3; ++i)
      planes[i] = factory->CreateNoModifyPlaneDatum(VYKMathPlane(origin, kPlanes[i].first, kPlanes[i].second),
                                                    VYKUnicodeString(kPlanes[i].name));
    VYKIDescendants_var descendants(part);
    if (!descendants) return E_FAIL;
    for (int i = 0; i < 3; ++i) descendants->AddChild(planes[i], kPlanes[i].position);
    VYKISpecAttrAccess_var access(part);
    if (!access) return E_FAIL;
    // Being a child of the part is not enough: the planes are also recorded under the part's
    // reference-planes key, in table order.
    for (const VYKISpecObject_var& plane : planes)
      access->SetSpecObject(VYKKeySetMechMod::GetKeyMechanicalPart_ReferencePlanes(access), plane, 0);
  }

  HeldSettings held;
  void* answered = nullptr;
  // Settings that cannot be reached are no error. The part keeps its planes, gets neither optional
  // item, and the set-up still succeeds.
  if (FAILED(VYKInstantiateComponent("VYKMmuPartInfrastructureSettingCtrl", IID_VYKIMmiPartInfrastructureSettingAtt,
                                     &answered)) ||
      !answered)
    return S_OK;
  held.settings = static_cast<VYKIMmiPartInfrastructureSettingAtt*>(answered);

  int createAxisSystem = 0;
  const HRESULT axisStatus = held.settings->GetAxisSystemCreation(createAxisSystem);
  if (Asked(axisStatus, createAxisSystem) && VersionManagement::IsVykback() == 0) {
    if (platformPlanes != 0) {
      VYKIPrtPart_var prtPart(part);
      VYKListValVYKISpecObject_var listed;
      if (prtPart) prtPart->GetReferencePlanes(listed);
      // The list counts from 1 and is read by position as xy, yz, zx. Another size or an empty
      // entry would put planes on the wrong axes, so the set-up stops before creating the axis
      // system.
      if (listed.Size() != 3) return E_FAIL;
      for (int i = 1; i <= 3; ++i)
        if (!listed[i]) return E_FAIL;
      planes[kXY] = listed[1];
      planes[kYZ] = listed[2];
      planes[kZX] = listed[3];
    }
    const VYKMathAxis axis;
    VYKIMf3DAxisSystemFactory_var axisFactory(container);
    VYKIMf3DAxisSystem_var axisSystem;
    if (axisFactory) axisFactory->CreateAxisSystem(axis, axisSystem);
    // If no axis system could be made, or a plane is empty, this step is passed over without an
    // error and the working support is still considered.
    if (axisSystem && planes[kXY] && planes[kYZ] && planes[kZX]) {
      // Each slot takes the plane perpendicular to its axis: 1 (x) gets yz, 2 (y) gets zx, 3 (z)
      // gets xy. This is not the order of kPlanes, so a plain loop over the array would pair them
      // wrongly.
      axisSystem->SetPlane(1, planes[kYZ]);
      axisSystem->SetPlane(2, planes[kZX]);
      axisSystem->SetPlane(3, planes[kXY]);
      for (int i : {kYZ, kZX, kXY}) {
        VYKIGraphicProperties_var graphics(planes[i]);
        // Reached only once the axis system has taken the planes; without one, their display mode
        // stays as it was.
        if (graphics) graphics->SetDisplayMode(0);
      }
      const VYKUnicodeString name = VYKMsgCatalog::BuildMessage("axisSystemNLS", "AbsoluteaxisSystem", nullptr, 0, "");
      VYKISpecObject_var(axisSystem)->SetDisplayName(name);
      VYKIMf3DAxisSystemManager_var manager(container);
      if (manager) manager->SetAxisSystem(axisSystem);
    }
  }

  int createWorkingSupport = 0;
  const HRESULT supportStatus = held.settings->GetWorkingSupportCreation(createWorkingSupport);
  if (Asked(supportStatus, createWorkingSupport) && VersionManagement::IsVykback() == 0) {
    VYKIHUXWorkingSupportFactory_var supports(container);
    VYKIHUXReferencesFactory_var references(container);
    if (supports && references) {
      // The set is obtained before the support is created, so that no support is made without a
      // set to hold it.
      VYKIHUXWorkingSupportSet_var set = supports->GetWorkingSupportSet(1);
      if (set) {
        VYKIHUXWorkingSupport_var workingSupport = references->CreateReferences();
        if (workingSupport) {
          // The support joins the set first and is then made the active one of that set.
          set->AddWorkingSupport(workingSupport, 0);
          set->SetActiveWorkingSupport(workingSupport);
        }
      }
    }
  }
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIMmiNewPartApplicationVYKTezNewPartApplication(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezNewPartApplication::MetaObject(), iid,
                     VYKTezNewPartApplication::CreateItself);
}

static VYKFillDictionary g_registerNewPartApplication(VYKTezNewPartApplication::MetaObject(),
                                                      VYKIMmiNewPartApplication::MetaObject(),
                                                      CreateBOAVYKIMmiNewPartApplicationVYKTezNewPartApplication,
                                                      nullptr, 1);
