#pragma once
// Builds the rubbish mission panel into a rectangle of the level-complete screen: the title, the
// mission's fill bar with its count, the reward and the claim button ("RubbishMissionClaimButton").
// The panel fills `parent`; the screen's builder decides where that rectangle sits and calls this
// once while it builds the screen.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class RubbishTaskController;

RubbishTaskController& buildRubbishTaskPanel(sc::World& world, sc::RectTransform& parent);

}  // namespace Brindle::UI
