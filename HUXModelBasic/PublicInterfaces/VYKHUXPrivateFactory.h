#pragma once
// VYKIHUXPrivateFactory of a part's feature container ("VYKFeatCont"): the kind makers of the
// sub-typed families, the knowledge-parameter makers, the datum creators, and the creators of
// features straight from a start-up (the tri-dimensional datum among them). The factory holds no state: every
// feature or parameter it makes is new, lies in its container and is attached to nothing by it.
//
// Kind makers: a new type object per call, configured when it answers
// VYKIAlgorithmConfiguration; empty for an index outside the family, and nothing made. The
// indices and their late types are the rows of VYKTezKindIndices.def.
//
// Parameter makers: the container's parameter factory makes the parameter with the value 0.0,
// then the value goes to VYKINukParm::Valuate (plain makers) or VYKIParmAsStored::ValuateStored
// (stored makers). Empty, and nothing made, when the container has no parameter factory.
//
// Datum creators: the public factory's explicit feature of the family (a datum), with the
// geometry's body as its scope and the name, when not empty, as its alias. The geometry is made
// before the feature, so geometry that cannot be made raises its error before any feature
// exists. A container without a public factory, or (but for the plane) without a geometry
// factory, raises the platform's null-pointer error. CreateNoModifyPlaneDatum makes a reference
// plane of a part: a plane datum named `name` in the spec modeler (no alias), made not a datum,
// then given the fix status 1 through its constraint bloc (which stores nothing for a plane that
// is no datum), and marked "NO_MODIFY".
//
// What stays: errors reach the caller as raised, and whatever the call made before one stays
// (the geometry and the body in the geometry factory, the explicit feature in the container,
// with its scope and body as far as they were given). Nothing is removed on error, so what
// stays never refers to a removed body or geometry. An empty explicit feature leaves the
// geometry and the body in the geometry factory. The plane datum takes its plane geometry out
// of the factory once the skin is built; the skin keeps geometry of its own.
//
// Plain creators and creators with logic of their own: a new feature of the main catalog's
// start-up in the container, set up as its kind wants; empty, or E_FAIL, when the start-up was
// not made, but for CreatePositionTransfo, which then raises the platform's null-pointer error.
// They attach the feature to nothing. GetOrCreateInverseLocal hands back an existing inverse of the element that
// is no local inverse, has the orientation -1, is active and is accepted by the feature
// modeler's set services, and otherwise a new local inverse (CreateInverseLocal).
//
// The operations not built yet raise VYKMfErrNotYetImplemented, after the feature modeler's
// trace hook. Platform errors are thrown on to the caller, but for the creators without a try
// block (CreateExtrapolExtrapolationElements, CreateDisconnect, CreateMultiRemoveTopology,
// CreateMultiExtractPrivate, GetOrCreateInverseLocal) and the curve points after their
// instantiation, whose errors reach the caller as they were raised.
#include "VYKIContainer.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXPrivateFactory : public VYKIHUXPrivateFactory {
  VYKDeclareClass;

 public:
  VYKHUXPrivateFactory();
  // The creator that the creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

#define VYK_HUX_PRIVATE_FACTORY_OPERATION(Order, Group, Result, Operation, Parameters) \
  Result Operation Parameters override;
#include "VYKIHUXPrivateFactory.def"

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
