/*
 * Copies the followed position plus the offset every frame, and stays put without a target.
 */
#include "fisherman/MoveCameraTarget.h"

#include "engine/core/Transform.h"

namespace Brindle::Gameplay {

void MoveCameraTarget::OnUpdate() {
  if (const sc::Transform* followed = target.get()) transform().setPosition(followed->position() + offset);
}

}  // namespace Brindle::Gameplay
