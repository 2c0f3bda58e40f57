#pragma once
// A cartesian grid ("HUXCartGrid"): two labelled directions with their steps.
#include "VYKIHUXDirection.h"
#include "VYKINukParm.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIHUXCartesianGrid;

class VYKExport VYKIHUXCartesianGrid : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCartesianGrid);

 public:
  // Each setter is journaled and writes the grid's attribute: "Type"; "LabelPosition",
  // "LabelFirstDir", "LabelSecondDir"; step parameter n at position n of "Steps".
  virtual HRESULT SetGridType(int type) = 0;
  virtual HRESULT SetLabels(int position, const VYKUnicodeString& first, const VYKUnicodeString& second) = 0;
  virtual HRESULT SetStepParameter1(const VYKINukParm_var& step) = 0;
  virtual HRESULT SetStepParameter2(const VYKINukParm_var& step) = 0;
  virtual HRESULT SetStepParameter3(const VYKINukParm_var& step) = 0;
  virtual HRESULT SetStepParameter4(const VYKINukParm_var& step) = 0;
  // The direction feature of the grid's first direction (its "Direction"), a "HUXDirection"
  // that the grid makes in its container on the first request; empty once the container is
  // closed.
  virtual VYKIHUXDirection_var GetFirstDirection() = 0;
  // The grid's origin and its two directions, from the nine values of "GridParams" (origin,
  // first direction, second direction); with fewer values the three are left as they were and
  // the answer is S_FALSE.
  virtual HRESULT GetAxis(VYKMathPoint& origin, VYKMathVector& first, VYKMathVector& second) = 0;
  // Step parameters 1 and 3 ("Steps" at those places); empty when unset.
  virtual VYKINukParm_var GetStepParameter1() = 0;
  virtual VYKINukParm_var GetStepParameter3() = 0;
};
VYKDeclareHandler(VYKIHUXCartesianGrid);
