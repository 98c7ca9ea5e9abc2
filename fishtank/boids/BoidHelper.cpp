/*
 * Builds the view directions on first use and hands out the same array afterwards. Each is placed
 * by an inclination from +z that grows with its index and an azimuth that turns by a fixed step.
 */
#include "fishtank/boids/BoidHelper.h"

#include <cmath>

namespace Kestrel::FishTank {

namespace {

std::array<sc::Vec3, BoidHelper::numViewDirections> spiral() {
  // 2 pi times the golden ratio, in single precision.
  constexpr float kAngleIncrement = 10.166408f;
  std::array<sc::Vec3, BoidHelper::numViewDirections> points{};
  for (int i = 0; i < BoidHelper::numViewDirections; ++i) {
    // t runs from 0 to 299/300, so the inclination starts at 0 and stops short of pi; i = 150
    // gives t = 0.5, square to +z.
    const float t = static_cast<float>(i) / static_cast<float>(BoidHelper::numViewDirections);
    const float inclination = std::acos(1.0f - 2.0f * t);
    const float azimuth = kAngleIncrement * static_cast<float>(i);
    points[static_cast<std::size_t>(i)] = {std::sin(inclination) * std::cos(azimuth),
                                           std::sin(inclination) * std::sin(azimuth), std::cos(inclination)};
  }
  return points;
}

}  // namespace

const std::array<sc::Vec3, BoidHelper::numViewDirections>& BoidHelper::directions() {
  static const std::array<sc::Vec3, numViewDirections> points = spiral();
  return points;
}

}  // namespace Kestrel::FishTank
