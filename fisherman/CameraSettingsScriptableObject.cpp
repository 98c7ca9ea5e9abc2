/*
 * Reads a camera preset from its JSON asset, starting from the defaults and replacing them field
 * by field. Faults are gathered as problems and do not stop the load, so the caller gets a usable
 * preset either way.
 */
#include "fisherman/CameraSettingsScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <limits>
#include <string>

namespace Brindle::Gameplay {

namespace {

constexpr float kHuge = std::numeric_limits<float>::max();

}  // namespace

CameraSettingsScriptableObject CameraSettingsScriptableObject::Load(const sc::AssetDatabase& assets, std::string_view name,
                                                                    std::vector<sc::AssetProblem>& problems) {
  CameraSettingsScriptableObject preset;
  const nlohmann::ordered_json* json = assets.json(name);
  if (!json) {
    problems.push_back({(assets.root() / "cameras" / (std::string(name) + ".json")).string(), "",
                        "missing: a preset of the walking camera"});
    // Without the asset the preset returned is made of defaults alone.
    return preset;
  }
  sc::FieldReader asset(assets.fileOf(name), *json, problems);
  preset.transitionTime = asset.number("transitionTime", preset.transitionTime, 0.0f, kHuge);
  const std::vector<float> rotation = asset.numbers("localRotation", -1.0f, 1.0f);
  if (rotation.size() == 4) {
    // The file puts w last while the quaternion's constructor takes it first, hence index 3 in
    // front.
    const sc::Quat read{rotation[3], rotation[0], rotation[1], rotation[2]};
    // A quaternion of nearly zero length has no direction to normalize, so the default rotation
    // stays.
    if (glm::dot(read, read) > 1e-6f) preset.localRotation = glm::normalize(read);
  } else if (asset.has("localRotation")) {
    // Only a field that is present but has the wrong count is reported; leaving it out is allowed.
    problems.push_back({assets.fileOf(name), "localRotation", "wants a quaternion [x, y, z, w]; the default is kept"});
  }
  preset.fov = asset.number("fov", preset.fov, 1.0f, 179.0f);
  const std::vector<float> offset = asset.numbers("offset");
  if (offset.size() == 3) preset.offset = {offset[0], offset[1], offset[2]};
  else if (asset.has("offset")) problems.push_back({assets.fileOf(name), "offset", "wants [x, y, z]; the default is kept"});
  preset.transitionCurve = asset.curve("transitionCurve", preset.transitionCurve);
  // Must follow every read above, or fields still to be read would be reported as unread.
  asset.reportUnreadFields();
  return preset;
}

CameraSettingsScriptableObject CameraSettingsScriptableObject::Load(const sc::AssetDatabase& assets, std::string_view name) {
  std::vector<sc::AssetProblem> problems;
  CameraSettingsScriptableObject preset = Load(assets, name, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return preset;
}

void validateCameraSettings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  using Preset = CameraSettingsScriptableObject;
  // The presets are loaded only for the problems they add; the results are dropped.
  for (const std::string_view name : {Preset::kStart, Preset::kGameplay, Preset::kUpgrade}) Preset::Load(assets, name, problems);
}

}  // namespace Brindle::Gameplay
