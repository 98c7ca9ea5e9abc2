/*
 * Expands one material per band into one entry per level.
 */
#include "fisherman/GearByLevel.h"

#include "engine/art/GearLooks.h"

#include <algorithm>

namespace Brindle::Gameplay {

std::vector<std::shared_ptr<sc::Material>> gearMaterialsByLevel(
    const std::function<std::shared_ptr<sc::Material>(int band)>& lookOfBand, int levelsPerBand) {
  std::vector<std::shared_ptr<sc::Material>> byLevel;
  // With 6 levels per band, entries 0 to 5 share band 0's material; a count below 1 is taken as 1.
  for (int band = 0; band < sc::art::kGearBands; ++band)
    byLevel.insert(byLevel.end(), static_cast<std::size_t>(std::max(levelsPerBand, 1)), lookOfBand(band));
  return byLevel;
}

}  // namespace Brindle::Gameplay
