#include "app/GameApp.h"

#include "app/GameRenderer.h"
#include "app/HeadlessRunner.h"
#include "app/StopSignal.h"
#include "app/WindowedRunner.h"
#include "engine/audio/AudioSystem.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SaveStore.h"
#include "scenes/SceneList.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocalizationLanguageCode.h"

#include <algorithm>
#include <chrono>

namespace sc {

namespace {

// Game time accumulates in float steps; a limit reached "now" must not cost an extra frame.
constexpr double kTimeTolerance = 1e-6;

// --language is the player's wish: one the game does not speak is said, not silently replaced.
void warnOfUnknownLanguage(const std::string& language) {
  using Kestrel::Distribution::LocalizationLanguageCode;
  if (language.empty() ||
      LocalizationLanguageCode::DeviceLanguageFromName(language) != Kestrel::Distribution::DeviceLanguage::Other)
    return;
  std::string codes;
  for (std::string_view code : LocalizationLanguageCode::All) codes += (codes.empty() ? "" : ", ") + std::string(code);
  log::warn("warning: --language \"{}\" is none of the game's languages ({}); playing in English", language, codes);
}

std::uint64_t seedFromTime() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

GameApp::GameApp(LaunchOptions options, SceneRegistrar registrar)
    : options_(std::move(options)), registrar_(registrar ? std::move(registrar) : SceneRegistrar(registerScenes)) {}

GameApp::~GameApp() = default;

int GameApp::run() {
  if (options_.headless) {
    if (const std::optional<int> refused = startHeadless()) return *refused;
    HeadlessRunner::run(*this);
    return finish();
  }
  if (const std::optional<int> refused = prepare()) return *refused;
  WindowedRunner window(options_.window);
  if (!window.open()) return WindowedRunner::kNoWindowExitCode;
  createWorld();
  window.run(*this);
  return finish();
}

std::optional<int> GameApp::startHeadless() {
  if (const std::optional<int> refused = prepare()) return refused;
  if (!options_.screenshotFile.empty() && !openOffscreenRenderer()) return kScreenshotErrorExitCode;
  if (!hasLimit()) log::info("{}", kHowToStopMessage);
  createWorld();
  return std::nullopt;
}

std::optional<int> GameApp::prepare() {
  // A world installs the plain log when there is none yet, which would drop the log file: install it first.
  log::ensureConfigured();
  if (!options_.logFile.empty() && !log::configure(options_.logFile.string())) return kBadLaunchExitCode;
  if (!loadScript()) return kBadLaunchExitCode;
  StopSignal::install();
  return std::nullopt;
}

bool GameApp::loadScript() {
  if (options_.scriptFile.empty()) return true;
  std::string error;
  script_ = ScriptPlayer::load(options_.scriptFile, error);
  if (!script_) log::error("error: {}", error);
  return script_.has_value();
}

// The language the player chose in the settings stands for the device's; --language, a tester's
// or a script's, stands over both.
void GameApp::chooseStoredLanguage(World& world) {
  if (!options_.language.empty()) return;
  const std::string chosen = world.system<SaveStore>().values().getText(Brindle::Data::PrefsKeys::Language);
  if (!chosen.empty()) Kestrel::Distribution::LocalizationLanguageCode::SetDeviceLanguage(chosen);
}

void GameApp::createWorld() {
  // The game keeps its level progress, service records and hub events in statics: a second run in
  // the same process (a test) must start from them as a fresh program does.
  StaticState::resetAll();
  world_ = std::make_unique<World>();
  World& world = *world_;
  world.random().seed(options_.seed.value_or(options_.headless ? kHeadlessSeed : seedFromTime()));
  if (options_.now) world.clock().setFixedStart(options_.now->first, options_.now->second);
  // Empty: the translations read the device language from the environment.
  Kestrel::Distribution::LocalizationLanguageCode::SetDeviceLanguage(options_.language);
  warnOfUnknownLanguage(options_.language);
  world.input().setScreenSize({static_cast<float>(options_.window.width), static_cast<float>(options_.window.height)});
  world.system<TextureLibrary>().setFolder(options_.assetsDir);
  world.system<AudioSystem>().setSoundsFolder(options_.assetsDir / "sounds");
  // Headless runs keep the play state of sounds without opening any device.
  if (options_.headless) world.system<AudioSystem>().open(AudioOutput::None);
  if (!world.system<SaveStore>().open(options_.saveDir))
    log::warn("warning: no save store could be opened in {}; progress will not be kept", options_.saveDir.string());
  chooseStoredLanguage(world);
  loadDesignerData();
  Brindle::Gameplay::Runtime::bind(world, assets_);
  world.system<Kestrel::Distribution::PylonSdk>().configure(
      {options_.servicesFile, options_.saveDir, options_.headless, options_.debugConfig});
  registrar_(world);
  // Listening before the first scene loads, so that it hears the first level start.
  if (options_.autoplay) autoPlayer_.emplace();
  world.loadScene(0);
}

bool GameApp::playFrame(float realDeltaSeconds) {
  World& world = *world_;
  if (script_) {
    const float delta = std::clamp(realDeltaSeconds, 0.0f, world.time().maximumDeltaTime);
    if (!script_->playDue(world, world.time().unscaledTime + delta)) {
      scriptFailed_ = true;
      log::error("error: {}", script_->failure());
      return false;
    }
  }
  if (autoPlayer_) autoPlayer_->playFrame(world);
  const bool shotDue = screenshotDue();
  if (shotDue) useOffscreenRenderer(true);
  world.step(realDeltaSeconds);
  ++framesPlayed_;
  if (shotDue) {
    screenshotFailed_ = !takeScreenshot();
    useOffscreenRenderer(false);
  }
  return !screenshotFailed_ && !isOver();
}

bool GameApp::openOffscreenRenderer() {
  std::string whyNot;
  offscreen_ = OffscreenGlContext::create(options_.window.width, options_.window.height, &whyNot);
  if (!offscreen_) {
    log::error("error: screenshots need a display with OpenGL 4.3 ({})", whyNot);
    return false;
  }
  log::info("Renderer: {}", GlBackend::contextDescription());
  return true;
}

bool GameApp::screenshotDue() const {
  const std::vector<int>& frames = options_.screenshotFrames;
  return !options_.screenshotFile.empty() && std::binary_search(frames.begin(), frames.end(), framesPlayed_ + 1);
}

// The headless picture is exactly the game's screen, so it is not letterboxed.
void GameApp::useOffscreenRenderer(bool on) {
  if (!offscreen_) return;
  RenderSystem& render = world_->system<RenderSystem>();
  if (!on) {
    render.setBackend(nullptr);
    return;
  }
  GameRenderer::install(*world_, offscreen_->surface(), false);
}

bool GameApp::takeScreenshot() {
  const auto* gl = dynamic_cast<GlBackend*>(&world_->system<RenderSystem>().backend());
  return gl && gl->saveScreenshot(screenshotPath(framesPlayed_));
}

// Asked-for pictures the run never reached: it ended first (the game quit, a signal, a script).
void GameApp::reportMissedScreenshots() {
  std::string missed;
  for (int frame : options_.screenshotFrames)
    if (frame > framesPlayed_) missed += (missed.empty() ? "" : ", ") + std::to_string(frame);
  if (missed.empty() || options_.screenshotFile.empty()) return;
  log::error("error: the run ended after frame {}, so no screenshot was taken at frame {}", framesPlayed_, missed);
  screenshotFailed_ = true;
}

std::filesystem::path GameApp::screenshotPath(int frame) const {
  const std::filesystem::path& file = options_.screenshotFile;
  if (options_.screenshotFrames.size() < 2) return file;
  std::filesystem::path numbered = file;
  numbered.replace_filename(file.stem().string() + "-" + std::to_string(frame) + file.extension().string());
  return numbered;
}

bool GameApp::hasLimit() const { return options_.frames || options_.seconds || options_.levels || script_; }

bool GameApp::isOver() const {
  if (StopSignal::raised() || world_->quitRequested()) return true;
  if (options_.levels && autoPlayer_ && autoPlayer_->ledger().levelsAccounted() >= *options_.levels) return true;
  if (options_.frames) return framesPlayed_ >= *options_.frames;
  if (options_.seconds) return world_->time().unscaledTime >= *options_.seconds - kTimeTolerance;
  return script_ && script_->finished();
}

// Broken designer data is reported and the game runs with each asset's documented defaults.
void GameApp::loadDesignerData() {
  assets_.load(options_.assetsDir);
  for (const AssetProblem& problem : assets_.problems()) log::warn("warning: {}", problem.describe());
}

int GameApp::finish() {
  if (!screenshotFailed_) reportMissedScreenshots();
  autoPlayer_.reset();
  world_->shutdown();
  if (!world_->system<SaveStore>().flush())
    log::error("error: the save store could not be written; the last changes are lost");
  Brindle::Gameplay::Runtime::unbind();
  world_.reset();
  if (scriptFailed_) return kScriptErrorExitCode;
  return screenshotFailed_ ? kScreenshotErrorExitCode : 0;
}

}  // namespace sc
