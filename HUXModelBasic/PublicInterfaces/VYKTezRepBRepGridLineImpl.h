#pragma once
// A line picked on a cartesian grid of a working support (element type 1: along the grid's first
// direction; 2: along its second): the line through the picked point along that grid direction,
// handed out as the grid gives it (not normalised). It answers its dimension, origin and
// direction; its limits are default ones or left as they came; every evaluation,
// parameterisation and change raises. Featurizing it makes a persistent translated grid element.
#include "VYKCrvLimits.h"
#include "VYKCrvParam.h"
#include "VYKCurve.h"
#include "VYKMathDirection.h"
#include "VYKMathTransformation1D.h"
#include "VYKSoftwareConfiguration.h"
#include "VYKTezRepBRepAccessImpl.h"
#include "VYKUnicodeString.h"

class VYKExport VYKTezRepBRepGridLineImpl : public VYKTezRepBRepAccessImpl {
  VYKDeclareClass;

 public:
  VYKTezRepBRepGridLineImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                            VYKMfRepBRepAccessElementType elementType);
  static VYKBaseUnknown* CreateItself();

  // 1.
  virtual int GetDimension() const;
  // The picked point; the filling forms call the returning ones.
  virtual void GetOrigin(VYKMathPoint& origin) const;
  virtual VYKMathPoint GetOrigin();
  // The grid's first (type 1) or second (type 2) direction as the grid gives it; (1, 0, 0) for
  // any other type, or when the master is gone or is no cartesian grid.
  virtual void GetDirection(VYKMathDirection& direction) const;
  virtual VYKMathDirection GetDirection();
  virtual VYKMathPoint EvalPoint(const VYKCrvParam& t) const;
  virtual VYKMathVector EvalFirstDeriv(const VYKCrvParam& t) const;
  virtual VYKMathVector EvalSecondDeriv(const VYKCrvParam& t) const;
  virtual VYKMathVector EvalThirdDeriv(const VYKCrvParam& t) const;
  virtual void CreateParam(double value, int component, VYKCrvParam& param) const;
  virtual void CreateParam(double value, VYKCrvParam& param) const;
  virtual VYKCrvParam CreateParam(const double& value, const int& component);
  virtual VYKCrvParam CreateParam(const double& value);
  virtual VYKCrvParam GetParamReference() const;
  virtual int GetNumberOfComponent() const;
  virtual const VYKKnotVector* GetKnotVector() const;
  // Leaves the argument as it came; the returning form gives default limits.
  virtual void GetLimits(VYKCrvLimits& limits) const;
  virtual VYKCrvLimits GetLimits();
  virtual void GetMaxLimits(VYKCrvLimits& limits) const;
  virtual VYKCrvLimits GetMaxLimits();
  virtual void GetInternalMaxLimits(int component, VYKCrvLimits& limits) const;
  virtual VYKCrvLimits GetInternalMaxLimits(int component);
  virtual void GetInternalLimits(int component, VYKCrvLimits& limits) const;
  virtual VYKCrvLimits GetInternalLimits(int component);
  virtual void GetStartLimit(VYKCrvParam& param) const;
  virtual VYKCrvParam GetStartLimit();
  virtual void GetEndLimit(VYKCrvParam& param) const;
  virtual VYKCrvParam GetEndLimit();
  virtual void GetEquation(int component, const VYKMathFunction*& fx, const VYKMathFunction*& fy,
                           const VYKMathFunction*& fz) const;
  virtual void GetGlobalEquation(const VYKMathFunction*& fx, const VYKMathFunction*& fy,
                                 const VYKMathFunction*& fz) const;
  virtual int IsClosed() const;
  virtual int IsInvariant(const VYKMathTransformation& move, VYKMathTransformation1D& reparam) const;
  // The forms with a software configuration drop it and answer as their twin.
  virtual int ComputeInvariant(VYKSoftwareConfiguration* config, const VYKMathTransformation& move,
                               VYKMathTransformation1D& reparam) const;
  virtual int IsConfused(const VYKMathTransformation& move, const VYKCurve* other,
                         VYKMathTransformation1D& reparam) const;
  virtual int ComputeConfusedCurves(VYKSoftwareConfiguration* config, const VYKMathTransformation& move,
                                    const VYKCurve* other, VYKMathTransformation1D& reparam) const;
  virtual void GetInternalMaxBoundingBox(int component, VYKMathBox& box) const;
  virtual VYKMathBox GetInternalMaxBoundingBox(int component);
  virtual void GetInternalBoundingBox(int component, VYKMathBox& box) const;
  virtual VYKMathBox GetInternalBoundingBox(int component);
  virtual const VYKMathCurve* GetMathCurve() const;
  virtual const VYKMathCurve* CreateMathCurve(VYKSoftwareConfiguration* config);
  virtual VYKBaseUnknown* GetGeometricRep(const VYKCrvLimits& limits, short& kind);
  virtual int GetParam(const VYKMathPoint& point, VYKCrvParam& param, const VYKCrvLimits& limits) const;
  virtual int GetParam(const VYKMathPoint& point, VYKCrvParam& param) const;
  virtual int ComputeParam(VYKSoftwareConfiguration* config, const VYKMathPoint& point, VYKCrvParam& param,
                           const VYKCrvLimits& limits) const;
  virtual int ComputeParam(VYKSoftwareConfiguration* config, const VYKMathPoint& point, VYKCrvParam& param) const;
  virtual int IsContaining(const VYKCurve* other) const;
  virtual VYKBaseUnknown* GetOwner() const;
  virtual void Set(const VYKMathPoint& origin, const VYKMathDirection& direction);
  virtual void Set(const VYKMathPoint& origin, const VYKMathPoint& through);
  virtual void SetOrigin(const VYKMathPoint& origin);
  virtual void SetDirection(const VYKMathDirection& direction);
  virtual void Eval(const VYKCrvParam& t, const VYKCrvEvalCommand& command, VYKMathPoint& point, VYKMathVector& first,
                    VYKMathVector& second, VYKMathVector& third) const;
  virtual void Eval(const VYKCrvLimits& limits, int count, const VYKCrvEvalCommand& command,
                    VYKCrvEvalResult& result) const;
  virtual void Eval(const VYKCrvParam& t, const VYKCrvEvalCommand& command, VYKCrvEvalLocal& result) const;
  virtual void Eval(const VYKCrvLimits& limits, int count, VYKMathPoint* points, VYKMathVector* firsts,
                    VYKMathVector* seconds) const;
  virtual void SetLimits(const VYKCrvLimits& limits);
  virtual void OpenEquation();
  virtual void CloseEquation();
  // 0.0 whatever the parameter; the reverse writes nothing.
  virtual double GetNaturalParamFromParam(const VYKCrvParam& t) const;
  virtual void GetParamFromNaturalParam(double natural, VYKCrvParam& t) const;
  virtual VYKCrvLimits GetOriginalLimits();
  virtual void CreateProjection(const VYKPlane* plane, VYKCurve*& projected, VYKCrvParam* from, VYKCrvParam* to);
  virtual void ComputeProjection(VYKSoftwareConfiguration* config, const VYKPlane* plane, VYKCurve*& projected,
                                 VYKCrvParam* from, VYKCrvParam* to);
  virtual void GetBox(const VYKCrvLimits& limits, VYKMathBox& box) const;

  // Reached by the line tie directly.
  void Lock();
  void Unlock();
  int HasMathCurve() const;
  int ComputeMathCurve(VYKSoftwareConfiguration* config) const;

  // 1 for the codes 1, 0x3000002 (a curve) and 0x3500003 (a line); 0 otherwise.
  int IsATypeOf(int typeCode) const override;

  // The catalog text of "HUXGridTranslate"; setting an alias changes nothing.
  VYKUnicodeString GetAlias();
  void SetAlias(const VYKUnicodeString& alias);

 protected:
  ~VYKTezRepBRepGridLineImpl() override;
};

// The interfaces the grid line serves, in the order it registers them.
// clang-format off
#define HUX_TEZ_GRID_LINE_INTERFACES(X) \
  X(VYKIAlias, VYKTezRepBRepGridLineImpl) \
  X(VYKIConnector, VYKTezRepBRepGridLineImpl) \
  X(VYKIFeaturize, VYKTezRepBRepGridLineImpl) \
  X(VYKILinkableObject, VYKTezRepBRepGridLineImpl) \
  X(VYKIOrientation, VYKTezRepBRepGridLineImpl) \
  X(VYKIPathAccess, VYKTezRepBRepGridLineImpl) \
  X(VYKIRepBRepWYDGridLine, VYKTezRepBRepGridLineImpl) \
  X(VYKLine, VYKTezRepBRepGridLineImpl)
// clang-format on

HUX_TEZ_GRID_LINE_INTERFACES(HUX_TEZ_DECLARE_GRID_TIE)
