#pragma once
// The tank's decoration slots and their options, in order, from
// assets/config/FishTankDecorations.json:
//   {"slots": [{"kind": "Vegetation", "options": ["Plants_Meadow", ...]}, ...,
//              {"kind": "FishCare", "options": ["FishCare_Filter"], "priceCurve": [{"t": 0, "v": 0}, ...]}]}
// Kinds: Vegetation, Ground, Minerals, Water, FishCare. Every slot needs at least one option.

#include "engine/math/AnimationCurve.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"
#include "fishtank/FishTankDecorationData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::FishTank {

struct FishTankSlotsData {
  static constexpr std::string_view kAssetName = "FishTankDecorations";
  static constexpr std::string_view kKinds[] = {"Vegetation", "Ground", "Minerals", "Water", "FishCare"};

  struct Slot {
    std::string kind;
    std::vector<std::shared_ptr<FishTankDecorationData>> options;
    sc::AnimationCurve priceCurve;
  };
  std::vector<Slot> slots;

  static FishTankSlotsData Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);
};

// `shoalcast validate`: the slots read cleanly and name decorations that exist.
void validateFishTankSlots(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Kestrel::FishTank
