/*
 * Reads the happiness numbers and the bonus list from the config asset, collecting faults instead
 * of stopping at them. One Load hands the faults to its caller, the other logs them, and
 * validateHappiness runs the same reading for its faults alone.
 */
#include "fishtank/HappinessData.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Kestrel::FishTank {

HappinessData HappinessData::Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  HappinessData data;
  const nlohmann::ordered_json* json = assets.json(kAssetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(kAssetName) + ".json")).string(), "",
                        "missing: the tank's happiness values"});
    return data;
  }
  sc::FieldReader reader(assets.fileOf(kAssetName), *json, problems);
  // The member initialisers double as the fallbacks, so a default is changed in the struct alone.
  data.HoursToEmptyBar = reader.integer("hoursToEmptyBar", data.HoursToEmptyBar, kMinHoursToEmptyBar, kMaxHoursToEmptyBar);
  data.HappinessPerDecoration = reader.integer("happinessPerDecoration", data.HappinessPerDecoration, 0, 100);
  data.HappinessPerPetAction = reader.integer("happinessPerPetAction", data.HappinessPerPetAction, 0, 100);
  data.HappinessPerFood = reader.integer("happinessPerFood", data.HappinessPerFood, 0, 100);
  data.HappinessPerSuperFood = reader.integer("happinessPerSuperFood", data.HappinessPerSuperFood, 0, 100);
  // A bonus that does not load is left out and those after it move up. In HappyBonusManager, where
  // place sets the threshold, three entries left of four open at 0, 33.3 and 66.7.
  for (const std::string& name : reader.texts("bonuses"))
    if (auto bonus = FishTankBonusConfigData::Load(assets, name, problems)) data.Bonuses.push_back(std::move(bonus));
  // Stays after the last read, since a field not yet asked for would be reported as unread.
  reader.reportUnreadFields();
  return data;
}

HappinessData HappinessData::Load(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  HappinessData data = Load(assets, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateHappiness(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  HappinessData::Load(assets, problems);
}

}  // namespace Kestrel::FishTank
