/*
 * Samples the waves at the parent's spot on each update and poses the object relative to that
 * parent, so whatever moves the parent is left undisturbed.
 */
#include "engine/art/WaterBob.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace sc::art {

void WaterBob::OnUpdate() {
  Transform& own = transform();
  const Vec3 spot = own.parent() ? own.parent()->position() : own.position();
  const Vec2 ground(spot.x, spot.z);
  const auto seconds = static_cast<float>(world().time().time);
  own.setLocalPosition({0.0f, waterHeightAt(ground, seconds, waves_) * strength_, 0.0f});
  const Vec3 normal = waterNormalAt(ground, seconds, waves_);
  // Blending from no rotation scales the tilt as the height is scaled: strength 0.5 gives half the
  // angle.
  own.setLocalRotation(slerp(identityRotation(), fromToRotation(kUp, normal), strength_));
}

}  // namespace sc::art
