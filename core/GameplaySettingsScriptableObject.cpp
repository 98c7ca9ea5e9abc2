/*
 * Turns the gameplay settings asset into a struct of tuning values, with the struct's own defaults
 * standing in for what the asset leaves out. The first Load does the reading and adds faults to
 * the caller's list; the second wraps it and logs that list as warnings. validateGameplaySettings
 * runs the same reading for its faults and drops the values.
 */
#include "core/GameplaySettingsScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Gameplay {

GameplaySettingsScriptableObject GameplaySettingsScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                        std::vector<sc::AssetProblem>& problems,
                                                                        std::string_view assetName) {
  GameplaySettingsScriptableObject s;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the gameplay tuning values"});
    return s;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  // The member's current value is passed as the fallback, so the defaults live in the header
  // alone.
  s.joystickRadius = asset.number("joystickRadius", s.joystickRadius, 0.0f);
  s.playersMaxSpeed = asset.number("playersMaxSpeed", s.playersMaxSpeed, 0.0f);
  s.FailTriggeringPercentCostFinalGoalItems =
      asset.number("FailTriggeringPercentCostFinalGoalItems", s.FailTriggeringPercentCostFinalGoalItems, 0.0f, 1.0f);
  // No bound is given here, unlike for the other fields, so a negative distance is accepted.
  s.CameraLookForwardDistance = asset.number("CameraLookForwardDistance", s.CameraLookForwardDistance);
  s.CameraLookForwardSmooth = asset.number("CameraLookForwardSmooth", s.CameraLookForwardSmooth, 0.0f);
  s.CameraFollowXSpeed = asset.number("CameraFollowXSpeed", s.CameraFollowXSpeed, 0.0f);
  s.CameraFollowZSpeed = asset.number("CameraFollowZSpeed", s.CameraFollowZSpeed, 0.0f);
  // Has to come after the last read: a field read below this line would be reported as unknown.
  asset.reportUnreadFields();
  return s;
}

GameplaySettingsScriptableObject GameplaySettingsScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                        std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  GameplaySettingsScriptableObject s = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return s;
}

void validateGameplaySettings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  GameplaySettingsScriptableObject::Load(assets, problems);
}

}  // namespace Brindle::Gameplay
