#pragma once
// The tank scene as the game builds it, over the repository's designer data, in a portrait world
// whose build list holds a stand-in game scene at index 1 and the tank. The species inventory
// lives across scene loads, as in the game. Helpers catch species, put them in the tank, tap the
// interface by name as a finger would, and count the fish swimming.

#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "core/SceneLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/UiEventSystem.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventory.h"
#include "fishtank/TankFishSelector.h"
#include "fishtank/TankFishSelectorButton.h"
#include "fishtank/boids/Boid.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/core/Transform.h"
#include "scenes/SceneBuilders.h"
#include "tests/support/FreshStaticState.h"
#include "ui/widgets/FeatureScenes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tank_test {

using Kestrel::FishTank::BoidManager;
using Kestrel::FishTank::FishData;
using Kestrel::FishTank::FishInventory;

inline constexpr float kFrame = 1.0f / 60.0f;
// Over open water in the middle of the tank, clear of every button.
inline constexpr sc::Vec2 kWater{540.0f, 1100.0f};

class TankSceneFixture : public sc::test::FreshStaticState {
 protected:
  TankSceneFixture() : binding(world, assets) {
    assets.load(SHOALCAST_SOURCE_DIR "/assets");
    world.input().setScreenSize({1080.0f, 1920.0f});
    world.addScene("Start", [](sc::World&, sc::Scene&) {});
    world.addScene(std::string(Brindle::Gameplay::SceneLoad::kMainScene), [](sc::World&, sc::Scene&) {});
    world.addScene(Brindle::UI::FeatureScenes::kFishTank, Brindle::Gameplay::buildCustomizedFishTankScene);
    sc::GameObject& holder = world.createObject("FishInventory");
    inventory = &holder.addComponent<FishInventory>();
    inventory->LoadCatalogues(assets);
    world.keepAcrossLoads(holder);
  }
  ~TankSceneFixture() override {
    world.shutdown();
    FishData::ForgetLoaded();
  }

  std::shared_ptr<FishData> species(const std::string& name) { return FishData::Find(assets, name); }

  void setCaught(const std::string& name, bool inTank) {
    auto record = species(name)->SaveInfo();
    record.IsCaught = true;
    record.IsInTank = inTank;
    species(name)->SaveInfo(record);
  }

  void openTank() {
    world.loadScene(Brindle::UI::FeatureScenes::kFishTank);
    step(2);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  void stepSeconds(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  BoidManager& manager() {
    BoidManager* found = world.findObjectOfType<BoidManager>();
    EXPECT_NE(found, nullptr);
    return *found;
  }

  // Fish now swimming, by species.
  std::map<std::string, int> population() {
    std::map<std::string, int> counts;
    for (const sc::Ref<Kestrel::FishTank::Boid>& boid : manager().Boids())
      if (const Kestrel::FishTank::Boid* fish = boid.get()) ++counts[fish->FishData()->assetName];
    return counts;
  }

  ::testing::AssertionResult tap(const std::string& name) {
    const std::optional<sc::Vec2> centre = world.system<sc::UiEventSystem>().findTappable(name);
    if (!centre) return ::testing::AssertionFailure() << "nothing to tap named " << name;
    world.input().queuePointerDown(*centre);
    world.input().queuePointerUp();
    // The press lands in one frame, the release in the next.
    step(2);
    return ::testing::AssertionSuccess();
  }
  // Swipes the fish strip to that species, then taps it.
  ::testing::AssertionResult tapFish(const std::string& name) {
    auto* selector = world.findObjectOfType<Kestrel::FishTank::TankFishSelector>();
    if (!selector) return ::testing::AssertionFailure() << "no fish strip";
    for (std::size_t i = 0; i < selector->m_FishButtons.size(); ++i) {
      const Kestrel::FishTank::TankFishSelectorButton* button = selector->m_FishButtons[i].get();
      if (button && button->m_Data->assetName == name) selector->m_scroll->goToPage(static_cast<int>(i), false);
    }
    step();
    return tap(Kestrel::FishTank::TankFishSelectorButton::ButtonName(*species(name)));
  }
  bool tappable(const std::string& name) { return world.system<sc::UiEventSystem>().findTappable(name).has_value(); }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding;
  FishInventory* inventory = nullptr;
};

}  // namespace tank_test
