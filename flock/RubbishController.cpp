/*
 * Pulls a loose item toward an attractor until a net takes it over. SetAttractor stores the target
 * and detaches the item from the level's schools; OnUpdate then moves it a step each frame at the
 * speed AttractorSpeedAt gives. While Net() is set, the base class alone drives the item, and
 * EnterNet drops the attractor before handing over to it.
 */
#include "flock/RubbishController.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/tween/TweenSystem.h"
#include "flock/FishFlockController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brindle::Gameplay {

// The factor is 3 at distance 0 and stays at 1 from distance 3 outward. At 0.75 the root is 0.5,
// so the factor is 2 and a base of 1.5 gives 3.
float RubbishController::AttractorSpeedAt(float baseSpeed, float distance) {
  return baseSpeed * std::max(1.0f, (1.0f - std::sqrt(distance / 3.0f)) * 2.0f + 1.0f);
}

void RubbishController::SetAttractor(sc::Transform* attractor) {
  m_attractor = sc::Ref<sc::Transform>(attractor);
  const LevelData* level = GameController::ThisLevel();
  if (!level) return;
  // Runs for a null attractor too, so entering a net also detaches the item from its schools.
  for (const sc::Ref<FishFlock::FishFlockController>& ref : level->FishFlockControllers)
    if (FishFlock::FishFlockController* school = ref.get()) school->DetachFishFromFlock(transform());
}

void RubbishController::EnterNet(sc::Behaviour& net, sc::Vec3 netStartPosition) {
  SetAttractor(nullptr);
  TargetSphereController::EnterNet(net, netStartPosition);
  if (sc::TweenSystem* tweens = world().findSystem<sc::TweenSystem>()) tweens->killAllOf(ModelTransform());
}

void RubbishController::OnCreate() {
  TargetSphereController::OnCreate();
  if (meshRenderer) ModelTransform().setLocalRotation(sc::rotationFromEuler(-5.0f, 0.0f, 0.0f));
}

void RubbishController::OnUpdate() {
  if (Net()) {
    TargetSphereController::OnUpdate();
    return;
  }
  sc::Transform* attractor = m_attractor.get();
  if (!attractor) return;
  const sc::Vec3 position = transform().position();
  const float distance = glm::length(attractor->position() - position);
  const float step = AttractorSpeedAt(m_attractorSpeed, distance) * world().time().deltaTime;
  transform().setPosition(sc::moveTowards(position, attractor->position(), step));
}

}  // namespace Brindle::Gameplay
