/*
 * Runs a fixed table of checks over the loaded designer data and returns their findings without
 * repeats. The checks share one signature and are handed the same database and the same list in
 * turn, so adding one means adding its function to the table at the place where its report should
 * appear. The duplicates are removed afterwards, across all checks together.
 */
#include "app/DesignerDataValidation.h"

#include "core/ColorSchemesScriptableObject.h"
#include "core/DebugRemoteConfigData.h"
#include "core/GameplaySettingsScriptableObject.h"
#include "core/LevelsScriptableObject.h"
#include "core/ZoningController.h"
#include "data/RubbishMissionDataScriptableObject.h"
#include "data/SkinsDataScriptableObject.h"
#include "fisherman/CameraSettingsScriptableObject.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "fishtank/FeedingDataScriptableObject.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventoryData.h"
#include "fishtank/FishTankSlotsData.h"
#include "fishtank/HappinessData.h"
#include "flock/FlockGfxProfile.h"
#include "map/SagaMapSettingsScriptableObject.h"
#include "scenes/LevelTemplates.h"
#include "ui/localization/LocalizationData.h"
#include "upgrades/UpgradeScriptableObject.h"
#include "ui/settings/SettingsThemeData.h"
#include "ui/sound/SFXScriptableObject.h"
#include "variants/WalkingYardData.h"

#include <algorithm>

namespace {

using Check = void (*)(const sc::AssetDatabase&, std::vector<sc::AssetProblem>&);

// In the order their reports should read.
constexpr Check kChecks[] = {
    Brindle::Data::validateDebugRemoteConfigData,
    Brindle::Gameplay::validateLevels,
    Brindle::Gameplay::validateLevelTemplates,
    Brindle::Gameplay::validateZonings,
    Brindle::Gameplay::validateGameplaySettings,
    Brindle::Variants::validateWalkingYard,
    Brindle::Gameplay::validateSagaMapSettings,
    Brindle::Gameplay::validateCameraSettings,
    Brindle::Data::validateInitialPlayerData,
    Brindle::Data::validateUpgrades,
    Brindle::Gameplay::validateColorSchemes,
    Brindle::Data::validateRubbishMissions,
    Kestrel::FishTank::validateSpecies,
    FishFlock::validateSchoolProfiles,
    Kestrel::FishTank::validateFishInventory,
    Kestrel::FishTank::validateFishTankSlots,
    Kestrel::FishTank::validateHappiness,
    Brindle::UI::validateFeedingData,
    Kestrel::Distribution::validateLocalization,
    Brindle::UI::validateSoundEffects,
    Brindle::Data::validateSkins,
    Kestrel::Visual::UI::validateSettingsThemes,
};

}  // namespace

std::vector<sc::AssetProblem> validateDesignerData(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> found;
  // A finding does not stop the run: every check gets its turn, so one call can report faults of
  // several kinds.
  for (Check check : kChecks) check(assets, found);
  // Several assets naming the same missing one, or two checks reading the same asset, find the
  // same fault: it is told once, where it was first found.
  std::vector<sc::AssetProblem> problems;
  // Compares whole problems with ==, so two reports merge when they are equal, not merely about
  // the same asset. Findings A, B, A become A, B, keeping the table's order. The search looks in
  // the new list, so elements already moved out of found are not read again.
  for (sc::AssetProblem& problem : found)
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(std::move(problem));
  return problems;
}
