// The skin list as designers write it: the shipped list, and the faults `shoalcast validate` names.

#include "data/SkinsDataScriptableObject.h"
#include "engine/storage/AssetDatabase.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Brindle::Data::SkinsDataScriptableObject;

// Checks the skin list twice over: the shipped one must raise no problem and hold varied looks,
// and a deliberately faulty one must have its faults named while its skins still load. Validation
// and loading are separate calls on the same asset database, and the first fills a problem list
// that this helper turns into "field: message" lines for comparing and printing. A last case loads
// from an empty folder, where the loader itself reports the missing list.
std::vector<std::string> described(const std::vector<sc::AssetProblem>& problems) {
  std::vector<std::string> lines;
  for (const sc::AssetProblem& problem : problems) lines.push_back(problem.field + ": " + problem.message);
  return lines;
}

TEST(SkinsDataTest, TheShippedSkinsAreSixOrMoreDistinctLooksInRisingLevels) {
  sc::AssetDatabase assets;
  assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
  std::vector<sc::AssetProblem> problems;
  // Rising levels are not compared in this test. Validation reports a skin whose level is below
  // that of the one above it, so an empty problem list covers them.
  Brindle::Data::validateSkins(assets, problems);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(described(problems));
  const SkinsDataScriptableObject skins = SkinsDataScriptableObject::Load(assets);
  // This stops the test when the list is short, because front() below needs at least one skin.
  ASSERT_GE(skins.SkinDatas().size(), 6u);
  std::set<sc::art::HatStyle> hats;
  for (std::size_t i = 0; i < skins.SkinDatas().size(); ++i) {
    hats.insert(skins.SkinDatas()[i].Look.hatStyle);
    // Each skin is compared with those before it, so each pair is met once: six skins make 15
    // comparisons.
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(skins.SkinDatas()[i].Look == skins.SkinDatas()[j].Look) << i << " dresses as " << j;
  }
  EXPECT_GE(hats.size(), 6u) << "a hat of its own for most skins";
  EXPECT_EQ(skins.SkinDatas().front().Look, sc::art::FishermanLook{}) << "skin 0 is the everyday fisherman";
}

TEST(SkinsDataTest, FaultsAreNamedByFieldAndTheRestStillLoads) {
  sc::test::TempDirectory folder;
  folder.write("portraits/A.png", "not read, only looked for");
  // skin_a is the correct entry. skin_b has three faults, all inside its Look, and skin_c has a
  // level of 5 after 8, a Visual already used, and a picture that is not in the folder. Leaving
  // out Look, as skin_a and skin_c do, is no fault.
  folder.write("config/Skins.json", R"({"skinDatas": [
    {"Name": "skin_a", "UnlockLevel": 1, "Icon": "portraits/A", "Visual": "Skin/A"},
    {"Name": "skin_b", "UnlockLevel": 8, "Icon": "portraits/A", "Visual": "Skin/B",
     "Look": {"hat": "Crown", "outfit": "Shirt", "shirt": "red", "boots": "#12345G", "accent": "#FF8800"}},
    {"Name": "skin_c", "UnlockLevel": 5, "Icon": "portraits/Missing", "Visual": "Skin/B"}]})");
  sc::AssetDatabase assets;
  assets.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  Brindle::Data::validateSkins(assets, problems);
  const std::vector<std::string> lines = described(problems);
  // Only the start of a line is matched, so a message may go on with further advice without
  // breaking the test.
  const auto has = [&lines](const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&start](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_TRUE(has("skinDatas[1].Look.hat: no hat is called \"Crown\"")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has("skinDatas[1].Look.shirt: \"red\" is not a colour"));
  EXPECT_TRUE(has("skinDatas[1].Look.boots: \"#12345G\" is not a colour"));
  EXPECT_TRUE(has("skinDatas[2].UnlockLevel: comes before the level of the skin above it (8)"));
  EXPECT_TRUE(has("skinDatas[2].Visual: \"Skin/B\" already dresses another skin"));
  EXPECT_TRUE(has("skinDatas[2].Icon: no picture portraits/Missing.png"));
  // Three lines for skin_b and four for skin_c make seven, so an extra report fails here even
  // though the checks above would miss it.
  EXPECT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);  // the icon is missing twice: Icon and IconFull

  // The same faulty list is loaded after validation to show that a fault costs a field its value,
  // not the skin its place.
  const SkinsDataScriptableObject skins = SkinsDataScriptableObject::Load(assets);
  ASSERT_EQ(skins.SkinDatas().size(), 3u);
  const sc::art::FishermanLook& look = skins.SkinDatas()[1].Look;
  EXPECT_EQ(look.hatStyle, sc::art::HatStyle::SunHat) << "an unknown hat keeps the everyday one";
  EXPECT_EQ(look.outfit, sc::art::Outfit::Shirt);
  EXPECT_EQ(look.shirt, sc::art::FishermanLook{}.shirt);
  // The valid accent is read although its neighbours are broken: the green pair 88 is 136 of 255,
  // about 0.533. The small tolerance allows for float rounding.
  EXPECT_NEAR(look.accent.g, 0x88 / 255.0f, 1e-6f);
  EXPECT_EQ(skins.SkinDatas()[2].IconFull, "portraits/Missing") << "the full icon defaults to the icon";
}

TEST(SkinsDataTest, WithoutTheListTheShopHasNoSkins) {
  sc::test::TempDirectory folder;
  sc::AssetDatabase assets;
  assets.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  // The folder holds no config at all, so the result is an empty list and one problem rather than
  // a failure to load.
  EXPECT_TRUE(SkinsDataScriptableObject::Load(assets, problems).SkinDatas().empty());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front().message, "missing: the fisherman's skins");
}

}  // namespace
