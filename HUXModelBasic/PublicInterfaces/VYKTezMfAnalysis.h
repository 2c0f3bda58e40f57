#pragma once
// VYKIMfAnalyse of the points-repetition feature ("HUXPointsRepetition"), answered entirely by
// the platform's feature-analysis code extension.
#include "VYKMetaClass.h"
#include "VYKMfFeatureAnalysisExt.h"

class VYKExport VYKTezMfAnalysis : public VYKMfFeatureAnalysisExt {
  VYKDeclareClass;

 public:
  VYKTezMfAnalysis();
  static VYKBaseUnknown* CreateItself();

 protected:
  ~VYKTezMfAnalysis() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMfAnalyseVYKTezMfAnalysis(VYKBaseUnknown* extended, const IID& iid);
