/*
 * Tests landings in viewport fractions and shortens an aim by bisection until its landing fits.
 */
#include "fisherman/AimView.h"

#include "engine/render/Camera.h"

namespace Brindle::Gameplay {

namespace {

// Halvings of the search between the fisherman and the aim: 1/256 of the aim's length.
constexpr int kSearchSteps = 8;

}  // namespace

bool AimView::Contains(const sc::Camera& camera, sc::Vec3 point) const {
  const sc::Vec3 viewport = camera.worldToViewportPoint(point);
  // A point behind the camera has no positive depth and is refused.
  return viewport.z > 0.0f && viewport.x >= sideMargin && viewport.x <= 1.0f - sideMargin && viewport.y >= 0.0f &&
         viewport.y <= 1.0f - topMargin;
}

sc::Vec2 AimView::Clamp(sc::Vec2 aim, const sc::Camera& camera, const LandingOf& landingOf) const {
  const auto inView = [&](float share) {
    const std::optional<sc::Vec3> landing = landingOf(aim * share);
    return !landing || Contains(camera, *landing);
  };
  if (inView(1.0f)) return aim;
  // Share 0 is taken as inside without a test. If the limit lies at 0.6, the search tries 0.5,
  // 0.75, then 0.625; returning the inner bound keeps to the last share that passed.
  float inside = 0.0f;
  float outside = 1.0f;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = 0.5f * (inside + outside);
    (inView(middle) ? inside : outside) = middle;
  }
  return aim * inside;
}

}  // namespace Brindle::Gameplay
