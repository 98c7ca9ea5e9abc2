// The settings through the real program, headless: what a fresh install's toggles show and do,
// that a choice outlives a restart, when the settings button is there, the language chooser, and
// each assist's effect on play.

#include "app/GameApp.h"
#include "app/Program.h"
#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/localization/Localization.h"
#include "ui/settings/FullscreenToggle.h"
#include "ui/settings/HapticToggle.h"
#include "ui/settings/PopUpSettings.h"
#include "ui/settings/QualityToggle.h"
#include "ui/settings/SettingsButton.h"
#include "ui/settings/SoundToggle.h"
#include "ui/sound/SFXController.h"
#include "ui/widgets/RightToLeftLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace settings_scenario {

using Brindle::Gameplay::GameController;
using namespace Kestrel::Visual::UI;

// What the settings look like at one moment.
struct SettingsState {
  // The first four fields hold what each toggle shows, and the switches further down hold what it
  // controls. A test can therefore tell a toggle that only changes its look from one that takes
  // effect.
  bool sound = false;
  bool haptics = false;
  bool quality = false;
  bool fullscreen = false;
  bool windowFullscreen = false;  // what the window is asked to be
  bool soundSwitch = false;    // the sound system itself
  bool hapticsSwitch = false;  // the haptics as a whole
  // Starts at a distance that no test expects, so a state that was never filled in matches neither
  // 0 for quality off nor 50 for quality on.
  float shadowDistance = -1.0f;
  bool buttonShown = false;
  bool popupShown = false;
  bool headerMirrored = false;
  std::string language;
};

// Reads a toggle by its type. A toggle that is not found counts as not selected, so only an
// expected true also proves that it is there.
template <class Toggle>
bool selected(sc::World& world) {
  const Toggle* toggle = world.findObjectOfType<Toggle>();
  return toggle && toggle->IsSelected();
}

// Has to run while the app is alive, since it asks the world's systems and objects. Objects that
// are not found leave their fields at the defaults instead of failing, so a look can be taken on
// any frame.
SettingsState lookAtSettings(sc::World& world) {
  SettingsState state;
  state.sound = selected<SoundToggle>(world);
  state.haptics = selected<HapticToggle>(world);
  state.quality = selected<QualityToggle>(world);
  state.fullscreen = selected<FullscreenToggle>(world);
  state.windowFullscreen = world.system<sc::WindowMode>().fullscreen();
  state.soundSwitch = Brindle::UI::SFXController::s_IsSoundActive;
  state.hapticsSwitch = world.system<sc::Haptics>().enabled();
  state.shadowDistance = world.system<sc::RenderSystem>().settings().shadowDistance;
  // The button counts as shown by its group's opacity, not by its existence: above one half is
  // shown, so a fade in progress flips the answer midway.
  if (const SettingsButton* button = world.findObjectOfType<SettingsButton>())
    if (const sc::CanvasGroup* group = button->m_CanvasGroup.get()) state.buttonShown = group->alpha() > 0.5f;
  if (const PopUpSettings* popup = SettingsButton::_popUpSettings.get()) state.popupShown = popup->IsShown();
  // One object of the header stands for the whole layout's direction.
  if (const sc::GameObject* money = world.findObject("MoneyCounter"))
    state.headerMirrored = Brindle::UI::RightToLeftLayout::IsMirroredAt(*money);
  state.language = Kestrel::Distribution::Localization::LanguageCode();
  return state;
}

// The looks are in the order of the times asked for. A run that ends early has fewer of them,
// which is why the tests check the size before they index.
struct SettingsRun {
  std::vector<SettingsState> atSeconds;
  int netsPulledOut = 0;
  nlohmann::json prefs;
  int exitCode = -1;
};

// Runs within one test share the save folder, so what one run stores the next one finds.
// GoogleTest builds a new fixture for each test, so nothing stored passes from one test to
// another.
class SettingsScenarioTest : public sc::test::FreshStaticState {
 protected:
  std::string saveDir() const { return (folder.path() / "save").string(); }

  // Runs the whole app once, headless, for the given seconds and returns what was seen. The times
  // in lookAt must ascend, because they are taken strictly in order. An empty script means a run
  // without input.
  SettingsRun play(const std::string& script, double seconds, std::vector<double> lookAt) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.language = language;
    // The counter gives each scripted run in a test its own file: script0.jsonl, then
    // script1.jsonl.
    if (!script.empty()) options.scriptFile = folder.write("script" + std::to_string(runs_++) + ".jsonl", script);
    SettingsRun run;
    // The handlers write into run by reference, so the connections must not outlive it.
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(GameController::OnNetPulledFrowWater.subscribe([&run] { ++run.netsPulledOut; }));
      // Each load of Main, a restart's included, gets a new probe. Progress is kept in
      // run.atSeconds rather than in the probe, so a later probe goes on with the next time due.
      connections.emplace_back(world.sceneLoaded.subscribe([&](sc::Scene& scene) {
        if (scene.name() != "Main") return;
        auto& probe = world.createObject("SettingsProbe").addComponent<scenario::FrameProbe>();
        probe.onFrame = [&run, &lookAt](sc::World& w) {
          // The number of looks taken is the index of the next time. With {0.8, 1.3}, the first
          // frame at or after 0.8 takes look 0, then 1.3 is awaited. The loop lets one long frame
          // serve several times.
          while (run.atSeconds.size() < lookAt.size() && w.time().unscaledTime >= lookAt[run.atSeconds.size()])
            run.atSeconds.push_back(lookAtSettings(w));
        };
      }));
    });
    run.exitCode = app.run();
    connections.clear();
    std::ostringstream out, errors;
    // The stored values are read back through the program's own command once the app has finished,
    // so the tests see what was really saved.
    sc::Program::run({"prefs", "--save-dir", saveDir()}, out, errors);
    // Parsing without exceptions: output that is not JSON becomes a discarded value instead of a
    // throw here.
    run.prefs = nlohmann::json::parse(out.str(), nullptr, false);
    return run;
  }

  sc::test::TempDirectory folder;
  // Passed to every run as the language asked for. A test clears it to let the stored choice
  // decide.
  std::string language = "en";

 private:
  int runs_ = 0;
};

TEST_F(SettingsScenarioTest, AFreshInstallHasSoundOnAndHapticsAndQualityOffAndAChoiceOutlivesARestart) {
  const SettingsRun fresh = play(R"({"t":1.0,"tap":"SettingsButton"}
{"t":1.5,"tap":"SoundToggle"}
{"t":2.0,"tap":"QualityToggle"}
{"t":2.5,"tap":"HapticToggle"}
)",
                                 3.0, {0.8, 1.3, 1.8, 2.3, 2.8});
  ASSERT_EQ(fresh.exitCode, 0);
  ASSERT_EQ(fresh.atSeconds.size(), 5u);
  const SettingsState& first = fresh.atSeconds[0];
  EXPECT_TRUE(first.sound);
  EXPECT_TRUE(first.soundSwitch);
  EXPECT_FALSE(first.haptics);
  EXPECT_FALSE(first.hapticsSwitch);
  EXPECT_FALSE(first.quality);
  EXPECT_EQ(first.shadowDistance, 0.0f);
  EXPECT_FALSE(first.popupShown);
  EXPECT_TRUE(fresh.atSeconds[1].popupShown);
  // Sound off silences at once; quality on casts shadows to 50; haptics on switch them on.
  EXPECT_FALSE(fresh.atSeconds[2].sound);
  EXPECT_FALSE(fresh.atSeconds[2].soundSwitch);
  EXPECT_EQ(fresh.atSeconds[3].shadowDistance, 50.0f);
  EXPECT_TRUE(fresh.atSeconds[4].hapticsSwitch);
  // The fallback -1 is neither on nor off, so a key that was never stored fails the check.
  EXPECT_EQ(fresh.prefs.value("SoundActive", -1), 0);
  EXPECT_EQ(fresh.prefs.value("QualityActive", -1), 1);
  EXPECT_EQ(fresh.prefs.value("HapticActive", -1), 1);

  // Same save folder, new start: the look at 0.8 comes before any tap and so shows only what was
  // stored. The tap at 1.5 then turns quality off again.
  const SettingsRun again = play(R"({"t":1.0,"tap":"SettingsButton"}
{"t":1.5,"tap":"QualityToggle"}
)",
                                 2.0, {0.8, 1.8});
  ASSERT_EQ(again.exitCode, 0);
  ASSERT_EQ(again.atSeconds.size(), 2u);
  EXPECT_FALSE(again.atSeconds[0].sound);
  EXPECT_FALSE(again.atSeconds[0].soundSwitch);
  EXPECT_TRUE(again.atSeconds[0].quality);
  EXPECT_EQ(again.atSeconds[0].shadowDistance, 50.0f);
  EXPECT_TRUE(again.atSeconds[0].hapticsSwitch);
  EXPECT_EQ(again.atSeconds[1].shadowDistance, 0.0f);
}

TEST_F(SettingsScenarioTest, TheButtonStaysOnLevelOneAndHidesWhileLaterLevelsArePlayed) {
  const SettingsRun first = play("", 1.5, {1.0});
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(first.atSeconds.size(), 1u);
  EXPECT_TRUE(GameController::_currentUILevel == 1);
  EXPECT_TRUE(first.atSeconds[0].buttonShown);

  ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", 2));
  // With a net bought, the play button is there for the script to tap.
  ASSERT_TRUE(scenario::storeInt(saveDir(), "NET_UPGRADE", 1));
  const SettingsRun later = play(R"({"t":1.0,"tap":"PlayButton"}
{"t":2.0,"tap":"RestartButton"}
)",
                                 3.0, {0.8, 1.5, 2.6});
  ASSERT_EQ(later.exitCode, 0);
  ASSERT_EQ(later.atSeconds.size(), 3u);
  EXPECT_TRUE(later.atSeconds[0].buttonShown);   // between levels
  EXPECT_FALSE(later.atSeconds[1].buttonShown);  // playing level 2
  EXPECT_TRUE(later.atSeconds[2].buttonShown);   // restarted
}

TEST_F(SettingsScenarioTest, TheLanguageChooserSpeaksAtOnceAndAtTheNextStart) {
  language.clear();  // the device's, which the test environment leaves at English or unset
  const SettingsRun chosen = play(R"({"t":1.0,"tap":"SettingsButton"}
{"t":1.5,"tap":"LanguageNext"}
{"t":2.0,"tap":"LanguageNext"}
)",
                                  2.5, {0.8, 2.3});
  ASSERT_EQ(chosen.exitCode, 0);
  ASSERT_EQ(chosen.atSeconds.size(), 2u);
  // No language is named: the code before the taps is compared with the one after both, and that
  // one with the stored value.
  const std::string before = chosen.atSeconds[0].language;
  EXPECT_NE(chosen.atSeconds[1].language, before);
  EXPECT_EQ(chosen.prefs.value("Language", ""), chosen.atSeconds[1].language);

  // The language is still empty here, so the stored choice decides.
  const SettingsRun next = play("", 1.0, {0.8});
  ASSERT_EQ(next.atSeconds.size(), 1u);
  EXPECT_EQ(next.atSeconds[0].language, chosen.atSeconds[1].language);
  language = "de";  // a language asked for on the command line stands over the stored choice
  const SettingsRun asked = play("", 1.0, {0.8});
  ASSERT_EQ(asked.atSeconds.size(), 1u);
  EXPECT_EQ(asked.atSeconds[0].language, "DE");
}

TEST_F(SettingsScenarioTest, TheLeftHandedLayoutMirrorsTheInterfaceAndBackAgain) {
  const SettingsRun run = play(R"({"t":1.0,"tap":"SettingsButton"}
{"t":1.5,"tap":"LeftHandedToggle"}
{"t":2.0,"tap":"LeftHandedToggle"}
)",
                               2.5, {0.8, 1.8, 2.3});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 3u);
  EXPECT_FALSE(run.atSeconds[0].headerMirrored);
  EXPECT_TRUE(run.atSeconds[1].headerMirrored);
  EXPECT_FALSE(run.atSeconds[2].headerMirrored);

  language = "ar";  // read right to left, a left-handed player gets the layout left to right
  // The two mirrorings cancel out, so the header is expected unmirrored.
  ASSERT_TRUE(scenario::storeInt(saveDir(), "LeftHanded", 1));
  const SettingsRun arabic = play("", 1.0, {0.8});
  ASSERT_EQ(arabic.atSeconds.size(), 1u);
  EXPECT_FALSE(arabic.atSeconds[0].headerMirrored);
}

// A throw, then one short tap once the net is in the water.
constexpr const char* kThrowAndTap = R"({"t":2.0,"down":[270,300]}
{"t":2.1,"move":[270,700]}
{"t":2.6,"up":true}
{"t":4.5,"down":[270,400]}
{"t":4.6,"up":true}
)";

// Both runs use the same script and differ only in the stored preference. The finger is down for
// just 0.1 seconds, from 4.5 to 4.6, and the run goes on to 14 to give the net time to come back.
TEST_F(SettingsScenarioTest, WithTapToPullATapBringsTheNetAllTheWayBack) {
  const SettingsRun held = play(kThrowAndTap, 14.0, {});
  ASSERT_EQ(held.exitCode, 0);
  EXPECT_EQ(held.netsPulledOut, 0);  // a tap pulls only while the finger is down

  ASSERT_TRUE(scenario::storeInt(saveDir(), "HoldFreePulling", 1));
  const SettingsRun tapped = play(kThrowAndTap, 14.0, {});
  ASSERT_EQ(tapped.exitCode, 0);
  EXPECT_EQ(tapped.netsPulledOut, 1);
}

TEST_F(SettingsScenarioTest, FullscreenIsKeptForTheWindowAndTheNextStart) {
  const SettingsRun run = play(R"({"t":1.0,"tap":"SettingsButton"}
{"t":1.5,"tap":"FullscreenToggle"}
)",
                               2.0, {0.8, 1.8});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 2u);
  EXPECT_FALSE(run.atSeconds[0].fullscreen);
  EXPECT_TRUE(run.atSeconds[1].fullscreen);
  EXPECT_TRUE(run.atSeconds[1].windowFullscreen);
  EXPECT_EQ(run.prefs.value("Fullscreen", -1), 1);
  // No script this time, so the toggle and the window can only follow the stored value.
  const SettingsRun next = play("", 1.0, {0.8});
  ASSERT_EQ(next.atSeconds.size(), 1u);
  EXPECT_TRUE(next.atSeconds[0].fullscreen);
  EXPECT_TRUE(next.atSeconds[0].windowFullscreen);
}

}  // namespace settings_scenario
