#pragma once
// The private feature factory of a part's feature container: what the public factory and the
// other factories need but do not offer themselves (type objects of the sub-typed families,
// knowledge parameters, datum features built from geometry, grid elements, side-catalog
// features and features made straight from a start-up). Every feature it makes lies in the
// container it extends.
//
// Smart pointers and strings are taken by value unless marked `&`. Kind interfaces that no
// code of the stand-in drives yet are only declared here; their headers come with them.
#include <vector>

#include "VYKIHUXDirection.h"
#include "VYKIHUXExtractMulti.h"
#include "VYKIHUXGridFace.h"
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKListVal.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

class VYKMathPoint;
class VYKMathVector;
class VYKMathPlane;

class VYKIHUXPoint;
class VYKIHUXLine;
class VYKIHUXPlane;
class VYKIHUXPointOnPlane;
class VYKIHUXTranslate;
class VYKIHUXPlaneAngle;
class VYKIHUXSilhouette;
class VYKIHUXSurfaceSimplification;
class VYKIHUXMidSurface;
class VYKIHUXSweepSketch;
class VYKIHUXPositionTransfo;
class VYKIHUXGridSubset;
class VYKIHUXInverseLocal;
class VYKIHUXContour;
class VYKIHUXCurveEquations;
class VYKIHUXPointsRepetition;
class VYKIHUXTweakFace;
class VYKIHUXDisconnect;
class VYKIHUXToolPath;
class VYKIPrtDraft;
class VYKIHUXXLoft;
class VYKIHUXBead;
class VYKIHUXSymbolicGroupResult;

VYKDeclareHandler(VYKIHUXPoint);
VYKDeclareHandler(VYKIHUXLine);
VYKDeclareHandler(VYKIHUXPlane);
VYKDeclareHandler(VYKIHUXPointOnPlane);
VYKDeclareHandler(VYKIHUXTranslate);
VYKDeclareHandler(VYKIHUXPlaneAngle);
VYKDeclareHandler(VYKIHUXSilhouette);
VYKDeclareHandler(VYKIHUXSurfaceSimplification);
VYKDeclareHandler(VYKIHUXMidSurface);
VYKDeclareHandler(VYKIHUXSweepSketch);
VYKDeclareHandler(VYKIHUXPositionTransfo);
VYKDeclareHandler(VYKIHUXGridSubset);
VYKDeclareHandler(VYKIHUXInverseLocal);
VYKDeclareHandler(VYKIHUXContour);
VYKDeclareHandler(VYKIHUXCurveEquations);
VYKDeclareHandler(VYKIHUXPointsRepetition);
VYKDeclareHandler(VYKIHUXTweakFace);
VYKDeclareHandler(VYKIHUXDisconnect);
VYKDeclareHandler(VYKIHUXToolPath);
VYKDeclareHandler(VYKIPrtDraft);
VYKDeclareHandler(VYKIHUXXLoft);
VYKDeclareHandler(VYKIHUXBead);
VYKDeclareHandler(VYKIHUXSymbolicGroupResult);

using VYKListValVYKUnicodeString = VYKListVal<VYKUnicodeString>;

extern VYKExport const IID IID_VYKIHUXPrivateFactory;

class VYKExport VYKIHUXPrivateFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPrivateFactory);

 public:
  // A new "HUXTriDim", marked a datum and configured; empty when none was made.
  virtual VYKISpecObject_var CreateTriDim() = 0;
  virtual VYKIHUXSilhouette_var CreateSilhouette(VYKISpecObject_var element, VYKIHUXDirection_var direction,
                                                 int option) = 0;
  virtual VYKIHUXSurfaceSimplification_var CreateSurfaceSimplification() = 0;
  virtual HRESULT CreateMidSurface(VYKIHUXMidSurface_var& out) = 0;

  // Knowledge parameters of the container, attached to no feature; empty when the container
  // has no parameter factory. The stored makers give the value as the stored value.
  virtual VYKINukParm_var CreateStoredLengthParm(double value, VYKUnicodeString name) = 0;
  virtual VYKINukParm_var CreateLengthParm(double value, VYKUnicodeString name) = 0;
  virtual VYKINukParm_var CreateAngleParm(double value, VYKUnicodeString name) = 0;
  virtual VYKINukParm_var CreateStoredAngleParm(double value, VYKUnicodeString name) = 0;
  virtual VYKINukParm_var CreateRealParm(double value, VYKUnicodeString name) = 0;

  // A new type object of the family's kind `index`; empty for an index the family does not
  // have, or when the start-up was not made.
  virtual VYKISpecObject_var CreatePointTypeObject(int index) = 0;
  virtual VYKISpecObject_var CreateLineTypeObject(int index) = 0;
  virtual VYKISpecObject_var CreatePlaneTypeObject(int index) = 0;
  virtual VYKISpecObject_var CreateCircleTypeObject(int index) = 0;
  virtual VYKISpecObject_var CreateSweepTypeObject(int index) = 0;
  virtual VYKISpecObject_var CreateFilletTypeObject(int index) = 0;

  virtual VYKIHUXPointOnPlane_var CreateGridPoint(VYKISpecObject_var support, VYKISpecObject_var referencePoint,
                                                  VYKINukParm_var firstValue, VYKINukParm_var secondValue) = 0;
  virtual VYKIHUXTranslate_var CreateGridTranslate(VYKISpecObject_var element, VYKIHUXDirection_var direction,
                                                   VYKINukParm_var distance) = 0;
  virtual VYKIHUXPlaneAngle_var CreateGridPlane(VYKISpecObject_var referencePlane, VYKISpecObject_var axis,
                                                VYKINukParm_var angle, int orientation) = 0;

  virtual VYKISpecObject_var CreateMultiExtractConstraint() = 0;
  virtual VYKISpecObject_var CreateLineCornerPoint() = 0;
  virtual VYKISpecObject_var CreateTrimElement() = 0;

  virtual VYKIHUXPoint_var CreatePointDatum(const VYKMathPoint& point, VYKUnicodeString name) = 0;
  virtual VYKIHUXLine_var CreateLineDatumPtPt(const VYKMathPoint& first, const VYKMathPoint& second,
                                              VYKUnicodeString name) = 0;
  virtual VYKIHUXLine_var CreateLineDatumPtDir(const VYKMathPoint& origin, const VYKMathVector& direction,
                                               VYKUnicodeString name) = 0;
  virtual VYKIHUXPlane_var CreatePlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) = 0;
  virtual VYKIHUXPlane_var CreateNoModifyPlaneDatum(const VYKMathPlane& plane, VYKUnicodeString name) = 0;

  // The inputs are read, not changed or released.
  virtual VYKIHUXSweepSketch_var CreateSweepSketch(const std::vector<VYKBaseUnknown*>& inputs) = 0;
  virtual VYKISpecObject_var CreateFillBoundary() = 0;
  virtual VYKISpecObject_var CreateFillInnerBoundary() = 0;
  virtual VYKISpecObject_var CreateLoftSection() = 0;
  virtual VYKISpecObject_var CreateLoftGuide() = 0;
  virtual VYKIHUXPositionTransfo_var CreatePositionTransfo(int option) = 0;
  virtual VYKISpecObject_var CreateSweepUnspecPosInputs() = 0;
  virtual VYKISpecObject_var CreateSweepConicExtendedGuide() = 0;
  virtual VYKISpecObject_var CreateCurvePt(VYKISpecObject_var point) = 0;
  virtual VYKISpecObject_var CreateCurvePtCstCrv(VYKISpecObject_var point) = 0;
  virtual VYKISpecObject_var CreateBlendLimit() = 0;
  virtual VYKISpecObject_var CreateCoupling() = 0;
  virtual VYKISpecObject_var CreateCouplingPoint() = 0;
  virtual VYKIHUXGridSubset_var CreateGridSubset() = 0;
  virtual VYKIHUXGridFace_var CreateGridFace() = 0;
  virtual VYKISpecObject_var GetOrCreateInverseLocal(const VYKISpecObject_var& element) = 0;
  virtual VYKIHUXInverseLocal_var CreateInverseLocal(const VYKISpecObject_var& element) = 0;
  virtual VYKIHUXContour_var CreateContour(VYKISpecObject_var baseSurface, VYKListValVYKISpecObject_var wires,
                                           VYKINukParm_var extrapolationLength) = 0;
  virtual VYKIHUXCurveEquations_var CreateCurveEquations() = 0;
  virtual VYKIHUXPointsRepetition_var CreatePointsRepetition() = 0;
  virtual HRESULT CreateTweakFace(VYKIHUXTweakFace_var& out) = 0;
  virtual VYKISpecObject_var CreateExtrapolExtrapolationElements() = 0;
  virtual void CreateDisconnect(VYKIHUXDisconnect_var& out) = 0;
  virtual HRESULT CreateToolPath(VYKIHUXToolPath_var& out) = 0;
  virtual HRESULT CreateBodyMotionAxes(VYKISpecObject_var& out) = 0;
  virtual HRESULT CreateBodyMotionCurve(VYKISpecObject_var& out) = 0;
  virtual HRESULT CreateBodyMotionParameters(VYKISpecObject_var& out) = 0;
  virtual void CreateMultiRemoveTopology(VYKIHUXExtractMulti_var& out) = 0;
  // The argument is not read.
  virtual VYKISpecObject_var CreateMultiExtractPrivate(VYKBaseUnknown* unused) = 0;

  // Side-catalog features.
  virtual HRESULT CreateDraft(VYKIPrtDraft_var& out, int mode, int variant) = 0;
  virtual HRESULT CreateXLoft(VYKIHUXXLoft_var& out) = 0;
  virtual HRESULT CreateBead(VYKIHUXBead_var& out) = 0;
  // `out` receives a new reference, or null.
  virtual HRESULT CreateSymbolicGroupResult(VYKIHUXSymbolicGroupResult** out) = 0;
  virtual HRESULT CreateSymbolicGroupResultForInput(VYKBaseUnknown* input, VYKIHUXSymbolicGroupResult** out) = 0;
  virtual HRESULT CreateSymbolicGroupResultWithNames(const VYKListValVYKUnicodeString& names,
                                                     VYKIHUXSymbolicGroupResult_var& out) = 0;
};
VYKDeclareHandler(VYKIHUXPrivateFactory);
