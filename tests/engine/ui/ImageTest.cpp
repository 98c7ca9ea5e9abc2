/*
 * Checks which part of its rectangle an image fills or draws, for fill methods, origins and
 * amounts and for a sprite with preserved aspect. Both tests use one 400 x 200 image, whose
 * settings carry over from step to step.
 */
#include "UiTestWorld.h"

#include "engine/core/Log.h"

#include <limits>

namespace sc::testing {
namespace {

class ImageFill : public UiTestWorld {
 protected:
  ImageFill() {
    Canvas& canvas = makeCanvas();
    image = makeImage(canvas.rectTransform(), "CheckMark", {0, 0, 400, 200}).gameObject().getComponent<Image>();
  }
  Image* image;
};

TEST_F(ImageFill, BarFillsCoverTheirShareFromTheOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect expected;  // local, the pivot is the lower-left corner
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {0, 0, 100, 200}},
      {FillMethod::Horizontal, 1, 0.25f, {300, 0, 100, 200}},
      {FillMethod::Vertical, 0, 0.5f, {0, 0, 400, 100}},
      {FillMethod::Vertical, 1, 2.0f, {0, 0, 400, 200}},  // amount clamps to 1
      {FillMethod::Radial360, 2, 0.3f, {0, 0, 400, 200}},  // a sweep covers the whole rect
  };
  image->setType(ImageType::Filled);
  for (const Case& c : cases) {
    image->setFillMethod(c.method);
    image->setFillOrigin(c.origin);
    image->setFillAmount(c.amount);
    EXPECT_EQ(image->filledRect(), c.expected) << static_cast<int>(c.method) << " origin " << c.origin;
  }
  // NaN passes through a clamp made of plain comparisons, so it is handled apart and becomes 0.
  image->setFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(image->fillAmount(), 0.0f);

  log::Capture log;
  image->setFillMethod(FillMethod::Horizontal);
  // A horizontal bar starts from side 0 or 1; another number is logged and falls back to 0.
  image->setFillOrigin(3);
  EXPECT_EQ(image->fillOrigin(), 0);
  EXPECT_TRUE(log.contains("no fill origin 3"));
}

TEST_F(ImageFill, PreservedAspectCentresTheSpriteAndNativeSizeFitsIt) {
  image->setSprite({"fish", {100, 100}, {}});
  EXPECT_EQ(image->drawnRect(), (Rect{0, 0, 400, 200}));
  image->setPreserveAspect(true);
  // The square sprite is limited by the height of 200, which leaves 100 free on either side.
  EXPECT_EQ(image->drawnRect(), (Rect{100, 0, 200, 200}));
  image->setNativeSize();
  EXPECT_EQ(image->rectTransform()->size(), Vec2(100, 100));
}

}  // namespace
}  // namespace sc::testing
