#pragma once
// One run of the game from its LaunchOptions: sets up the log, the input script, the world (seed,
// clock, device language, save store, scenes), plays it headless or in a window until the run is
// over, then shuts the world down and writes the save store.
//
// A run is over after --frames N frames or --seconds S of unscaled game time, once the autoplayer has
// played --levels N levels through, when the script quits or has played everything (without
// --frames or --seconds), when the game asks to quit, on SIGINT or
// SIGTERM, or when the window is closed. Without any of these it goes on until a signal.
//
// With --screenshot FILE --screenshot-frame N the picture is written as a PNG once frame N (the
// first frame is 1) has been drawn, and the run goes on as its limits say. With several frames
// (N,M,...) each picture goes to FILE with "-N" put before its extension. A headless run draws
// that one frame offscreen with the GL renderer, every other frame with the headless backend, so
// the run plays exactly as it would without the screenshot. A screenshot that cannot be taken
// (no GL context can be made, the file cannot be written, the run ends before its frame) is an
// error: the run stops (or has stopped) and exits with kScreenshotErrorExitCode.

#include "app/AutoPlayer.h"
#include "app/LaunchOptions.h"
#include "app/ScriptPlayer.h"
#include "engine/storage/AssetDatabase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace sc {

class OffscreenGlContext;
class World;

class GameApp {
 public:
  using SceneRegistrar = std::function<void(World&)>;

  // Headless runs repeat exactly with the same seed, so they have one even when none is given.
  static constexpr std::uint64_t kHeadlessSeed = 1;
  static constexpr int kScriptErrorExitCode = 1;
  static constexpr int kScreenshotErrorExitCode = 1;
  static constexpr int kBadLaunchExitCode = 2;
  // Said once at the start of a headless run that nothing but a signal will end.
  static constexpr const char* kHowToStopMessage =
      "Running headless with no limit: stop with Ctrl+C or SIGTERM, or give --frames N or --seconds S";

  // registrar fills the world's build list; the game's own scene list unless a test brings its own.
  explicit GameApp(LaunchOptions options, SceneRegistrar registrar = {});
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The whole run; returns the program's exit code.
  int run();
  // A headless run played frame by frame by its caller (a benchmark): startHeadless sets it up
  // (the exit code of a launch that fails, otherwise nothing), playFrame plays it, finish ends it.
  std::optional<int> startHeadless();
  int finish();

  const LaunchOptions& options() const { return options_; }
  // Exists while run() is playing.
  World& world() { return *world_; }

  // Plays one frame of realDeltaSeconds: the script's input that is due and the autoplayer's
  // finger, then the world's step.
  // False once the run is over.
  bool playFrame(float realDeltaSeconds);

 private:
  std::optional<int> prepare();
  bool loadScript();
  void createWorld();
  void chooseStoredLanguage(World& world);
  void loadDesignerData();
  bool hasLimit() const;
  bool isOver() const;
  bool openOffscreenRenderer();
  bool screenshotDue() const;
  void useOffscreenRenderer(bool on);
  bool takeScreenshot();
  void reportMissedScreenshots();
  std::filesystem::path screenshotPath(int frame) const;

  LaunchOptions options_;
  SceneRegistrar registrar_;
  AssetDatabase assets_;
  std::unique_ptr<World> world_;
  std::optional<ScriptPlayer> script_;
  std::optional<AutoPlayer> autoPlayer_;
  std::unique_ptr<OffscreenGlContext> offscreen_;
  int framesPlayed_ = 0;
  bool scriptFailed_ = false;
  bool screenshotFailed_ = false;
};

}  // namespace sc
