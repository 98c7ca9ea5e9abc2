// The levels of every funnel as the designers laid them out, and how a level template places its
// schools and rubbish.

#include "core/LevelData.h"
#include "core/LevelTemplates.h"
#include "core/LevelsScriptableObject.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "flock/FishFlockController.h"
#include "flock/FlockTemplates.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Brindle::Gameplay;
using FishFlock::FishFlockController;

bool isRubbishSchool(const FishFlockController& school) {
  return !school.gfxProfile->fishDatas.empty() &&
         school.gfxProfile->fishDatas.front().targetSphereController.starts_with("Rubbish_");
}

// The farthest point of the school's swimming area from the fisherman, on the water's plane.
float farthestReach(const FishFlockController& school) {
  const sc::Vec3 centre = school.transform().position();
  const sc::Vec2 half{school.swimmingAreaWidth * 0.5f, school.swimmingAreaDepth * 0.5f};
  const sc::Vec2 fisherman{FishermanRig::kFishermanPosition.x, FishermanRig::kFishermanPosition.z};
  float farthest = 0.0f;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      farthest = std::max(farthest, glm::distance(sc::Vec2(centre.x + sx * half.x, centre.z + sz * half.y), fisherman));
  return farthest;
}

class LevelContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
    FishFlock::FlockTemplates::Register(world, assets);
    LevelTemplates::Register(world, assets);
  }
  ~LevelContentTest() override { world.shutdown(); }

  sc::World world;
  sc::AssetDatabase assets;
  RuntimeBinding binding{world, assets};
};

TEST_F(LevelContentTest, EveryLevelOfEveryFunnelIsPlayableWithTheBaseRope) {
  const float baseReach = Brindle::Data::InitialPlayerDataScriptableObject::Load(assets).InitialRopeLength();
  const LevelsScriptableObject catalogue = LevelsScriptableObject::Load(assets);
  ASSERT_EQ(catalogue.levels.size(), 3u);
  for (const LevelFunnelScriptableObject& funnel : catalogue.levels) {
    ASSERT_GE(funnel.levelSet.size(), 3u) << funnel.name;
    for (std::size_t index = 0; index < funnel.levelSet.size(); ++index) {
      const std::string& name = funnel.levelSet[index];
      SCOPED_TRACE(funnel.name + " / " + name);
      sc::log::Capture log;
      sc::GameObject* root = world.instantiate(name);
      ASSERT_NE(root, nullptr);
      for (const std::string& line : log.lines()) ADD_FAILURE() << line;
      const LevelData& level = *root->getComponent<LevelData>();

      std::set<std::string> fishKinds;
      int rubbishSchools = 0;
      const auto children = root->getComponentsInChildren<FishFlockController>(true);
      ASSERT_EQ(level.FishFlockControllers.size(), children.size()) << "every school of the level is listed";
      for (const sc::Ref<FishFlockController>& ref : level.FishFlockControllers) {
        const FishFlockController* school = ref.get();
        ASSERT_NE(school, nullptr);
        ASSERT_NE(school->gfxProfile, nullptr);
        EXPECT_EQ(school->transform().parent(), &root->transform());
        EXPECT_LE(farthestReach(*school), baseReach) << school->gameObject().name();
        EXPECT_GT(school->transform().position().z - school->swimmingAreaDepth * 0.5f, 0.0f)
            << school->gameObject().name() << " stays off the shore";
        if (isRubbishSchool(*school)) {
          ++rubbishSchools;
          continue;
        }
        for (const FishFlock::FishVisualData& type : school->gfxProfile->fishDatas)
          fishKinds.insert(type.targetSphereController);
      }
      // The first level is the practice cast: an empty bay, won by the first pull that comes back.
      if (index == 0) {
        EXPECT_TRUE(fishKinds.empty());
      } else {
        EXPECT_GE(fishKinds.size(), 1u);
        EXPECT_LE(fishKinds.size(), LevelTemplates::kMaxTargets);
        EXPECT_EQ(level.FishPositionInAquarium.size(), fishKinds.size()) << "one aquarium place per target";
      }
      // The tutorial levels (the first two of every funnel) teach fish before rubbish.
      if (index < 2)
        EXPECT_EQ(rubbishSchools, 0);
      else
        EXPECT_GE(rubbishSchools, 1);
      world.destroyImmediately(*root);
    }
  }
}

TEST_F(LevelContentTest, LaterLevelsAskForMoreKinds) {
  // From the first level with a school to the end of the standard funnel the fish kinds grow.
  const LevelFunnelScriptableObject funnel = LevelsScriptableObject::Load(assets).levels.at(0);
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

class LevelPlacementTest : public ::testing::Test {
 protected:
  LevelPlacementTest() {
    folder.write("schools/Pond.json",
                 R"({"fishesCount": 30, "look": {"shape": "Slim", "color": [1, 1, 1, 1]},
                     "fishDatas": [{"targetSphereController": "Minnow", "targetAmount": 3}]})");
  }

  // Registers the folder's designer data; returns the problems validation finds.
  std::vector<sc::AssetProblem> load() {
    assets.load(folder.path());
    FishFlock::FlockTemplates::Register(world, assets);
    LevelTemplates::Register(world, assets);
    std::vector<sc::AssetProblem> problems;
    validateLevelTemplates(assets, problems);
    return problems;
  }
  ~LevelPlacementTest() override { world.shutdown(); }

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
  holder.transform().setPosition({10.0f, 0.0f, 0.0f});
  sc::GameObject* root = world.instantiate("Pond_01", &holder.transform());
  ASSERT_NE(root, nullptr);
  const auto& schools = root->getComponent<LevelData>()->FishFlockControllers;
  ASSERT_EQ(schools.size(), 3u);
  const FishFlockController& first = *schools[0].get();
  EXPECT_EQ(first.transform().localPosition(), sc::Vec3(1.0f, 0.0f, 4.0f));
  EXPECT_EQ(first.transform().position(), sc::Vec3(11.0f, 0.0f, 4.0f)) << "level space";
  EXPECT_FLOAT_EQ(first.swimmingAreaWidth, 5.0f);
  EXPECT_FLOAT_EQ(first.swimmingAreaDepth, 3.0f);
  EXPECT_EQ(first.gfxProfile->fishesCount, 12);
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
  folder.write("levels/Broken.json", R"({"flocks": [{"school": "Nowhere"}, {"school": "Pond", "area": [1]}],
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

  sc::log::Capture log;
  sc::GameObject* broken = world.instantiate("Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->getComponent<LevelData>()->FishFlockControllers.size(), 2u) << "unknown templates are left out";
  EXPECT_FALSE(log.lines().empty());
}

}  // namespace
