/*
 * Turns a JSON asset into a settings struct that starts out holding its defaults. The overload
 * with a problem list does the reading and checking; the logging overload and the validator both
 * go through it, so a check added there reaches both.
 */
#include "map/SagaMapSettingsScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Gameplay {

SagaMapSettingsScriptableObject SagaMapSettingsScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                      std::vector<sc::AssetProblem>& problems,
                                                                      std::string_view assetName) {
  SagaMapSettingsScriptableObject s;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the saga map's tuning values"});
    return s;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  // A radius or duration of zero would divide by zero or finish before it shows.
  constexpr float kSmallest = 0.01f;
  s.MapJoystickRadius = asset.number("MapJoystickRadius", s.MapJoystickRadius, kSmallest);
  s.MapBoatSpeed = asset.number("MapBoatSpeed", s.MapBoatSpeed, 0.0f);
  // The value is a share of the error, so its range ends at 1; more would turn the boat past the
  // wanted heading.
  s.MapBoatRotationSpeed = asset.number("MapBoatRotationSpeed", s.MapBoatRotationSpeed, 0.0f, 1.0f);
  s.LoadingLevelStartDuration = asset.number("LoadingLevelStartDuration", s.LoadingLevelStartDuration, kSmallest);
  s.IslandEmergingDuration = asset.number("IslandEmergingDuration", s.IslandEmergingDuration, kSmallest);
  // Has to follow the last read, or a field read further down would be reported as unread. A
  // misspelt name in the file shows up here.
  asset.reportUnreadFields();
  return s;
}

SagaMapSettingsScriptableObject SagaMapSettingsScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                      std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  SagaMapSettingsScriptableObject s = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return s;
}

// Runs the load for its problems alone and drops the settings.
void validateSagaMapSettings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  SagaMapSettingsScriptableObject::Load(assets, problems);
}

}  // namespace Brindle::Gameplay
