#include "ui/skins/SkinVisuals.h"

#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Brindle::UI {

void SkinVisuals::Register(sc::World& world, const Data::SkinsDataScriptableObject& skins) {
  for (const Data::SkinData& skin : skins.SkinDatas()) {
    if (skin.Visual.empty() || world.templates().has(skin.Visual)) continue;
    const sc::art::FishermanLook look = skin.Look;
    world.templates().add(skin.Visual, [look](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& figure = sc::art::buildFisherman(w, parent, look);
      figure.setName("Character");
      return figure;
    });
  }
}

}  // namespace Brindle::UI
