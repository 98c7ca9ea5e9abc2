#pragma once
// The game scene's interface: one screen-space canvas fitted to the safe area, with a layer for
// each kind of element, drawn bottom to top in this order. Each panel's builder puts its panel
// into the layer it belongs to; buildGameInterface calls them all.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

struct GameInterfaceLayers {
  sc::RectTransform& overlay;  // what shows while a level is played: targets, energy, hints
  sc::RectTransform& screens;  // between-levels, upgrade, aquarium and level-complete screens
  sc::RectTransform& header;   // money, restart button, level display
  sc::RectTransform& footer;   // the bar of buttons that slides away
  sc::RectTransform& popups;   // offers and popups over everything else
};

// Creates "GameCanvas" and its layers, then every panel.
void buildGameInterface(sc::World& world);

}  // namespace Brindle::Gameplay
