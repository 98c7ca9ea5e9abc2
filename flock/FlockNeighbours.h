#pragma once
// The neighbours a fish steers by: at most four, the lowest indices that pass the radius test,
// kept in index order.

#include "engine/math/Types.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace FishFlock {

struct FlockNeighbours {
  static constexpr int kCapacity = 4;

  std::array<int, kCapacity> index{};
  int count = 0;

  bool full() const { return count == kCapacity; }
  int highest() const { return index[static_cast<std::size_t>(count - 1)]; }

  // Takes j into its place by index; when already full, the highest index drops out.
  void offer(int j) {
    if (!full())
      ++count;
    else if (j >= highest())
      return;
    std::size_t at = static_cast<std::size_t>(count - 1);
    for (; at > 0 && index[at - 1] > j; --at) index[at] = index[at - 1];
    index[at] = j;
  }

  // The one radius test of every neighbour search. A distance not below the radius is out, so a
  // distance that is not a number counts as in.
  static bool Within(sc::Vec3 position, sc::Vec3 other, float radius) {
    return !(glm::length(position - other) >= radius);
  }

  // The same test without the root: the length is the rounded root of the squared length, and
  // that root reaches the radius exactly from the least squared length returned here on.
  static float SquaredOutFrom(float radius) {
    float outFrom = static_cast<float>(static_cast<double>(radius) * static_cast<double>(radius));
    while (std::sqrt(outFrom) < radius) outFrom = std::nextafter(outFrom, std::numeric_limits<float>::infinity());
    while (outFrom > 0.0f && std::sqrt(std::nextafter(outFrom, 0.0f)) >= radius) outFrom = std::nextafter(outFrom, 0.0f);
    return outFrom;
  }
  static bool WithinSquared(sc::Vec3 position, sc::Vec3 other, float squaredOutFrom) {
    const sc::Vec3 away = position - other;
    return !(glm::dot(away, away) >= squaredOutFrom);
  }
};

}  // namespace FishFlock
