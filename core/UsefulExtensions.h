#pragma once
// Small helpers shared by many parts of the game: what a camera sees at a distance, showing and
// hiding a group of interface elements, shuffling, and a double-to-int that cannot overflow upward.

#include "engine/math/RandomSource.h"
#include "engine/math/Types.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace sc {
class Camera;
class CanvasGroup;
}  // namespace sc

namespace Brindle::Gameplay {

class UsefulExtensions {
 public:
  // The corners of the camera's view at some distance in front of it.
  struct CameraClipPoints {
    sc::Vec3 UpperLeft{0.0f};
    sc::Vec3 UpperRight{0.0f};
    sc::Vec3 LowerLeft{0.0f};
    sc::Vec3 LowerRight{0.0f};

    sc::Vec3 TopEdgeCenter() const { return (UpperLeft + UpperRight) * 0.5f; }
    sc::Vec3 BotEdgeCenter() const { return (LowerLeft + LowerRight) * 0.5f; }
    sc::Vec3 LeftEdgeCenter() const { return (UpperLeft + LowerLeft) * 0.5f; }
    sc::Vec3 RightEdgeCenter() const { return (UpperRight + LowerRight) * 0.5f; }
    sc::Vec2 Size() const;
  };

  // The view is taken a little narrower (90 percent of the field of view) than the camera's, so
  // what is fitted to it stays clear of the screen's edges.
  static CameraClipPoints GetClipPoints(const sc::Camera& camera, float distance);

  // Shown: opaque, interactable, catching touches; hidden: transparent and letting touches
  // through. A missing group is ignored.
  static void Display(sc::CanvasGroup* group, bool displayed);

  // Every position swaps with one drawn from the whole range, as the game has always shuffled.
  template <typename T>
  static std::vector<T>& Shuffle(std::vector<T>& items) {
    sc::RandomSource random(clockSeed());
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
      const int j = random.range(0, count);
      std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
    return items;
  }

  // Truncates toward zero; values from 2147483647 up (and NaN) give 2147483647.
  static int DoubleToInt(double value);

 private:
  // From the game's wall clock when a world runs, so a run with a fixed --now repeats.
  static std::uint64_t clockSeed();
};

}  // namespace Brindle::Gameplay
