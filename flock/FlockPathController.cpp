/*
 * Sends a school round its path on an endless tween. OnStart turns the path points into a closed
 * list of positions, and the lap time is worked out from that finished list, so the list must be
 * filled before the tween is made.
 */
#include "flock/FlockPathController.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "flock/FishFlockController.h"

#include <glm/common.hpp>

namespace FishFlock {

namespace {

bool experiencedFisher() { return Brindle::Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled; }

}  // namespace

void FlockPathController::OnCreate() {
  if (!flockController && flockTranform) flockController = flockTranform->gameObject().getComponent<FishFlockController>();
}

void FlockPathController::OnStart() {
  sc::Transform* school = flockTranform.get();
  if (!school || pathPoints.empty()) {
    sc::log::warn("warning: the flock path of \"{}\" has no school or no points", gameObject().name());
    return;
  }
  std::vector<sc::Ref<sc::Transform>> points = pathPoints;
  if (experiencedFisher()) {
    if (sc::Transform* first = points.front().get()) school->setPosition(first->position());
    // The repeated first point closes the loop and counts towards the lap time: four points make
    // five positions.
    points.push_back(points.front());
  } else {
    points.emplace_back(school);
  }
  // Positions are copied, so points that move later do not bend the lap; empty references are
  // dropped.
  lapPoints_.clear();
  for (const sc::Ref<sc::Transform>& point : points)
    if (const sc::Transform* placed = point.get()) lapPoints_.push_back(placed->position());
  lap_ = world().system<sc::TweenSystem>().followPath(*school, lapPoints_, lapDuration());
  lap_.setEase(sc::Ease::Linear).setLoops(-1, sc::LoopMode::Restart);
}

float FlockPathController::lapDuration() const {
  const float points = static_cast<float>(lapPoints_.size());
  const FishFlockController* school = flockController.get();
  if (experiencedFisher() && school) {
    // Speeds 2 to 4 give 3, so six positions take 6 / 3 x 13 = 26 seconds. A middle speed of 0
    // falls through to the time per point.
    const float speed = glm::mix(school->speed.x, school->speed.y, 0.5f);
    if (speed > 0.0f) return points / speed * kLapSecondsPerSpeed;
  }
  return onePointMoveDuration * points;
}

void FlockPathController::OnDestroy() { lap_.kill(); }

}  // namespace FishFlock
