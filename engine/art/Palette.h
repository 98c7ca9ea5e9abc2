#pragma once
// Colour helpers and the few colours the whole kit shares, so the scenery, the props and the
// icons agree with one another.

#include "engine/math/Types.h"

#include <cstdint>

namespace sc::art {

// 0xRRGGBB, opaque.
Color hexColor(std::uint32_t rgb);
// Towards white (amount 0..1).
Color lighter(Color color, float amount);
// Towards black (amount 0..1).
Color darker(Color color, float amount);
// Hue in degrees, saturation and value 0..1.
Color colorFromHsv(float hueDegrees, float saturation, float value, float alpha = 1.0f);

namespace palette {
inline constexpr Color kSand{0.93f, 0.84f, 0.62f};
inline constexpr Color kWetSand{0.78f, 0.68f, 0.48f};
inline constexpr Color kGrass{0.45f, 0.74f, 0.36f};
inline constexpr Color kRock{0.52f, 0.54f, 0.58f};
inline constexpr Color kWood{0.62f, 0.42f, 0.24f};
inline constexpr Color kDarkWood{0.42f, 0.27f, 0.15f};
inline constexpr Color kRope{0.86f, 0.74f, 0.52f};
inline constexpr Color kDeepWater{0.05f, 0.36f, 0.62f, 0.82f};
inline constexpr Color kShallowWater{0.20f, 0.70f, 0.82f, 0.62f};
inline constexpr Color kFoam{0.92f, 0.97f, 1.0f, 0.9f};
inline constexpr Color kSkin{0.96f, 0.76f, 0.60f};
inline constexpr Color kCoin{1.0f, 0.80f, 0.18f};
inline constexpr Color kEnergy{0.36f, 0.86f, 0.30f};
inline constexpr Color kMetal{0.72f, 0.75f, 0.80f};
inline constexpr Color kOutline{0.12f, 0.14f, 0.22f};
}  // namespace palette

}  // namespace sc::art
