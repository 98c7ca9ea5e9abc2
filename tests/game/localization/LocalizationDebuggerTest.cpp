/*
 * Drives the localization debugger in a bound world with a table of three languages and a label
 * that translates "mill". The game is started first, as a development build or not, and the
 * debugger is then looked up by its object's name. Its two actions, next language and longest
 * strings, replace each other, and the tests follow them through the label, the forced language
 * and direct lookups. The label is rewritten within the call itself, so no frame is needed except
 * when a key is pressed.
 */
#include "ui/localization/LocalizationDebugger.h"

#include "engine/core/Input.h"
#include "services/sdk/PylonSdk.h"
#include "tests/game/localization/LocalizationTestSupport.h"
#include "ui/localization/Translator.h"

#include <gtest/gtest.h>

namespace {

using Kestrel::Distribution::Localization;
using Kestrel::Distribution::LocalizationDebugger;
using Kestrel::Distribution::Translator;
using localization_test::LocalizationWorld;
using localization_test::sheetJson;

class LocalizationDebuggerTest : public LocalizationWorld {
 protected:
  // The build kind and the table must be in place before the frame at the end, in which the label
  // gets its first text.
  void startGame(bool developmentBuild) {
    Kestrel::Distribution::ServicesSettings settings;
    settings.headless = true;
    settings.developmentBuild = developmentBuild;
    world.system<Kestrel::Distribution::PylonSdk>().configure(settings);
    useTable(sheetJson({"EN", "FR", "HE"}, {{"play", {"Play", "Jouer", "שחקו"}}, {"mill", {"Mill", "Moulin", "x"}}}));
    label = &world.createObject("Label").addComponent<sc::Text>();
    label->gameObject().addComponent<Translator>().key = "mill";
    runFrames(1);
  }
  // Looks the object up anew on each call, so it also serves after a scene load. Null means that
  // either the object or its component is absent.
  LocalizationDebugger* debugger() const {
    sc::GameObject* object = world.findObject("LocalizationDebugger");
    return object ? object->getComponent<LocalizationDebugger>() : nullptr;
  }

  sc::Text* label = nullptr;
};

TEST_F(LocalizationDebuggerTest, ExistsOnlyInDevelopmentBuilds) {
  startGame(false);
  EXPECT_EQ(debugger(), nullptr);
}

TEST_F(LocalizationDebuggerTest, NextLanguageCyclesThroughTheColumnsAndLeavesTheLongestStrings) {
  startGame(true);
  LocalizationDebugger* tool = debugger();
  ASSERT_NE(tool, nullptr);
  // -1 stands for no column chosen yet, so the first press goes to column 0. Four presses give 0,
  // 1, 2 and 0 again, the last one wrapping past "HE".
  EXPECT_EQ(tool->_forcedIndex, -1);
  tool->ShowLongestStrings();
  EXPECT_EQ(label->text(), "Moulin");

  const char* expected[] = {"EN", "FR", "HE", "EN"};
  const char* shown[] = {"Mill", "Moulin", "x", "Mill"};
  for (int press = 0; press < 4; ++press) {
    tool->ShowNextLanguage();
    EXPECT_EQ(Localization::forcedLanguage, expected[press]);
    EXPECT_FALSE(tool->longestStringModeEnabled);
    EXPECT_EQ(label->text(), shown[press]);
  }
}

TEST_F(LocalizationDebuggerTest, LongestStringModeShowsTheWidestTranslationOfEveryKey) {
  startGame(true);
  Localization::SetLanguage("HE");
  EXPECT_EQ(label->text(), "x");
  // "Moulin" weighs 12 by the rough length, "Mill" 7 and "x" 2. While the mode is on it overrides
  // even a language named in the call, which is why "play" asked for in "HE" comes back in French.
  debugger()->ShowLongestStrings();
  EXPECT_TRUE(debugger()->longestStringModeEnabled);
  EXPECT_EQ(label->text(), "Moulin");
  EXPECT_EQ(Localization::GetTranslation("play", "HE"), "Jouer");
}

TEST_F(LocalizationDebuggerTest, SurvivesSceneLoads) {
  world.addScene("Other", [](sc::World&, sc::Scene&) {});
  startGame(true);
  world.loadScene("Other");
  runFrames(2);
  ASSERT_NE(debugger(), nullptr);
  debugger()->ShowLongestStrings();
  EXPECT_EQ(Localization::GetTranslation("play"), "Jouer");
}

TEST_F(LocalizationDebuggerTest, AnswersTheKeysLAndO) {
  const sc::Key next = sc::keyFromName(LocalizationDebugger::NextLanguageKey);
  const sc::Key longest = sc::keyFromName(LocalizationDebugger::LongestStringKey);
  // Key names the input cannot resolve skip the test instead of failing it. A queued key is
  // answered in the next frame, hence one frame after each press.
  if (next == sc::Key::Unknown || longest == sc::Key::Unknown) GTEST_SKIP() << "the input has no keys L and O yet";
  startGame(true);
  world.input().queueKeyDown(longest);
  runFrames(1);
  EXPECT_EQ(label->text(), "Moulin");
  world.input().queueKeyDown(next);
  runFrames(1);
  EXPECT_EQ(Localization::forcedLanguage, "EN");
  EXPECT_EQ(label->text(), "Mill");
}

}  // namespace
