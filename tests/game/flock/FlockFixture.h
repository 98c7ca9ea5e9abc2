/*
 * Gives a test its own world, asset database and runtime binding, and clears the game's statics in
 * the constructor and again once the world has shut down. The world's random source is seeded, so
 * the same seed starts a run from the same state. A school made by createSchool then swims as run
 * steps the world in frames of a sixtieth of a second.
 */
#pragma once
// A bare world bound to the game's runtime, with catchable templates "Cod" and "Eel" and helpers
// to put a school into it.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "flock/FishFlockController.h"
#include "flock/TargetSphereController.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flock_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::shared_ptr<FishFlock::FlockGfxProfile> profileOf(int count, std::vector<std::string> types) {
  auto profile = std::make_shared<FishFlock::FlockGfxProfile>();
  profile->fishesCount = count;
  for (std::string& type : types) profile->fishDatas.push_back({std::move(type), 3, 1.0f, 5});
  return profile;
}

// One world for one test; tests that compare runs make one per run, each from fresh statics.
struct FlockWorld {
  explicit FlockWorld(std::uint64_t seed = 7) : binding(world, assets) {
    sc::StaticState::resetAll();
    world.random().seed(seed);
    for (const char* name : {"Cod", "Eel"}) {
      world.templates().add(name, [name](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
        sc::GameObject& root = w.createObject(name, parent);
        root.addComponent<Brindle::Gameplay::TargetSphereController>();
        return root;
      });
    }
  }
  ~FlockWorld() {
    // The world is shut down while assets and binding still stand, since members are destroyed
    // only after this body ends.
    world.shutdown();
    sc::StaticState::resetAll();
  }

  using Setup = std::function<void(FishFlock::FishFlockController&)>;

  FishFlock::FishFlockController& createSchool(const Setup& setup = {}, sc::Vec3 position = {0.0f, 0.0f, 0.0f}) {
    sc::ConstructionScope scope(world);
    sc::GameObject& object = world.createObject("School");
    object.transform().setPosition(position);
    auto& school = object.addComponent<FishFlock::FishFlockController>();
    school.gfxProfile = profileOf(12, {"Cod"});
    school.renderingMode = FishFlock::FlockRenderingMode::OBJECTS;
    // Called last and with the scope still open, so a test can replace the profile, the rendering
    // mode or the position chosen above.
    if (setup) setup(school);
    return school;
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  sc::World world;
  sc::AssetDatabase assets;
  // Built from world and assets, so it must stay declared after them: members are made in this
  // order and destroyed in reverse.
  Brindle::Gameplay::RuntimeBinding binding;
};

class FlockFixture : public sc::test::FreshStaticState, public FlockWorld {};

}  // namespace flock_test
