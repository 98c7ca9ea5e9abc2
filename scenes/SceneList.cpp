#include "scenes/SceneList.h"

#include "core/Runtime.h"
#include "core/SceneLoad.h"
#include "engine/core/World.h"
#include "flock/FlockTemplates.h"
#include "map/SagaMapBuilder.h"
#include "scenes/LevelTemplates.h"
#include "scenes/SceneBuilders.h"
#include "ui/skins/SkinVisuals.h"
#include "ui/widgets/FeatureScenes.h"

#include <string>

void registerScenes(sc::World& world) {
  using namespace Brindle::Gameplay;
  // Every template the levels name: the levels themselves, their schools, rubbish and barrels.
  LevelTemplates::Register(world, Runtime::assets());
  FishFlock::FlockTemplates::Register(world, Runtime::assets());
  // The saga map and the islands the levels name for it.
  registerSagaMapTemplates(world);
  // The fisherman's skins, worn in the game scenes and the changing room.
  Brindle::UI::SkinVisuals::Register(world, Brindle::Data::SkinsDataScriptableObject::Load(Runtime::assets()));
  world.addScene(std::string(SceneLoad::kLoaderScene), buildLoaderScene);
  world.addScene(std::string(SceneLoad::kMainScene), buildMainScene);
  world.addScene(std::string(SceneLoad::kGlobalObjectsScene), buildGlobalGameObjectInitScene);
  world.addScene(std::string(SceneLoad::kIdleArcadeScene), buildMainIdleArcadeScene);
  world.addScene(std::string(SceneLoad::kDynamicControlScene), buildMainDynamicControlScene);
  world.addScene(Brindle::UI::FeatureScenes::kFishTank, buildCustomizedFishTankScene);
  world.addScene(Brindle::UI::FeatureScenes::kShop, buildShopScene);
}
