#pragma once
// What a walking fisherman needs on top of the fishing rig: a body, moved by the joystick, that
// the trigger zones of tables and spots can feel, and the pace of the yard's designer data.

namespace sc {
class World;
}

namespace Brindle::Gameplay {
class PlayerController;
}

namespace Brindle::Variants {

struct WalkingYardData;

void giveWalkerBody(sc::World& world, Gameplay::PlayerController& fisherman, const WalkingYardData& yard);

}  // namespace Brindle::Variants
