/*
 * Checks how levels are put together from templates and designer data. The first suite works in a
 * bare world: it registers small templates, builds generated levels, places and levels with a
 * barrel or magnet point by hand, and then watches what they do with the store, the remote flags
 * and the events. The second suite works on asset folders, once with the game's own data, which
 * must validate and register without a complaint, and otherwise with small broken folders whose
 * problems must be reported. Store records, flags and templates are set up before the objects that
 * read them.
 */
#include "app/DesignerDataValidation.h"
#include "core/EnergyWarning.h"
#include "core/GameController.h"
#include "core/GeneratedLevel.h"
#include "core/LevelData.h"
#include "core/PrefsKeys.h"
#include "core/Zoning.h"
#include "core/ZoningController.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "scenes/LevelTemplates.h"
#include "tests/game/core/GameFlowFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <set>

namespace {

using namespace Brindle::Gameplay;
namespace Keys = Brindle::Data::PrefsKeys;
using game_test::GameFlowFixture;

// The helpers build their objects inside a ConstructionScope, so the fields are filled in before
// the components are created. The scope ends with the helper, and the object handed back is ready
// for use.
class LevelCatalogueTest : public GameFlowFixture {
 protected:
  GeneratedLevel& generatedLevel(std::vector<std::string> paths) {
    sc::ConstructionScope scope(world);
    auto& level = world.createObject("GeneratedLevel").addComponent<GeneratedLevel>();
    level.m_FlockPaths.FlockPaths = std::move(paths);
    return level;
  }

  // Registers a template for each place along with its entry. Records such as "Place2SaveKey" have
  // to be in the store before this call if the places are to start with them.
  ZoningController& zonings(int count) {
    sc::ConstructionScope scope(world);
    auto& controller = world.createObject("ZoningController").addComponent<ZoningController>();
    for (int i = 0; i < count; ++i) {
      ZoningData place;
      place.name = "Place" + std::to_string(i);
      place.Prefab = "PlaceTemplate" + std::to_string(i);
      controller.m_Zonings.push_back(place);
      // The lambda keeps its own copy of the template name, because `place` is gone when this turn
      // of the loop ends.
      world.templates().add(place.Prefab, [name = place.Prefab](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
        sc::GameObject& root = w.createObject(name, parent);
        root.addComponent<Zoning>().m_Props = {"Rock"};
        return root;
      });
    }
    return controller;
  }

  LevelData& levelWithBarrel() {
    world.templates().add("Barrel", [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& barrel = w.createObject("Barrel", parent);
      // The template's own height of 0.3 must still be there once the barrel has been sent across
      // the level.
      barrel.transform().setLocalPosition({0.0f, 0.3f, 0.0f});
      return barrel;
    });
    sc::ConstructionScope scope(world);
    auto& level = world.createObject("Level").addComponent<LevelData>();
    level._energyBarrelControllerPrefab = "Barrel";
    // The barrel starts at x = -6 or 6, at a z between 9 and 15, and takes 2 seconds to reach the
    // other side.
    level.energyBarrelCrossing = {{-6.0f, 6.0f}, {9.0f, 15.0f}, 2.0f};
    return level;
  }
};

TEST_F(LevelCatalogueTest, FlockPathFollowsTheFisherLevelAndTheFirstRubbishMission) {
  GeneratedLevel& level = generatedLevel({"P0", "P1", "P2", "P3"});
  EXPECT_EQ(level.GetFlockPath(9), "P0") << "fisher level 0";
  store().setInt(Keys::FisherUpgrade, 1);
  EXPECT_EQ(level.GetFlockPath(9), "P1") << "first rubbish mission not introduced yet";
  // From here on the path is drawn at random below min(index, count - 1). Indices 0 and 1 leave
  // only "P0", while index 9 with four paths gives min(9, 3) = 3 and so "P0" to "P2".
  store().setInt(Keys::FirstTimeRubbishPanel, 1);
  EXPECT_EQ(level.GetFlockPath(0), "P0");
  EXPECT_EQ(level.GetFlockPath(1), "P0");
  std::set<std::string> drawn;
  // With 200 draws from three paths, it is practically impossible that one of them is missed by
  // chance.
  for (int i = 0; i < 200; ++i) drawn.insert(level.GetFlockPath(9));
  EXPECT_EQ(drawn, (std::set<std::string>{"P0", "P1", "P2"})) << "below min(index, count - 1): never the last";
  // Index 2 allows only "P0" and "P1". The set still holds the earlier draws, so the check below
  // covers both rounds.
  for (int i = 0; i < 100; ++i) drawn.insert(level.GetFlockPath(2));
  EXPECT_EQ(drawn.count("P3"), 0u);
}

TEST_F(LevelCatalogueTest, GeneratedLevelIsBuiltOnTheLastUnlockedPlace) {
  for (const char* name : {"P0", "P1"}) addLevelTemplate(name);
  // Place 1 has no record and stays locked. The level must take the last unlocked place of the
  // list, not stop at the first gap.
  store().setText("Place2SaveKey", R"({"IsUnlocked":true})");
  zonings(3);
  GeneratedLevel& level = generatedLevel({"P0", "P1"});
  level.Init(5);
  ASSERT_NE(level.Zoning(), nullptr);
  EXPECT_EQ(level.Zoning()->gameObject().name(), "PlaceTemplate2");
  ASSERT_NE(level.FlockPath(), nullptr);
  // The fisher level is 0 in an empty store, which gives the first path whatever index Init gets.
  EXPECT_EQ(level.FlockPath()->name(), "P0");
  EXPECT_EQ(level.FlockPath()->transform().parent(), &level.transform());
  EXPECT_NE(level.FlockPath()->getComponent<LevelData>(), nullptr);
}

TEST_F(LevelCatalogueTest, ExperiencedFisherLoadsAGeneratedLevel) {
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  for (const char* name : {"P0", "P1"}) addLevelTemplate(name);
  // The template name "GeneratedLevel" is the one the controller asks for under this flag, in
  // place of the funnel's "L2".
  world.templates().add("GeneratedLevel", [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject("GeneratedLevel", parent);
    root.addComponent<GeneratedLevel>().m_FlockPaths.FlockPaths = {"P0", "P1"};
    return root;
  });
  zonings(1);
  std::vector<int> loaded;
  sc::ScopedConnection onLoaded = GameController::OnLevelLoaded.subscribe([&](int index) { loaded.push_back(index); });
  store().setInt(Keys::LevelUiNo, 3);
  GameController& controller = createController();
  // Number 3 still reports index 2 to the listeners, although the template at that index is not
  // used.
  EXPECT_EQ(loaded, std::vector<int>{2});
  // The current LevelData sits on the flock path, so the level's name is "P0", while the
  // controller's instance is the generated level around it.
  EXPECT_EQ(levelName(), "P0");
  ASSERT_TRUE(controller.m_GeneratedLevel);
  EXPECT_EQ(controller.levelInstance(), &controller.m_GeneratedLevel->gameObject());
}

TEST_F(LevelCatalogueTest, PlacesUnlockFromTheirRecordsAndRewards) {
  store().setText("Place1SaveKey", "not json");
  ZoningController& controller = zonings(3);
  ASSERT_EQ(ZoningController::Instance(), &controller);
  // The first place is open without any record. Place 1 stays locked because its record cannot be
  // read, and place 2 because it has none.
  EXPECT_EQ(controller.GetUnlockedZonings().size(), 1u);
  EXPECT_EQ(controller.GetUnlockedZonings()[0]->Index, 0);
  EXPECT_EQ(ZoningData::NbPlacesVisited(), 1);

  // The reward unlocks the place and writes its record at once, so the number of places visited
  // goes from 1 to 2.
  controller.Zonings()[2].GiveReward();

  EXPECT_EQ(ZoningData::NbPlacesVisited(), 2);
  EXPECT_EQ(store().getText("Place2SaveKey"), R"({"IsUnlocked":true})");
  EXPECT_EQ(controller.GetUnlockedZonings().back()->name, "Place2");
  EXPECT_EQ(ZoningData().Name(), "New Location Discovered! New Fishes");
}

TEST_F(LevelCatalogueTest, PlaceScattersFiveToNineteenPropsOnItsDisc) {
  world.templates().add("Rock", [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    return w.createObject("Rock", parent);
  });
  std::set<int> counts;
  // The number of props is random, so the limits are checked over 40 places.
  for (int run = 0; run < 40; ++run) {
    sc::GameObject* place = nullptr;
    {
      // The scope ends before the frame below, so the place is created with its props, radius and
      // centre already set.
      sc::ConstructionScope scope(world);
      place = &world.createObject("Place");
      auto& zoning = place->addComponent<Zoning>();
      zoning.m_Props = {"Rock"};
      zoning.m_Radius = 3.0f;
      zoning.m_PropAreaCenter = {1.0f, 0.5f, 10.0f};
    }
    runFrames(1);
    const auto& props = place->transform().children();
    counts.insert(static_cast<int>(props.size()));
    for (sc::Transform* prop : props) {
      const sc::Vec3 p = prop->position();
      EXPECT_FLOAT_EQ(p.y, 0.5f);
      // The disc lies flat around x = 1, z = 10, so only those two axes count towards the
      // distance. The small margin allows for rounding.
      EXPECT_LE(glm::length(sc::Vec2(p.x - 1.0f, p.z - 10.0f)), 3.0f + 1e-4f);
      EXPECT_GE(prop->localScale().x, 0.6f);
      EXPECT_LE(prop->localScale().x, 1.3f);
    }
    world.destroyImmediately(*place);
  }
  EXPECT_GE(*counts.begin(), Zoning::kMinProps);
  EXPECT_LT(*counts.rbegin(), Zoning::kMaxPropsExclusive);
  // More than three different counts in 40 runs show that the number really varies and is not a
  // fixed value within the limits.
  EXPECT_GT(counts.size(), 3u);
}

TEST_F(LevelCatalogueTest, EnergyBarrelCrossesOnceFromLevelThreeOnWhenTheEnergyWarningFlashes) {
  LevelData& level = levelWithBarrel();
  for (int uiLevel : {1, 2}) {
    // The number is set directly, without a controller, since the level reads it from the static
    // member when the warning flashes.
    GameController::_currentUILevel = uiLevel;
    EnergyWarning::OnDangerFlashed.raise();
    EXPECT_FALSE(level.currentEnergyBarrel) << "level number " << uiLevel;
  }
  GameController::_currentUILevel = 3;
  EnergyWarning::OnDangerFlashed.raise();
  ASSERT_TRUE(level.currentEnergyBarrel);
  sc::GameObject* barrel = level.currentEnergyBarrel.get();
  EXPECT_EQ(barrel->transform().parent(), &level.transform());
  // Read before any frame has run, so this is still the starting point on one of the two sides.
  const sc::Vec3 start = barrel->transform().position();
  EXPECT_TRUE(start.x == -6.0f || start.x == 6.0f);
  EXPECT_FLOAT_EQ(start.y, 0.3f);
  EXPECT_GE(start.z, 9.0f);
  EXPECT_LE(start.z, 15.0f);

  EnergyWarning::OnDangerFlashed.raise();
  EXPECT_EQ(level.transform().childCount(), 1) << "a second flash sends no second barrel";

  // 60 frames are one second, half of the crossing. The barrel is then midway between -6 and 6,
  // near x = 0 from whichever side it came.
  runFrames(60);
  ASSERT_TRUE(level.currentEnergyBarrel) << "still crossing after one of its two seconds";
  EXPECT_NEAR(barrel->transform().position().x, 0.0f, 0.3f);
  // 130 frames in all are about 2.17 seconds, just past the end of the crossing. The raw pointer
  // `barrel` must not be used after this.
  runFrames(70);
  EXPECT_FALSE(level.currentEnergyBarrel) << "gone at the far end";

  // The reference is empty again by now, so the level has to remember by other means that its
  // barrel was already sent.
  EnergyWarning::OnDangerFlashed.raise();
  EXPECT_FALSE(level.currentEnergyBarrel) << "one barrel per level instance";
}

TEST_F(LevelCatalogueTest, MagnetPositionFollowsTheLevelsPointInTheIdleArcadeOnly) {
  auto levelWithMagnet = [this](bool withPoint) {
    sc::ConstructionScope scope(world);
    sc::GameObject& root = world.createObject("Level");
    auto& level = root.addComponent<LevelData>();
    if (withPoint) {
      sc::GameObject& point = world.createObject("MagnetSpawnPoint", &root.transform());
      point.transform().setLocalPosition({2.0f, 0.0f, 8.0f});
      level.magnetSpawnPoint = point.transform();
    }
  };
  // A value no level here would set, so that an untouched position can be told from one that was
  // written.
  GameController::magnetPosition = {9.0f, 9.0f, 9.0f};
  levelWithMagnet(true);
  EXPECT_EQ(GameController::magnetPosition, sc::Vec3(9.0f)) << "kept outside the idle arcade";
  // A level without a point resets the position to zero even outside the idle arcade, unlike a
  // level that has one.
  levelWithMagnet(false);
  EXPECT_EQ(GameController::magnetPosition, sc::Vec3(0.0f));
  RemoteConfigLoader::IdleArcadeConfig.IsEnabled = true;
  levelWithMagnet(true);
  // The level's root stands at the origin, so the point's local position is also its position in
  // the world.
  EXPECT_EQ(GameController::magnetPosition, sc::Vec3(2.0f, 0.0f, 8.0f));
}

TEST(LevelTemplatesTest, TheGamesDesignerDataRegistersPlayableLevels) {
  sc::AssetDatabase assets;
  ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
  // Each problem becomes a failure of its own, so one run lists all of them.
  for (const sc::AssetProblem& problem : validateDesignerData(assets)) ADD_FAILURE() << problem.describe();

  sc::World world;
  RuntimeBinding binding(world, assets);
  // Any line logged while the templates are registered fails the test, so a complaint from there
  // cannot pass unnoticed.
  sc::log::Capture log;
  LevelTemplates::Register(world, assets);
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
  for (const char* name : {"Tutorial_01", "Lagoon_Bonus", "Place_Lagoon", "GeneratedLevel", "FlockPath_FirstCast"})
    EXPECT_TRUE(world.templates().has(name)) << name;

  sc::GameObject* bonus = world.instantiate("Lagoon_Bonus");
  ASSERT_NE(bonus, nullptr);
  const LevelData* data = bonus->getComponent<LevelData>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsBonus());
  EXPECT_EQ(data->_energyBarrelControllerPrefab, "EnergyBarrel");
  EXPECT_EQ(data->FishPositionInAquarium.size(), data->FishScaleInAquarium.size());
  ASSERT_TRUE(data->magnetSpawnPoint);
  EXPECT_EQ(data->magnetSpawnPoint->parent(), &bonus->transform());
  // The binding is declared after the world and so is destroyed before it. Shutting down here ends
  // the objects while the binding still exists.
  world.shutdown();
}

// Each file breaks one or more rules, and the checks below look for one report per broken rule.
// The rubbish missions are broken by having no file at all.
TEST(LevelTemplatesTest, ValidationNamesEveryBrokenContract) {
  sc::test::TempDirectory folder;
  folder.write("config/Levels.json", R"({"levels": ["Short", "Wrong"]})");
  folder.write("funnels/Short.json", R"({"levelSet": ["A", "B"]})");
  folder.write("funnels/Wrong.json", R"({"levelSet": ["A", "B", "Nowhere"]})");
  folder.write("levels/A.json", R"({"isBonus": "yes", "fishPositionsInAquarium": [[0,0,0],[1,1]], "flocks": []})");
  // Writes 19 points, one more than a level may have, joined by commas. The empty list of scales
  // beside them breaks the rule of one scale per position.
  folder.write("levels/B.json", R"({"fishPositionsInAquarium": [)" + [] {
    std::string points;
    for (int i = 0; i < 19; ++i) points += std::string(i ? "," : "") + "[0,0,0]";
    return points;
  }() + R"(], "fishScalesInAquarium": [], "energyBarrel": {"horizontalSpawnRange": [1]}})");
  folder.write("config/FlockPathsData.json", R"({"FlockPaths": ["A"]})");
  sc::AssetDatabase assets;
  assets.load(folder.path());

  std::multiset<std::string> found;
  // Field and message are joined by " | ", so a fragment can pin down both, as "levelSet[2] |
  // 'Nowhere'" does.
  for (const sc::AssetProblem& problem : validateDesignerData(assets)) found.insert(problem.field + " | " + problem.message);
  auto has = [&found](const std::string& fragment) {
    for (const std::string& f : found)
      if (f.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("levels | expected 3 funnels"));
  EXPECT_TRUE(has("levelSet | holds 2 templates"));
  EXPECT_TRUE(has("levelSet[2] | 'Nowhere' is not a level"));
  EXPECT_TRUE(has("isBonus"));
  EXPECT_TRUE(has("fishPositionsInAquarium[1] | expected [x, y, z]"));
  EXPECT_TRUE(has("fishPositionsInAquarium | a level offers at most 18 targets"));
  EXPECT_TRUE(has("fishScalesInAquarium | needs one scale per fish position"));
  EXPECT_TRUE(has("energyBarrel.horizontalSpawnRange | expected [from, to]"));
  EXPECT_TRUE(has("FlockPaths | a generated level needs at least two flock paths"));
  EXPECT_TRUE(has("missing: the rubbish missions"));
}

TEST(LevelTemplatesTest, AFaultFoundSeveralTimesIsToldOnce) {
  sc::test::TempDirectory folder;
  // The same missing funnel is named three times, which would give three equal problems if each
  // mention were reported.
  folder.write("config/Levels.json", R"({"levels": ["Nowhere", "Nowhere", "Nowhere"]})");
  sc::AssetDatabase assets;
  assets.load(folder.path());
  const std::vector<sc::AssetProblem> problems = validateDesignerData(assets);
  const auto missingFunnel = std::count_if(problems.begin(), problems.end(), [](const sc::AssetProblem& problem) {
    return problem.message == "missing: the level funnel";
  });
  EXPECT_EQ(missingFunnel, 1);
  // Each problem is compared with the whole list, itself included, so a count of 1 means that it
  // has no duplicate.
  for (auto it = problems.begin(); it != problems.end(); ++it)
    EXPECT_EQ(std::count(problems.begin(), problems.end(), *it), 1) << it->describe();
}

}  // namespace
