/*
 * Walks the skin list and hands the world's templates a builder function for each Visual name they
 * lack.
 */
#include "ui/skins/SkinVisuals.h"

#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>

namespace Brindle::UI {

void SkinVisuals::Register(sc::World& world, const Data::SkinsDataScriptableObject& skins) {
  for (const Data::SkinData& skin : skins.SkinDatas()) {
    // When two skins share a Visual, the look of the first one stands.
    if (skin.Visual.empty() || world.templates().has(skin.Visual)) continue;
    // The builder keeps its own copies, as it can run long after this loop.
    const sc::art::FishermanLook look = skin.Look;
    const std::string name = skin.Visual;
    world.templates().add(skin.Visual, [look, name](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& figure = sc::art::buildFisherman(w, parent, look);
      figure.setName(name);
      return figure;
    });
  }
}

}  // namespace Brindle::UI
