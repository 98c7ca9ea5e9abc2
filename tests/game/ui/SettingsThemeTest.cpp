// The settings popup's theme colours: the designer's first theme paints the card and the rows, a
// missing or broken asset is reported and leaves the images as they were.

#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/settings/MainSettingsColor.h"
#include "ui/settings/SecondarySettingsColor.h"
#include "ui/settings/SettingsThemeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace settings_theme_test {

using Kestrel::Visual::UI::SettingsThemeData;

// Runs the theme loader and the two settings colour components against theme files written for
// each test. A test passes its JSON to the fixture, which writes it under config in a temporary
// folder and loads that folder into an asset database. The painting test then binds the database
// to a world before adding components, while the fault test hands it straight to the loader and
// counts themes and problems. The shipped assets are loaded last, as the example of a theme with
// nothing to report.
class SettingsThemeTest : public sc::test::FreshStaticState {
 protected:
  sc::AssetDatabase assetsWith(const std::string& themes) {
    std::filesystem::create_directories(folder.path() / "config");
    // Empty text means no file at all, which is how the missing asset case is made.
    if (!themes.empty()) folder.write("config/ThemeData.json", themes);
    sc::AssetDatabase assets;
    assets.load(folder.path());
    return assets;
  }

  sc::test::TempDirectory folder;
};

// The second theme is all white, so a component that picked the wrong entry would fail both
// checks.
TEST_F(SettingsThemeTest, TheFirstThemePaintsTheMainAndSecondaryImages) {
  const sc::AssetDatabase assets = assetsWith(
      R"({"themes": [{"_mainColor": [0.1, 0.2, 0.3], "_secondaryColor": [0.4, 0.5, 0.6, 0.5]},
                     {"_mainColor": [1, 1, 1], "_secondaryColor": [1, 1, 1]}]})");
  sc::World world;
  Brindle::Gameplay::RuntimeBinding binding(world, assets);
  sc::GameObject& card = world.createObject("Card");
  card.addComponent<sc::Image>();
  card.addComponent<Kestrel::Visual::UI::MainSettingsColor>();
  sc::GameObject& row = world.createObject("Row");
  row.addComponent<sc::Image>();
  row.addComponent<Kestrel::Visual::UI::SecondarySettingsColor>();
  // Three numbers give an opaque colour, so alpha is 1 here, while the row's fourth number sets
  // 0.5. No step has run, so the painting must be done as the component is added.
  EXPECT_EQ(card.getComponent<sc::Image>()->color(), (sc::Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(row.getComponent<sc::Image>()->color(), (sc::Color{0.4f, 0.5f, 0.6f, 0.5f}));
}

TEST_F(SettingsThemeTest, AMissingAssetOrABrokenColourIsReported) {
  struct Case {
    const char* name;
    std::string json;
    // A broken colour does not drop its theme: the entry still counts as 1 and the fault goes to
    // the problem list.
    std::size_t themes;
  };
  const std::vector<Case> cases = {
      {"no asset", "", 0},
      {"two numbers", R"({"themes": [{"_mainColor": [0.1, 0.2], "_secondaryColor": [0, 0, 0]}]})", 1},
      {"out of range", R"({"themes": [{"_mainColor": [0, 0, 0], "_secondaryColor": [0, 2, 0]}]})", 1},
      {"missing colour", R"({"themes": [{"_mainColor": [0, 0, 0]}]})", 1},
  };
  for (const Case& c : cases) {
    // The cases share one folder, and empty text would leave an earlier file in place, so it is
    // cleared before each case.
    std::filesystem::remove_all(folder.path() / "config");
    const sc::AssetDatabase assets = assetsWith(c.json);
    std::vector<sc::AssetProblem> problems;
    EXPECT_EQ(SettingsThemeData::LoadAll(assets, problems).size(), c.themes) << c.name;
    EXPECT_FALSE(problems.empty()) << c.name;
  }
  std::vector<sc::AssetProblem> shipped;
  sc::AssetDatabase game;
  game.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
  EXPECT_EQ(SettingsThemeData::LoadAll(game, shipped).size(), 1u);
  EXPECT_TRUE(shipped.empty());
}

}  // namespace settings_theme_test
