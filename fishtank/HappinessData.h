#pragma once
// The designer values of the tank's happiness, read from assets/config/Happiness.json:
//   {"hoursToEmptyBar": 24, "happinessPerDecoration": 25, "happinessPerPetAction": 3,
//    "happinessPerFood": 20, "happinessPerSuperFood": 100,
//    "bonuses": ["Bonus_None", "Bonus_SlowMotion", "Bonus_Recycler", "Bonus_AdditionalNet"]}
// "bonuses" names assets/bonuses/ descriptions in the order they unlock. A field left out keeps
// its default.

#include "fishtank/FishTankBonusConfigData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Kestrel::FishTank {

struct HappinessData {
  static constexpr std::string_view kAssetName = "Happiness";
  // A full bar's drain must take some time: the level formulas divide by it. The top keeps
  // the bar's length in seconds inside a 32-bit integer.
  static constexpr int kMinHoursToEmptyBar = 1;
  static constexpr int kMaxHoursToEmptyBar = 24 * 365;

  int HoursToEmptyBar = 24;
  int HappinessPerDecoration = 25;
  int HappinessPerPetAction = 3;
  int HappinessPerFood = 20;
  int HappinessPerSuperFood = 100;
  std::vector<std::shared_ptr<FishTankBonusConfigData>> Bonuses;

  // Faults go to problems; an absent asset is one of them and gives the defaults with no bonus.
  static HappinessData Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);
  // As above; faults are logged.
  static HappinessData Load(const sc::AssetDatabase& assets);
};

void validateHappiness(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Kestrel::FishTank
