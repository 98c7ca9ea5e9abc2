#pragma once
// The game variant a player plays, chosen once where the game scene is chosen: each variant has
// its own game scene, whose builder puts the variant's own parts (under variants/) into it.

namespace Brindle::Gameplay {

enum class GameVariant {
  Standard,        // the fisherman on the beach
  IdleArcade,      // he walks a yard with a bucket between fishing, shop and upgrade tables
  DynamicControl,  // he walks freely between fishing spots
};

// From the remote configuration: the idle arcade wins over dynamic control.
GameVariant ChooseGameVariant();

}  // namespace Brindle::Gameplay
