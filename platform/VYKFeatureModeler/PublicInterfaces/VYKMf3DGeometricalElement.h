#pragma once
// The feature modeler's base implementation of a 3D geometrical element: a mechanical feature
// that answers VYKIGeometricalElement as the geometric element of "HUXGeom" does (the same
// scope, bodies and journal lines) and its characteristic points.
#include "VYKBody.h"
#include "VYKListVal.h"
#include "VYKMathPoint.h"
#include "VYKMfMechanicalFeature.h"

class VYKGeometricalElementScope;

class VYKExport VYKMf3DGeometricalElement : public VYKMfMechanicalFeature {
  VYKDeclareClass;

 public:
  VYKMf3DGeometricalElement();

  // The operations of VYKIGeometricalElement.
  HRESULT CreateScope();
  HRESULT SetBodyList(const VYKListValVYKBaseUnknown_var& bodies);
  VYKBody* GetBodyResult();
  // Journaled "VYKMf3DGeometricalElement::GetCharacteristicPoints"; leaves the points as they
  // came.
  virtual void GetCharacteristicPoints(VYKMathPoint& first, VYKMathPoint& second, VYKMathPoint& third);

 protected:
  ~VYKMf3DGeometricalElement() override;

 private:
  VYKGeometricalElementScope* _scope;
};

// The feature modeler's slave-geometry precondition, the condition of name-only registrations
// of VYKISlaveGeometry: a feature is slave geometry while it carries the mark "SLAVE_GEOMETRY"
// (an attribute of that name, whatever its value; its presence is the mark). Journaled
// "VYKMf3DGeometricalElementSlaveGeometryPreCond" with the feature and the answer.
VYKExport int VYKMf3DGeometricalElementSlaveGeometryPreCond(VYKBaseUnknown* object, const IID& iid);
