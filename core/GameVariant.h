#pragma once
// The game variant a player plays, chosen once where the game scene is chosen: each variant has
// its own game scene, whose builder puts the variant's own parts (under variants/) into it.

#include <string_view>

namespace Brindle::Gameplay {

enum class GameVariant {
  Standard,        // the fisherman on the beach
  IdleArcade,      // he walks a yard with a bucket between fishing, shop and upgrade tables
  DynamicControl,  // he walks freely between fishing spots
};

// From the remote configuration: the idle arcade wins over dynamic control.
GameVariant ChooseGameVariant();
// The game scene that variant plays in.
std::string_view GameSceneOf(GameVariant variant);

}  // namespace Brindle::Gameplay
