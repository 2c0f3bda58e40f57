// The sub-type tests that ask the feature modeler about a feature: reference planes, axis
// systems, coordinate-system results, private multi-selections and shape features of a body.
#include <cstddef>

#include "VYKBody.h"
#include "VYKCoordinateSystem.h"
#include "VYKError.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIHUXTool.h"
#include "VYKIMf3DAxisSystem.h"
#include "VYKIProperty.h"
#include "VYKIPrtPart.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecObject.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMecModServices.h"
#include "VYKTezSubTypeTests.h"

namespace {

constexpr const char* kCatalogName = "VYKHybridShape";

// The transformations whose "ToTransfor" input the axis-system walk follows, in test order.
// Other transformations (scaling, affinity) end the walk like any other feature.
constexpr const char* kWalkedTransformations[] = {"HUXSymmetry", "HUXAxisToAxis", "HUXRotate", "HUXTranslate"};

// Steps after which the walk takes the element it reached as the new start of its cycle check.
// The interval doubles at each restart, so that a cycle of any length is eventually seen whole
// from a start inside it, while a cycle of up to this many elements is caught at once.
constexpr std::size_t kFirstRestart = 100;

bool IsWalkedTransformation(VYKISpecObject* feature) {
  for (const char* type : kWalkedTransformations)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

// The element a transformation transforms, asked of the transformation itself; empty when it
// has no attribute access or no valued "ToTransfor".
VYKISpecObject_var TransformedElement(VYKISpecObject* transformation) {
  VYKISpecAttrAccess_var access(transformation);
  if (!access) return {};
  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXTransfoToTransfor,
                                                                kCatalogName, "HUXTransfo", "ToTransfor", access);
  if (!key || !access->IsValuated(key)) return {};
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
}

// The rules shared by surfaces and transformations used as shape features of a body; only
// surfaces can say so through their own "ShapeFeatureIn" input.
int ShapeFeatureBodyRules(VYKBaseUnknown* object, bool readsShapeFeatureIn) {
  VYKIProperty_var property(object);
  if (property && property->HasProperty("geom_part")) return 1;
  // The feature-type field records a decision already taken: 2 yes, 1 no; anything else leaves
  // it to the rules below.
  VYKIHUXFeatureType_var featureType(object);
  if (featureType) {
    int field = featureType->GetVisuGraphField16();
    if (field == 2) return 1;
    if (field == 1) return 0;
  }
  VYKISpecObject_var feature(object);
  if (!feature) return 0;
  if (readsShapeFeatureIn) {
    VYKISpecAttrAccess_var access(object);
    if (access) {
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("ShapeFeatureIn"));
      if (key && access->IsValuated(key)) return 1;
    }
  }
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(feature->GetFather());
  if (father && VYKMecModServices::IsAMechanicalTool(father)) return 1;
  return 0;
}

}  // namespace

extern "C" {

int VYKTezIsNotAPlaneOfReference(VYKBaseUnknown* object) {
  VYKISpecObject_var feature(object);
  if (!feature) return 1;
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(feature->GetFather());
  if (!father) return 1;
  // The part feature is the father of the part's own reference planes only.
  return VYKIPrtPart_var(father) ? 0 : 1;
}

int VYKTezIsAMf3DAxisSystem(VYKBaseUnknown* object, const IID&) {
  VYKISpecObject_var current(object);
  if (!current) return 0;
  VYKBaseUnknown* start = current->GetImpl();
  std::size_t steps = 0;
  std::size_t restartAfter = kFirstRestart;
  while (IsWalkedTransformation(current)) {
    VYKISpecObject_var next = TransformedElement(current);
    if (!next) return 0;
    if (next->GetImpl() == start) return 0;  // the chain comes back on itself: no axis system at its end
    current = next;
    if (++steps == restartAfter) {
      start = current->GetImpl();
      steps = 0;
      restartAfter *= 2;
    }
  }
  return VYKIMf3DAxisSystem_var(current) ? 1 : 0;
}

int VYKTezIsSGRAMf3DAxisSystem(VYKBaseUnknown* object) {
  VYKIGeometricalElement_var element(object);
  if (!element) return 0;
  int answer = 0;
  VYKTry {
    VYKBody_var result = VYKBody_var::Adopt(element->GetBodyResult());
    answer = result && VYKCoordinateSystem_var(result) ? 1 : 0;
  }
  VYKCatch(VYKError, err) {
    err->Flush();
    answer = 0;
  }
  VYKEndTry;
  return answer;
}

int VYKTezIsAPrivateMultiSel(VYKBaseUnknown* object) {
  int value = 0;
  VYKIHUXTool_var tool(object);
  if (tool) tool->GetTool(value);
  return value;
}

int VYKTezIsAShapeFeatureBody(VYKBaseUnknown* object, const IID& iid) {
  VYKISpecObject_var feature(object);
  if (feature) {
    if (feature->IsSubTypeOf("HUXLoft") || feature->IsSubTypeOf("HUXBlend"))
      return VYKTezIsAShapeFeatureBodySurface(object, iid);
    if (feature->IsSubTypeOf("HUXTransfo")) return VYKTezIsAShapeFeatureBodyTransfo(object, iid);
  }
  return VYKIShapeFeatureBody_var(object) ? 1 : 0;
}

int VYKTezIsAShapeFeatureBodySurface(VYKBaseUnknown* object, const IID&) { return ShapeFeatureBodyRules(object, true); }

int VYKTezIsAShapeFeatureBodyTransfo(VYKBaseUnknown* object, const IID&) {
  return ShapeFeatureBodyRules(object, false);
}

}  // extern "C"
