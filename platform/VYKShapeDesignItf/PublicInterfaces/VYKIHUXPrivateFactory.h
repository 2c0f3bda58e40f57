#pragma once
// The private feature factory of a part's feature container: what the public factory and the
// other factories need but do not offer themselves (type objects of the sub-typed families,
// knowledge parameters, datum features built from geometry, grid elements, side-catalog
// features and features made straight from a start-up). Every feature it makes lies in the
// container it extends. The operations, in the order of the interface, are the rows of
// VYKIHUXPrivateFactory.def.
//
// The kind interfaces of the results are only declared here; a caller that drives one includes
// its header (a row of VYKHUXKinds.def, or declared on its own).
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
#define VYK_HUX_PRIVATE_FACTORY_OPERATION(Order, Group, Result, Operation, Parameters) \
  virtual Result Operation Parameters = 0;
#include "VYKIHUXPrivateFactory.def"
};
VYKDeclareHandler(VYKIHUXPrivateFactory);
