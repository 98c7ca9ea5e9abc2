#pragma once
// The game scene's interface: one screen-space canvas fitted to the safe area, with a layer for
// each kind of element, drawn bottom to top in this order. Each panel's builder puts its panel
// into the layer it belongs to and returns what others need of it; buildGameInterface calls them
// all and hands every panel the others it works with. Nothing here looks objects up in the scene.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Ref.h"

namespace sc {
class RectTransform;
class Transform;
class World;
}  // namespace sc

namespace Brindle::UI {
class MainHeaderHub;
class RV_CohortLevelCompleteController;
class RV_OutOfEnergyPanelController;
class TargetAmountControllerHUB;
class UIController;
}  // namespace Brindle::UI

namespace Brindle::Gameplay {

class GameController;

struct GameInterfaceLayers {
  sc::RectTransform& overlay;  // what shows while a level is played: targets, energy, hints
  sc::RectTransform& screens;  // between-levels, upgrade, aquarium and level-complete screens
  sc::RectTransform& header;   // money, restart button, level display
  sc::RectTransform& footer;   // the bar of buttons that slides away
  sc::RectTransform& popups;   // offers and popups over everything else
};

// What acts on the level flow: restarting, going on to the next level, hiding the level.
struct GameInterfaceParts {
  sc::Ref<UI::UIController> screens;
  sc::Ref<UI::MainHeaderHub> header;  // its layouts' restart buttons
  sc::Ref<UI::RV_CohortLevelCompleteController> levelComplete;
  sc::Ref<UI::RV_OutOfEnergyPanelController> outOfEnergy;
  sc::Ref<UI::TargetAmountControllerHUB> targets;  // where a game variant puts its own tally
  sc::Ref<sc::RectTransform> overlay;              // where a walking variant's joystick shows
  sc::Ref<sc::Transform> upgradePanel;
};

// Creates "GameCanvas" and its layers, then every panel.
GameInterfaceParts buildGameInterface(sc::World& world, const Data::SkinsDataScriptableObject& skins);
// Once the scene's GameController exists: the interface's controls act on it.
void connectGameInterface(const GameInterfaceParts& interface, GameController& game);

}  // namespace Brindle::Gameplay
