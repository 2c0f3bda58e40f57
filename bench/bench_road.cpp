// The client's point road: three length parameters, then the point by coordinates, for N points
// in one document; then each point read back ("Type", "TypeObject", its three values, the datum
// mark); then the document closed. With OpenCASCADE found, the same road in OCAF runs in the same
// process just before, and the ratios are printed beside the figures.
//
// Each size is best run in a process of its own, on a fresh heap:
//   hux_bench --benchmark_filter='BM_PointRoad/100000$'
// HUX_BENCH_MILLION=1 in the environment adds the road of a million points.
//
// Also: datum points made one after the other in one part, at 1,000 and 30,000.
#include "bench_road.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKINukParm.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTezDatumServices.h"
#include "bench_alloc.h"

namespace {

using Clock = std::chrono::steady_clock;
using Keys = VYKKeySetVYKHybridShape;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Opens the catalogs and fills the key slots once, so that a road measures points only.
void WarmUp() {
  static bool done = false;
  if (done) return;
  done = true;
  RunHuxPointRoad(2);
}

}  // namespace

RoadFigures RunHuxPointRoad(int points) {
  RoadFigures figures;
  std::vector<VYKISpecObject_var> made;
  made.reserve(static_cast<std::size_t>(points));

  const std::size_t heapBefore = benchalloc::HeapInUse();
  const std::size_t countBefore = benchalloc::g_count;
  auto t0 = Clock::now();
  auto doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  auto cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKIHUXFactory_var factory(cont);
  VYKINukParmFactory_var parms(cont);
  for (int i = 0; i < points; ++i) {
    VYKINukParm_var x = parms->CreateLength("X", 0.001 * i);
    VYKINukParm_var y = parms->CreateLength("Y", 0.002 * i);
    VYKINukParm_var z = parms->CreateLength("Z", 0.0);
    made.emplace_back(factory->CreatePointCoordNoRef(x, y, z));
  }
  auto t1 = Clock::now();
  figures.createSeconds = Seconds(t0, t1);
  figures.heapBytes = static_cast<double>(benchalloc::HeapInUse() - heapBefore);
  figures.allocations = static_cast<double>(benchalloc::g_count - countBefore);

  double sum = 0;
  auto t2 = Clock::now();
  for (const VYKISpecObject_var& point : made) {
    VYKISpecAttrAccess_var access(point);
    VYKISpecAttrKey* typeKey =
        Keys::GetCatalogKey(&Keys::_keyHUXPointType, "VYKHybridShape", "HUXPoint", "Type", access);
    VYKISpecAttrKey* typeObjectKey =
        Keys::GetCatalogKey(&Keys::_keyHUXPointTypeObject, "VYKHybridShape", "HUXPoint", "TypeObject", access);
    sum += access->GetInteger(typeKey, 0);
    VYKISpecAttrAccess_var kind = VYKISpecObject_var::Adopt(access->GetSpecObject(typeObjectKey, 0));
    VYKISpecAttrKey* valuesKey =
        Keys::GetCatalogKey(&Keys::_keyHUXPointCoordValues, "VYKHybridShape", "HUXPointCoord", "Values", kind);
    const int count = kind->GetListSize(valuesKey);
    for (int k = 1; k <= count; ++k) {
      VYKINukParm_var value = VYKISpecObject_var::Adopt(kind->GetSpecObject(valuesKey, k));
      sum += value->Value()->AsReal();
    }
    sum += VYKTezDatumServices::ReadDatumInfo(point);
  }
  auto t3 = Clock::now();
  figures.readSeconds = Seconds(t2, t3);
  figures.checksum = sum;

  auto t4 = Clock::now();
  made.clear();
  doc->Close();
  factory = nullptr;
  parms = nullptr;
  cont = nullptr;
  doc = nullptr;
  auto t5 = Clock::now();
  figures.closeSeconds = Seconds(t4, t5);
  return figures;
}

namespace {

void Report(benchmark::State& state, const char* prefix, const RoadFigures& f, int points) {
  const double n = points;
  auto name = [&](const char* what) { return std::string(prefix) + what; };
  state.counters[name("create_us")] = f.createSeconds * 1e6 / n;
  state.counters[name("read_us")] = f.readSeconds * 1e6 / n;
  state.counters[name("close_us")] = f.closeSeconds * 1e6 / n;
  state.counters[name("bytes")] = f.heapBytes / n;
  if (f.allocations > 0) state.counters[name("allocs")] = f.allocations / n;
}

// The reference road runs first, on the fresh heap; the library's road then starts on what it
// gave back (BM_OcafPointRoad runs the reference alone, for its figures on a fresh heap).
void BM_PointRoad(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  WarmUp();
#ifdef HUX_BENCH_OCAF
  RoadFigures ocaf = RunOcafPointRoad(points);
  benchmark::DoNotOptimize(ocaf.checksum);
#endif
  RoadFigures hux;
  for (auto _ : state) {
    hux = RunHuxPointRoad(points);
    benchmark::DoNotOptimize(hux.checksum);
  }
  Report(state, "", hux, points);
#ifdef HUX_BENCH_OCAF
  Report(state, "ocaf_", ocaf, points);
  state.counters["x_create"] = hux.createSeconds / ocaf.createSeconds;
  state.counters["x_read"] = hux.readSeconds / ocaf.readSeconds;
  state.counters["x_close"] = hux.closeSeconds / ocaf.closeSeconds;
  state.counters["x_bytes"] = hux.heapBytes / ocaf.heapBytes;
#endif
}
BENCHMARK(BM_PointRoad)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef HUX_BENCH_OCAF
void BM_OcafPointRoad(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  RoadFigures ocaf;
  for (auto _ : state) {
    ocaf = RunOcafPointRoad(points);
    benchmark::DoNotOptimize(ocaf.checksum);
  }
  Report(state, "ocaf_", ocaf, points);
}
BENCHMARK(BM_OcafPointRoad)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

const bool g_million = [] {
  if (const char* on = std::getenv("HUX_BENCH_MILLION"); on && *on && *on != '0')
    BENCHMARK(BM_PointRoad)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
  return true;
}();

// N datum points in one part: seconds per feature.
double DatumPoints(int count) {
  auto doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  auto cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKIHUXFactory_var factory(cont);
  auto t0 = Clock::now();
  for (int i = 0; i < count; ++i) {
    const double at[3] = {1.0 * i, 2.0, 3.0};
    benchmark::DoNotOptimize(factory->CreatePointDatum(at, "").Get());
  }
  auto t1 = Clock::now();
  doc->Close();
  return Seconds(t0, t1) / count;
}

void BM_DatumPoint(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  WarmUp();
  double perFeature = 0;
  for (auto _ : state) perFeature = DatumPoints(count);
  state.counters["us_per_feature"] = perFeature * 1e6;
}
BENCHMARK(BM_DatumPoint)->Arg(1000)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Both sizes in one run: "growth" is the time per feature at 30,000 over that at 1,000.
void BM_DatumPointGrowth(benchmark::State& state) {
  WarmUp();
  double small = 0, large = 0;
  for (auto _ : state) {
    small = DatumPoints(1000);
    large = DatumPoints(30000);
  }
  state.counters["us_at_1k"] = small * 1e6;
  state.counters["us_at_30k"] = large * 1e6;
  state.counters["growth"] = large / small;
}
BENCHMARK(BM_DatumPointGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
