#pragma once
// A plane picked on a cartesian grid of a working support (element type 3: through the grid's
// first direction and the grid normal; 4: through its second direction and the normal), through
// the picked point. It answers its dimension, axes and normal from the grid's directions; every
// other surface operation raises. Featurizing it makes a persistent grid plane.
#include <vector>

#include "VYKMathDirection.h"
#include "VYKMathPlane.h"
#include "VYKSurface.h"
#include "VYKTezRepBRepAccessImpl.h"
#include "VYKUnicodeString.h"

class VYKExport VYKTezRepBRepGridPlaneImpl : public VYKTezRepBRepAccessImpl {
  VYKDeclareClass;

 public:
  VYKTezRepBRepGridPlaneImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                             VYKMfRepBRepAccessElementType elementType);
  static VYKBaseUnknown* CreateItself();

  // 2.
  virtual int GetDimension() const;
  // From the grid's directions D1, D2 and its normal N = D1 x D2, through the picked point: a
  // default plane, or the outputs untouched, when the master is gone or is no cartesian grid.
  // The plane: first direction D1 (type 3), D2 (type 4) or zero, second N unnormalised.
  virtual VYKMathPlane GetAxis();
  // The first direction D1 or D2 (left as it came for another type), the second N normalised
  // with exact tests: N as it is when N.N is 1, (1, 0, 0) when it is 0.
  virtual void GetAxis(VYKMathPoint& origin, VYKMathDirection& first, VYKMathDirection& second) const;
  virtual void GetAxis(VYKMathPlane& plane) const;
  // The other grid direction: D2 for type 3, D1 for type 4 (left as it came for another type).
  virtual void GetNormal(VYKMathPoint& origin, VYKMathVector& normal) const;
  // Every other surface operation raises an impossible operation; those with a software
  // configuration through their twin.
  virtual void SetAxis(const VYKMathPlane& plane);
  virtual void GetBox(const VYKSurLimits& limits, VYKMathBox& box) const;
  virtual VYKMathPoint EvalPoint(const VYKSurParam& at) const;
  virtual void EvalPoint(const VYKSurParam& at, VYKMathPoint& point) const;
  virtual void EvalFirstDeriv(const VYKSurParam& at, VYKMathVector& du, VYKMathVector& dv) const;
  virtual void EvalSecondDeriv(const VYKSurParam& at, VYKMathVector& duu, VYKMathVector& duv, VYKMathVector& dvv) const;
  virtual void EvalThirdDeriv(const VYKSurParam& at, VYKMathVector* derivatives) const;
  virtual VYKMathVector EvalNormal(const VYKSurParam& at) const;
  virtual void EvalNormal(const VYKSurParam& at, VYKMathVector& normal) const;
  virtual void EvalMultiple(const VYKSurParam* at, int count, VYKMathPoint* points) const;
  virtual void EvalLocal(const VYKSurParam& at, int command, VYKMathPoint& point, VYKMathVector* derivatives) const;
  virtual VYKCurve* ExtractIsoParametricCurve(int direction, const VYKSurParam& at);
  virtual VYKCurve* ComputeIsoParametricCurve(VYKSoftwareConfiguration* config, int direction, const VYKSurParam& at);
  virtual int IsClosedU() const;
  virtual int IsClosedV() const;
  virtual int IsInvariant(const VYKMathTransformation& move, VYKMathTransformation1D& uMap,
                          VYKMathTransformation1D& vMap) const;
  virtual int ComputeInvariant(VYKSoftwareConfiguration* config, const VYKMathTransformation& move,
                               VYKMathTransformation1D& uMap, VYKMathTransformation1D& vMap) const;
  virtual int IsConfused(const VYKMathTransformation& move, const VYKSurface* other, VYKMathTransformation1D& uMap,
                         VYKMathTransformation1D& vMap) const;
  virtual int ComputeConfusedSurfaces(VYKSoftwareConfiguration* config, const VYKMathTransformation& move,
                                      const VYKSurface* other, VYKMathTransformation1D& uMap,
                                      VYKMathTransformation1D& vMap) const;
  virtual const VYKKnotVector* GetKnotVectorU() const;
  virtual const VYKKnotVector* GetKnotVectorV() const;
  virtual VYKSurParam CreateParam(double u, double v, int componentU, int componentV);
  virtual VYKSurParam CreateParam(double u, double v);
  virtual void CreateParam(double u, double v, int componentU, int componentV, VYKSurParam& param) const;
  virtual void CreateParam(double u, double v, VYKSurParam& param) const;
  virtual VYKSurParam GetStartLimit();
  virtual void GetStartLimit(VYKSurParam& param) const;
  virtual VYKSurParam GetEndLimit();
  virtual void GetEndLimit(VYKSurParam& param) const;
  virtual VYKSurLimits GetLimits();
  virtual void GetLimits(VYKSurLimits& limits) const;
  virtual VYKSurLimits GetMaxLimits();
  virtual void GetMaxLimits(VYKSurLimits& limits) const;
  virtual VYKSurLimits GetInternalLimits(int componentU, int componentV);
  virtual void GetInternalLimits(int componentU, int componentV, VYKSurLimits& limits) const;
  virtual VYKSurLimits GetInternalMaxLimits(int componentU, int componentV);
  virtual void GetInternalMaxLimits(int componentU, int componentV, VYKSurLimits& limits) const;
  virtual void SetLimits(const VYKSurLimits& limits);
  virtual void Lock();
  virtual void Unlock();
  virtual void GetEquation(int component, const VYKMathFunction*& fx, const VYKMathFunction*& fy,
                           const VYKMathFunction*& fz) const;
  virtual void GetGlobalEquation(const VYKMathFunction*& fx, const VYKMathFunction*& fy,
                                 const VYKMathFunction*& fz) const;
  virtual const VYKMathCurve* GetMathCurve() const;
  virtual const VYKMathCurve* CreateMathCurve(VYKSoftwareConfiguration* config);
  virtual int HasMathCurve() const;
  virtual int ComputeMathCurve(VYKSoftwareConfiguration* config) const;
  virtual VYKMathBox GetInternalBoundingBox(int componentU, int componentV);
  virtual void GetInternalBoundingBox(int componentU, int componentV, VYKMathBox& box) const;
  virtual VYKMathBox GetInternalMaxBoundingBox(int componentU, int componentV);
  virtual void GetInternalMaxBoundingBox(int componentU, int componentV, VYKMathBox& box) const;
  virtual int GetParam(const VYKMathPoint& point, VYKSurParam& param, const VYKSurLimits& limits) const;
  virtual int GetParam(const VYKMathPoint& point, VYKSurParam& param) const;
  virtual int ComputeParam(VYKSoftwareConfiguration* config, const VYKMathPoint& point, VYKSurParam& param,
                           const VYKSurLimits& limits) const;
  virtual int GetParamOnIsopar(const VYKMathPoint& point, int direction, VYKSurParam& param) const;
  virtual int ComputeParamOnIsopar(VYKSoftwareConfiguration* config, const VYKMathPoint& point, int direction,
                                   VYKSurParam& param) const;
  virtual int Compare(const VYKSurParam& first, const VYKSurParam& second) const;
  virtual int CompareParameters(VYKSoftwareConfiguration* config, const VYKSurParam& first,
                                const VYKSurParam& second) const;
  virtual int IsLinear(int direction) const;
  virtual int FindLinear(VYKSoftwareConfiguration* config, int direction) const;
  virtual int IsCircular(int direction) const;
  virtual int FindCircular(VYKSoftwareConfiguration* config, int direction) const;
  virtual VYKBaseUnknown* GetGeometricRep(const VYKSurLimits& limits, short& kind);
  virtual const VYKMathFunction* GetMappingU() const;
  virtual const VYKMathFunction* GetMappingV() const;
  virtual void SetOrientation(short orientation);
  virtual VYKSurParam GetParamReference() const;
  virtual std::vector<long> GetNumberOfComponent() const;
  virtual void GetNumberOfComponent(int& countU, int& countV) const;
  virtual VYKSurface* CreateOffset(double distance);
  virtual const VYKMathFunction* GetImplicitEquation() const;
  virtual int HasImplicitEquation() const;
  virtual void GetDirBox(const VYKSurLimits& limits, const VYKMathDirection& direction, double& low,
                         double& high) const;
  virtual void GetInternalDirBox(int componentU, int componentV, const VYKMathDirection& direction, double& low,
                                 double& high) const;
  virtual void Eval(const VYKSurParam& at, int command, VYKMathPoint& point, VYKMathVector* derivatives) const;
  virtual void OpenEquation();
  virtual void CloseEquation();

  // 1 for the codes 1, 0x6000002 (a surface) and 0x6090004 (a plane); 0 otherwise.
  int IsATypeOf(int typeCode) const override;

  // The catalog text of "HUXGridPlane"; setting an alias changes nothing.
  VYKUnicodeString GetAlias();
  void SetAlias(const VYKUnicodeString& alias);

 protected:
  ~VYKTezRepBRepGridPlaneImpl() override;
};

// The interfaces the grid plane serves, in the order it registers them: no linkable-object tie.
// clang-format off
#define HUX_TEZ_GRID_PLANE_INTERFACES(X) \
  X(VYKIAlias, VYKTezRepBRepGridPlaneImpl) \
  X(VYKIConnector, VYKTezRepBRepGridPlaneImpl) \
  X(VYKIFeaturize, VYKTezRepBRepGridPlaneImpl) \
  X(VYKIOrientation, VYKTezRepBRepGridPlaneImpl) \
  X(VYKIPathAccess, VYKTezRepBRepGridPlaneImpl) \
  X(VYKIRepBRepWYDGridPlane, VYKTezRepBRepGridPlaneImpl) \
  X(VYKPlane, VYKTezRepBRepGridPlaneImpl)
// clang-format on

HUX_TEZ_GRID_PLANE_INTERFACES(HUX_TEZ_DECLARE_GRID_TIE)
