// A generated level's arrangement of schools: which species its schools are stocked with, and
// how a school travels round its path.

#include "core/LevelData.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventory.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"
#include "flock/FlockPath.h"
#include "flock/FlockPathController.h"
#include "flock/FlockTemplates.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flock_path_test {
namespace {

using Brindle::Gameplay::LevelData;
using Brindle::Gameplay::RemoteConfigLoader;
using FishFlock::FishFlockController;
using FishFlock::FlockPath;
using FishFlock::FlockPathController;
using Kestrel::FishTank::FishData;
using Kestrel::FishTank::FishInventory;
using Kestrel::FishTank::Rarity;

constexpr float kFrame = 1.0f / 60.0f;

// Holds the world, the designer data and a fisherman's inventory for the tests below. A test fills
// the inventory with catalogue, builds schools with arrangement and calls Init on the path itself;
// bySpecies then shows which school was given which fish.
class FlockPathTest : public sc::test::FreshStaticState {
 protected:
  FlockPathTest() : binding(world, assets) {
    // Species loaded earlier are dropped before this fixture loads its own assets, and dropped
    // again after shutdown so that none pass on to the next test.
    FishData::ForgetLoaded();
    EXPECT_TRUE(assets.load(SHOALCAST_SOURCE_DIR "/assets"));
    FishFlock::FlockTemplates::Register(world, assets);
    // A static setting that every test here starts with switched on; the lap test sets it anew for
    // each of its cases.
    RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
    inventory = &world.createObject("FishInventory").addComponent<FishInventory>();
  }
  ~FlockPathTest() override {
    world.shutdown();
    FishData::ForgetLoaded();
  }

  // The fisherman's catalogue: the named species of the designer data, with the first `visible`
  // of them seen in game and the others not yet discovered.
  void catalogue(const std::vector<std::string>& names, std::size_t visible) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The species is copied, so clearing IsDefault below leaves the one Find returned as it was.
      // Find's result is dereferenced at once, so each name must exist in the designer data.
      auto fish = std::make_shared<FishData>(*FishData::Find(assets, names[i]));
      fish->IsDefault = false;
      auto record = fish->SaveInfo();
      // With five names and visible at 3, indices 0 to 2 are seen and 3 and 4 are not. The record
      // is a local copy, so it has to be saved back for the change to count.
      record.IsVisibleInGame = i < visible;
      fish->SaveInfo(record);
      // The order of the names matters: the tests take the last visible one as unlocked last and
      // the first hidden one as the next to be discovered.
      inventory->m_FishermanInventory.FishInventory.push_back(fish);
    }
  }

  // An arrangement of `schools` fish schools and one of rubbish, as the level templates build it.
  FlockPath& arrangement(int schools) {
    // Stays open until the function returns, so the whole arrangement, with profiles and school
    // list filled in, is ready before the scope closes.
    sc::ConstructionScope scope(world);
    sc::GameObject& root = world.createObject("FlockPath_Test");
    LevelData& level = root.addComponent<LevelData>();
    for (int i = 0; i < schools; ++i)
      level.FishFlockControllers.emplace_back(
          world.instantiate("SardineSchool", &root.transform())->getComponent<FishFlockController>());
    sc::GameObject& rubbish = world.createObject("RubbishSchool", &root.transform());
    auto& rubbishSchool = rubbish.addComponent<FishFlockController>();
    rubbishSchool.gfxProfile = std::make_shared<FishFlock::FlockGfxProfile>();
    rubbishSchool.gfxProfile->fishDatas.push_back({"Rubbish_Can", 2, 1.0f, 0});
    rubbishSchool.gfxProfile->fishesCount = 5;
    // Rubbish goes in last, which lets a test reach it with back(). The list is thus one longer
    // than schools.
    level.FishFlockControllers.emplace_back(rubbishSchool);
    // Added once the LevelData on the same object lists its schools. Nothing is stocked here; the
    // caller does that with Init.
    return root.addComponent<FlockPath>();
  }

  // Only the first entry of a profile is read, so a school of mixed fish would count under its
  // first species alone.
  static std::string speciesOf(const FishFlockController& school) {
    return school.gfxProfile && !school.gfxProfile->fishDatas.empty()
               ? school.gfxProfile->fishDatas.front().targetSphereController
               : std::string();
  }

  // The fish schools (rubbish aside) by the species they hold.
  static std::map<std::string, std::vector<const FishFlockController*>> bySpecies(const FlockPath& path) {
    // The pointers are borrowed from the level's schools, so a map must not be used after its
    // arrangement has been destroyed. Schools of one species keep their order in the level.
    std::map<std::string, std::vector<const FishFlockController*>> schools;
    for (const auto& school : path.LevelData()->FishFlockControllers)
      if (speciesOf(*school) != "Rubbish_Can") schools[speciesOf(*school)].push_back(school.get());
    return schools;
  }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding;
  FishInventory* inventory = nullptr;
};

TEST_F(FlockPathTest, EveryFifthFisherLevelTheLastTwoSchoolsHoldTwoUndiscoveredFishDeeperDown) {
  struct Case {
    int fisherLevel;
    bool undiscovered;
  };
  // Level 0 is a multiple of five and still must bring nothing undiscovered; 5 and 10 must, while
  // 4 and 12 lie between multiples.
  for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{10, true}, Case{12, false}}) {
    SCOPED_TRACE("fisher level " + std::to_string(c.fisherLevel));
    Brindle::Gameplay::Runtime::store().setInt(Brindle::Data::PrefsKeys::FisherUpgrade, c.fisherLevel);
    // catalogue only appends, so without this the second case would find ten fish in the inventory
    // instead of five.
    inventory->m_FishermanInventory.FishInventory.clear();
    catalogue({"Sardine", "Anchovy", "Perch", "Goldfish", "Cod"}, 3);
    FlockPath& path = arrangement(5);
    path.Init();

    // Perch, unlocked last, comes last among the chosen; the two others are drawn from the rest.
    ASSERT_EQ(path.chosenSpecies().size(), 3u);
    EXPECT_EQ(path.chosenSpecies().back()->assetName, "Perch");
    const auto schools = bySpecies(path);
    if (c.undiscovered) {
      ASSERT_EQ(schools.count("Goldfish"), 1u) << "the first species not yet discovered";
      ASSERT_EQ(schools.at("Goldfish").size(), 2u);
      for (const FishFlockController* school : schools.at("Goldfish")) {
        EXPECT_EQ(school->fishesCount, 2);
        EXPECT_FLOAT_EQ(school->swimmingOffsetDepth, 0.6f);
      }
      // Five schools make up 3 with a chosen species each and 2 of Goldfish, hence four species in
      // the map.
      EXPECT_EQ(schools.size(), 4u) << "the first three schools hold one chosen species each";
      for (const auto& [species, held] : schools) {
        EXPECT_TRUE(species == "Goldfish" || held.size() == 1u) << species;
      }
    } else {
      EXPECT_EQ(schools.count("Goldfish"), 0u);
      EXPECT_EQ(schools.size(), 3u) << "five schools share the three chosen species";
      for (const auto& [species, held] : schools)
        for (const FishFlockController* school : held) {
          // An ordinary school takes its number from its profile and swims at depth 0.3, where an
          // undiscovered one holds a fixed 2 fish at 0.6.
          EXPECT_EQ(school->fishesCount, school->gfxProfile->fishesCount) << species;
          EXPECT_FLOAT_EQ(school->swimmingOffsetDepth, 0.3f) << species;
        }
    }
    const auto& rubbish = *path.LevelData()->FishFlockControllers.back();
    EXPECT_EQ(speciesOf(rubbish), "Rubbish_Can") << "rubbish schools keep what they carry";
    EXPECT_EQ(rubbish.fishesCount, 5) << "and as many pieces as their profile says";
    // The world lives on through all five cases, so this arrangement is removed before the next
    // one is built.
    path.gameObject().setActive(false);
    world.destroy(path.gameObject());
    world.step(kFrame);
  }
}

TEST_F(FlockPathTest, WithOneSpeciesInSightEverySchoolHoldsIt) {
  catalogue({"Sardine", "Anchovy"}, 1);
  // Level 10 is one that brings undiscovered fish to an arrangement of five schools, so their
  // absence here comes from having only three.
  Brindle::Gameplay::Runtime::store().setInt(Brindle::Data::PrefsKeys::FisherUpgrade, 10);
  FlockPath& path = arrangement(3);
  path.Init();
  const auto schools = bySpecies(path);
  ASSERT_EQ(schools.size(), 1u);
  EXPECT_EQ(schools.begin()->first, "Sardine");
  EXPECT_EQ(schools.begin()->second.size(), 3u) << "three schools: none reaches the undiscovered position";
}

TEST_F(FlockPathTest, ARareSpeciesUnlockedLastKeepsRareAndEpicOnesOutAndSwimsBigger) {
  // Koi (rare) was unlocked last; Lionfish (epic) and Salmon (rare) are in sight too.
  catalogue({"Sardine", "Lionfish", "Salmon", "Koi"}, 4);
  // The test rests on the designer data calling Koi rare. If that changes, it stops here rather
  // than failing further down for a reason hard to see.
  ASSERT_EQ(FishData::Find(assets, "Koi")->Rarity, Rarity::Rare);
  FlockPath& path = arrangement(4);
  path.Init();
  const auto schools = bySpecies(path);
  ASSERT_EQ(schools.size(), 2u) << "only the common Sardine is left to go with Koi";
  // Two species share four schools, so each is checked over all the schools it holds. The rare
  // fish gets the larger range, 0.5 to 0.75 against 0.2 to 0.4.
  for (const FishFlockController* school : schools.at("Koi")) EXPECT_EQ(school->scale, sc::Vec2(0.5f, 0.75f));
  for (const FishFlockController* school : schools.at("Sardine")) EXPECT_EQ(school->scale, sc::Vec2(0.2f, 0.4f));
}

TEST_F(FlockPathTest, ASchoolGoesRoundItsPathAndComesBack) {
  struct Case {
    bool experienced;
    float lapSeconds;
  };
  // Four points close the loop with a fifth; a default school's middle fish speed is 4.58.
  for (const Case c : {Case{false, 5.0f}, Case{true, 5.0f / 4.58f * 13.0f}}) {
    SCOPED_TRACE(c.experienced ? "experienced fisher" : "standard");
    RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = c.experienced;
    FlockPathController* controller = nullptr;
    sc::GameObject* school = nullptr;
    const std::vector<sc::Vec3> points{{4, 0, 4}, {4, 0, 8}, {-4, 0, 8}, {-4, 0, 4}};
    {
      // The school to move and the path points are given to the controller after it is added, so
      // the scope stays open until both are in place.
      sc::ConstructionScope scope(world);
      school = world.instantiate("SardineSchool");
      school->transform().setPosition({0, 0, 2});
      sc::GameObject& path = world.createObject("Path");
      controller = &path.addComponent<FlockPathController>();
      controller->flockTranform = school->transform();
      for (const sc::Vec3& at : points) {
        sc::GameObject& point = world.createObject("PathPoint", &path.transform());
        point.transform().setPosition(at);
        controller->pathPoints.emplace_back(point.transform());
      }
    }
    // Checked before any frame has run: the controller must have found its school from
    // flockTranform by the time the scope closed.
    ASSERT_EQ(controller->flockController.get(), school->getComponent<FishFlockController>())
        << "the school is taken from the object moved";
    world.step(kFrame);
    ASSERT_EQ(controller->lapPoints().size(), 5u);
    EXPECT_NEAR(controller->lapDuration(), c.lapSeconds, 1e-3f);
    // The two modes begin in different places. The standard lap starts where the school stands,
    // (0, 0, 2), visits the four points and returns; the experienced one starts at the first
    // point, (4, 0, 4), and ends there again. Both give five lap points.
    const sc::Vec3 start = c.experienced ? points.front() : sc::Vec3(0, 0, 2);
    EXPECT_EQ(controller->lapPoints().back(), start) << "the loop closes where the school starts";

    // Rounds to the nearest whole frame: 5 seconds give 300 frames, and 5 / 4.58 * 13, about 14.19
    // seconds, gives 852.
    const int lapFrames = static_cast<int>(c.lapSeconds * 60.0f + 0.5f);
    float farthest = 0.0f;
    for (int frame = 0; frame < lapFrames / 2; ++frame) {
      world.step(kFrame);
      farthest = std::max(farthest, glm::length(school->transform().position() - start));
    }
    // The corner farthest from the start is about 7.2 away on the standard lap and 8.9 on the
    // experienced one, so 4 is passed well before the far side and does not depend on the exact
    // course.
    EXPECT_GT(farthest, 4.0f) << "the school travels through the water";
    for (int frame = lapFrames / 2; frame < lapFrames; ++frame) world.step(kFrame);
    EXPECT_LT(glm::length(school->transform().position() - start), 0.3f) << "one lap later it is back";
    // Half a second more must carry the school out of the same 0.3 it has just come back to, which
    // tells a repeating lap from one that ends at its start.
    for (int frame = 0; frame < 30; ++frame) world.step(kFrame);
    EXPECT_GT(glm::length(school->transform().position() - start), 0.3f) << "and goes round again";

    // The school is not a child of the path object, so it survives this and can be watched. Its
    // resting place is read after one further step, and ten frames later it must be exactly the
    // same.
    world.destroy(controller->gameObject());
    world.step(kFrame);
    const sc::Vec3 stopped = school->transform().position();
    for (int frame = 0; frame < 10; ++frame) world.step(kFrame);
    EXPECT_EQ(school->transform().position(), stopped) << "a destroyed controller stops the school";
    world.destroy(*school);
    world.step(kFrame);
  }
}

}  // namespace
}  // namespace flock_path_test
