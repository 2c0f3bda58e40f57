#pragma once
// The range and step of a knowledge parameter, in the parameter's stored units (millimetres
// for a length, degrees for an angle). A bound's mode is the engine's code, kept as given:
// 0 no bound, 1 the bound is allowed, 2 the bound is excluded.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIParmManipulator;

class VYKExport VYKIParmManipulator : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmManipulator);

 public:
  virtual HRESULT SetRange(double lower, int lowerMode, double upper, int upperMode) = 0;
  // S_FALSE, and zeros, while no range was set.
  virtual HRESULT GetRange(double& lower, int& lowerMode, double& upper, int& upperMode) = 0;
  virtual HRESULT SetStep(double step) = 0;
  // S_FALSE, and 0, while no step was set.
  virtual HRESULT GetStep(double& step) = 0;
};
VYKDeclareHandler(VYKIParmManipulator);
