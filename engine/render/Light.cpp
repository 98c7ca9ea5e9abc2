/*
 * Keeps light settings within range and reads the direction from the transform on demand.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace sc {

// With 0 as the first argument, std::max also turns NaN into 0.
void Light::setIntensity(float intensity) { intensity_ = std::max(0.0f, intensity); }

void Light::setShadowStrength(float strength) { shadowStrength_ = clamp01(strength); }

Vec3 Light::direction() const { return transform().forward(); }

void Light::onLiveChanged(bool live) { RenderSystem::follow(world(), *this, live); }

}  // namespace sc
