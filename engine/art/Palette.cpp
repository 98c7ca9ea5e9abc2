/*
 * Makes colours from packed hex or from hue, and shades them by blending towards white or black.
 */
#include "engine/art/Palette.h"

#include "engine/math/MathUtil.h"

#include <cmath>

namespace sc::art {

Color hexColor(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

Color lighter(Color color, float amount) {
  // White takes the colour's own alpha, so only red, green and blue shift.
  return lerp(color, Color(1.0f, 1.0f, 1.0f, color.a), amount);
}

Color darker(Color color, float amount) {
  return lerp(color, Color(0.0f, 0.0f, 0.0f, color.a), amount);
}

Color colorFromHsv(float hueDegrees, float saturation, float value, float alpha) {
  const float h = repeat(hueDegrees, 360.0f) / 60.0f;
  const float s = clamp01(saturation);
  const float v = clamp01(value);
  const float chroma = v * s;
  // The middle channel, which rises and falls with the hue: at 90 degrees h is 1.5 and x is half
  // of chroma.
  const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  // Added to all three channels, so the largest comes out as v.
  const float m = v - chroma;
  Vec3 rgb;
  switch (static_cast<int>(h)) {
    case 0: rgb = {chroma, x, 0}; break;
    case 1: rgb = {x, chroma, 0}; break;
    case 2: rgb = {0, chroma, x}; break;
    case 3: rgb = {0, x, chroma}; break;
    case 4: rgb = {x, 0, chroma}; break;
    default: rgb = {chroma, 0, x}; break;
  }
  return {rgb.x + m, rgb.y + m, rgb.z + m, alpha};
}

}  // namespace sc::art
