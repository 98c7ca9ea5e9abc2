#pragma once
// One preset of the walking variants' following camera, read from assets/cameras/<name>.json:
// how long the change to it takes (0: at once), the camera's local rotation (a quaternion
// [x, y, z, w]) and vertical field of view, its offset from the fisherman, and the curve the
// change follows over 0 … 1. A field left out keeps its default.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

struct CameraSettingsScriptableObject {
  float transitionTime = 0.0f;
  sc::Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fov = 60.0f;
  sc::Vec3 offset{0.0f, 14.0f, -9.0f};
  sc::AnimationCurve transitionCurve = sc::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);

  // The presets the game has, by asset name.
  static constexpr std::string_view kStart = "CameraStart";
  static constexpr std::string_view kGameplay = "CameraGameplay";
  static constexpr std::string_view kUpgrade = "CameraUpgrade";

  static CameraSettingsScriptableObject Load(const sc::AssetDatabase& assets, std::string_view name,
                                             std::vector<sc::AssetProblem>& problems);
  // As above; faults are logged.
  static CameraSettingsScriptableObject Load(const sc::AssetDatabase& assets, std::string_view name);
};

void validateCameraSettings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay
