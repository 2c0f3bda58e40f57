#pragma once
// The platform's code extension for the analysis of a feature, which libraries derive their
// analysis extensions from.
#include "VYKIMfAnalyse.h"
#include "VYKMetaClass.h"

class VYKExport VYKMfFeatureAnalysisExt : public VYKIMfAnalyse {
  VYKDeclareClass;

 public:
  VYKMfFeatureAnalysisExt();

  int DetectCycle() override;
  VYKBaseUnknown* ComingFrom() override { return _comingFrom; }
  void SetComingFrom(VYKBaseUnknown* feature) override { _comingFrom = feature; }
  VYKBaseUnknown* GoingTo() override { return _goingTo; }
  void SetGoingTo(VYKBaseUnknown* feature) override { _goingTo = feature; }
  int GetDepth() override { return _depth; }
  void StoreDepth(int depth) override { _depth = depth; }
  void ResetDepth() override { _depth = -1; }
  void SetCurrentAnalysisContext(int context) override { _context = context; }
  void ResetCurrentAnalysisContext() override { _context = 0; }
  int GetCurrentAnalysisContext() override { return _context; }
  HRESULT Analyse() override;
  HRESULT BeforeAnalyse() override;
  HRESULT AfterAnalyse() override;
  void ClearList() override;

 protected:
  ~VYKMfFeatureAnalysisExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  // Not counted: the walk's neighbours are features of the same container.
  VYKBaseUnknown* _comingFrom = nullptr;
  VYKBaseUnknown* _goingTo = nullptr;
  int _depth = -1;
  int _context = 0;
  bool _analysing = false;
  bool _cycle = false;
};
