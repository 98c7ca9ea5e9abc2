/*
 * Reads the decoration slots into plain data and collects faults in the caller's list instead of
 * stopping at the first. A faulty slot is recorded and dropped while the others still load in file
 * order. Validation runs the same load just for its problems, then reads each decoration by
 * itself, so that those no slot names are checked too.
 */
#include "fishtank/FishTankSlotsData.h"

#include "engine/storage/FieldReader.h"

#include <algorithm>

namespace Kestrel::FishTank {

FishTankSlotsData FishTankSlotsData::Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  FishTankSlotsData data;
  const nlohmann::ordered_json* json = assets.json(kAssetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(kAssetName) + ".json")).string(), "",
                        "missing: the tank's decoration slots"});
    return data;
  }
  sc::FieldReader asset(assets.fileOf(kAssetName), *json, problems);
  for (sc::FieldReader& entry : asset.objects("slots")) {
    Slot slot;
    slot.kind = entry.text("kind");
    if (std::find(std::begin(kKinds), std::end(kKinds), slot.kind) == std::end(kKinds)) {
      problems.push_back({entry.file(), entry.path() + ".kind", "'" + slot.kind + "' is not a kind of tank slot"});
      continue;
    }
    for (const std::string& name : entry.texts("options"))
      if (auto option = FishTankDecorationData::Load(assets, name, problems)) slot.options.push_back(option);
    // Options that failed to load are already left out: with one bad name among three, the slot
    // keeps two.
    if (slot.options.empty()) {
      problems.push_back({entry.file(), entry.path() + ".options", "a slot needs at least one option"});
      continue;
    }
    // Without a curve in the file, the slot gets a straight line from 0 to 1.
    slot.priceCurve = entry.curve("priceCurve", sc::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
    entry.reportUnreadFields();
    data.slots.push_back(std::move(slot));
  }
  asset.reportUnreadFields();
  return data;
}

void validateFishTankSlots(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  FishTankSlotsData::Load(assets, problems);
  for (const std::string& name : assets.names(FishTankDecorationData::kKind))
    FishTankDecorationData::Load(assets, name, problems);
}

}  // namespace Kestrel::FishTank
