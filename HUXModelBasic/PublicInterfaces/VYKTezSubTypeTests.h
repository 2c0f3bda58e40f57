#pragma once
// The sub-type tests: yes-or-no questions about one object, most often a feature. Every test
// is exported under its bare name (C linkage) so that the host's other libraries can find it
// by name, and answers 1 (yes) or 0 (no); VYKTezIsAPrivateMultiSel returns the tool flag.
//
// The first argument is the object: a feature, or any interface or extension of one. Where a
// test takes an interface identifier as second argument, it does not read it; a test that
// calls another hands it on unchanged. A null object answers 0, but for the datum and
// plane-of-reference tests, which answer 1.
//
// The tests only read. They take no lock and keep nothing between calls.
#include "VYKBaseUnknown.h"
#include "VYKTypes.h"

extern "C" {

// The plain tests, one per kind of a sub-typed family: 1 exactly when the object's integer
// "Type" equals the kind index. The key is the catalog's key of "Type", found by attribute name
// alone, so any feature with a "Type" attribute is read the same way whatever its late type.
// No attribute access, or no value, gives 0.
#define HUX_SUBTYPE_TEST(Function, Family, Value) VYKExport int Function(VYKBaseUnknown* object, const IID& iid);
#include "VYKTezSubTypeTests.def"

// Knowledge-parameter tests: whether a point, line, plane or circle can stand as a knowledge
// parameter. An imported feature cannot, nor a feature whose exact late type is not the
// family's; otherwise the family's explicit kind can (a plane only when it carries no attribute
// named "NO_MODIFY"). A point made as a knowledge parameter (kind 29) always can.
VYKExport int VYKTezIsAParameterCircle(VYKBaseUnknown* object, const IID& iid);
VYKExport int VYKTezIsYLOCircle(VYKBaseUnknown* object, const IID& iid);  // the same function
VYKExport int VYKTezIsAYLOLine(VYKBaseUnknown* object, const IID& iid);
VYKExport int VYKTezIsAYLOPlane(VYKBaseUnknown* object, const IID& iid);
VYKExport int VYKTezIsPlnParameter(VYKBaseUnknown* object, const IID& iid);  // the same function
VYKExport int VYKTezIsYLOPoint(VYKBaseUnknown* object, const IID& iid);

// A datum-like geometric feature: exactly of late type "HUXZeroDim", "HUXMonoDim", "HUXBiDim"
// or "HUXTriDim" (sub-types do not count), and not imported. A null object answers 1; a
// non-null object that is no feature raises the platform's null-pointer error.
VYKExport int VYKTezIsAYLODatum(VYKBaseUnknown* object);

// 0 when the object is a feature whose father is the part feature (a reference plane), else 1.
VYKExport int VYKTezIsNotAPlaneOfReference(VYKBaseUnknown* object);

// An axis system, directly or at the end of a chain of transformations (symmetry, axis to
// axis, rotation, translation) followed through their "ToTransfor" input. A chain that ends
// without an axis system, or that comes back on itself, answers 0.
VYKExport int VYKTezIsAMf3DAxisSystem(VYKBaseUnknown* object, const IID& iid);

// A geometric element whose result body is a coordinate system. Platform errors raised while
// the result is read give 0.
VYKExport int VYKTezIsSGRAMf3DAxisSystem(VYKBaseUnknown* object);

// The tool flag of a private multi-selection, unchanged; 0 for an object without one.
VYKExport int VYKTezIsAPrivateMultiSel(VYKBaseUnknown* object);

// A shape feature of a body. Lofts and blends answer by the surface rules, transformations by
// the transformation rules, any other object by whether it answers VYKIShapeFeatureBody.
VYKExport int VYKTezIsAShapeFeatureBody(VYKBaseUnknown* object, const IID& iid);
// First match wins: the property "geom_part" (1); the feature-type field of "VisuGraph"
// (2 yes, 1 no, anything else goes on); no feature (0); a valued "ShapeFeatureIn" (1); a
// father that is a mechanical tool (1); else 0.
VYKExport int VYKTezIsAShapeFeatureBodySurface(VYKBaseUnknown* object, const IID& iid);
// As the surface rules without the "ShapeFeatureIn" step.
VYKExport int VYKTezIsAShapeFeatureBodyTransfo(VYKBaseUnknown* object, const IID& iid);

}  // extern "C"
