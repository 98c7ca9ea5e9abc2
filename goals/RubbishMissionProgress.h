#pragma once
// How full the current rubbish mission is, as its fills show it: collected over the mission's
// amount, held within 0..1. A mission asking for no pieces (or none at all) reads as full rather
// than dividing by zero.

#include "data/RubbishMission.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Brindle::Data {

inline float MissionFillFraction(int collected, int amount) {
  if (amount <= 0) return 1.0f;
  return std::clamp(static_cast<float>(collected) / static_cast<float>(amount), 0.0f, 1.0f);
}

inline float MissionFillFraction(int collected, const std::optional<RubbishMission>& mission) {
  return MissionFillFraction(collected, mission ? mission->Amount : 0);
}

// "{0}/{1}": pieces over the mission's amount.
inline std::string MissionProgressText(int collected, int amount) {
  return std::to_string(collected) + "/" + std::to_string(amount);
}

}  // namespace Brindle::Data
