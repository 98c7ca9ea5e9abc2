/*
 * Equips the fisherman's object with a capsule and a rigid body, then overwrites his pace and
 * joystick settings with the yard's values.
 */
#include "variants/WalkerBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "fisherman/PlayerController.h"
#include "variants/WalkingYardData.h"

namespace Brindle::Variants {

namespace {

constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;

}  // namespace

void giveWalkerBody(sc::World&, Gameplay::PlayerController& fisherman, const WalkingYardData& yard) {
  sc::GameObject& walker = fisherman.gameObject();
  sc::CapsuleCollider& shape = walker.addComponent<sc::CapsuleCollider>(kBodyRadius, kBodyHeight);
  // Raising the centre by half the height, 0.9, puts the capsule above the object's origin instead
  // of around it.
  shape.setCenter({0.0f, kBodyHeight * 0.5f, 0.0f});
  sc::RigidBody& body = walker.addComponent<sc::RigidBody>();
  // Kinematic and without gravity, the body is moved by code and isn't pushed or pulled down by
  // the simulation.
  body.setKinematic(true);
  body.setUseGravity(false);
  fisherman.body = body;
  fisherman.moveSpeed = yard.moveSpeed;
  fisherman.joystickRadius = yard.joystickRadius;
  fisherman.deadZoneSize = yard.deadZoneSize;
}

}  // namespace Brindle::Variants
