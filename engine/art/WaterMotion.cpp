/*
 * Rewrites the shared mesh in place on each update, so other holders of the pointer see the waves
 * move too.
 */
#include "engine/art/WaterMotion.h"

#include "engine/core/World.h"

namespace sc::art {

WaterMotion::WaterMotion(std::shared_ptr<Mesh> mesh, WaterSettings settings)
    : mesh_(std::move(mesh)), settings_(std::move(settings)) {}

void WaterMotion::OnUpdate() {
  if (mesh_) animateWater(*mesh_, static_cast<float>(world().time().time), settings_);
}

}  // namespace sc::art
