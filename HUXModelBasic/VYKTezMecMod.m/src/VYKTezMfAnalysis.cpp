#include "VYKTezMfAnalysis.h"

#include "VYKFillDictionary.h"
#include "VYKTezLibrary.h"

// Unlike the other extensions, the base metaclass is the platform class's, not the
// interface's: the class is a kind of the feature-analysis extension.
VYKImplementClass(VYKTezMfAnalysis, 2, VYKMfFeatureAnalysisExt, "HUXPointsRepetition", VYKTezLibraryName)

VYKTezMfAnalysis::VYKTezMfAnalysis() = default;
VYKTezMfAnalysis::~VYKTezMfAnalysis() = default;

VYKBaseUnknown* VYKTezMfAnalysis::CreateItself() { return new VYKTezMfAnalysis; }

VYKBaseUnknown* CreateBOAVYKIMfAnalyseVYKTezMfAnalysis(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezMfAnalysis::MetaObject(), iid, VYKTezMfAnalysis::CreateItself);
}

static VYKFillDictionary g_registerMfAnalysis(VYKTezMfAnalysis::MetaObject(), VYKIMfAnalyse::MetaObject(),
                                              CreateBOAVYKIMfAnalyseVYKTezMfAnalysis, nullptr, 1);
