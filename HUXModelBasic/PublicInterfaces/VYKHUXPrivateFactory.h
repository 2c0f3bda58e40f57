#pragma once
// VYKIHUXPrivateFactory of a part's feature container ("VYKFeatCont"): the kind makers of the
// sub-typed families, the knowledge-parameter makers, and the tri-dimensional datum that the
// public factory forwards to. The factory holds no state: every feature or parameter it makes
// is new, lies in its container and is attached to nothing by it.
//
// Kind makers (a new type object per call, configured when it answers
// VYKIAlgorithmConfiguration; empty for an index outside the family, and nothing made):
//   points  0 HUXPointCoord .. 6 HUXPointBetween, 29 and 30 HUXInternal
//   lines   0 HUXLinePtPt .. 6 HUXLineBisecting, 30 HUXInternal
//   planes  0 HUXPlaneEquation .. 11 HUXPlaneBetween, 30 HUXInternal
//   circles 0 HUXCircleCtrRad .. 8 HUXCircleCenterAxis, 30 HUXInternal
//   sweeps  0 HUXSweepUnspec (with its "PositioningInputs"), 1 HUXSweepSegment,
//           2 HUXSweepCircle, 3 HUXSweepConic
//   fillets 0 HUXFilletBiTangent, 1 HUXFilletTriTangent
// Platform errors are thrown on to the caller.
#include "VYKIContainer.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXPrivateFactory : public VYKIHUXPrivateFactory {
  VYKDeclareClass;

 public:
  VYKHUXPrivateFactory();
  // The creator that the creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  VYKISpecObject_var CreateTriDim() override;

  // The container's parameter factory makes the parameter with the value 0.0, then the value
  // goes to VYKINukParm::Valuate (plain makers) or VYKIParmAsStored::ValuateStored (stored
  // makers). Empty, and nothing made, when the container has no parameter factory.
  VYKINukParm_var CreateStoredLengthParm(double value, VYKUnicodeString name) override;
  VYKINukParm_var CreateLengthParm(double value, VYKUnicodeString name) override;
  VYKINukParm_var CreateAngleParm(double value, VYKUnicodeString name) override;
  VYKINukParm_var CreateStoredAngleParm(double value, VYKUnicodeString name) override;
  VYKINukParm_var CreateRealParm(double value, VYKUnicodeString name) override;

  VYKISpecObject_var CreatePointTypeObject(int index) override;
  VYKISpecObject_var CreateLineTypeObject(int index) override;
  VYKISpecObject_var CreatePlaneTypeObject(int index) override;
  VYKISpecObject_var CreateCircleTypeObject(int index) override;
  VYKISpecObject_var CreateSweepTypeObject(int index) override;
  VYKISpecObject_var CreateFilletTypeObject(int index) override;

  // Datum features from given geometry: the public factory's explicit feature of the family
  // (a datum), with the geometry's body as its scope and the name, when not empty, as its
  // alias. The geometry is made before the feature: geometry that cannot be made raises its
  // error and leaves nothing behind. A container without a public factory, or (but for the
  // plane) without a geometry factory, raises the platform's null-pointer error.
  VYKIHUXPoint_var CreatePointDatum(const VYKMathPoint& point, VYKUnicodeString name) override;
  VYKIHUXLine_var CreateLineDatumPtPt(const VYKMathPoint& first, const VYKMathPoint& second,
                                      VYKUnicodeString name) override;
  VYKIHUXLine_var CreateLineDatumPtDir(const VYKMathPoint& origin, const VYKMathVector& direction,
                                       VYKUnicodeString name) override;
  VYKIHUXPlane_var CreatePlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) override;
  // A reference plane of a part: a plane datum named `name` in the spec modeler (no alias),
  // made not a datum, then given the fix status 1 through its constraint bloc (which stores
  // nothing for a plane that is no datum), and marked "NO_MODIFY".
  VYKIHUXPlane_var CreateNoModifyPlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) override;

  // The public factory's way to the datum creators: each calls the creator of that name on
  // `factory`, and raises the platform's null-pointer error, calling nothing, when it is empty.
  static VYKIHUXPoint_var CallCreatePointDatum(VYKIHUXPrivateFactory_var factory, const VYKMathPoint& point,
                                               VYKUnicodeString name);
  // The coordinates as three doubles; a null pointer raises the null-pointer error.
  static VYKISpecObject_var CallCreatePointDatum(VYKIHUXPrivateFactory_var factory, const double* coordinates,
                                                 VYKUnicodeString name);
  static VYKIHUXLine_var CallCreateLineDatumPtPt(VYKIHUXPrivateFactory_var factory, const VYKMathPoint& first,
                                                 const VYKMathPoint& second, VYKUnicodeString name);
  static VYKIHUXLine_var CallCreateLineDatumPtDir(VYKIHUXPrivateFactory_var factory, const VYKMathPoint& origin,
                                                  const VYKMathVector& direction, VYKUnicodeString name);
  static VYKIHUXPlane_var CallCreatePlaneDatum(VYKIHUXPrivateFactory_var factory, const VYKMathPlane& plane,
                                               VYKUnicodeString name);

  // Raise VYKMfErrNotYetImplemented: see the table.
#define HUX_PF_LATER(Result, Operation, Parameters) Result Operation Parameters override;
#include "VYKHUXPrivateFactoryLater.def"

  // A new feature of the main catalog's start-up `lateType` in the factory's container.
  VYKISpecObject_var InstanciateFeature(VYKUnicodeString lateType);

 protected:
  ~VYKHUXPrivateFactory() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  VYKIContainer_var Container();
};

// The creation function registered for ("VYKFeatCont", VYKIHUXPrivateFactory): opens the main
// catalog in the container, then makes the container's factory (or finds it). A platform error
// of the opening is thrown on, and no factory is made.
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXPrivateFactoryVYKHUXPrivateFactory(VYKBaseUnknown* extended, const IID& iid);
