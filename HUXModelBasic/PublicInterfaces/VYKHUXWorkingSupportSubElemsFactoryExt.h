#pragma once
// VYKIHUXWorkingSupportSubElemsFactory of a part's feature container ("VYKFeatCont"): makes the
// persistent grid feature of a picked grid element (VYKTezRepBRepAccessImpl), placed by step
// parameters whose formulas "a1*" followed by the count of grid steps tie it to the grid's step.
//
// The picked point P is split against the grid's second direction D2: the D2 count is the length
// of the component along D2 over the D2 step, the D1 count the length of the rest over the D1
// step, each negated when P - O points against its direction (O the grid origin). A count is 0
// for a step that holds no stored value, keeps its fraction, and is written with "%g" (six
// significant digits). The step parameters are stored lengths of 0.0 with user access 0; each
// formula is activated, evaluated and filed in the relation set of the working support's
// parameter root.
//
// A grid step whose stored value is 0 has no count: the operation gives an empty result and
// makes nothing, the steps being read and checked before any parameter, direction or feature.
// Otherwise what is made before a failure stays in the container, and a missing piece (no
// factory, relation factory, cartesian grid, working support or parameter root) gives an empty
// result. Platform errors inside the grid point, the grid plane and the grid line's construction
// are discarded; the grid point is the result even after a discarded error, the grid plane is
// the grid line until the plane is made. The factory holds no state.
#include "VYKIContainer.h"
#include "VYKIHUXGrid.h"
#include "VYKIHUXWorkingSupportSubElemsFactory.h"
#include "VYKMathPoint.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXWorkingSupportSubElemsFactoryExt : public VYKIHUXWorkingSupportSubElemsFactory {
  VYKDeclareClass;

 public:
  VYKHUXWorkingSupportSubElemsFactoryExt();
  // Only allocates the object.
  static VYKBaseUnknown* CreateItself();

  // The grid line of element type 1 (along D1) or 2 (along D2; any other type too). Errors
  // raised while the element is read reach the caller.
  VYKISpecObject_var CreateGridTranslateElement(VYKTezRepBRepAccessImpl* element) override;
  // The grid point at the picked point: "HStep" over the D1 step and "VStep" over the D2 step,
  // on the working support's support (or, for a "NO_MODIFY" projection as reference point, the
  // projection's support) from its geometric element 3 (or its grid-in element).
  VYKISpecObject_var CreateGridPoint(VYKTezRepBRepAccessImpl* element) override;
  // The grid plane at the angle "AngleNormal" (90) to the support, through the grid line of
  // element type 3 (along D1) or 4 (along D2; any other type too). Without the private factory,
  // the support or the angle, the grid line.
  VYKISpecObject_var CreateGridPlane(VYKTezRepBRepAccessImpl* element) override;

  // The grid line through P: for direction index 1 geometric element 1 moved along a new
  // direction made from geometric element 2 by the D2 steps; for any other index geometric
  // element 2 moved along the grid's first direction by the D1 steps. Its distance is
  // "TranslateStep".
  VYKISpecObject_var BuildGridTranslate(const VYKIHUXGrid_var& grid, const VYKMathPoint& pickedPoint,
                                        int directionIndex);

 protected:
  ~VYKHUXWorkingSupportSubElemsFactoryExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

// The creation function registered for ("VYKFeatCont", VYKIHUXWorkingSupportSubElemsFactory).
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXWorkingSupportSubElemsFactoryVYKHUXWorkingSupportSubElemsFactoryExt(
    VYKBaseUnknown* extended, const IID& iid);
