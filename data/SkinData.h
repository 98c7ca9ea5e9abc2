#pragma once
// One of the fisherman's skins, in skin order: its name (a translation key), the level number shown
// to the player from which it can be claimed, its icons (sprite names under assets/, without
// ".png") for the shop and the unlock popup, the name of the character model template that wears
// it, and the art kit's look that template is made from.

#include "engine/art/FishermanFigure.h"

#include <string>

namespace Brindle::Data {

struct SkinData {
  std::string Name;
  int UnlockLevel = 1;
  std::string Icon;
  std::string IconFull;
  std::string Visual;
  sc::art::FishermanLook Look;
};

}  // namespace Brindle::Data
