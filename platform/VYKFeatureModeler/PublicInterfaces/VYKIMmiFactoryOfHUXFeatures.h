#pragma once
// The feature modeler's factory of the wireframe datum features, asked of a part's feature
// container: a point, line, circle or plane that holds its geometry itself, or a datum of a
// dimension. Each operation answers S_OK when `out` holds a feature afterwards, E_FAIL
// otherwise.
#include "VYKIMmiMechanicalFeature.h"
#include "VYKSmartPtr.h"

class VYKMathPoint;
class VYKMathPlane;

extern VYKExport const IID IID_VYKIMmiFactoryOfHUXFeatures;

class VYKExport VYKIMmiFactoryOfHUXFeatures : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiFactoryOfHUXFeatures);

 public:
  // A datum point, at `point` when one is given.
  virtual HRESULT CreateDatumPoint(const VYKMathPoint* point, VYKIMmiMechanicalFeature_var& out) = 0;
  // A datum line, through the two points when both are given.
  virtual HRESULT CreateDatumLine(const VYKMathPoint* first, const VYKMathPoint* second,
                                  VYKIMmiMechanicalFeature_var& out) = 0;
  virtual HRESULT CreateDatumCircle(VYKIMmiMechanicalFeature_var& out) = 0;
  // A datum plane, on `plane` when one is given.
  virtual HRESULT CreateDatumPlane(const VYKMathPlane* plane, VYKIMmiMechanicalFeature_var& out) = 0;
  // A datum of dimension 0 to 3.
  virtual HRESULT CreateDatumOfDimension(short dimension, VYKIMmiMechanicalFeature_var& out) = 0;
};
VYKDeclareHandler(VYKIMmiFactoryOfHUXFeatures);
