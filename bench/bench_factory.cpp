// Costs of the public factory's road: the interface query that reaches the factory extension
// once it is made (with a plain hash-map lookup of the same key beside it, for the ratio), the
// key-slot look-up of a filled slot, one dimension creator per call with the journal off, and
// what a created feature costs in memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTesting.h"
#include "bench_alloc.h"

using benchalloc::g_allocated;
using benchalloc::g_held;

namespace {

struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKIHUXFactory_var factory{cont};  // made once: the queries below find it
  ~Part() { doc->Close(); }
};

void BM_QueryExistingExtension(benchmark::State& state) {
  Part part;
  for (auto _ : state) {
    VYKIHUXFactory_var factory(part.cont);
    benchmark::DoNotOptimize(factory.Get());
  }
}
BENCHMARK(BM_QueryExistingExtension);

// The same key in a hash map of a few entries, as a dictionary of the simplest kind would.
std::unordered_map<std::string, void*> MakeMap(void* factory) {
  std::unordered_map<std::string, void*> map;
  for (const char* itf : {"VYKIHUXFactory", "VYKIHUXPrivateFactory", "VYKICatalogManager", "VYKIContainer",
                          "VYKIKRVFeatureFactory", "VYKISpecScan", "VYKIPrtContainer", "VYKILinkableObject"})
    map.emplace(std::string("VYKFeatCont/") + itf, nullptr);
  map["VYKFeatCont/VYKIHUXFactory"] = factory;
  return map;
}

void BM_HashMapSameKey(benchmark::State& state) {
  Part part;
  const std::unordered_map<std::string, void*> map = MakeMap(part.factory.Get());
  const std::string key = "VYKFeatCont/VYKIHUXFactory";
  for (auto _ : state) benchmark::DoNotOptimize(map.find(key)->second);
}
BENCHMARK(BM_HashMapSameKey);

// Both in one run: "ratio" is the query's time over the lookup's.
void BM_QueryToHashMapRatio(benchmark::State& state) {
  Part part;
  const std::unordered_map<std::string, void*> map = MakeMap(part.factory.Get());
  const std::string key = "VYKFeatCont/VYKIHUXFactory";
  constexpr int kBatch = 1000;
  using Clock = std::chrono::steady_clock;
  Clock::duration query{}, lookup{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      VYKIHUXFactory_var factory(part.cont);
      benchmark::DoNotOptimize(factory.Get());
    }
    auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(map.find(key)->second);
    auto t2 = Clock::now();
    query += t1 - t0;
    lookup += t2 - t1;
  }
  state.counters["ratio"] = static_cast<double>(query.count()) / static_cast<double>(lookup.count());
}
BENCHMARK(BM_QueryToHashMapRatio);

void BM_GetCatalogKeyFilledSlot(benchmark::State& state) {
  Part part;
  VYKISpecObject_var point = part.factory->CreateZeroDim();
  VYKISpecAttrAccess_var access(point);
  VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomVisuGraph, "VYKHybridShape", "HUXGeom",
                                         "VisuGraph", access);
  for (auto _ : state) {
    VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomVisuGraph,
                                                                  "VYKHybridShape", "HUXGeom", "VisuGraph", access);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_GetCatalogKeyFilledSlot);

// The features stay in the container: a fresh part every 4096 creations keeps it small.
void BM_CreateZeroDim(benchmark::State& state) {
  auto part = std::make_unique<Part>();
  int made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(part->factory->CreateZeroDim().Get());
    if (++made % 4096 == 0) {
      state.PauseTiming();
      part = std::make_unique<Part>();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CreateZeroDim);

// What one feature of CreateZeroDim costs: platform objects (the feature and its extensions)
// and bytes held while it lives, and bytes asked of the allocator to make it.
void BM_MemoryPerZeroDim(benchmark::State& state) {
  constexpr int kFeatures = 1000;
  double objects = 0, held = 0, asked = 0;
  for (auto _ : state) {
    Part part;
    part.factory->CreateZeroDim();  // the key slots and the catalog are filled once for good
    const long liveBefore = vyktest::LiveObjects();
    const std::size_t heldBefore = g_held, askedBefore = g_allocated;
    for (int i = 0; i < kFeatures; ++i) part.factory->CreateZeroDim();
    objects = static_cast<double>(vyktest::LiveObjects() - liveBefore) / kFeatures;
    held = static_cast<double>(g_held - heldBefore) / kFeatures;
    asked = static_cast<double>(g_allocated - askedBefore) / kFeatures;
  }
  state.counters["objects_per_feature"] = objects;
  state.counters["bytes_held_per_feature"] = held;
  state.counters["bytes_asked_per_feature"] = asked;
}
BENCHMARK(BM_MemoryPerZeroDim)->Iterations(3);

}  // namespace
