/*
 * Pins down the easing curves, which map a progress of 0 to 1 onto an eased one. One test checks
 * both ends and the clamping of input outside that range for each ease, one compares chosen points
 * with known values, and one makes sure that the overshooting curves really leave the range.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <utility>

namespace sc {
namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it relies on consecutive values with Linear first and InOutBounce
  // last; an ease placed after InOutBounce would go untested.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(easedProgress(ease, 0.0f), 0.0f, 1e-6f) << "ease " << i;
    EXPECT_NEAR(easedProgress(ease, 1.0f), 1.0f, 1e-6f) << "ease " << i;
    EXPECT_NEAR(easedProgress(ease, -2.0f), 0.0f, 1e-6f) << "clamped below, ease " << i;
    EXPECT_NEAR(easedProgress(ease, 3.0f), 1.0f, 1e-6f) << "clamped above, ease " << i;
  }
}

TEST(Ease, KnownValuesAlongTheWay) {
  // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375.
  const struct {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(easedProgress(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, OvershootingEasesLeaveTheUnitRange) {
  // Starting from the unit range, these move only if a curve goes outside it.
  float lowest = 0.0f, highest = 1.0f;
  for (int i = 1; i < 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    lowest = std::min(lowest, easedProgress(Ease::InBack, t));
    highest = std::max(highest, easedProgress(Ease::OutElastic, t));
  }
  EXPECT_LT(lowest, -0.09f);
  EXPECT_GT(highest, 1.3f);
}

}  // namespace
}  // namespace sc
