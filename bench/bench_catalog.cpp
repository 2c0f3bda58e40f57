// The first factory request on a fresh part, as a host process meets it: the catalogs are read
// once per process, so each measurement runs in a new process of this program. The child does
// the one request at start-up, writes its time on its standard output and ends before main;
// the parent reports the child's figure as the iteration's time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"

extern char** environ;

namespace {

constexpr const char* kChildSetting = "HUX_BENCH_FRESH_PROCESS";

// What the child measures: the factory request, or the main catalog's opening alone (the
// reader's share of the request).
enum class Measure { FactoryRequest, CatalogOpening };

long long MeasureOnce(Measure what) {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  bool made = false;
  if (what == Measure::FactoryRequest) {
    VYKIHUXFactory_var factory(cont);
    made = factory.Get() != nullptr;
  } else {
    VYKICatalog_var cat =
        VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "VYKIContainer"));
    made = cat.Get() != nullptr;
  }
  auto t1 = Clock::now();
  doc->Close();
  return made ? std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count() : -1;
}

// Runs before main in the child only: a process that has read nothing yet.
[[maybe_unused]] const bool g_child = [] {
  const char* mode = std::getenv(kChildSetting);
  if (!mode) return false;
  long long ns = MeasureOnce(std::strcmp(mode, "catalog") == 0 ? Measure::CatalogOpening : Measure::FactoryRequest);
  std::printf("%lld\n", ns);
  std::fflush(stdout);
  _exit(ns < 0 ? 1 : 0);
}();

// The child's figure in nanoseconds; -1 when it could not be run or measured.
long long RunChild(const char* mode) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> settings;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, kChildSetting, std::strlen(kChildSetting)) != 0) settings.emplace_back(*e);
  settings.push_back(std::string(kChildSetting) + "=" + mode);
  std::vector<char*> envp;
  for (std::string& s : settings) envp.push_back(s.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[64];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::atoll(text.c_str());
}

// Other processes of the machine disturb single runs: the median and the best run are
// reported beside the mean.
void FreshProcess(benchmark::State& state, const char* mode) {
  std::vector<long long> runs;
  for (auto _ : state) {
    long long ns = RunChild(mode);
    if (ns < 0) {
      state.SkipWithError("the measuring process failed");
      return;
    }
    runs.push_back(ns);
    state.SetIterationTime(static_cast<double>(ns) * 1e-9);
  }
  if (runs.empty()) return;
  std::sort(runs.begin(), runs.end());
  state.counters["median_us"] = static_cast<double>(runs[runs.size() / 2]) * 1e-3;
  state.counters["best_us"] = static_cast<double>(runs.front()) * 1e-3;
}

void BM_FirstFactoryRequestOnAFreshPart(benchmark::State& state) { FreshProcess(state, "factory"); }
BENCHMARK(BM_FirstFactoryRequestOnAFreshPart)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

void BM_FirstMainCatalogOpening(benchmark::State& state) { FreshProcess(state, "catalog"); }
BENCHMARK(BM_FirstMainCatalogOpening)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace
