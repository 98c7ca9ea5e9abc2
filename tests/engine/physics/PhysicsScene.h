/*
 * Gives the physics tests a ready world, short ways to fill it and a clock that moves in whole
 * fixed steps. The builders place an object and set its layer before attaching a collider, then
 * hand back a reference so a test can add more components. After run or runSeconds a test reads
 * transforms and bodies and compares them with near, whose failure text prints both vectors.
 */
#pragma once
// A world with physics and a few builders for the objects the physics tests need.

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace sc::testing {

inline std::string describe(const Vec3& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

inline ::testing::AssertionResult near(const Vec3& actual, const Vec3& expected, float tolerance) {
  // Compares the straight-line distance, not each axis, and a distance equal to the tolerance
  // passes. A NaN component fails, since the comparison is then false.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe(actual) << " is not within " << tolerance << " of "
                                       << describe(expected);
}

struct PhysicsScene {
  World world;
  // Initialised from world, so world has to stay declared above it.
  PhysicsWorld& physics = world.system<PhysicsWorld>();

  GameObject& object(const std::string& name, Vec3 position, int layer = 0) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.setLayer(layer);
    return o;
  }
  GameObject& box(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
    GameObject& o = object(name, position, layer);
    o.addComponent<BoxCollider>(size);
    return o;
  }
  GameObject& sphere(const std::string& name, Vec3 position, float radius, int layer = 0) {
    GameObject& o = object(name, position, layer);
    o.addComponent<SphereCollider>(radius);
    return o;
  }
  // A kinematic ball: something that moves and counts as a body.
  GameObject& kinematicBall(const std::string& name, Vec3 position, float radius = 0.5f) {
    GameObject& o = object(name, position);
    o.addComponent<RigidBody>().setKinematic(true);
    o.addComponent<SphereCollider>(radius);
    return o;
  }

  float fixedStep() const { return world.time().fixedDeltaTime; }
  void run(int fixedSteps) {
    for (int i = 0; i < fixedSteps; ++i) world.step(fixedStep());
  }
  // Rounds to the nearest step instead of truncating: with a 0.02 s step, a quotient of 49.99999
  // still gives 50 steps.
  void runSeconds(float seconds) { run(static_cast<int>(std::lround(seconds / fixedStep()))); }
};

inline std::string nameOf(const Collider* collider) { return collider ? collider->gameObject().name() : "(none)"; }

}  // namespace sc::testing
