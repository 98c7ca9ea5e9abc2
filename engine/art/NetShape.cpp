/*
 * Copies a set of cloth positions onto the net mesh and moves rim ball i to the i-th particle of
 * the outer ring.
 */
#include "engine/art/NetShape.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace sc::art {

// rim_ is built from layout_, which is declared before it and so already holds the checked counts.
NetShape::NetShape(NetLayout layout, std::shared_ptr<Mesh> mesh, std::vector<Transform*> rimBalls)
    : layout_(checkedNetLayout(layout)), mesh_(std::move(mesh)), rim_(netRimParticles(layout_)) {
  for (Transform* ball : rimBalls) rimBalls_.emplace_back(ball);
}

bool NetShape::follow(const std::vector<Vec3>& particlePositions) {
  if (static_cast<int>(particlePositions.size()) != netParticleCount(layout_)) {
    log::warn("warning: net shape has {} particles, was given {} positions", netParticleCount(layout_),
              particlePositions.size());
    return false;
  }
  if (mesh_) {
    mesh_->setVertices(particlePositions);
    mesh_->recalculateNormals();
  }
  // Surplus balls or rim particles are left alone, as is a ball whose reference gives null.
  for (std::size_t i = 0; i < rimBalls_.size() && i < rim_.size(); ++i)
    if (Transform* ball = rimBalls_[i].get())
      ball->setLocalPosition(particlePositions[static_cast<std::size_t>(rim_[i])]);
  return true;
}

}  // namespace sc::art
