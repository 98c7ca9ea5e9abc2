/*
 * Registers small fish, rubbish and level templates in a world, has the aquarium screen built over
 * them, and gives the tests helpers to advance time and read back state. The constructor adds the
 * fish and fills the static level set; buildScreen then adds one template for each name in that
 * set before the Aquarium is looked up and stepped once. From there a test sets the statics of
 * GameController and RemoteConfigLoader, calls Show or Init, and moves the world on by hand. Game
 * time passes only through the step helpers, so expected times can be stated in fractions of a
 * second.
 */
#pragma once
// A portrait world with the aquarium screen built into a canvas, four fish kinds ("Fish_A" swirls,
// the others swim around), one rubbish kind and fourteen levels "Level_0".."Level_13" whose
// schools the test chooses (by default every level holds one school of Fish_A, Fish_B, Fish_C).

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"
#include "map/Aquarium.h"
#include "map/AquariumScreenBuilder.h"
#include "map/LevelAquarium.h"
#include "map/TemplateShelf.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace map_test {

using Brindle::Gameplay::Aquarium;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::LevelAquarium;
using Brindle::Gameplay::LevelData;
using Brindle::Gameplay::LevelStatus;
using Brindle::Gameplay::RemoteConfigLoader;

inline constexpr float kFrame = 1.0f / 60.0f;
// Sizes both the level set and the templates, so each name in the set has a template once
// buildScreen has run. Level numbers start at 1 and names at 0: level 1 is "Level_0", level 14 is
// "Level_13".
inline constexpr int kLevels = 14;
using Schools = std::vector<std::vector<std::string>>;

class AquariumFixture : public sc::test::FreshStaticState {
 protected:
  // Names are appended to the static level set, so it holds exactly these fourteen only if it was
  // empty before.
  AquariumFixture() {
    world.input().setScreenSize({1080.0f, 1920.0f});
    addFish("Fish_A", Brindle::Gameplay::FishUnlockAnimation::Swirl);
    for (const char* name : {"Fish_B", "Fish_C", "Fish_D"}) addFish(name, Brindle::Gameplay::FishUnlockAnimation::SwimAround);
    addRubbish("Rubbish_X");
    GameController::NumberOfTutorialLevels = 0;
    for (int i = 0; i < kLevels; ++i) GameController::_levelSet.push_back("Level_" + std::to_string(i));
  }
  // Shutting down in the destructor body means the world's objects go while the assets and the
  // binding still exist; the members are destroyed only afterwards.
  ~AquariumFixture() override {
    world.shutdown();
  }

  // Registers the level templates (schoolsOf[i] for Level_i, the default for the rest) and builds
  // the screen; D is the visibility distance.
  Aquarium& buildScreen(int distance, std::map<int, Schools> schoolsOf = {}, std::map<int, bool> bonusOf = {}) {
    for (int i = 0; i < kLevels; ++i) {
      const auto found = schoolsOf.find(i);
      // bonusOf[i] inserts false for a level without an entry, which makes it an ordinary level.
      // The map is taken by value, so these insertions don't reach the caller.
      addLevel("Level_" + std::to_string(i), found != schoolsOf.end() ? found->second : Schools{{"Fish_A", "Fish_B", "Fish_C"}},
               bonusOf[i]);
    }
    sc::Canvas& canvas = world.createObject("Canvas").addComponent<sc::Canvas>();
    Brindle::Gameplay::buildAquariumScreen(world, canvas.rectTransform());
    Aquarium* aquarium = world.findObjectOfType<Aquarium>(true);
    // Set before the first step, so whatever runs in that frame already sees the chosen distance.
    aquarium->_initialPlayerData.AquariumLevelVisibilityDistance = distance;
    step();
    return *aquarium;
  }

  void addFish(const std::string& name, Brindle::Gameplay::FishUnlockAnimation animation) {
    // The factory copies its captures because it is kept and can run after addFish has returned,
    // when a reference to the name argument would dangle.
    world.templates().add(name, [name, animation](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::ConstructionScope scope(w);
      sc::GameObject& root = sc::art::buildFish(w, parent, sc::art::defaultFishLook(sc::art::FishShape::Round));
      root.setName(name);
      auto& target = root.addComponent<Brindle::Gameplay::TargetSphereController>();
      target.unlockAnimation = animation;
      target.variationMaterials.push_back(std::make_shared<sc::Material>("Standard", name + "/Variant"));
      return root;
    });
  }

  void addRubbish(const std::string& name) {
    // Rubbish carries a RubbishController and no TargetSphereController, unlike the fish above.
    world.templates().add(name, [name](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::ConstructionScope scope(w);
      sc::GameObject& root = sc::art::buildRubbish(w, parent, sc::art::RubbishKind::Can);
      root.setName(name);
      root.addComponent<Brindle::Gameplay::RubbishController>();
      return root;
    });
  }

  // The order of schools and of kinds within them is kept, since fish indices are derived from it.
  // Kind names are stored unchecked, so a test may name a kind that has no template.
  void addLevel(const std::string& name, const Schools& schools, bool bonus) {
    world.templates().add(name, [name, schools, bonus](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& root = w.createObject(name, parent);
      auto& data = root.addComponent<LevelData>();
      data.isBonus = bonus;
      for (const std::vector<std::string>& kinds : schools) {
        auto& school = w.createObject("School", &root.transform()).addComponent<FishFlock::FishFlockController>();
        school.gfxProfile = std::make_shared<FishFlock::FlockGfxProfile>();
        for (const std::string& kind : kinds) school.gfxProfile->fishDatas.push_back({kind, 1, 1.0f, 0});
        data.FishFlockControllers.emplace_back(&school);
      }
      return root;
    });
  }

  // Neither the sample nor its LevelData is checked for null, so the name must already be
  // registered, usually by buildScreen.
  const LevelData& levelData(const std::string& name) {
    return *world.system<Brindle::Gameplay::TemplateShelf>().Sample(name)->getComponent<LevelData>();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Adding 0.5 rounds to the nearest whole frame: 0.5 s gives 30 frames, and a quotient slightly
  // under a whole number doesn't lose one.
  void stepSeconds(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }
  double now() const { return world.time().time; }

  static std::vector<int> levelIdsOf(const Aquarium& aquarium) {
    std::vector<int> ids;
    for (const LevelAquarium* panel : aquarium.Panels()) ids.push_back(panel->LevelId());
    return ids;
  }

  // The binding takes references to the world and the assets, so both must be declared before it.
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
};

}  // namespace map_test
