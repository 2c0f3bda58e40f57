#pragma once
// The graphic properties of a displayed object (a geometric feature): applied from a record of
// values, read back into one.
#include "VYKSmartPtr.h"
#include "VYKVisPropertiesValues.h"

extern VYKExport const IID IID_VYKIVisProperties;

class VYKExport VYKIVisProperties : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIVisProperties);

 public:
  // Applies the values of `values` that `propertyType` names, for the geometry `geometryType`
  // of the object. The stand-in knows the line type (property 3) of edges (geometry 3): other
  // properties and geometries are journaled and kept out, with E_FAIL.
  virtual HRESULT SetPropertyValues(VYKVisPropertiesValues& values, int propertyType, int geometryType, int inheritance,
                                    int mode) = 0;
  // The values applied for that property and geometry; E_FAIL when none was.
  virtual HRESULT GetPropertyValues(VYKVisPropertiesValues& values, int propertyType, int geometryType) = 0;
};
VYKDeclareHandler(VYKIVisProperties);
