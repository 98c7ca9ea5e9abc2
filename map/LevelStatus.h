#pragma once
// How a level's aquarium is shown: won, open to play, or still ahead.

namespace Brindle::Gameplay {

enum class LevelStatus : int { Completed = 0, Current = 1, Locked = 2 };

}  // namespace Brindle::Gameplay
