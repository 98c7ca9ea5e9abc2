/*
 * Moves the object around the local position it had when enabled, using one noise track per axis.
 */
#include "flock/RandomMotion.h"

#include "engine/core/World.h"
#include "engine/math/PerlinNoise.h"

namespace Brindle::Gameplay {

void RandomMotion::OnCreate() {
  // Separate random starting points keep the axes, and different objects, from moving in step.
  for (float& time : times_) time = world().random().range(-10000.0f, 0.0f);
}

void RandomMotion::OnEnable() { origin_ = transform().localPosition(); }

void RandomMotion::OnUpdate() {
  const float advance = world().time().deltaTime * positionFrequency;
  for (int i = 0; i < 3; ++i) times_[static_cast<std::size_t>(i)] += advance;
  const float level = static_cast<float>(positionFractalLevel);
  const sc::Vec3 noise(sc::perlin(times_[0], level) * positionScale.x, sc::perlin(times_[1], level) * positionScale.y,
                       sc::perlin(times_[2], level) * positionScale.z);
  // Added to the stored origin, not the current position, so offsets never accumulate.
  transform().setLocalPosition(origin_ + noise * positionAmplitude * (4.0f / 3.0f));
}

}  // namespace Brindle::Gameplay
