#pragma once
// Scene-wide lighting and atmosphere. The shadow distance is also the quality switch: shadows
// are drawn up to that distance from the camera, and not at all at 0.

#include "engine/math/Types.h"

#include <algorithm>

namespace sc {

struct RenderSettings {
  static constexpr float kShadowDistanceOn = 50.0f;

  Color ambientColor{0.21f, 0.23f, 0.26f, 1.0f};
  bool fogEnabled = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Exponential-squared fog density per world unit.
  float fogDensity = 0.01f;
  float shadowDistance = kShadowDistanceOn;

  bool shadowsEnabled() const { return shadowDistance > 0.0f; }
  void setShadowsEnabled(bool on) { shadowDistance = on ? kShadowDistanceOn : 0.0f; }
  void setShadowDistance(float distance) { shadowDistance = std::max(0.0f, distance); }
};

}  // namespace sc
