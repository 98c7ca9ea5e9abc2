/*
 * Looks the main camera up anew each frame, and keeps the last rotation while none is found.
 */
#include "fishtank/ExclamationMark.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Kestrel::FishTank {

void ExclamationMark::OnUpdate() {
  if (const sc::Camera* camera = sc::Camera::findMain(world())) transform().lookAt(camera->transform().position());
}

}  // namespace Kestrel::FishTank
