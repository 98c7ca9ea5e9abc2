#pragma once
// Builds the header of the game scene: the band behind it, the classic and the experienced
// fisher's layouts (each with the money counter and the restart button) and the level display.

#include "engine/core/Ref.h"

namespace sc {
class RectTransform;
class Text;
class World;
}  // namespace sc

namespace Brindle::UI {

class LevelNumberBanner;

struct GameHeaderParts {
  sc::Ref<LevelNumberBanner> levelBanner;
  sc::Ref<sc::Text> levelText;
};

GameHeaderParts buildGameHeader(sc::World& world, sc::RectTransform& headerLayer);

}  // namespace Brindle::UI
