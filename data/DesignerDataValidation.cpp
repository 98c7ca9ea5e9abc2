/*
 * Runs a fixed table of check functions over the designer data and returns what they found. The
 * checks share one signature and receive the same list in turn, so their findings stand in table
 * order, and an empty result means that no check added a problem.
 */
#include "data/DesignerDataValidation.h"

#include "core/ColorSchemesScriptableObject.h"
#include "core/DebugRemoteConfigData.h"
#include "core/GameplaySettingsScriptableObject.h"
#include "core/LevelTemplates.h"
#include "core/LevelsScriptableObject.h"
#include "core/ZoningController.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventoryData.h"
#include "flock/FlockGfxProfile.h"
#include "goals/RubbishMissionDataScriptableObject.h"
#include "ui/localization/LocalizationData.h"
#include "upgrades/UpgradeScriptableObject.h"

namespace {

using Check = void (*)(const sc::AssetDatabase&, std::vector<sc::AssetProblem>&);

// In the order their reports should read.
constexpr Check kChecks[] = {
    Brindle::Data::validateDebugRemoteConfigData,
    Brindle::Gameplay::validateLevels,
    Brindle::Gameplay::validateLevelTemplates,
    Brindle::Gameplay::validateZonings,
    Brindle::Gameplay::validateGameplaySettings,
    Brindle::Data::validateInitialPlayerData,
    Brindle::Data::validateUpgrades,
    Brindle::Gameplay::validateColorSchemes,
    Brindle::Data::validateRubbishMissions,
    Kestrel::FishTank::validateSpecies,
    FishFlock::validateSchoolProfiles,
    Kestrel::FishTank::validateFishInventory,
    Kestrel::Distribution::validateLocalization,
};

}  // namespace

std::vector<sc::AssetProblem> validateDesignerData(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  // Finding faults does not end the run, so one pass gathers the faults of all the checks. A new
  // check joins by an entry in kChecks.
  for (Check check : kChecks) check(assets, problems);
  return problems;
}
