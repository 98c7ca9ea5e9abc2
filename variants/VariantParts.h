#pragma once
// What a game variant adds to its game scene, for the scene builders: its own fisherman and its
// own parts of the interface. The standard variant adds nothing.

#include "core/GameVariant.h"
#include "fisherman/FishermanRig.h"

namespace Brindle::UI {
class TargetAmountControllerHUB;
}

namespace Brindle::Variants {

// The fisherman of the variant, for FishermanRig::Build.
Gameplay::FishermanRig::AddFisherman fishermanOf(Gameplay::GameVariant variant);

// The variant's parts on the built interface: the idle arcade tallies into a bucket.
void addInterfaceParts(Gameplay::GameVariant variant, UI::TargetAmountControllerHUB& targets);

}  // namespace Brindle::Variants
