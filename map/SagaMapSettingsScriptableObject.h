#pragma once
// Tuning of the saga map's boat and islands, read from assets/config/SagaMapSettings.json; a field
// left out keeps its default.

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

struct SagaMapSettingsScriptableObject {
  static constexpr std::string_view kAssetName = "SagaMapSettings";

  float MapJoystickRadius = 50.0f;          // screen pixels of drag for full speed
  float MapBoatSpeed = 10.0f;
  float MapBoatRotationSpeed = 0.1f;        // share of the heading error corrected per physics step
  float LoadingLevelStartDuration = 2.5f;   // seconds to fill the loading ring
  float IslandEmergingDuration = 5.0f;      // seconds for a bonus island to rise

  // Faults go to problems; an absent asset is one of them and gives the defaults.
  static SagaMapSettingsScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                              std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static SagaMapSettingsScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName = kAssetName);
};

void validateSagaMapSettings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay
