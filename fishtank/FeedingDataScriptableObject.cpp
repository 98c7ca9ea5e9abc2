/*
 * Turns the food asset into a plain value object, starting from the defaults in the class and
 * replacing them field by field. The two-argument Load puts faults in the caller's list; the
 * one-argument Load and validateFeedingData both go through it and differ in whether the faults
 * are logged or handed on. A missing asset is reported too, and the caller still gets usable
 * numbers.
 */
#include "fishtank/FeedingDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <algorithm>
#include <string>

namespace Brindle::UI {

namespace {
// A meal lasts at most a year: the feeding time stays a date the store can write.
constexpr float kMaxHours = 24.0f * 365.0f;
}  // namespace

// FeedingSchedule caps a saved time at this many hours ahead, so a new, longer kind of meal has to
// be counted here or its time is cut short. The defaults 3, 6 and 0.5 give 6.
float FeedingDataScriptableObject::LongestSatietyDuration() const {
  return std::max({defaultFoodSatietyDuration, fancyFoodSatietyDuration, firstEnterSatietyDuration});
}

FeedingDataScriptableObject FeedingDataScriptableObject::Load(const sc::AssetDatabase& assets,
                                                              std::vector<sc::AssetProblem>& problems) {
  FeedingDataScriptableObject data;
  const nlohmann::ordered_json* json = assets.json(kAssetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(kAssetName) + ".json")).string(), "",
                        "missing: the price and durations of the tank's food"});
    return data;
  }
  sc::FieldReader reader(assets.fileOf(kAssetName), *json, problems);
  data.defaultFoodPrice = reader.integer("defaultFoodPrice", data.defaultFoodPrice, 0, 100000000);
  data.defaultFoodSatietyDuration =
      reader.number("defaultFoodSatietyDuration", data.defaultFoodSatietyDuration, 0.0f, kMaxHours);
  data.fancyFoodSatietyDuration = reader.number("fancyFoodSatietyDuration", data.fancyFoodSatietyDuration, 0.0f, kMaxHours);
  data.firstEnterSatietyDuration =
      reader.number("firstEnterSatietyDuration", data.firstEnterSatietyDuration, 0.0f, kMaxHours);
  // Has to follow the last read, or a field read later would be reported as unread.
  reader.reportUnreadFields();
  return data;
}

FeedingDataScriptableObject FeedingDataScriptableObject::Load(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  FeedingDataScriptableObject data = Load(assets, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateFeedingData(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  FeedingDataScriptableObject::Load(assets, problems);
}

}  // namespace Brindle::UI
