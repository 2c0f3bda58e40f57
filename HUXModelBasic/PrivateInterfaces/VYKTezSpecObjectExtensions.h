#pragma once
// The spec-object extensions: the fast-run adapter attached unchanged to eleven late types, and
// seven per-type classes whose update is handed to VYKTezMecModImpl through VYKITezSpecObject.
#include "VYKEKRVSpecObjectAdpt.h"
#include "VYKITezSpecObject.h"

// The platform's fast-run spec-object adapter, extending "HUXSplit" and ten more late types.
class VYKExport VYKTezSpecObjectExtFastRun : public VYKEKRVSpecObjectAdpt {
  VYKDeclareClass;

 public:
  static VYKBaseUnknown* CreateItself();
};

// The per-type classes: (late type, class, base class, base metaclass, create function, line).
// The includer defines HUX_SPEC_KIND; this list undefines it.
#define HUX_SPEC_KINDS                                                                                                \
  HUX_SPEC_KIND(AxisSystem, VYKTezSpecObjectExtOfAxisSystem, VYKMf3DGeometricalElement, VYKMf3DGeometricalElement,    \
                "createVYKTezSpecObjectImplOfAxisSystem", 59)                                                         \
  HUX_SPEC_KIND(HUX2DViewThickness, VYKTezSpecObjectExtOfHUX2DViewThickness, VYKMf3DGeometricalElement,               \
                VYKMf3DGeometricalElement, "createVYKTezSpecObjectImplOfHUX2DViewThickness", 59)                      \
  HUX_SPEC_KIND(HUX3DWSupport, VYKTezSpecObjectExtOfHUX3DWSupport, VYKMfMechanicalFeature, VYKMf3DGeometricalElement, \
                "createVYKTezSpecObjectImplOfHUX3DWSupport", 49)                                                      \
  HUX_SPEC_KIND(HUXSection, VYKTezSpecObjectExtOfHUXSection, VYKMfMechanicalFeature, VYKMfMechanicalFeature,          \
                "createVYKTezSpecObjectImplOfHUXSection", 54)                                                         \
  HUX_SPEC_KIND(HUXSweep, VYKTezSpecObjectExtOfHUXSweep, VYKEKRVSpecObjectAdpt, VYKMf3DGeometricalElement,            \
                "createVYKTezSpecObjectImplOfHUXSweep", 68)                                                           \
  HUX_SPEC_KIND(HUXSweepSketch, VYKTezSpecObjectExtOfHUXSweepSketch, VYKMf3DGeometricalElement,                       \
                VYKMf3DGeometricalElement, "createVYKTezSpecObjectImplOfHUXSweepSketch", 59)                          \
  HUX_SPEC_KIND(HUXWSupport, VYKTezSpecObjectExtOfHUXWSupport, VYKMfMechanicalFeature, VYKMf3DGeometricalElement,     \
                "createVYKTezSpecObjectImplOfHUXWSupport", 48)

#define HUX_SPEC_KIND(LateType, Class, Base, BaseMeta, Function, Line) \
  class VYKExport Class : public Base {                                \
    VYKDeclareClass;                                                   \
                                                                       \
   public:                                                             \
    static VYKBaseUnknown* CreateItself();                             \
    int Update(VYKBaseUnknown_var domain) override;                    \
    HUX_SPEC_KIND_MORE_##LateType                                      \
                                                                       \
        private : static VYKITezSpecObject* _implementation;           \
  };
// The axis system also answers its characteristic points: its origin, three times.
#define HUX_SPEC_KIND_MORE_AxisSystem \
  void GetCharacteristicPoints(VYKMathPoint& first, VYKMathPoint& second, VYKMathPoint& third) override;
#define HUX_SPEC_KIND_MORE_HUX2DViewThickness
#define HUX_SPEC_KIND_MORE_HUX3DWSupport
#define HUX_SPEC_KIND_MORE_HUXSection
#define HUX_SPEC_KIND_MORE_HUXSweep
#define HUX_SPEC_KIND_MORE_HUXSweepSketch
#define HUX_SPEC_KIND_MORE_HUXWSupport
HUX_SPEC_KINDS
#undef HUX_SPEC_KIND
