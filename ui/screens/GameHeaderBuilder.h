#pragma once
// Builds the header of the game scene: the band behind it, the classic and the experienced
// fisher's layouts (each with the money counter and the restart button) and the level display.
// The restart buttons do nothing until the game interface connects them to the level flow.

#include "engine/core/Ref.h"
#include "ui/widgets/ScreenWidgets.h"

namespace sc {
class RectTransform;
class Text;
class World;
}  // namespace sc

namespace Brindle::UI {

class LevelNumberBanner;
class MainHeaderHub;
class StatusMoneyController;

struct GameHeaderParts {
  sc::Ref<LevelNumberBanner> levelBanner;
  sc::Ref<sc::Text> levelText;
  sc::Ref<MainHeaderHub> hub;
};

GameHeaderParts buildGameHeader(sc::World& world, sc::RectTransform& headerLayer);
// The money counter of a header: the coin, the balance, and the counter that keeps it.
StatusMoneyController& addMoneyCounter(sc::RectTransform& header, const Placement& placement);

}  // namespace Brindle::UI
