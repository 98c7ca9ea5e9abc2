/*
 * Maps a rarity word to its enum value by exact, case-sensitive match, so "Rare" is unknown.
 */
#include "fishtank/Rarity.h"

namespace Kestrel::FishTank {

std::optional<Rarity> rarityFromName(std::string_view name) {
  if (name == "common") return Rarity::Common;
  if (name == "rare") return Rarity::Rare;
  if (name == "epic") return Rarity::Epic;
  return std::nullopt;
}

}  // namespace Kestrel::FishTank
