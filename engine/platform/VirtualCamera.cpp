/*
 * Works out the pose from the current targets on each call, and enters or leaves the world's
 * registry as the component's live state changes.
 */
#include "engine/platform/VirtualCamera.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/VirtualCameraRegistry.h"

namespace sc {

CameraPose VirtualCamera::pose() const {
  CameraPose pose;
  const Transform* follow = follow_.get();
  pose.position = follow ? follow->position() + followOffset_ : transform().position();
  const Transform* lookAt = lookAt_.get();
  const Vec3 toTarget = lookAt ? lookAt->position() - pose.position : Vec3(0.0f);
  // Without a look-at target, or with one within about 0.000001 units, there is no usable
  // direction to face.
  pose.rotation = glm::dot(toTarget, toTarget) > 1e-12f ? lookRotation(toTarget) : transform().rotation();
  pose.fieldOfView = fieldOfView_;
  return pose;
}

void VirtualCamera::onLiveChanged(bool live) {
  if (live)
    world().system<VirtualCameraRegistry>().add(*this);
  else if (auto* registry = world().findSystem<VirtualCameraRegistry>())
    registry->remove(*this);
}

}  // namespace sc
