/*
 * Computes the corners of a camera's view from its angle and aspect, switches interface groups,
 * narrows doubles to ints and supplies shuffle seeds. The helpers keep no state; only the seed
 * looks beyond its arguments, to the bound world's clock or, without one, the system clock.
 */
#include "core/UsefulExtensions.h"

#include "core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace Brindle::Gameplay {

namespace {
constexpr float kViewNarrowing = 0.9f;
}  // namespace

sc::Vec2 UsefulExtensions::CameraClipPoints::Size() const {
  return {glm::distance(UpperLeft, UpperRight), glm::distance(UpperLeft, LowerLeft)};
}

UsefulExtensions::CameraClipPoints UsefulExtensions::GetClipPoints(const sc::Camera& camera, float distance) {
  const sc::Transform& view = camera.transform();
  // Half the view's height is the tangent of the half angle times the distance. At 60 degrees and
  // distance 10 the half angle is 30 * 0.9 = 27 degrees, giving about 5.1 instead of 5.77.
  const float halfHeight =
      std::tan(camera.fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.0f * kViewNarrowing) * distance;
  const float halfWidth = halfHeight * camera.aspect();
  const sc::Vec3 center = view.position() + view.forward() * distance;
  const sc::Vec3 right = view.right() * halfWidth;
  const sc::Vec3 up = view.up() * halfHeight;
  return {center - right + up, center + right + up, center - right - up, center + right - up};
}

void UsefulExtensions::Display(sc::CanvasGroup* group, bool displayed) {
  if (!group) return;
  group->setAlpha(displayed ? 1.0f : 0.0f);
  group->setInteractable(displayed);
  group->setBlocksRaycasts(displayed);
}

int UsefulExtensions::DoubleToInt(double value) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Written as a negated less-than so that NaN, which fails the comparison, also leaves here
  // instead of reaching the cast.
  if (!(value < static_cast<double>(kMax))) return kMax;
  // Far below the range the cast would be undefined; the lowest int is the nearest we can give.
  if (value <= static_cast<double>(kMin)) return kMin;
  return static_cast<int>(value);
}

std::uint64_t UsefulExtensions::clockSeed() {
  const auto now = Runtime::isBound() ? Runtime::world().clock().nowUtc() : std::chrono::system_clock::now();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

}  // namespace Brindle::Gameplay
