#pragma once
// The designer's numbers of the walking variants, read from assets/config/WalkingYard.json; a
// field left out keeps its default. The fisherman's own defaults (a tenth of a unit a second)
// would take a minute to cross the yard: the yard sets a walking pace of its own.

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Variants {

struct WalkingYardData {
  static constexpr std::string_view kAssetName = "WalkingYard";

  float moveSpeed = 3.5f;       // world units a second at full deflection
  float joystickRadius = 100.0f;  // screen pixels of drag to full speed
  float deadZoneSize = 0.5f;    // screen pixels
  int bucketCapacity = 8;
  float sellDelay = 0.2f;
  float fishFlyDuration = 0.6f;
  float fishMoveUpHeight = 1.5f;
  float sqrDistanceToEnterFishing = 0.5f;  // the fishing table's and every fishing spot's

  static WalkingYardData Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);
  // As above; faults are logged.
  static WalkingYardData Load(const sc::AssetDatabase& assets);
};

void validateWalkingYard(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Variants
