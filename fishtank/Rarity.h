#pragma once
// How rare a species is; stored as its number in designer data.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrel::FishTank {

enum class Rarity : std::int32_t { Common = 0, Rare = 1, Epic = 2 };

// "common", "rare", "epic"; nullopt for anything else.
std::optional<Rarity> rarityFromName(std::string_view name);

}  // namespace Kestrel::FishTank
