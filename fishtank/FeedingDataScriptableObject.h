#pragma once
// What feeding the tank's fish costs and how long a meal lasts, read from
// assets/config/FeedingData.json; a field left out keeps its default. Durations are in hours.

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::UI {

class FeedingDataScriptableObject {
 public:
  static constexpr std::string_view kAssetName = "FeedingData";

  int defaultFoodPrice = 50;
  float defaultFoodSatietyDuration = 3.0f;
  float fancyFoodSatietyDuration = 6.0f;
  float firstEnterSatietyDuration = 0.5f;

  int DefaultFoodPrice() const { return defaultFoodPrice; }
  float DefaultFoodSatietyDuration() const { return defaultFoodSatietyDuration; }
  float FancyFoodSatietyDuration() const { return fancyFoodSatietyDuration; }
  float FirstEnterSatietyDuration() const { return firstEnterSatietyDuration; }
  // The longest a meal (or the first visit) keeps the fish fed.
  float LongestSatietyDuration() const;

  // Faults go to problems; an absent asset is one of them and gives the defaults.
  static FeedingDataScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);
  // As above; faults are logged.
  static FeedingDataScriptableObject Load(const sc::AssetDatabase& assets);
};

void validateFeedingData(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::UI
