#pragma once
// The upgrade tracks by number. The fisher's own level has no member: wherever a track travels as
// a number (upgrade requests, purchase notices) it is kFisherTrack.

#include <cstdint>

namespace Brindle {

enum class UpgradeType : std::int32_t { Net = 0, Rope = 1, Speed = 2, Energy = 3 };

inline constexpr int kFisherTrack = 4;

}  // namespace Brindle
