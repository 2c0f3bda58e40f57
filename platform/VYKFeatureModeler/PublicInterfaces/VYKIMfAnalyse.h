#pragma once
// The feature modeler's analysis of a feature: the walk that looks for cycles among features
// and the depth of each feature in it. The stand-in keeps the walk's bookkeeping; the
// analysis itself is journaled.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfAnalyse;

class VYKExport VYKIMfAnalyse : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfAnalyse);

 public:
  // 1 when the walk came back to a feature it is still analysing.
  virtual int DetectCycle() = 0;
  // The feature the walk came from and goes to; no new reference, null when none.
  virtual VYKBaseUnknown* ComingFrom() = 0;
  virtual void SetComingFrom(VYKBaseUnknown* feature) = 0;
  virtual VYKBaseUnknown* GoingTo() = 0;
  virtual void SetGoingTo(VYKBaseUnknown* feature) = 0;
  // -1 until a depth is stored.
  virtual int GetDepth() = 0;
  virtual void StoreDepth(int depth) = 0;
  virtual void ResetDepth() = 0;
  virtual void SetCurrentAnalysisContext(int context) = 0;
  virtual void ResetCurrentAnalysisContext() = 0;
  // 0 when no context is set.
  virtual int GetCurrentAnalysisContext() = 0;
  virtual HRESULT Analyse() = 0;
  virtual HRESULT BeforeAnalyse() = 0;
  virtual HRESULT AfterAnalyse() = 0;
  virtual void ClearList() = 0;
};
VYKDeclareHandler(VYKIMfAnalyse);
