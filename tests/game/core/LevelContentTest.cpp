// The levels of every funnel as the designers laid them out, and how a level template places its
// schools and rubbish.

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/LevelsScriptableObject.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "flock/FishFlockController.h"
#include "flock/FlockTemplates.h"
#include "flock/TargetSphereController.h"
#include "scenes/LevelTemplates.h"
#include "tests/support/TempDirectory.h"
#include "upgrades/UpgradeScriptableObject.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Brindle::Gameplay;
using FishFlock::FishFlockController;

// Only the first entry's template name is looked at, so the "Rubbish_" prefix is what sets a
// rubbish school apart. A profile without entries counts as a fish school; the empty test must
// come first, because front() on an empty vector is undefined.
bool isRubbishSchool(const FishFlockController& school) {
  return !school.gfxProfile->fishDatas.empty() &&
         school.gfxProfile->fishDatas.front().targetSphereController.starts_with("Rubbish_");
}

// The farthest point of the school's swimming area from the fisherman, on the water's plane.
float farthestReach(const FishFlockController& school) {
  // The area is taken as an upright rectangle around the school's world position, with any
  // rotation left out. With the fisherman at the origin, a school centred on (0, 8) with an area
  // of 4 by 2 has its far corners at (±2, 9), which gives a reach of about 9.22.
  const sc::Vec3 centre = school.transform().position();
  const sc::Vec2 half{school.swimmingAreaWidth * 0.5f, school.swimmingAreaDepth * 0.5f};
  const sc::Vec2 fisherman{FishermanRig::kFishermanPosition.x, FishermanRig::kFishermanPosition.z};
  float farthest = 0.0f;
  // The point of a rectangle farthest from any given point is a corner, so the four corners are
  // enough.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      farthest = std::max(farthest, glm::distance(sc::Vec2(centre.x + sx * half.x, centre.z + sz * half.y), fisherman));
  return farthest;
}

class LevelContentTest : public ::testing::Test {
 protected:
  // The database has to be loaded before the templates are registered from it. A fatal failure
  // here keeps the test body from running on missing assets.
  void SetUp() override {
    ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
    FishFlock::FlockTemplates::Register(world, assets);
    LevelTemplates::Register(world, assets);
  }
  // Runs before the members are destroyed, so the world's objects go while the assets and the
  // binding still exist.
  ~LevelContentTest() override { world.shutdown(); }

  sc::World world;
  sc::AssetDatabase assets;
  RuntimeBinding binding{world, assets};
};

TEST_F(LevelContentTest, EveryLevelOfEveryFunnelIsPlayableWithTheBaseRope) {
  const float baseReach = Brindle::Data::InitialPlayerDataScriptableObject::Load(assets).InitialRopeLength();
  const LevelsScriptableObject catalogue = LevelsScriptableObject::Load(assets);
  // The fatal size checks here and below keep the loops from passing just because there was little
  // or nothing to walk through.
  ASSERT_EQ(catalogue.levels.size(), 3u);
  for (const LevelFunnelScriptableObject& funnel : catalogue.levels) {
    ASSERT_GE(funnel.levelSet.size(), 3u) << funnel.name;
    for (std::size_t index = 0; index < funnel.levelSet.size(); ++index) {
      const std::string& name = funnel.levelSet[index];
      SCOPED_TRACE(funnel.name + " / " + name);
      // A fresh capture for each level, opened before instantiate, so the lines read below belong
      // to building this level alone.
      sc::log::Capture log;
      sc::GameObject* root = world.instantiate(name);
      ASSERT_NE(root, nullptr);
      // Whatever is logged while a level is built counts as a failure. It is not fatal, so one run
      // reports the problems of all such levels.
      for (const std::string& line : log.lines()) ADD_FAILURE() << line;
      const LevelData& level = *root->getComponent<LevelData>();

      // A set, because two schools of the same kind share one target and must count once.
      std::set<std::string> fishKinds;
      int rubbishSchools = 0;
      const auto children = root->getComponentsInChildren<FishFlockController>(true);
      // The loop below sees only the listed schools. Comparing with the components found under the
      // root exposes a school that was placed but never listed.
      ASSERT_EQ(level.FishFlockControllers.size(), children.size()) << "every school of the level is listed";
      for (const sc::Ref<FishFlockController>& ref : level.FishFlockControllers) {
        const FishFlockController* school = ref.get();
        ASSERT_NE(school, nullptr);
        ASSERT_NE(school->gfxProfile, nullptr);
        EXPECT_EQ(school->transform().parent(), &root->transform());
        EXPECT_LE(farthestReach(*school), baseReach) << school->gameObject().name();
        // The near edge of the area, not its centre, has to be beyond z = 0: a centre at z 4 with
        // a depth of 3 puts the edge at 2.5.
        EXPECT_GT(school->transform().position().z - school->swimmingAreaDepth * 0.5f, 0.0f)
            << school->gameObject().name() << " stays off the shore";
        // Rubbish has already passed the reach and shore checks above. It is skipped only for the
        // kinds, so it uses up neither a fish target nor an aquarium place.
        if (isRubbishSchool(*school)) {
          ++rubbishSchools;
          continue;
        }
        for (const FishFlock::FishVisualData& type : school->gfxProfile->fishDatas)
          fishKinds.insert(type.targetSphereController);
      }
      EXPECT_GE(fishKinds.size(), 1u);
      EXPECT_LE(fishKinds.size(), LevelTemplates::kMaxTargets);
      EXPECT_EQ(level.FishPositionInAquarium.size(), fishKinds.size()) << "one aquarium place per target";
      // The first level is the gentle introduction: one kind of fish.
      if (index == 0) {
        EXPECT_EQ(fishKinds.size(), 1u);
      }
      // The tutorial levels (the first two of every funnel) teach fish before rubbish.
      if (index < 2)
        EXPECT_EQ(rubbishSchools, 0);
      else
        EXPECT_GE(rubbishSchools, 1);
      // Removed at once so that the next level is built in a world without this one. If a fatal
      // check returns earlier, the fixture's shutdown clears what is left.
      world.destroyImmediately(*root);
    }
  }
}

// Compares the second level with the last one only; the levels between them may rise and fall.
TEST_F(LevelContentTest, LaterLevelsAskForMoreKinds) {
  // From the second level to the end of the standard funnel the fish kinds grow.
  const LevelFunnelScriptableObject funnel = LevelsScriptableObject::Load(assets).levels.at(0);
  // Adds up the profile entries of the fish schools, so a kind that swims in two schools counts
  // twice here, unlike in the set of the test above. Schools with two entries and one entry give
  // 3.
  auto kinds = [&](const std::string& name) {
    sc::GameObject* root = world.instantiate(name);
    std::size_t count = 0;
    for (const auto& ref : root->getComponent<LevelData>()->FishFlockControllers)
      if (!isRubbishSchool(*ref.get())) count += ref.get()->gfxProfile->fishDatas.size();
    world.destroyImmediately(*root);
    return count;
  };
  const std::size_t first = kinds(funnel.levelSet.at(1));
  const std::size_t last = kinds(funnel.levelSet.back());
  EXPECT_LE(first, 2u);
  EXPECT_GE(last, 3u);
  EXPECT_GT(last, first);
}

// A plain, generous estimate of one attempt at a level. Every school that carries a target kind
// needs at least one throw; each throw costs the throw and the pull back from the school's middle
// with the lightest catch. The schools must hold enough fish of every target kind within the base
// rope's reach. Levels the estimate cannot afford are surely lost, so it catches content that no
// amount of skill wins; the net level a kind asks for is left out (the net track sells it).
class Winnability {
 public:
  Winnability(PlayerController& fisherman, const NetTransformController& net) : fisherman_(fisherman), net_(net) {}

  // What plan() finds out about one level. The net level is reported beside the costs and takes no
  // part in affordable().
  struct Attempt {
    // Holds only kinds that fall short, so an empty map means there are enough fish.
    std::map<std::string, int> missing;  // fish of a target kind that the reachable schools lack
    // One entry for each reachable school that carries at least one target kind, in the level's
    // order.
    std::vector<float> throwCosts;       // energy of each throw with its pull
    int netLevelNeeded = 0;
  };

  // The targets come by value because they serve as the countdown. A kind stays in the map once it
  // is met, so later schools of it still add a throw: a target of 10 with schools of 12 and 30
  // goes to -2 and then -32, with two throws charged and nothing missing.
  Attempt plan(const LevelData& level, std::map<std::string, int> targets) const {
    Attempt attempt;
    const auto& data = fisherman_.InitialPlayerData();
    for (const sc::Ref<FishFlockController>& ref : level.FishFlockControllers) {
      const FishFlockController& school = *ref.get();
      // A school counts whole or not at all: if its farthest corner is beyond the rope, none of
      // its fish are counted, even those that could be reached.
      if (isRubbishSchool(school) || farthestReach(school) > fisherman_.CurrentRopeLength()) continue;
      bool carriesATarget = false;
      for (const auto& [kind, fish] : fishOfEachKind(school)) {
        if (!targets.contains(kind)) continue;
        // One flag for the whole school, so a school with several target kinds is charged a single
        // throw.
        carriesATarget = true;
        targets[kind] -= fish;
        attempt.netLevelNeeded = std::max(attempt.netLevelNeeded, netLevelOf(kind));
      }
      // With a throw of 5, a drag of 2 per second and a pull of 3 seconds, the school costs 5 + 2
      // * 3 = 11.
      if (carriesATarget) attempt.throwCosts.push_back(data.ThrowEnergyUse + data.DragEnergyUsePerSecond * pullSeconds(school));
    }
    // Zero and negative remainders mean the target is met or exceeded, so they are not recorded.
    for (const auto& [kind, left] : targets)
      if (left > 0) attempt.missing[kind] = left;
    return attempt;
  }

  // A throw needs the throw's energy in hand (after a pull, less than that ends the attempt);
  // the pull that meets the last target may use up the rest.
  bool affordable(std::vector<float> costs, float energy) const {
    // Cheapest first is the most generous order, because the last pull may overdraw. With a throw
    // of 5, costs of 6 and 20 and an energy of 12, the checks see 12 and then 6 and pass; the
    // other way round, the second check would see -8 and fail.
    std::sort(costs.begin(), costs.end());
    for (float cost : costs) {
      // Tested before each cost is taken off and not after the last one. A list without costs is
      // affordable with any energy.
      if (energy < fisherman_.InitialPlayerData().ThrowEnergyUse) return false;
      energy -= cost;
    }
    return true;
  }

 private:
  // As the school hands its fish out among its kinds, by their shares.
  static std::map<std::string, int> fishOfEachKind(const FishFlockController& school) {
    const auto& profile = *school.gfxProfile;
    // The counts run parallel to fishDatas: the number at an index belongs to the entry at the
    // same index.
    const std::vector<int> counts = profile.FishOfEachType(profile.fishesCount);
    std::map<std::string, int> fish;
    // Adds instead of assigning, so that entries naming the same kind are merged.
    for (std::size_t type = 0; type < counts.size(); ++type) fish[profile.fishDatas[type].targetSphereController] += counts[type];
    return fish;
  }

  // The net's own pull of a light catch: growing along its pull curve while held.
  float pullSeconds(const FishFlockController& school) const {
    const sc::Vec3 start = fisherman_.NetStartPosition();
    const sc::Vec3 middle = school.transform().position();
    // Measured on the water's plane; the height of the net's start plays no part.
    float left = glm::distance(sc::Vec2(middle.x, middle.z), sc::Vec2(start.x, start.z));
    const float speed = fisherman_.InitialPlayerData().DragSpeedPerKgOfFish.evaluate(1.0f) * net_.pullSpeed;
    constexpr float kStep = 1.0f / 60.0f;
    float seconds = 0.0f;
    // Stops once less than about 0.32 is left, where the square falls below 0.1. With a speed of
    // 3, a curve that stays at 1 and a distance of 6, each step takes 0.05 and the pull ends after
    // 114 steps, or 1.9 seconds. The limit of 60 seconds ends the loop when the speed or the curve
    // is zero.
    while (left * left >= 0.1f && seconds < 60.0f) {
      left -= speed * kStep * net_.pullCurve.evaluate(seconds);
      seconds += kStep;
    }
    return seconds;
  }

  // The level is read from a short-lived instance of the kind's own template. It is rounded up
  // because net levels are whole: 1.2 needs level 2. A kind that cannot be built or has no target
  // component asks for 0.
  int netLevelOf(const std::string& kind) const {
    sc::World& world = fisherman_.world();
    sc::GameObject* probe = world.instantiate(kind);
    const auto* target = probe ? probe->getComponent<TargetSphereController>() : nullptr;
    const int level = target ? static_cast<int>(std::ceil(target->MinNetLevelToCatch())) : 0;
    if (probe) world.destroyImmediately(*probe);
    return level;
  }

  // Both are borrowed, so the estimate must not be used after the fisherman or the net is
  // destroyed.
  PlayerController& fisherman_;
  const NetTransformController& net_;
};

// Calls the level-loaded handler directly, so GameController's level, level set and UI level must
// be set beforehand. The amounts are copied out, which lets the caller keep one result while
// asking for another.
std::map<std::string, int> targetsOf(PlayerController& fisherman, std::size_t levelIndex) {
  fisherman.ListenLevelLoaded(static_cast<int>(levelIndex));
  std::map<std::string, int> targets;
  for (const auto& [kind, record] : fisherman.TargetFishes().entries()) targets[kind] = record.amount;
  return targets;
}

// Targets grow each time the numbers loop past a funnel's end: the walking funnel, looping over
// fewer templates than the standard one, grew them three times as fast, until every looped level
// asked for nearly every fish that swims in it.
TEST_F(LevelContentTest, TheWalkingFunnelLoopsNoFasterThanTheStandardOne) {
  const LevelsScriptableObject catalogue = LevelsScriptableObject::Load(assets);
  ASSERT_EQ(catalogue.levels.size(), 3u);
  for (const int level : {20, 50, 100}) {
    GameController::_levelSet = catalogue.levels.front().levelSet;
    const int standardLoops = GameController::CalculateLoopIterationId(level);
    GameController::_levelSet = catalogue.levels.back().levelSet;
    EXPECT_LE(GameController::CalculateLoopIterationId(level), standardLoops) << "level " << level;
  }
  GameController::_levelSet.clear();
}

TEST_F(LevelContentTest, EveryPropOfThePlacesIsAModelOfTheArtKit) {
  std::set<std::string> props;
  for (const std::string& name : assets.names("zonings"))
    for (const auto& prop : (*assets.json(name))["place"]["props"]) props.insert(prop.get<std::string>());
  ASSERT_FALSE(props.empty());
  for (const std::string& prop : props) {
    sc::GameObject* placed = world.instantiate(prop);
    ASSERT_NE(placed, nullptr) << prop;
    int triangles = 0;
    for (const sc::MeshRenderer* renderer : placed->getComponentsInChildren<sc::MeshRenderer>())
      if (renderer->mesh()) triangles += static_cast<int>(renderer->mesh()->indices().size() / 3);
    EXPECT_GT(triangles, 20) << prop << " shows nothing";
  }
}

TEST_F(LevelContentTest, EveryLevelCanBeWon) {
  PlayerController& fisherman = FishermanRig::Build(world, assets);
  // Needed only for its pull speed and pull curve; nothing is thrown in this test.
  sc::GameObject* netObject = world.instantiate("Net");
  ASSERT_NE(netObject, nullptr);
  const Winnability estimate(fisherman, *netObject->getComponent<NetTransformController>());
  const auto energyUpgrades = Brindle::Data::UpgradeScriptableObject::Load(assets, "EnergyUpgrades");
  float energyTrack = 0.0f;
  // The upgrade values are added up, so the sum stands for the energy of a track bought to its
  // end.
  for (const auto& level : energyUpgrades.UpgradeDatas()) energyTrack += level.upgradeValue;
  const float baseEnergy = fisherman.InitialPlayerData().InitialEnergy();
  const LevelsScriptableObject catalogue = LevelsScriptableObject::Load(assets);
  for (const LevelFunnelScriptableObject& funnel : catalogue.levels) {
    for (std::size_t index = 0; index < funnel.levelSet.size(); ++index) {
      const std::string& name = funnel.levelSet[index];
      SCOPED_TRACE(funnel.name + " / " + name);
      sc::GameObject* root = world.instantiate(name);
      ASSERT_NE(root, nullptr);
      LevelData& level = *root->getComponent<LevelData>();
      // The targets as the fisherman builds them on the first pass through the funnel.
      GameController::_thisLevel = level;
      GameController::_levelSet = funnel.levelSet;
      // UI levels count from one, while the index counts from zero.
      GameController::_currentUILevel = static_cast<int>(index) + 1;
      const std::map<std::string, int> targets = targetsOf(fisherman, index);
      // Without targets the plan would have no missing fish and no throws, and every check below
      // would pass without meaning.
      ASSERT_FALSE(targets.empty());
      // However often the numbers have looped, a target never asks for more fish than swim.
      GameController::_currentUILevel = static_cast<int>(index) + 1 + 20 * static_cast<int>(funnel.levelSet.size());
      // For index 2 of a funnel with five levels, the UI level is now 3 + 20 * 5 = 103. Only the
      // missing fish matter for this plan; the energy is judged on the first pass.
      const Winnability::Attempt looped = estimate.plan(level, targetsOf(fisherman, index));
      EXPECT_TRUE(looped.missing.empty()) << "a looped target outgrows its fish, e.g. "
                                          << (looped.missing.empty() ? "" : looped.missing.begin()->first);

      const Winnability::Attempt attempt = estimate.plan(level, targets);
      EXPECT_TRUE(attempt.missing.empty()) << "too few fish within the base rope's reach, e.g. "
                                           << (attempt.missing.empty() ? "" : attempt.missing.begin()->first);
      // The tutorial levels are played before anything can be bought; later ones may count on the
      // energy track. Running out of energy completes a bonus level anyway.
      const bool tutorial = index < 2;
      const float energy = tutorial ? baseEnergy : baseEnergy + energyTrack;
      if (!level.IsBonus()) {
        EXPECT_TRUE(estimate.affordable(attempt.throwCosts, energy))
            << attempt.throwCosts.size() << " schools to throw at are too many for " << energy << " energy";
      }
      if (tutorial) {
        EXPECT_EQ(attempt.netLevelNeeded, 0) << "a tutorial level needs no net upgrade";
      }
      // Cleared before the root goes, so that the static does not refer to a destroyed level.
      GameController::_thisLevel = nullptr;
      world.destroyImmediately(*root);
    }
  }
  // These statics outlive the test's world, so they are put back for whatever runs next in the
  // same process.
  GameController::_levelSet.clear();
  GameController::_currentUILevel = 1;
}

class LevelPlacementTest : public ::testing::Test {
 protected:
  // Every test of this fixture starts with the school "Pond", whose 30 fish are the default that a
  // placement without a count falls back on.
  LevelPlacementTest() {
    folder.write("schools/Pond.json",
                 R"({"fishesCount": 30, "look": {"shape": "Slim", "color": [1, 1, 1, 1]},
                     "fishDatas": [{"targetSphereController": "Minnow", "targetAmount": 3}]})");
  }

  // Registers the folder's designer data; returns the problems validation finds.
  std::vector<sc::AssetProblem> load() {
    // The folder is read here, so a test must write all its files before it calls load().
    // Registration comes next, which lets the test instantiate its levels by file name.
    assets.load(folder.path());
    FishFlock::FlockTemplates::Register(world, assets);
    LevelTemplates::Register(world, assets);
    std::vector<sc::AssetProblem> problems;
    validateLevelTemplates(assets, problems);
    return problems;
  }
  ~LevelPlacementTest() override { world.shutdown(); }

  // Declared first and so destroyed last, after the database that was loaded from it.
  sc::test::TempDirectory folder;
  sc::World world;
  sc::AssetDatabase assets;
  RuntimeBinding binding{world, assets};
};

TEST_F(LevelPlacementTest, SchoolsAndRubbishArePlacedShapedAndListedInOrder) {
  folder.write("levels/Pond_01.json", R"({"flocks": [
      {"school": "Pond", "position": [1, 0, 4], "area": [5, 3], "count": 12},
      {"school": "Pond", "position": [-2, 0, 6], "area": [2, 2]}],
    "rubbish": [{"template": "Rubbish_Tire", "targetAmount": 2, "position": [0, 0, 2], "area": [3, 1], "count": 4}]})");
  EXPECT_TRUE(load().empty());

  sc::GameObject& holder = world.createObject("Holder");
  // The offset makes local and world positions differ, so the checks can tell which of the two the
  // placement sets: x is 1 locally and 11 in the world.
  holder.transform().setPosition({10.0f, 0.0f, 0.0f});
  sc::GameObject* root = world.instantiate("Pond_01", &holder.transform());
  ASSERT_NE(root, nullptr);
  const auto& schools = root->getComponent<LevelData>()->FishFlockControllers;
  // Flocks come first in file order and rubbish follows, so the tire is the third entry.
  ASSERT_EQ(schools.size(), 3u);
  const FishFlockController& first = *schools[0].get();
  EXPECT_EQ(first.transform().localPosition(), sc::Vec3(1.0f, 0.0f, 4.0f));
  EXPECT_EQ(first.transform().position(), sc::Vec3(11.0f, 0.0f, 4.0f)) << "level space";
  EXPECT_FLOAT_EQ(first.swimmingAreaWidth, 5.0f);
  EXPECT_FLOAT_EQ(first.swimmingAreaDepth, 3.0f);
  EXPECT_EQ(first.gfxProfile->fishesCount, 12);
  // The first placement set the same school to 12, so 30 here also shows that its count did not
  // leak into the shared definition.
  EXPECT_EQ(schools[1].get()->gfxProfile->fishesCount, 30) << "no count keeps the profile's";
  EXPECT_NE(schools[0].get()->gfxProfile, schools[1].get()->gfxProfile) << "each school owns its profile";

  const FishFlockController& rubbish = *schools[2].get();
  EXPECT_EQ(rubbish.transform().localPosition(), sc::Vec3(0.0f, 0.0f, 2.0f));
  EXPECT_EQ(rubbish.gfxProfile->fishesCount, 4);
  ASSERT_EQ(rubbish.gfxProfile->fishDatas.size(), 1u);
  EXPECT_EQ(rubbish.gfxProfile->fishDatas[0].targetSphereController, "Rubbish_Tire");
  EXPECT_EQ(rubbish.gfxProfile->fishDatas[0].targetAmount, 2);
  EXPECT_EQ(rubbish.renderingMode, FishFlock::FlockRenderingMode::OBJECTS);
}

TEST_F(LevelPlacementTest, ValidationNamesUnknownTemplatesBadPlacementsAndTooManyTargets) {
  std::string many;
  for (int i = 0; i < 19; ++i) {
    const std::string school = "Kind" + std::to_string(i);
    folder.write("schools/" + school + ".json",
                 R"({"fishesCount": 10, "look": {"shape": "Slim", "color": [1, 1, 1, 1]},
                     "fishDatas": [{"targetSphereController": ")" + school + R"("}]})");
    many += std::string(i ? "," : "") + R"({"school": ")" + school + R"("})";
  }
  folder.write("levels/Crowded.json", R"({"flocks": [)" + many + "]}");
  folder.write("levels/Broken.json", R"({"mapIslandTemplate": "Island_Atlantis",
    "flocks": [{"school": "Nowhere"}, {"school": "Pond", "area": [1]}],
    "rubbish": [{"template": "Rubbish_Sofa"}, {"template": "Rubbish_Can", "count": -1, "colour": 1}]})");
  std::multiset<std::string> found;
  for (const sc::AssetProblem& problem : load()) found.insert(problem.file + " | " + problem.field + " | " + problem.message);
  auto has = [&found](const std::string& a, const std::string& b) {
    for (const std::string& f : found)
      if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Crowded", "the schools ask for 19 fish targets; at most 18 fit"));
  EXPECT_TRUE(has("Broken", "flocks[0] | 'Nowhere' is not a school of assets/schools/"));
  EXPECT_TRUE(has("Broken", "area | expected [from, to]"));
  EXPECT_TRUE(has("Broken", "rubbish[0] | 'Rubbish_Sofa' is not a rubbish template"));
  EXPECT_TRUE(has("Broken", "count"));
  EXPECT_TRUE(has("Broken", "colour"));
  EXPECT_FALSE(has("Broken", "rubbish[1] |")) << "Rubbish_Can exists";
  EXPECT_TRUE(has("Broken", "mapIslandTemplate | 'Island_Atlantis' is no island of the saga map"));
  EXPECT_FALSE(has("Crowded", "mapIslandTemplate")) << "a level may name no island";

  sc::log::Capture log;
  sc::GameObject* broken = world.instantiate("Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->getComponent<LevelData>()->FishFlockControllers.size(), 2u) << "unknown templates are left out";
  EXPECT_FALSE(log.lines().empty());
}

}  // namespace
