#pragma once
// A bare world bound to the game's runtime, with level templates "L0".."L9" (each a root with a
// LevelData) and helpers to put a GameController into it the way a game scene does.

#include "core/ColorsController.h"
#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_test {

using Brindle::Gameplay::GameController;

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::vector<std::string> templateNames(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

class GameFlowFixture : public sc::test::FreshStaticState {
 protected:
  GameFlowFixture() {
    for (const std::string& name : templateNames("L", 10)) addLevelTemplate(name);
  }
  ~GameFlowFixture() override {
    world.shutdown();
  }

  void addLevelTemplate(const std::string& name, bool bonus = false) {
    world.templates().add(name, [name, bonus](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& root = w.createObject(name, parent);
      root.addComponent<Brindle::Gameplay::LevelData>().isBonus = bonus;
      return root;
    });
  }

  // A controller over one funnel per entry of funnels (index = funnel index), with the colour
  // schemes and rubbish missions given; fields are set before it is created, as a scene does.
  GameController& createController(std::vector<std::vector<std::string>> funnels = {templateNames("L", 10)},
                                   int schemes = 3,
                                   std::vector<Brindle::Data::RubbishMission> missions = {{5, 100}, {8, 150}, {12, 250}},
                                   bool testMode = false, int testLevel = 0) {
    sc::ConstructionScope scope(world);
    auto& colors = world.createObject("ColorsController").addComponent<Brindle::Gameplay::ColorsController>();
    colors._colorSchemes.colorSchemes.resize(static_cast<std::size_t>(schemes));
    auto& controller = world.createObject("GameController").addComponent<GameController>();
    for (std::size_t i = 0; i < funnels.size(); ++i)
      controller._levels.levels.push_back({"Funnel" + std::to_string(i), funnels[i]});
    controller.rubbishMissionData.rubbishAppearLevel = 4;
    controller.rubbishMissionData.rubbishMissions = std::move(missions);
    controller._colorController = colors;
    controller._TEST = testMode;
    controller._testLevel = testLevel;
    return controller;
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }

  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }
  std::string levelName() const {
    auto* level = GameController::ThisLevel();
    return level ? level->gameObject().name() : std::string("(none)");
  }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
};

}  // namespace game_test
