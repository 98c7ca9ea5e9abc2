/*
 * Runs the whole GameApp in-process from a LaunchOptions value and checks what comes out: the exit
 * code, the captured log, the files left behind and what a recorder in the test scene saw. Input
 * comes from small JSON-lines scripts, and headless time advances by 60 frames a second, so an
 * action at time t falls on frame 60 t. The scene is registered through a callback given to the
 * app, and the recorder writes into an Observed that outlives the run. Hooks on Observed therefore
 * have to be set before the run starts. Stored data is checked by opening the store again after
 * the app is gone.
 */
#include "app/GameApp.h"

#include "ui/localization/LocalizationLanguageCode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/InputRecorder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace sc {
namespace {

using app_test::Observed;
using app_test::PointerEvent;
using app_test::TempDirectory;

// Googletest builds a new fixture for each test, so every test starts with its own folders and an
// unused Observed. Several runs inside one test share them: the save folder, the last frame seen
// and the onFrame hook carry over from one run to the next.
class GameAppTest : public ::testing::Test {
 protected:
  LaunchOptions headless() const {
    LaunchOptions options;
    options.headless = true;
    options.saveDir = save.path();
    return options;
  }

  // The app lives only inside this call. When it returns, the app has been destroyed, and the test
  // may open the store or read the files itself.
  int run(LaunchOptions options) {
    GameApp app(std::move(options), [this](World& world) { app_test::registerTestScene(world, observed); });
    return app.run();
  }

  std::string writeScript(const std::string& text) { return files.write("script.jsonl", text).string(); }

  TempDirectory save;
  TempDirectory files;
  Observed observed;
};

// The scene loads at the end of the first frame, so the recorder sees frames from the second on.
TEST_F(GameAppTest, ScriptedPointerReachesTheGameScaledToTheScreen) {
  LaunchOptions options = headless();
  options.window = {1080, 1920};
  options.scriptFile = writeScript(
      "{\"t\":0.1,\"down\":[270,480]}\n{\"t\":0.2,\"move\":[100,200]}\n{\"t\":0.3,\"up\":true}\n"
      "{\"t\":0.4,\"key\":\"Escape\"}\n{\"t\":0.5,\"quit\":true}\n");
  EXPECT_EQ(run(options), 0);
  // Script positions are in a 540x960 space, so on a 1080x1920 window they double: [270,480]
  // arrives as {540, 960}. The release names no position and repeats that of the last move. Escape
  // reaches the game as a back event. At 60 frames a second, 0.1 s is frame 6 and 0.4 s is frame
  // 24.
  EXPECT_EQ(observed.pointer,
            (std::vector<PointerEvent>{
                {"down", 6, {540, 960}}, {"move", 12, {200, 400}}, {"up", 18, {200, 400}}, {"back", 24, {}}}));
  // The quit at 0.5 s falls on frame 30, and that frame is still played.
  EXPECT_EQ(observed.lastFrame, 30);
}

TEST_F(GameAppTest, ScriptedTapClicksTheNamedElementAndAMissingOneEndsTheRun) {
  int clicks = 0;
  // Built by hand instead of through run(), because this test needs a scene of its own with real
  // buttons in it.
  GameApp app(
      [&] {
        LaunchOptions options = headless();
        options.scriptFile = writeScript(
            "{\"t\":0.1,\"tap\":\"PlayButton\"}\n{\"t\":0.3,\"tap\":\"HiddenButton\"}\n{\"t\":1,\"quit\":true}\n");
        return options;
      }(),
      [&](World& world) {
        world.addScene("Menu", [&](World& w, Scene&) {
          RectTransform& root = w.createObject("Canvas").addComponent<Canvas>().rectTransform();
          for (const char* name : {"PlayButton", "HiddenButton"}) {
            RectTransform& element = root.addChild(name);
            element.gameObject().addComponent<Image>();
            element.gameObject().addComponent<Button>();
          }
          w.findObject("PlayButton")->getComponent<Button>()->onClick.subscribe([&clicks] { ++clicks; });
          w.findObject("HiddenButton")->setActive(false);
          w.createObject("Recorder").addComponent<app_test::InputRecorder>(observed);
        });
      });
  log::Capture capture;
  EXPECT_EQ(app.run(), 1);
  EXPECT_EQ(clicks, 1);
  // The centre of the 540x960 screen; released the frame after the press.
  EXPECT_EQ(observed.pointer, (std::vector<PointerEvent>{{"down", 6, {270, 480}}, {"up", 7, {270, 480}}}));
  // The tap on the hidden button is due at 0.3 s, frame 18. It fails before the recorder sees that
  // frame, so 17 is the last one recorded, and the quit at 1 s is never reached.
  EXPECT_EQ(observed.lastFrame, 17);
  EXPECT_TRUE(capture.contains(":2: no active, touchable element named \"HiddenButton\" to tap"));
}

TEST_F(GameAppTest, AScriptCanListWhatCanBeTappedAndAFailedTapListsItToo) {
  GameApp app(
      [&] {
        LaunchOptions options = headless();
        options.scriptFile =
            writeScript("{\"t\":0.1,\"tappable\":true}\n{\"t\":0.2,\"tap\":\"NoSuchButton\"}\n{\"t\":1,\"quit\":true}\n");
        return options;
      }(),
      [](World& world) {
        world.addScene("Menu", [](World& w, Scene&) {
          RectTransform& root = w.createObject("Canvas").addComponent<Canvas>().rectTransform();
          // Each name tests one rule of the list. ShopButton exists twice and comes before
          // PlayButton, yet the list shows it once and in alphabetical order. HiddenButton is
          // inactive, LockedButton is not interactable and Banner has an image but no button, so
          // none of these three is listed.
          for (const char* name : {"ShopButton", "PlayButton", "ShopButton", "HiddenButton", "LockedButton", "Banner"}) {
            RectTransform& element = root.addChild(name);
            element.gameObject().addComponent<Image>();
            if (std::string(name) != "Banner") element.gameObject().addComponent<Button>();
          }
          w.findObject("HiddenButton")->setActive(false);
          w.findObject("LockedButton")->getComponent<Button>()->setInteractable(false);
        });
      });
  log::Capture capture;
  EXPECT_EQ(app.run(), GameApp::kScriptErrorExitCode);
  EXPECT_TRUE(capture.contains(":1: can be tapped now: PlayButton, ShopButton")) << capture.lines().size();
  EXPECT_TRUE(capture.contains(
      ":2: no active, touchable element named \"NoSuchButton\" to tap; can be tapped now: PlayButton, ShopButton"));
}

TEST_F(GameAppTest, LaunchOptionsReachTheWorld) {
  LaunchOptions options = headless();
  options.frames = 2;
  options.seed = 99;
  options.now = Clock::parseIso8601("2026-12-23T10:00:00+02:00");
  options.language = "HE";
  options.window = {720, 1280};
  Kestrel::Distribution::DeviceLanguage language = Kestrel::Distribution::DeviceLanguage::Other;
  std::string now;
  Vec2 screen{0.0f, 0.0f};
  // The hook runs inside the game loop because the world can be asked only while the app lives.
  // The values are copied out and compared after the run.
  observed.onFrame = [&](World& world) {
    language = Kestrel::Distribution::LocalizationLanguageCode::CurrentDeviceLanguage();
    now = Clock::formatIso8601Utc(world.clock().nowUtc());
    screen = world.input().screenSize();
  };
  log::Capture capture;
  EXPECT_EQ(run(options), 0);
  // The recorder's draw in frame 2 is the first of the run.
  RandomSource seeded(99);
  // Repeats the draw with a separate generator of the same seed. It matches only while nothing
  // else draws from the world's generator before the recorder does, so a new random draw during
  // start-up would fail this check.
  EXPECT_TRUE(capture.contains("frame 2 random " + std::to_string(seeded.range(0, 1000000)) + " "));
  EXPECT_EQ(language, Kestrel::Distribution::DeviceLanguage::Hebrew);
  EXPECT_EQ(now, "2026-12-23T08:00:00Z");
  EXPECT_EQ(screen, Vec2(720, 1280));
}

TEST_F(GameAppTest, StopsAtTheFrameOrTimeLimitOrWhenTheScriptIsDone) {
  LaunchOptions frames = headless();
  frames.frames = 7;
  EXPECT_EQ(run(frames), 0);
  EXPECT_EQ(observed.lastFrame, 7);

  LaunchOptions seconds = headless();
  seconds.seconds = 1.0;
  EXPECT_EQ(run(seconds), 0);
  EXPECT_EQ(observed.lastFrame, 60);

  // Without a limit a script ends the run the frame after its last action.
  LaunchOptions script = headless();
  // 0.25 s is frame 15, and the run ends one frame later, at 16.
  script.scriptFile = writeScript("{\"t\":0.25,\"down\":[1,1]}\n");
  EXPECT_EQ(run(script), 0);
  EXPECT_EQ(observed.lastFrame, 16);

  // A limit outlasts the script.
  script.frames = 40;
  EXPECT_EQ(run(script), 0);
  EXPECT_EQ(observed.lastFrame, 40);
}

TEST_F(GameAppTest, SameSeedAndScriptGiveTheSameLog) {
  const std::string script =
      writeScript("{\"t\":0.05,\"down\":[10,10]}\n{\"t\":0.3,\"move\":[300,700]}\n{\"t\":0.5,\"up\":true}\n");
  // Runs the same script for 90 frames and returns the log lines. The logs are compared word for
  // word, so a line that holds a wall-clock time or a random path would break the test.
  auto logOf = [&](std::optional<std::uint64_t> seed) {
    LaunchOptions options = headless();
    options.seed = seed;
    options.scriptFile = script;
    options.frames = 90;
    log::Capture capture;
    EXPECT_EQ(run(options), 0);
    return capture.lines();
  };
  const std::vector<std::string> first = logOf(7);
  // The recorder logs from frame 2 on, which makes at least 89 lines in 90 frames. Without this
  // check two empty logs would count as equal.
  EXPECT_GE(first.size(), 89u);
  EXPECT_EQ(logOf(7), first);
  EXPECT_NE(logOf(8), first);
  // Headless runs without a seed repeat too.
  EXPECT_EQ(logOf(std::nullopt), logOf(GameApp::kHeadlessSeed));
}

TEST_F(GameAppTest, SigtermStopsAfterTheFrameAndSavesTheStore) {
  observed.onFrame = [](World& world) {
    if (world.time().frameCount != 5) return;
    world.system<SaveStore>().values().setInt("Coins", 42);
    // raise returns only after the handler has run, so the signal is already pending for the app
    // while frame 5 is being played. The frame is still finished, and the value set just before is
    // written although the game never asks for a save.
    std::raise(SIGTERM);
  };
  EXPECT_EQ(run(headless()), 0);  // no limit: only the signal ends this run
  EXPECT_EQ(observed.lastFrame, 5);

  KeyValueStore store;
  ASSERT_TRUE(store.open(save.path()));
  // The default of -1 tells a missing key from a stored value.
  EXPECT_EQ(store.getInt("Coins", -1), 42);
}

TEST_F(GameAppTest, GameAskingToQuitEndsTheRun) {
  observed.onFrame = [](World& world) {
    if (world.time().frameCount == 3) world.requestQuit();
  };
  EXPECT_EQ(run(headless()), 0);
  EXPECT_EQ(observed.lastFrame, 3);
}

TEST_F(GameAppTest, GarbageStoreIsMovedAsideAndTheGameStartsFresh) {
  save.write(KeyValueStore::kFileName, "this is not a database");
  observed.onFrame = [](World& world) { world.system<SaveStore>().values().setText("Name", "fresh"); };
  LaunchOptions options = headless();
  options.frames = 3;
  EXPECT_EQ(run(options), 0);

  std::vector<std::string> broken;
  for (const std::string& name : save.fileNames())
    if (name.find(".broken-") != std::string::npos) broken.push_back(name);
  // Only a part of the new name is fixed, so the file is found by searching the folder. There must
  // be exactly one before it is indexed below.
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(app_test::readFile(save.path() / broken[0]), "this is not a database");
  KeyValueStore store;
  ASSERT_TRUE(store.open(save.path()));
  EXPECT_EQ(store.getText("Name"), "fresh");
}

TEST_F(GameAppTest, BadScriptOrLogFileStopsBeforeTheGameStarts) {
  LaunchOptions script = headless();
  // The first line is valid, so the reported line number 2 shows that the script is read in full
  // and checked before a frame is played.
  script.scriptFile = writeScript("{\"t\":0,\"up\":true}\n{\"t\":1,\"wait\":2}\n");
  log::Capture capture;
  EXPECT_EQ(run(script), 2);
  EXPECT_TRUE(capture.contains(script.scriptFile.string() + ":2: unexpected field \"wait\"")) << capture.lines().size();

  LaunchOptions logFile = headless();
  // A plain file stands where the log's folder would have to be, so opening the log fails whatever
  // rights the user has.
  logFile.logFile = files.write("plain-file", "").string() + "/run.log";
  EXPECT_EQ(run(logFile), 2);
  log::configure();
  // The recorder has not seen a single frame in either run.
  EXPECT_EQ(observed.lastFrame, 0);
}

TEST_F(GameAppTest, ALanguageTheGameDoesNotSpeakIsWarnedOfWithTheCodesItDoes) {
  const std::string warning = "is none of the game's languages (EN, HE, AR, ZH-CN, FR, DE, ID, IT, JA, KO, PT, RU, ES, "
                              "TH, ZH-TW); playing in English";
  // Besides plain codes, a locale name such as pt_BR.UTF-8 and an English language name such as
  // Japanese are understood. An unknown one only brings a warning, and the run still ends with 0.
  for (const auto& [language, warned] : std::vector<std::pair<std::string, bool>>{
           {"xx", true}, {"klingon", true}, {"de", false}, {"pt_BR.UTF-8", false}, {"Japanese", false}, {"", false}}) {
    LaunchOptions options = headless();
    options.frames = 1;
    options.language = language;
    log::Capture capture;
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(capture.count(warning), warned ? 1 : 0) << language;
    EXPECT_EQ(capture.contains("--language \"" + language + "\" is none"), warned) << language;
  }
}

TEST_F(GameAppTest, AHeadlessRunWithoutALimitSaysOnceHowToStopIt) {
  observed.onFrame = [](World& world) {
    if (world.time().frameCount == 3) world.requestQuit();
  };
  {
    log::Capture capture;
    EXPECT_EQ(run(headless()), 0);
    EXPECT_EQ(capture.count(GameApp::kHowToStopMessage), 1);
  }
  LaunchOptions limited = headless();
  limited.frames = 5;
  LaunchOptions scripted = headless();
  scripted.scriptFile = writeScript("{\"t\":0.1,\"up\":true}\n");
  // The hook from above is still set and asks to quit at frame 3, so these runs may end before
  // their own limit. What matters is that a frame limit or a script is enough to leave the message
  // out.
  for (const LaunchOptions& options : {limited, scripted}) {
    log::Capture capture;
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(capture.count(GameApp::kHowToStopMessage), 0);
  }
}

// Screenshots of a headless run, with a GL context of their own.
class GameAppScreenshotTest : public GameAppTest {
 protected:
  // Makes a small context merely to find out whether one can be had, and drops it at once. A skip
  // in SetUp also keeps the test body from running, so machines without OpenGL 4.3 report a skip
  // and not a failure.
  void SetUp() override {
    std::string whyNot;
    if (!OffscreenGlContext::create(16, 16, &whyNot)) GTEST_SKIP() << "no OpenGL 4.3 context here: " << whyNot;
  }

  // The shots folder does not exist yet, so the run has to make it. With several frames, each
  // number goes before the extension: shot.png becomes shot-2.png.
  LaunchOptions shooting(std::vector<int> frames) const {
    LaunchOptions options = headless();
    options.screenshotFile = files.path() / "shots" / "shot.png";
    options.screenshotFrames = std::move(frames);
    return options;
  }
};

TEST_F(GameAppScreenshotTest, EveryPictureIsWrittenAndTheRendererNamedOnce) {
  LaunchOptions options = shooting({2, 4, 6});
  options.frames = 8;
  log::Capture capture;
  EXPECT_EQ(run(options), 0);
  for (const char* name : {"shot-2.png", "shot-4.png", "shot-6.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(files.path() / "shots" / name)) << name;
  EXPECT_EQ(capture.count("Renderer: "), 1);
  EXPECT_EQ(observed.lastFrame, 8);
}

TEST_F(GameAppScreenshotTest, APictureThatCannotBeWrittenStopsTheRunWithAnError) {
  LaunchOptions options = shooting({2, 4});
  options.frames = 8;
  // A folder with the picture's own name makes the write fail even for a user who may write
  // everywhere. The run then stops at frame 2, and the picture for frame 4 is never tried.
  std::filesystem::create_directories(files.path() / "shots" / "shot-2.png");  // in the picture's way
  log::Capture capture;
  EXPECT_EQ(run(options), GameApp::kScreenshotErrorExitCode);
  EXPECT_TRUE(capture.contains("the screenshot could not be written to " + (files / "shots/shot-2.png")));
  EXPECT_EQ(observed.lastFrame, 2);
  EXPECT_FALSE(std::filesystem::exists(files.path() / "shots" / "shot-4.png"));
}

TEST_F(GameAppScreenshotTest, ARunEndingBeforeAPictureFrameIsAnError) {
  LaunchOptions options = shooting({3, 50, 70});
  options.scriptFile = writeScript("{\"t\":0.5,\"quit\":true}\n");
  log::Capture capture;
  EXPECT_EQ(run(options), GameApp::kScreenshotErrorExitCode);
  // The quit at 0.5 s ends the run on frame 30. The picture of frame 3 is kept, and both frames
  // that were not reached are named in one message.
  EXPECT_TRUE(capture.contains("the run ended after frame 30, so no screenshot was taken at frame 50, 70"))
      << observed.lastFrame;
  EXPECT_TRUE(std::filesystem::is_regular_file(files.path() / "shots" / "shot-3.png"));
}

TEST_F(GameAppTest, LogFileGetsTheLog) {
  LaunchOptions options = headless();
  options.frames = 2;
  options.logFile = files.path() / "run.log";
  EXPECT_EQ(run(options), 0);
  // Sets the log up anew without the file before its contents are read and before other tests log.
  log::configure();
  EXPECT_NE(app_test::readFile(options.logFile).find("Scene loaded: Test\n"), std::string::npos);
}

}  // namespace
}  // namespace sc
