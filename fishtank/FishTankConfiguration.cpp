/*
 * Compares and prints populations held as ordered lists, matching species by pointer and not by
 * asset name.
 */
#include "fishtank/FishTankConfiguration.h"

#include "fishtank/FishData.h"

#include <algorithm>

namespace Kestrel::FishTank {

FishTankConfiguration FishTankConfiguration::ChangesToReach(const FishTankConfiguration& target) const {
  FishTankConfiguration change;
  for (const auto& [species, count] : Configuration) change.Configuration.emplace_back(species, -count);
  for (const Entry& wanted : target.Configuration) {
    // From {A 3, B 2} to {B 5, C 1} the change starts as {A -3, B -2}; B is taken out and put back
    // as 5 - 2 = 3, C is added whole, giving {A -3, B 3, C 1}. A species whose count stays the
    // same remains as an entry of 0.
    auto held = std::find_if(change.Configuration.begin(), change.Configuration.end(),
                             [&wanted](const Entry& entry) { return entry.first == wanted.first; });
    if (held == change.Configuration.end()) {
      change.Configuration.emplace_back(wanted);
      continue;
    }
    // Copied first, because erase invalidates held.
    const int negated = held->second;
    change.Configuration.erase(held);
    change.Configuration.emplace_back(wanted.first, wanted.second + negated);
  }
  return change;
}

std::string FishTankConfiguration::ToString() const {
  std::string text;
  for (const auto& [species, count] : Configuration)
    text += (species ? species->assetName : std::string("None")) + " > " + std::to_string(count) + "\n";
  return text;
}

int FishTankConfiguration::CountOf(const FishData& species) const {
  for (const auto& [held, count] : Configuration)
    if (held.get() == &species) return count;
  return 0;
}

}  // namespace Kestrel::FishTank
