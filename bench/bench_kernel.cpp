// Costs on the road of every request: an interface query answered by a cached extension or
// by the object itself, and an attribute write with the journal off.
#include <benchmark/benchmark.h>

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISpecAttrAccess.h"

namespace {
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKISpecObject_var point;
  Part() {
    VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "bench")->Release();
    point = VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp("HUXPoint", "VYKHybridShape.feat", ""));
  }
  ~Part() { doc->Close(); }
};

void BM_QueryOwnInterface(benchmark::State& state) {
  Part part;
  for (auto _ : state) {
    VYKISpecAttrAccess_var access(part.point);
    benchmark::DoNotOptimize(access.Get());
  }
}
BENCHMARK(BM_QueryOwnInterface);

void BM_QueryMissingInterface(benchmark::State& state) {
  Part part;
  for (auto _ : state) {
    VYKICatalogManager_var none(part.point);  // walks the dictionary for every super type
    benchmark::DoNotOptimize(none.Get());
  }
}
BENCHMARK(BM_QueryMissingInterface);

void BM_SetIntegerJournalOff(benchmark::State& state) {
  Part part;
  VYKISpecAttrAccess_var access(part.point);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Type"));
  int i = 0;
  for (auto _ : state) access->SetInteger(key, ++i);
}
BENCHMARK(BM_SetIntegerJournalOff);
}  // namespace
