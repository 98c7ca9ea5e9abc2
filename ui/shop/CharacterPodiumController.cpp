/*
 * Turns pointer movement between frames into spin on the podium's body. A press just records the
 * starting point; later held frames blend the spin towards the drag.
 */
#include "ui/shop/CharacterPodiumController.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/RigidBody.h"

namespace Brindle::Shop {

void CharacterPodiumController::OnCreate() {
  if (sc::RigidBody* body = _rigidbody.get()) body->setMaxAngularVelocity(kMaxAngularVelocity);
}

void CharacterPodiumController::OnUpdate() {
  const sc::Input& input = world().input();
  const sc::Vec2 pointer = input.pointerPosition();
  const sc::Vec3 current{pointer.x, pointer.y, 0.0f};
  if (input.pointerPressed()) {
    lastMousePosition = current;
    return;
  }
  if (input.pointerReleased() || !input.pointerHeld()) {
    lastMousePosition = sc::Vec3(0.0f);
    return;
  }
  sc::RigidBody* body = _rigidbody.get();
  if (!body || lastMousePosition == sc::Vec3(0.0f)) return;
  const sc::Vec3 spin = body->angularVelocity();
  // With inputPower at 0.4, moving 10 pixels right gives 0.4 x -10 = -4 about the up axis.
  const sc::Vec3 wanted = inputPower * (lastMousePosition.x - current.x) * body->transform().up();
  // At rotatePower 10, a frame of 0.02 seconds closes 0.2 of the gap; the clamp keeps a long frame
  // from overshooting.
  body->setAngularVelocity(spin + (wanted - spin) * sc::clamp01(world().time().deltaTime * rotatePower));
  lastMousePosition = current;
}

}  // namespace Brindle::Shop
