#pragma once
// The aiming hint's hand in the level being played: a Tutorial that sweeps from just in front of
// the fisherman to the level's first school, made when the hint shows unless the level already
// has one at work. On the first level a hand also follows the finger while it is down, so the
// player sees the drag the tutorial showed.

namespace sc {
class World;
}

namespace Brindle::UI {

class Tutorial;

// Null when there is no level, fisherman or school to point at, or one is already at work.
Tutorial* showLevelTutorial(sc::World& world);

}  // namespace Brindle::UI
