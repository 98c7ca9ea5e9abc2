#pragma once
// The level-complete screen with its multiplier offer, built into the interface's screens layer.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class RV_CohortLevelCompleteController;

RV_CohortLevelCompleteController& buildLevelCompleteScreen(sc::World& world, sc::RectTransform& screens);

}  // namespace Brindle::UI
