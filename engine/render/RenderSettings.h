#pragma once
// Scene-wide lighting and atmosphere. The shadow distance is also the quality switch: shadows
// are drawn up to that distance from the camera, and not at all at 0.

#include "engine/math/Types.h"

#include <algorithm>

namespace sc {

// A body of water: whatever is drawn below its surface level, inside its ground area, takes on
// the water's colour with depth, by 1 - e^(-depth * density). Something just under the surface
// keeps most of its own colour; the bed far below shows as the sea itself.
struct UnderwaterSettings {
  bool enabled = false;
  float surfaceLevel = 0.0f;
  // The area on the ground (x, z) the water covers.
  Vec2 areaMin{0.0f};
  Vec2 areaMax{0.0f};
  // As lit: the colour the deep water shows.
  Color color{0.1f, 0.45f, 0.8f, 1.0f};
  float density = 1.0f;
};

struct RenderSettings {
  static constexpr float kShadowDistanceOn = 50.0f;

  Color ambientColor{0.21f, 0.23f, 0.26f, 1.0f};
  bool fogEnabled = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Exponential-squared fog density per world unit.
  float fogDensity = 0.01f;
  float shadowDistance = kShadowDistanceOn;
  UnderwaterSettings underwater;

  bool shadowsEnabled() const { return shadowDistance > 0.0f; }
  void setShadowsEnabled(bool on) { shadowDistance = on ? kShadowDistanceOn : 0.0f; }
  void setShadowDistance(float distance) { shadowDistance = std::max(0.0f, distance); }
};

}  // namespace sc
