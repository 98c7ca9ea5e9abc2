/*
 * Stamps each camera with a rising number as it is added, which best() uses to settle ties.
 */
#include "engine/platform/VirtualCameraRegistry.h"

#include "engine/platform/VirtualCamera.h"

namespace sc {

void VirtualCameraRegistry::add(VirtualCamera& camera) {
  camera.liveSince_ = ++liveCounter_;
  cameras_.add(camera);
}

VirtualCamera* VirtualCameraRegistry::best() const {
  VirtualCamera* chosen = nullptr;
  for (VirtualCamera* camera : cameras_.items()) {
    // Among (priority 10, stamp 9), (20, 3) and (20, 5), the last wins.
    if (!chosen || camera->priority() > chosen->priority() ||
        (camera->priority() == chosen->priority() && camera->liveSince() > chosen->liveSince()))
      chosen = camera;
  }
  return chosen;
}

}  // namespace sc
