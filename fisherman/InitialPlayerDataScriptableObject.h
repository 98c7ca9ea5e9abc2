#pragma once
// The fisherman's base values before any upgrade, and the costs and tunings that go with them,
// read from assets/config/InitialPlayerData.json. A field left out keeps its default; the four
// base values have none worth playing with, so the asset must give them.

#include "engine/math/AnimationCurve.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Data {

struct InitialPlayerDataScriptableObject {
  static constexpr std::string_view kAssetName = "InitialPlayerData";

  float initialThrowDuration = 1.0f;
  float initialNetSize = 1.0f;
  float initialRopeLength = 8.0f;
  float initialEnergy = 10.0f;
  float ThrowEnergyUse = 2.0f;
  float DragEnergyUsePerSecond = 2.0f;
  // Pull speed factor by the mass caught (the sum of the held objects' net levels).
  sc::AnimationCurve DragSpeedPerKgOfFish = sc::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
  float energyForRV = 10.0f;
  int economyMultiplier = 4;
  int fishAmountToClampAnimation = 10;
  int AquariumLevelVisibilityDistance = 10;
  float AquariumFishSize = 0.2f;
  float AquariumSingleFishUnlockAnimDuration = 1.0f;
  float AquariumMoveForwardBackwardAnimDuration = 0.5f;
  float AquariumLevelStatusChangeAnimDuration = 1.0f;
  float AquariumLevelColorChangeAnimDuration = 0.5f;
  float AquariumFishWobbleMaxVerticalAmplitude = 0.5f;
  float AquariumFishWobbleMinDuration = 1.0f;
  float AquariumFishWobbleMaxDuration = 2.0f;
  float LevelLoopFishTargetMultiplier = 0.5f;

  float InitialThrowDuration() const { return initialThrowDuration; }
  float InitialNetSize() const { return initialNetSize; }
  float InitialRopeLength() const { return initialRopeLength; }
  float InitialEnergy() const { return initialEnergy; }
  float EnergyForRV() const { return energyForRV; }
  int EconomyMultiplier() const { return economyMultiplier; }
  int FishAmountClampAnimation() const { return fishAmountToClampAnimation; }

  // Faults go to problems; an absent asset is one of them and gives the defaults.
  static InitialPlayerDataScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                                std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static InitialPlayerDataScriptableObject Load(const sc::AssetDatabase& assets,
                                                std::string_view assetName = kAssetName);
};

void validateInitialPlayerData(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Data
