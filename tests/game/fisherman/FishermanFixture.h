/*
 * Gives fisherman tests a small world in which the game's static events are recorded in plain
 * counters and lists. The constructor registers the net template and subscribes the recorders
 * before a test makes its fisherman, so announcements from his creation onwards are caught. Tests
 * then enter a level if they need one, step frames and compare the records.
 */
#pragma once
// A bare world bound to the game's runtime with the net template, a fisherman created the way a
// scene creates it, and recorders for the level's end and the energy bar's announcements.

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "services/PylonHandler.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fisher_test {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::NetTransformController;
using Brindle::Gameplay::PlayerController;

inline constexpr float kFrame = 1.0f / 60.0f;

class FishermanFixture : public sc::test::FreshStaticState {
 protected:
  FishermanFixture() {
    NetTransformController::RegisterTemplate(world);
    data.initialEnergy = 10.0f;
    data.initialNetSize = 1.0f;
    data.initialRopeLength = 12.0f;
    data.initialThrowDuration = 1.0f;
    listen(GameController::OnLevelFail, [this] { ++fails; });
    listen(GameController::OnLevelComplete, [this] { ++completes; });
    listen(GameController::OnFishUnlocked, [this](int i) { unlocked.push_back(i); });
    listen(GameController::OnSavePrefsRequested, [this] { ++saves; });
    listen(Kestrel::Distribution::PylonHandler::OnInterstitialRequested,
           [this](const std::string& placement) { interstitials.push_back(placement); });
    listen(PlayerController::OnCurrentEnergyChange,
           [this](float fraction, bool animated) { energyChanges.emplace_back(fraction, animated); });
  }
  ~FishermanFixture() override {
    // The handlers write to this fixture's members, so they are disconnected first and nothing
    // raised during the shutdown can reach them.
    connections.clear();
    world.shutdown();
  }

  template <typename... Args, typename F>
  void listen(sc::Event<Args...>& event, F&& handler) {
    connections.emplace_back(event.subscribe(std::forward<F>(handler)));
  }

  PlayerController& createFisherman() {
    sc::ConstructionScope scope(world);
    PlayerController& fisherman = world.createObject("Fisherman").addComponent<PlayerController>();
    // The construction scope is still open here, so the starting data is in place before it
    // closes.
    fisherman.initialPlayerData = data;
    return fisherman;
  }

  // A level root that GameController::ThisLevel reports, as a loaded and started level would be.
  Brindle::Gameplay::LevelData& enterLevel(bool bonus = false) {
    auto& level = world.createObject("Level").addComponent<Brindle::Gameplay::LevelData>();
    level.isBonus = bonus;
    // The level and its bonus flag are set before the event is raised, so a handler that asks for
    // the current level finds this one. A second call adds another level object and makes that the
    // current one.
    GameController::_thisLevel = level;
    GameController::OnLevelStarted.raise();
    return level;
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }

  // Declared first and so destroyed last: the binding below refers to both the world and the
  // assets and must go before them.
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  Brindle::Data::InitialPlayerDataScriptableObject data;
  std::vector<sc::ScopedConnection> connections;
  int fails = 0;
  int completes = 0;
  int saves = 0;
  std::vector<int> unlocked;
  std::vector<std::string> interstitials;
  // The bar's filled share and whether the change is animated, in the order raised. The share can
  // pass 1 when energy is added to a full bar.
  std::vector<std::pair<float, bool>> energyChanges;
};

}  // namespace fisher_test
