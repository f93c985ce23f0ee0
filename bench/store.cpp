// Settings store on the frame path: the end-of-frame commit (budget 0.2 ms at the 99.9th
// percentile, background checkpoints included) and reads from memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 20;

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "busline-bench-store-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The keys a busy frame might touch: the game's own plus per-mode ones, made once.
std::array<std::string, kKeys> FrameKeys() {
  std::array<std::string, kKeys> k;
  for (int i = 0; i < kKeys; ++i) k[i] = "bench-key-" + std::to_string(i);
  k[0] = "BusSpeed";
  k[1] = "UserCash";
  return k;
}

void WriteFrame(const std::array<std::string, kKeys>& keys, int frame) {
  bl::SettingsStore::SetFloat(keys[0], static_cast<float>(frame) * 0.01f);
  for (int i = 1; i < kKeys; ++i) bl::SettingsStore::SetInt(keys[i], frame * kKeys + i);
}

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// One CommitFrame of 20 changed keys; the writes themselves are not timed.
void BM_CommitFrame20Keys(benchmark::State& state) {
  TempDir dir;
  bl::SettingsStore::Open(dir.path());
  const auto keys = FrameKeys();
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(keys, ++frame);
    const auto t0 = Clock::now();
    bl::SettingsStore::CommitFrame();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  bl::SettingsStore::Close();
  bl::SettingsStore::ResetForTests();
}
BENCHMARK(BM_CommitFrame20Keys)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 10,000 frames of 20 changed keys each, as a long drive writes them: the tail of the
// commit time, with the background checkpoints that the growing log sets off.
void BM_CommitFrameTail(benchmark::State& state) {
  const auto keys = FrameKeys();
  constexpr int kFrames = 10000;
  std::vector<double> us;
  us.reserve(kFrames);
  for (auto _ : state) {
    TempDir dir;
    bl::SettingsStore::Open(dir.path());
    us.clear();
    for (int f = 1; f <= kFrames; ++f) {
      WriteFrame(keys, f);
      const auto t0 = Clock::now();
      bl::SettingsStore::CommitFrame();
      us.push_back(Micros(Clock::now() - t0));
    }
    state.PauseTiming();
    bl::SettingsStore::Close();
    bl::SettingsStore::ResetForTests();
    state.ResumeTiming();
  }
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) { return us[std::min(us.size() - 1, size_t(q * us.size()))]; };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["p99.9_us"] = at(0.999);
  state.counters["max_us"] = us.back();
  state.counters["budget_p99.9_us"] = 200;
}
BENCHMARK(BM_CommitFrameTail)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame that wrote nothing: the common case in menus.
void BM_CommitFrameNothingChanged(benchmark::State& state) {
  TempDir dir;
  bl::SettingsStore::Open(dir.path());
  for (auto _ : state) bl::SettingsStore::CommitFrame();
  bl::SettingsStore::Close();
  bl::SettingsStore::ResetForTests();
}
BENCHMARK(BM_CommitFrameNothingChanged);

// Reads of 20 keys, all from memory.
void BM_Read20Keys(benchmark::State& state) {
  TempDir dir;
  bl::SettingsStore::Open(dir.path());
  const auto keys = FrameKeys();
  WriteFrame(keys, 1);
  bl::SettingsStore::CommitFrame();
  for (auto _ : state) {
    float sum = bl::SettingsStore::GetFloat(keys[0], 0.0f);
    for (int i = 1; i < kKeys; ++i)
      sum += static_cast<float>(bl::SettingsStore::GetInt(keys[i], 0));
    benchmark::DoNotOptimize(sum);
  }
  bl::SettingsStore::Close();
  bl::SettingsStore::ResetForTests();
}
BENCHMARK(BM_Read20Keys);

// Start-up: open an existing file of 20 keys and read them into memory.
void BM_OpenAndLoad(benchmark::State& state) {
  TempDir dir;
  const auto keys = FrameKeys();
  bl::SettingsStore::Open(dir.path());
  WriteFrame(keys, 1);
  bl::SettingsStore::Close();
  for (auto _ : state) {
    bl::SettingsStore::ResetForTests();
    benchmark::DoNotOptimize(bl::SettingsStore::Open(dir.path()));
    state.PauseTiming();
    bl::SettingsStore::Close();
    state.ResumeTiming();
  }
  bl::SettingsStore::ResetForTests();
}
BENCHMARK(BM_OpenAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
