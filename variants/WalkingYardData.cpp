/*
 * Reads the yard's numbers field by field over the struct's defaults, collecting faults in a list
 * instead of stopping. One overload leaves that list to the caller, the other logs it, and the
 * validator keeps the faults but drops the values.
 */
#include "variants/WalkingYardData.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <limits>
#include <string>

namespace Brindle::Variants {

namespace {

// The largest finite float, used where a field has no practical upper limit.
constexpr float kHuge = std::numeric_limits<float>::max();

}  // namespace

WalkingYardData WalkingYardData::Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  WalkingYardData d;
  const nlohmann::ordered_json* json = assets.json(kAssetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(kAssetName) + ".json")).string(), "",
                        "missing: the walking variants' yard values"});
    // A missing file is one reported problem, and the caller still gets a complete set of
    // defaults.
    return d;
  }
  sc::FieldReader asset(assets.fileOf(kAssetName), *json, problems);
  d.moveSpeed = asset.number("moveSpeed", d.moveSpeed, 0.0f, kHuge);
  // Must be read before joystickRadius, whose minimum is built from it: a dead zone of 0.5
  // requires a radius of at least 1.5.
  d.deadZoneSize = asset.number("deadZoneSize", d.deadZoneSize, 0.0f, kHuge);
  // The radius must leave room beyond the dead zone: the speed factor divides by the difference.
  d.joystickRadius = asset.number("joystickRadius", d.joystickRadius, d.deadZoneSize + 1.0f, kHuge);
  d.bucketCapacity = asset.integer("bucketCapacity", d.bucketCapacity, 1);
  d.sellDelay = asset.number("sellDelay", d.sellDelay, 0.0f, kHuge);
  d.fishFlyDuration = asset.number("fishFlyDuration", d.fishFlyDuration, 0.01f, kHuge);
  d.fishMoveUpHeight = asset.number("fishMoveUpHeight", d.fishMoveUpHeight, 0.0f, kHuge);
  d.sqrDistanceToEnterFishing = asset.number("sqrDistanceToEnterFishing", d.sqrDistanceToEnterFishing, 0.0f, kHuge);
  // Has to follow every read above, or fields that are in use would be reported as unread.
  asset.reportUnreadFields();
  return d;
}

WalkingYardData WalkingYardData::Load(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  WalkingYardData d = Load(assets, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return d;
}

void validateWalkingYard(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  WalkingYardData::Load(assets, problems);
}

}  // namespace Brindle::Variants
