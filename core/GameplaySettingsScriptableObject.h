#pragma once
// Tuning values of movement and the gameplay camera, read from
// assets/config/GameplaySettings.json; a field left out keeps its default.

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

struct GameplaySettingsScriptableObject {
  static constexpr std::string_view kAssetName = "GameplaySettings";

  float joystickRadius = 50.0f;
  float playersMaxSpeed = 4.0f;
  float FailTriggeringPercentCostFinalGoalItems = 0.1f;
  float CameraLookForwardDistance = 0.5f;
  float CameraLookForwardSmooth = 0.1f;
  float CameraFollowXSpeed = 2.0f;
  float CameraFollowZSpeed = 0.5f;

  // Faults go to problems; an absent asset is one of them and gives the defaults.
  static GameplaySettingsScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                               std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static GameplaySettingsScriptableObject Load(const sc::AssetDatabase& assets,
                                               std::string_view assetName = kAssetName);
};

void validateGameplaySettings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay
