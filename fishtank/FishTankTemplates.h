#pragma once
// The templates the tank is made of: one swimming fish per species ("TankFish/<species>"), the
// decoration models ("TankDecor/<model>") and the decoration slots ("TankSlot/<kind>") with their
// options from the designer data.

#include "engine/storage/AssetDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace sc {
class World;
}

namespace Kestrel::FishTank {

struct FishTankTemplates {
  static constexpr std::string_view kSlotPrefix = "TankSlot/";
  static constexpr std::string_view kGridContent = "TankPopup/GridSelection";
  static constexpr std::string_view kUpgradeContent = "TankPopup/Upgrade";

  static void Register(sc::World& world, const sc::AssetDatabase& assets);
  // The slot templates, in the designer data's order.
  static std::vector<std::string> SlotTemplates(const sc::AssetDatabase& assets);
};

}  // namespace Kestrel::FishTank
