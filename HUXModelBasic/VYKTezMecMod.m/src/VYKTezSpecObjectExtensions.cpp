// The spec-object extensions and their registrations, in the order they enter the dictionary.
#include "VYKTezSpecObjectExtensions.h"

#include <new>

#include "VYKFillDictionary.h"
#include "VYKI3DGeometricalElement.h"
#include "VYKIGeometricalElement.h"
#include "VYKIMechanicalFeature.h"
#include "VYKIMf3DAxisSystem.h"
#include "VYKIMfGeom.h"
#include "VYKIMfScopeAccess.h"
#include "VYKIMmiMechanicalFeature.h"
#include "VYKIMmiUseGeometricalElement.h"
#include "VYKISlaveGeometry.h"
#include "VYKMetaClass.h"
#include "VYKTezImplementationLookup.h"
#include "VYKTezLibrary.h"

// The same name serves as the key under which the metaclass is retrieved below.
const char* VYKTezSpecObjectExtFastRun::ClassName() { return "VYKTezSpecObjectExtFastRun"; }

// One extension class serves eleven late types: HUXSplit, named in the retrieval, and the ten
// added in the loop. The local static makes the metaclass ready on first call, which matters
// because the registrations at the end of the file already ask for it while the library loads.
VYKMetaClass* VYKTezSpecObjectExtFastRun::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* made = fct_RetrieveMetaObject(ClassName(), 2, VYKMf3DGeometricalElement::MetaObject(), "HUXSplit",
                                                VYKTezLibraryName, sizeof(VYKTezSpecObjectExtFastRun));
    // Each type listed here, and HUXSplit, also has its own slave-geometry entry below. A type
    // added to only one of the two places would get the ties without the precondition entry, or
    // the reverse.
    for (const char* lateType : {"HUXIntersect", "HUXCurvePar", "HUXOffset", "HUXExtrapol", "HUXSphere", "HUXSymmetry",
                                 "HUXExtrude", "HUXLine", "HUXPlane", "HUXTrim"})
      made->SetExtensionOf(lateType);
    return made;
  }();
  return meta;
}

// Returns null instead of throwing when memory runs out.
VYKBaseUnknown* VYKTezSpecObjectExtFastRun::CreateItself() { return new (std::nothrow) VYKTezSpecObjectExtFastRun; }

namespace {

// The delegated update: the implementation found (or the internal error with the class's file
// and line), asked for the extension with a copy of the domain.
int DelegatedUpdate(VYKITezSpecObject*& cache, const char* function, VYKBaseUnknown* extension,
                    const VYKBaseUnknown_var& domain, const char* file, int line) {
  // The cache is the calling class's own static pointer, passed by reference so that the lookup
  // can fill it for later updates. Each class therefore keeps its own implementation.
  VYKITezSpecObject* implementation = VYKTezFindImplementation(cache, function, false);
  // Despite the parameter's name, callers pass their class name as file, with a fixed number as
  // line. A missing axis-system implementation is thus reported as
  // VYKTezSpecObjectExtOfAxisSystem, 59.
  if (!implementation) VYKTezThrowInternalError(file, line);
  return implementation->Update(extension, domain);
}

}  // namespace

// Each row gives a class its name, a metaclass for a single late type, an empty implementation
// cache and a creator. Base, Function and Line are not used in this expansion. Update is defined
// separately below, because the sweep's needs more than the plain delegation.
#define HUX_SPEC_KIND(LateType, Class, Base, BaseMeta, Function, Line)                                          \
  const char* Class::ClassName() { return #Class; }                                                             \
  VYKMetaClass* Class::MetaObject() {                                                                           \
    static VYKMetaClass* meta =                                                                                 \
        fct_RetrieveMetaObject(#Class, 2, BaseMeta::MetaObject(), #LateType, VYKTezLibraryName, sizeof(Class)); \
    return meta;                                                                                                \
  }                                                                                                             \
  VYKITezSpecObject* Class::_implementation = nullptr;                                                          \
  VYKBaseUnknown* Class::CreateItself() { return new (std::nothrow) Class; }
// The expansion must come before the update definitions' macro is undone and after HUX_SPEC_KIND
// is defined, since the list only names that macro.
HUX_SPEC_KINDS
#undef HUX_SPEC_KIND

#define HUX_PLAIN_UPDATE(Class, Function, Line)                                    \
  int Class::Update(VYKBaseUnknown_var domain) {                                   \
    return DelegatedUpdate(_implementation, Function, this, domain, #Class, Line); \
  }
HUX_PLAIN_UPDATE(VYKTezSpecObjectExtOfAxisSystem, "createVYKTezSpecObjectImplOfAxisSystem", 59)
HUX_PLAIN_UPDATE(VYKTezSpecObjectExtOfHUX2DViewThickness, "createVYKTezSpecObjectImplOfHUX2DViewThickness", 59)
HUX_PLAIN_UPDATE(VYKTezSpecObjectExtOfHUX3DWSupport, "createVYKTezSpecObjectImplOfHUX3DWSupport", 49)
HUX_PLAIN_UPDATE(VYKTezSpecObjectExtOfHUXSection, "createVYKTezSpecObjectImplOfHUXSection", 54)
HUX_PLAIN_UPDATE(VYKTezSpecObjectExtOfHUXSweepSketch, "createVYKTezSpecObjectImplOfHUXSweepSketch", 59)
HUX_PLAIN_UPDATE(VYKTezSpecObjectExtOfHUXWSupport, "createVYKTezSpecObjectImplOfHUXWSupport", 48)
#undef HUX_PLAIN_UPDATE

// The sweep's update runs in the fast-run bracket, closed once: after the update, or with the
// platform error it raised. An error of another kind passes with the bracket left open: the
// caller's then.
int VYKTezSpecObjectExtOfHUXSweep::Update(VYKBaseUnknown_var domain) {
  // Opened outside the try block, so an error raised while opening goes straight to the caller and
  // neither closing call runs.
  InitFastRun();
  int result = 0;
  VYKTry {
    result = DelegatedUpdate(_implementation, "createVYKTezSpecObjectImplOfHUXSweep", this, domain,
                             "VYKTezSpecObjectExtOfHUXSweep", 68);
    CloseFastRun();
  }
  // The bracket is closed with the error before the rethrow, because nothing after the rethrow
  // would run. The caller still receives the original failure and no result value.
  VYKCatch(VYKError, err) {
    CloseFastRunError(err);
    VYKRethrow(err);
  }
  // Code below this point is reached only when the update and the normal closing both succeeded.
  VYKEndTry;
  return result;
}

// All three points receive the axis system's origin: with an origin at (10, 0, 5), each becomes
// (10, 0, 5). If the extended object is not an axis system, the arguments keep the caller's
// values.
void VYKTezSpecObjectExtOfAxisSystem::GetCharacteristicPoints(VYKMathPoint& first, VYKMathPoint& second,
                                                              VYKMathPoint& third) {
  VYKIMf3DAxisSystem_var axisSystem(GetImpl());
  if (!axisSystem) return;
  axisSystem->GetOrigin(first);
  // Copied from first and not read again, so if GetOrigin writes nothing, all three end up with
  // the value the caller passed in first.
  second = first;
  third = second;
}

// Tie creation functions and registrations.
#define HUX_SPEC_TIE(Itf, Class)                                                                                    \
  VYKExport VYKBaseUnknown* CreateTIE##Itf##Class(VYKBaseUnknown* extended, const IID& iid);                        \
  VYKBaseUnknown* CreateTIE##Itf##Class(VYKBaseUnknown* extended, const IID& iid) {                                 \
    return Tie_Construct(                                                                                           \
        extended, Class::MetaObject(), iid, Class::CreateItself,                                                    \
        [](VYKBaseUnknown* impl) -> VYKBaseUnknown* { return new VYKTie##Itf<Class>(static_cast<Class*>(impl)); }); \
  }                                                                                                                 \
  static VYKFillDictionary g_register##Itf##Class(Class::MetaObject(), Itf::MetaObject(), CreateTIE##Itf##Class,    \
                                                  nullptr, 1);
// The eight interfaces shared by the full geometric extensions. Each line both defines a creation
// function and registers it, so using the set twice for one class would define the same names
// twice. The axis system does not use it: it has a ninth interface, VYKIMfGeom, placed in the
// middle of its own list.
#define HUX_SPEC_SET(Class)                         \
  HUX_SPEC_TIE(VYKI3DGeometricalElement, Class)     \
  HUX_SPEC_TIE(VYKIGeometricalElement, Class)       \
  HUX_SPEC_TIE(VYKIMechanicalFeature, Class)        \
  HUX_SPEC_TIE(VYKIMfScopeAccess, Class)            \
  HUX_SPEC_TIE(VYKIMmiMechanicalFeature, Class)     \
  HUX_SPEC_TIE(VYKIMmiUseGeometricalElement, Class) \
  HUX_SPEC_TIE(VYKISlaveGeometry, Class)            \
  HUX_SPEC_TIE(VYKISpecObject, Class)
// Slave geometry only while the feature modeler's precondition passes.
#define HUX_SPEC_SLAVE(LateType)                                                              \
  static VYKFillDictionary g_registerSlave##LateType(#LateType, "VYKISlaveGeometry", nullptr, \
                                                     VYKMf3DGeometricalElementSlaveGeometryPreCond, 0);

// The registrations are static objects built from top to bottom at load, so moving a line changes
// the order of the dictionary. This set adds eight ties, and the eleven slave entries after it add
// one for each late type of the class, with no creation function but with the precondition. The
// two supports and the section register only VYKISpecObject and have no slave entry.
HUX_SPEC_SET(VYKTezSpecObjectExtFastRun)
HUX_SPEC_SLAVE(HUXCurvePar)
HUX_SPEC_SLAVE(HUXExtrapol)
HUX_SPEC_SLAVE(HUXExtrude)
HUX_SPEC_SLAVE(HUXIntersect)
HUX_SPEC_SLAVE(HUXLine)
HUX_SPEC_SLAVE(HUXOffset)
HUX_SPEC_SLAVE(HUXPlane)
HUX_SPEC_SLAVE(HUXSphere)
HUX_SPEC_SLAVE(HUXSplit)
HUX_SPEC_SLAVE(HUXSymmetry)
HUX_SPEC_SLAVE(HUXTrim)
HUX_SPEC_TIE(VYKI3DGeometricalElement, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKIGeometricalElement, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKIMechanicalFeature, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKIMfGeom, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKIMfScopeAccess, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKIMmiMechanicalFeature, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKIMmiUseGeometricalElement, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKISlaveGeometry, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_TIE(VYKISpecObject, VYKTezSpecObjectExtOfAxisSystem)
HUX_SPEC_SLAVE(AxisSystem)
HUX_SPEC_SET(VYKTezSpecObjectExtOfHUX2DViewThickness)
HUX_SPEC_SLAVE(HUX2DViewThickness)
HUX_SPEC_TIE(VYKISpecObject, VYKTezSpecObjectExtOfHUX3DWSupport)
HUX_SPEC_TIE(VYKISpecObject, VYKTezSpecObjectExtOfHUXSection)
HUX_SPEC_SET(VYKTezSpecObjectExtOfHUXSweep)
HUX_SPEC_SLAVE(HUXSweep)
HUX_SPEC_SET(VYKTezSpecObjectExtOfHUXSweepSketch)
HUX_SPEC_SLAVE(HUXSweepSketch)
HUX_SPEC_TIE(VYKISpecObject, VYKTezSpecObjectExtOfHUXWSupport)
