#pragma once
// The feature modeler's B-Rep services on features.
#include "VYKBaseUnknown.h"

class VYKExport VYKMfBRepServices {
 public:
  // Results of the two restore services.
  static constexpr int RestoreDone = 0;        // the delegate is the result's geometry
  static constexpr int RestoreNoResult = 1;    // no geometric element or no result body
  static constexpr int RestoreNoGeometry = 2;  // the body has no cell (of that dimension)
  static constexpr int RestoreNoFeature = -1;  // null feature

  // Re-establishes the delegation of the geometric interfaces of a feature whose geometry has
  // that dimension (0 point, 1 curve, 2 surface): the delegate becomes the geometry of the first
  // cell of that dimension of the feature's result body (VYKIGeometricalElement::GetBodyResult).
  // Without one the feature has no delegate any more.
  static int RestoreDelegatedInterfacesHUX(VYKBaseUnknown* feature, int dimension);
  // The same without a dimension: the first cell of the highest dimension the body has.
  static int RestoreDelegatedInterfaces(VYKBaseUnknown* feature);
  // 1 when a father of the feature (its father, its father's father, ...) is a B-Rep feature
  // (VYKIMfBRep); 0 otherwise and for null.
  static int IsInsideBRepFeature(VYKBaseUnknown* feature);
};
