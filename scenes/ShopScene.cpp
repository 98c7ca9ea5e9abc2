/*
 * Builds the shop from the skins data, lays the advertisement overlay over its popups when that
 * layer exists, and finally applies the right-to-left layout.
 */
#include "core/Runtime.h"
#include "data/SkinsDataScriptableObject.h"
#include "engine/ui/RectTransform.h"
#include "goals/AdOverlayBuilder.h"
#include "scenes/SceneBuilders.h"
#include "ui/shop/ShopSceneBuilder.h"
#include "ui/widgets/RightToLeftLayout.h"

namespace Brindle::Gameplay {

void buildShopScene(sc::World& world, sc::Scene&) {
  const Shop::ShopSceneParts parts = Shop::buildShopScene(world, Data::SkinsDataScriptableObject::Load(Runtime::assets()));
  // Over every popup: an advertisement covers whatever asked for it.
  if (sc::RectTransform* popups = parts.popups.get()) UI::buildAdOverlay(world, *popups);
  // Each layer is resolved through its reference first; one that yields null is skipped.
  for (const sc::Ref<sc::RectTransform>& layer : parts.layers)
    if (sc::RectTransform* shown = layer.get()) UI::RightToLeftLayout::Apply(*shown);
}

}  // namespace Brindle::Gameplay
