// Cost of one frame of the real game, headless: level 8 (the standard mid-game level) with its
// whole interface, standing idle and played by the autoplayer, and the autoplayer's pace as a
// multiple of real time. Every frame runs what a headless run does (the script, the autoplayer,
// the world's step); the benchmark's time per iteration is one 60 Hz frame.

#include "app/GameApp.h"
#include "app/Program.h"
#include "core/GameController.h"
#include "engine/core/Connection.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "scenes/SceneList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kLevelNumber = 8;

std::filesystem::path freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "shoalcast-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

class GameRun {
 public:
  // Without a level number, from a fresh save.
  GameRun(bool autoplay, std::optional<int> levelNumber) : folder_(freshFolder()) {
    std::ostringstream out, errors;
    const std::string save = (folder_ / "save").string();
    if (levelNumber && sc::Program::run({"prefs", "set", "Level_UI_No", "--int", std::to_string(*levelNumber),
                                         "--save-dir", save},
                                        out, errors) != 0)
      std::abort();
    sc::LaunchOptions options;
    options.headless = true;
    options.autoplay = autoplay;
    options.seconds = 1e9;
    options.saveDir = save;
    options.logFile = folder_ / "run.log";
    options.now = sc::Clock::parseIso8601("2026-06-01T10:00:00");
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    app_ = std::make_unique<sc::GameApp>(options, [this, autoplay](sc::World& world) {
      registerScenes(world);
      // Standing idle, the level starts as the play button would start it.
      if (!autoplay)
        started_ = world.sceneLoaded.subscribe([](sc::Scene& scene) {
          if (scene.name() == "Main") Brindle::Gameplay::GameController::StartLevel();
        });
    });
    if (app_->startHeadless()) std::abort();
  }
  ~GameRun() {
    app_->finish();
    app_.reset();
    std::filesystem::remove_all(folder_);
  }

  void play(int frames) {
    for (int i = 0; i < frames; ++i) app_->playFrame(kFrameSeconds);
  }

  // Plays one frame and keeps its time.
  void playTimed() {
    const auto start = std::chrono::steady_clock::now();
    app_->playFrame(kFrameSeconds);
    times_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }

  // The median and the 95th percentile of the timed frames, in microseconds.
  void report(benchmark::State& state) {
    if (times_.empty()) return;
    std::sort(times_.begin(), times_.end());
    state.counters["median_us"] = times_[times_.size() / 2];
    state.counters["p95_us"] = times_[times_.size() * 95 / 100];
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<sc::GameApp> app_;
  sc::ScopedConnection started_;
  std::vector<double> times_;
};

void BM_IdleLevelFrame(benchmark::State& state) {
  GameRun run(false, kLevelNumber);
  run.play(300);  // the level is up, its schools swim and its interface has settled
  for (auto _ : state) run.playTimed();
  run.report(state);
}
BENCHMARK(BM_IdleLevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// From a fresh save, so the autoplayer works through the first levels as a long run does.
void BM_AutoplayFrame(benchmark::State& state) {
  GameRun run(true, std::nullopt);
  for (auto _ : state) run.playTimed();
  run.report(state);
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayFrame)->Unit(benchmark::kMicrosecond)->MinTime(10.0);

}  // namespace
