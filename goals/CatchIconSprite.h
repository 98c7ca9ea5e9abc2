#pragma once
// The picture of a catch record's icon. Species icons are named by their file in the species
// folder ("Icon_Cod"); an icon given with its folder ("icons/items/Bottle") is taken as it is.

#include "engine/ui/UiSprite.h"

#include <string>

namespace Brindle::UI {

inline sc::UiSprite CatchIconSprite(const std::string& icon) {
  sc::UiSprite sprite;
  if (icon.empty()) return sprite;
  sprite.name = icon.find('/') == std::string::npos ? "icons/species/" + icon : icon;
  sprite.size = {128.0f, 128.0f};
  return sprite;
}

}  // namespace Brindle::UI
