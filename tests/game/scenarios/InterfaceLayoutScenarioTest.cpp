// The game's interface as built by the real program in each language, measured where the texts'
// letters fall (laid out as the renderer lays them out): words keep clear of the pictures and
// buttons beside them, and the layouts are mirrored for the languages read from right to left.

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/TextBlockCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneList.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/localization/LocalizationLanguageCode.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;

// Room kept between a text's letters and what stands beside it, in interface units.
constexpr float kClearance = 8.0f;

const sc::FontLibrary& fonts() {
  static const sc::FontLibrary library;
  return library;
}

sc::RectTransform& rectAt(sc::World& world, const std::string& path) {
  const std::size_t slash = path.find('/');
  sc::GameObject* root = world.findObject(path.substr(0, slash), true);
  EXPECT_NE(root, nullptr) << path;
  sc::Transform* found = slash == std::string::npos ? &root->transform() : root->transform().find(path.substr(slash + 1));
  EXPECT_NE(found, nullptr) << path;
  return *found->gameObject().getComponent<sc::RectTransform>();
}

// Where a text's lines fall, in the canvas's units.
sc::Rect inkOf(const sc::Text& text, const std::string& language) {
  sc::TextBlockCache cache(fonts());
  cache.setLanguage(language);
  const sc::Rect box = text.gameObject().getComponent<sc::RectTransform>()->canvasRect();
  const sc::TextBlock& block = cache.blockFor(text, {box.width, box.height}, 1.0f);
  return {box.x + block.bounds.x, box.y + block.bounds.y, block.bounds.width, block.bounds.height};
}

float gapBetween(const sc::Rect& a, const sc::Rect& b) {
  const float dx = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  const float dy = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(dx, dy);
}

std::string lower(std::string_view code) {
  std::string text(code);
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class InterfaceLayoutScenarioTest : public sc::test::FreshStaticState {
 protected:
  // Starts the program in the language and calls look with the game scene's world once it stands.
  void inLanguage(const std::string& language, const std::function<void(sc::World&)>& look) {
    sc::test::TempDirectory folder;
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 1.0;
    options.saveDir = (folder.path() / language).string();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.language = language;
    bool looked = false;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      world.sceneLoaded.subscribe([&](sc::Scene& scene) {
        if (scene.name() != "Main" || looked) return;
        looked = true;
        look(world);
      });
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(looked) << language << ": the game scene never stood";
  }
};

TEST_F(InterfaceLayoutScenarioTest, WordsKeepClearOfTheCoinsAndButtonsBesideThemInEveryLanguage) {
  for (std::string_view code : Kestrel::Distribution::LocalizationLanguageCode::All) {
    const std::string language = lower(code);
    SCOPED_TRACE(language);
    inLanguage(language, [&language](sc::World& world) {
      // The level-complete skip: its word, its coin and the amount, as wide as amounts get.
      const sc::Text& skipWord = *rectAt(world, "LevelCompleteSkipButton/Word/Label").gameObject().getComponent<sc::Text>();
      sc::Text& skipAmount = *rectAt(world, "LevelCompleteSkipButton/Amount/Text").gameObject().getComponent<sc::Text>();
      skipAmount.setText("9999");
      const sc::Rect skipCoin = rectAt(world, "LevelCompleteSkipButton/Coin").canvasRect();
      EXPECT_GE(gapBetween(inkOf(skipWord, language), skipCoin), kClearance) << "\"" << skipWord.text() << "\" touches its coin";
      EXPECT_GE(gapBetween(inkOf(skipAmount, language), skipCoin), kClearance) << "the skip amount touches its coin";

      // The first rubbish mission's introduction: target, reward and coin above the Continue button.
      const sc::Rect close = rectAt(world, "FirstTimeRubbishMission/Panel/RubbishMissionCloseButton").canvasRect();
      sc::Text& reward = *rectAt(world, "FirstTimeRubbishMission/Panel/Reward/Amount").gameObject().getComponent<sc::Text>();
      reward.setText("1000");
      sc::Text& target = *rectAt(world, "FirstTimeRubbishMission/Panel/TargetAmount/Text").gameObject().getComponent<sc::Text>();
      target.setText("0/100");
      const sc::Rect rewardCoin = rectAt(world, "FirstTimeRubbishMission/Panel/Reward/Coin").canvasRect();
      EXPECT_GE(gapBetween(inkOf(reward, language), close), kClearance) << "the Continue button covers the reward";
      EXPECT_GE(gapBetween(rewardCoin, close), kClearance) << "the Continue button covers the reward's coin";
      EXPECT_GE(gapBetween(inkOf(target, language), inkOf(reward, language)), kClearance);
      EXPECT_GE(gapBetween(inkOf(reward, language), rewardCoin), kClearance);
    });
  }
}

TEST_F(InterfaceLayoutScenarioTest, TheHeaderAndTheFooterAreMirroredForTheLanguagesReadFromRightToLeft) {
  const std::map<std::string, bool> mirrored{{"en", false}, {"de", false}, {"ar", true}, {"he", true}};
  for (const auto& [language, rightToLeft] : mirrored) {
    SCOPED_TRACE(language);
    inLanguage(language, [rightToLeft](sc::World& world) {
      const sc::Rect canvas = rectAt(world, "GameCanvas").canvasRect();
      const float middle = canvas.x + canvas.width * 0.5f;
      const sc::Rect money = rectAt(world, "MoneyCounter").canvasRect();
      const sc::Rect restart = rectAt(world, "RestartButton").canvasRect();
      EXPECT_EQ(money.center().x > middle, rightToLeft) << "the money counter begins the header";
      EXPECT_EQ(restart.center().x < middle, rightToLeft) << "the restart button ends it";
      // The skip button reads from its word to its amount.
      const sc::Rect word = rectAt(world, "LevelCompleteSkipButton/Word").canvasRect();
      const sc::Rect amount = rectAt(world, "LevelCompleteSkipButton/Amount").canvasRect();
      EXPECT_EQ(word.x > amount.x, rightToLeft);
    });
  }
}

// On the reference screen (1080 units wide, a pixel each on a phone of that width) a picture of
// the interface kit may be drawn somewhat larger than it is painted, not so large that it blurs.
TEST_F(InterfaceLayoutScenarioTest, NoPictureOfTheKitIsDrawnMuchLargerThanItIsPainted) {
  constexpr float kMostStretch = 1.5f;
  std::ifstream in(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets" / "ui" / "skin.json");
  const auto index = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(index.is_object());
  std::map<std::string, sc::Vec2> painted;
  for (const auto& sprite : index["sprites"])
    painted[sprite["name"].get<std::string>()] = {sprite["size"][0].get<float>(), sprite["size"][1].get<float>()};
  inLanguage("en", [&painted](sc::World& world) {
    int checked = 0;
    for (const sc::Image* image : world.findObject("GameCanvas", true)->getComponentsInChildren<sc::Image>(true)) {
      const auto found = painted.find(image->sprite().name);
      // Sliced pictures and fill bars stretch by design.
      if (found == painted.end() || image->type() != sc::ImageType::Simple) continue;
      const sc::Vec2 drawn = image->gameObject().getComponent<sc::RectTransform>()->rect().max() -
                             image->gameObject().getComponent<sc::RectTransform>()->rect().min();
      EXPECT_LE(drawn.x, found->second.x * kMostStretch) << image->gameObject().name() << " (" << found->first << ")";
      EXPECT_LE(drawn.y, found->second.y * kMostStretch) << image->gameObject().name() << " (" << found->first << ")";
      ++checked;
    }
    EXPECT_GT(checked, 10);
  });
}

}  // namespace
