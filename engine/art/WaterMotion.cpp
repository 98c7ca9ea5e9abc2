/*
 * Passes the wave settings to the renderer's property block on creation, then the world time on
 * each update; without a MeshRenderer at creation, updates do nothing.
 */
#include "engine/art/WaterMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace sc::art {

void WaterMotion::OnCreate() {
  MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>();
  if (!renderer) return;
  renderer_ = renderer;
  setWaveProperties(renderer->propertyBlock(), settings_);
}

void WaterMotion::OnUpdate() {
  if (MeshRenderer* renderer = renderer_.get())
    setWaveMoment(renderer->propertyBlock(), static_cast<float>(world().time().time));
}

}  // namespace sc::art
