/*
 * Reads the fisherman's base values from a JSON asset on top of the struct's defaults. The main
 * Load gathers problems into the caller's list and returns a filled record even when the asset is
 * missing; the shorter overload logs those problems as warnings, and validateInitialPlayerData
 * keeps only the problems. Each number is read with its current default as the fallback and a
 * lower bound, so the order matters where one value bounds another.
 */
#include "fisherman/InitialPlayerDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <limits>
#include <string>

namespace Brindle::Data {

namespace {

// Stands for no upper limit where a range has to be given.
constexpr float kHuge = std::numeric_limits<float>::max();

}  // namespace

InitialPlayerDataScriptableObject InitialPlayerDataScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                          std::vector<sc::AssetProblem>& problems,
                                                                          std::string_view assetName) {
  InitialPlayerDataScriptableObject d;
  const nlohmann::ordered_json* json = assets.json(assetName);
  // Without the asset nothing is read, and the defaults go back to the caller with one problem
  // naming the expected path under config.
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the fisherman's base values"});
    return d;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  // Only these four must be present; the other fields may be left out and keep their defaults.
  for (std::string_view required : {"initialThrowDuration", "initialNetSize", "initialRopeLength", "initialEnergy"})
    asset.require(required);
  // The lower bound of 0.01 keeps zero out of the accepted range for throw duration and net size;
  // rope length and energy may be zero.
  d.initialThrowDuration = asset.number("initialThrowDuration", d.initialThrowDuration, 0.01f, kHuge);
  d.initialNetSize = asset.number("initialNetSize", d.initialNetSize, 0.01f, kHuge);
  d.initialRopeLength = asset.number("initialRopeLength", d.initialRopeLength, 0.0f, kHuge);
  d.initialEnergy = asset.number("initialEnergy", d.initialEnergy, 0.0f, kHuge);
  d.ThrowEnergyUse = asset.number("ThrowEnergyUse", d.ThrowEnergyUse, 0.0f, kHuge);
  d.DragEnergyUsePerSecond = asset.number("DragEnergyUsePerSecond", d.DragEnergyUsePerSecond, 0.0f, kHuge);
  d.DragSpeedPerKgOfFish = asset.curve("DragSpeedPerKgOfFish", d.DragSpeedPerKgOfFish);
  d.energyForRV = asset.number("energyForRV", d.energyForRV, 0.0f, kHuge);
  d.economyMultiplier = asset.integer("economyMultiplier", d.economyMultiplier, 0);
  d.fishAmountToClampAnimation = asset.integer("fishAmountToClampAnimation", d.fishAmountToClampAnimation, 0);
  d.AquariumLevelVisibilityDistance =
      asset.integer("AquariumLevelVisibilityDistance", d.AquariumLevelVisibilityDistance, 0);
  d.AquariumFishSize = asset.number("AquariumFishSize", d.AquariumFishSize, 0.0f, kHuge);
  d.AquariumSingleFishUnlockAnimDuration =
      asset.number("AquariumSingleFishUnlockAnimDuration", d.AquariumSingleFishUnlockAnimDuration, 0.0f, kHuge);
  d.AquariumMoveForwardBackwardAnimDuration =
      asset.number("AquariumMoveForwardBackwardAnimDuration", d.AquariumMoveForwardBackwardAnimDuration, 0.0f, kHuge);
  d.AquariumLevelStatusChangeAnimDuration =
      asset.number("AquariumLevelStatusChangeAnimDuration", d.AquariumLevelStatusChangeAnimDuration, 0.0f, kHuge);
  d.AquariumLevelColorChangeAnimDuration =
      asset.number("AquariumLevelColorChangeAnimDuration", d.AquariumLevelColorChangeAnimDuration, 0.0f, kHuge);
  d.AquariumFishWobbleMaxVerticalAmplitude =
      asset.number("AquariumFishWobbleMaxVerticalAmplitude", d.AquariumFishWobbleMaxVerticalAmplitude, 0.0f, kHuge);
  d.AquariumFishWobbleMinDuration =
      asset.number("AquariumFishWobbleMinDuration", d.AquariumFishWobbleMinDuration, 0.0f, kHuge);
  // The minimum just read is the lower bound here, so it has to be read first: with a minimum of
  // 2, a maximum of 1.5 lies outside the accepted range.
  d.AquariumFishWobbleMaxDuration =
      asset.number("AquariumFishWobbleMaxDuration", d.AquariumFishWobbleMaxDuration, d.AquariumFishWobbleMinDuration,
                   kHuge);
  d.LevelLoopFishTargetMultiplier =
      asset.number("LevelLoopFishTargetMultiplier", d.LevelLoopFishTargetMultiplier, 0.0f, kHuge);
  // Has to follow the last read, or fields still to be read would count as unread.
  asset.reportUnreadFields();
  return d;
}

InitialPlayerDataScriptableObject InitialPlayerDataScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                          std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  InitialPlayerDataScriptableObject d = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return d;
}

void validateInitialPlayerData(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  // The loaded record is dropped; only the entries added to problems matter.
  InitialPlayerDataScriptableObject::Load(assets, problems);
}

}  // namespace Brindle::Data
