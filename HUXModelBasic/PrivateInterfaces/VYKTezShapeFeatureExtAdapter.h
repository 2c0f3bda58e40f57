#pragma once
// The extension adapter of the shape features: each shape-feature operation is forwarded,
// unchanged, to the implementation object that GetShapeFeatureImpl gives, with the extension
// itself in front. Without an implementation object an operation throws the library's
// internal error with its own line, and forwards nothing.
#include "VYKITezShapeFeature.h"

class VYKExport VYKTezShapeFeatureExtAdapter : public VYKBaseUnknown {
 public:
  VYKTezShapeFeatureExtAdapter();

  // The implementation object serving the class's feature type; null when none can be had.
  virtual VYKITezShapeFeature* GetShapeFeatureImpl() = 0;

#define HUX_SHAPE_OPERATION(Row, Result, Name, Parameters, Arguments, Qualifier, Line, Serves) \
  virtual Result Name Parameters Qualifier;
#include "VYKTezShapeFeatureOperations.def"

 protected:
  ~VYKTezShapeFeatureExtAdapter() override;
};
