/*
 * Sets up the first scene and hands over to the game. It creates the services and the shared fish
 * tank data, and marks the objects that must survive the coming scene load. Loading the game scene
 * is left to a continuation given to the PylonHandler, which first lets the inventory initialise.
 */
#include "core/DebugRemoteConfigData.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "core/SceneLoad.h"
#include "engine/core/World.h"
#include "fishtank/FishInventory.h"
#include "fishtank/HappinessController.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/PetFishData.h"
#include "scenes/SceneBuilders.h"
#include "services/PylonHandler.h"
#include "ui/sound/HapticsController.h"
#include "ui/sound/SFXController.h"

namespace Brindle::Gameplay {

namespace {

// Both components sit on one object, so keeping that object carries the controller and its bonuses
// over together.
void buildHappiness(sc::World& world) {
  const Kestrel::FishTank::HappinessData data = Kestrel::FishTank::HappinessData::Load(Runtime::assets());
  sc::GameObject& happiness = world.createObject("HappinessController");
  happiness.addComponent<Kestrel::FishTank::HappinessController>().Configure(data);
  happiness.addComponent<Kestrel::FishTank::HappyBonusManager>().m_Bonuses = data.Bonuses;
  world.keepAcrossLoads(happiness);
}

}  // namespace

void buildGlobalGameObjectInitScene(sc::World& world, sc::Scene&) {
  world.createObject("RemoteConfigLoader").addComponent<RemoteConfigLoader>().m_DebugConfigData =
      Data::DebugRemoteConfigData::Load(Runtime::assets());
  sc::GameObject& inventoryObject = world.createObject("FishInventory");
  auto& inventory = inventoryObject.addComponent<Kestrel::FishTank::FishInventory>();
  // The catalogues are loaded here, before the continuation below can call Init.
  inventory.LoadCatalogues(Runtime::assets());
  world.keepAcrossLoads(inventoryObject);
  buildHappiness(world);
  sc::GameObject& petsObject = world.createObject("PetFishData");
  petsObject.addComponent<Kestrel::FishTank::PetFishData>();
  world.keepAcrossLoads(petsObject);
  world.createObject("SFXController").addComponent<UI::SFXController>();
  sc::GameObject& haptics = world.createObject("HapticsController");
  haptics.addComponent<UI::HapticsController>();
  world.keepAcrossLoads(haptics);
  // Once the services have started, the inventory's initialisation loads the game scene.
  auto& pylon = world.createObject("PylonHandler").addComponent<Kestrel::Distribution::PylonHandler>();
  // The continuation runs later, so it checks this Ref. If the inventory is gone, the game scene
  // is loaded directly instead of waiting for it.
  sc::Ref<Kestrel::FishTank::FishInventory> kept(inventory);
  pylon.m_StartupContinuation = [&world, kept] {
    // The variant is chosen when the load happens, not while this scene is being built.
    const auto loadGameScene = [&world] { world.loadScene(SceneLoad::GameSceneName(ChooseGameVariant())); };
    if (Kestrel::FishTank::FishInventory* fishInventory = kept.get())
      fishInventory->Init(loadGameScene);
    else
      loadGameScene();
  };
}

}  // namespace Brindle::Gameplay
