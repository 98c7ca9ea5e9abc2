/*
 * Checks how anchors, pivot, offsets and size place a rectangle on its canvas, and how the canvas
 * scales to the screen. A table of placements gives expected rectangles as functions of the canvas
 * size, so the same entries hold for different screens. Other tests change the screen under
 * existing elements, compute scale factors, and hit-test a rotated and a flattened rectangle.
 */
#include "UiTestWorld.h"

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"

#include <functional>

namespace sc::testing {
namespace {

constexpr float kTolerance = 1e-3f;

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

struct Placement {
  const char* name;
  std::function<void(RectTransform&)> place;
  // A function rather than a fixed rectangle, because stretched and far-edge placements depend on
  // the canvas size.
  std::function<Rect(Vec2 canvas)> expected;  // in canvas units, origin lower-left
};

// The first entry must stay the stretched one, since the test that resizes the screen picks it by
// index.
const std::vector<Placement>& placements() {
  static const std::vector<Placement> table{
      {"stretched with offsets",
       [](RectTransform& r) {
         r.setAnchors({0, 0}, {1, 1});
         r.setOffsetMin({20, 30});
         // Measured from the upper-right anchor, so the insets add up: the width is c.x - 20 - 40.
         r.setOffsetMax({-40, -50});
       },
       [](Vec2 c) { return Rect{20, 30, c.x - 60, c.y - 80}; }},
      {"top-right corner",
       [](RectTransform& r) {
         r.setAnchors({1, 1}, {1, 1});
         r.setPivot({1, 1});
         r.setSizeDelta({200, 100});
         // Puts the pivot, here the upper-right corner, at (c.x - 10, c.y - 20); taking off the
         // size gives the lower-left corner at (c.x - 210, c.y - 120).
         r.setAnchoredPosition({-10, -20});
       },
       [](Vec2 c) { return Rect{c.x - 210, c.y - 120, 200, 100}; }},
      {"centre",
       [](RectTransform& r) {
         // Anchors and pivot keep their central defaults: the middle sits 100 above centre, and
         // half the height of 200 brings the lower edge back to c.y / 2.
         r.setSizeDelta({300, 200});
         r.setAnchoredPosition({0, 100});
       },
       [](Vec2 c) { return Rect{c.x / 2 - 150, c.y / 2, 300, 200}; }},
      {"bottom bar",
       [](RectTransform& r) {
         r.setAnchors({0, 0}, {1, 0});
         r.setPivot({0.5f, 0});
         // On the stretched axis the size is added to the distance between the anchors, so -100
         // leaves 50 free on both sides; on the other axis the anchors coincide and 150 is the
         // height itself.
         r.setSizeDelta({-100, 150});
         r.setAnchoredPosition({0, 40});
       },
       [](Vec2 c) { return Rect{50, 40, c.x - 100, 150}; }},
      {"centre anchors, top-left pivot",
       [](RectTransform& r) { r.setPivot({0, 1}); },
       [](Vec2 c) { return Rect{c.x / 2, c.y / 2 - 100, 100, 100}; }},
  };
  return table;
}

class RectLayout : public UiTestWorld {};

TEST_F(RectLayout, AnchorsAndPivotPlaceTheRectOnTwoScreens) {
  struct ScreenCase {
    Vec2 screen;
    // Screen pixels per canvas unit: 1280 / 1920 is 2/3, and 540 pixels divided by that make a
    // canvas 810 wide.
    float scale;
    Vec2 canvas;
  };
  // Matching height: a narrower screen gets a narrower canvas at the same height.
  const ScreenCase screens[] = {{{1080, 1920}, 1.0f, {1080, 1920}}, {{540, 1280}, 2.0f / 3.0f, {810, 1920}}};
  for (const ScreenCase& screen : screens) {
    world.input().setScreenSize(screen.screen);
    Canvas& canvas = makeCanvas();
    canvas.setMatchWidthOrHeight(1.0f);
    for (const Placement& p : placements()) {
      SCOPED_TRACE(std::string(p.name) + " on " + std::to_string(int(screen.screen.x)));
      RectTransform& element = canvas.rectTransform().addChild(p.name);
      p.place(element);
      const Rect expected = p.expected(screen.canvas);
      expectRect(element.canvasRect(), expected);
      expectRect(element.screenRect(), {expected.x * screen.scale, expected.y * screen.scale,
                                        expected.width * screen.scale, expected.height * screen.scale});
    }
  }
}

TEST_F(RectLayout, ElementsFollowTheirParentWhenTheScreenChanges) {
  Canvas& canvas = makeCanvas();
  canvas.setMatchWidthOrHeight(1.0f);
  RectTransform& panel = canvas.rectTransform().addChild("Panel");
  placements()[0].place(panel);  // stretched, 20/30 in from the lower-left, 40/50 from the upper-right
  RectTransform& badge = panel.addChild("Badge");
  badge.setAnchors({0, 1}, {0, 1});
  badge.setPivot({0, 1});
  badge.setAnchoredPosition({10, -10});
  // The panel's top is at 1870; 10 down and the default height of 100 put the badge's lower edge
  // at 1760.
  expectRect(badge.canvasRect(), {30, 1920 - 50 - 10 - 100, 100, 100});

  world.input().setScreenSize({540, 1280});  // canvas 810 x 1920
  expectRect(panel.canvasRect(), {20, 30, 750, 1840});
  // The canvas only became narrower, and the badge hangs from the panel's upper-left corner, so it
  // stays put.
  expectRect(badge.canvasRect(), {30, 1920 - 50 - 10 - 100, 100, 100});
  EXPECT_EQ(badge.anchoredPosition(), Vec2(10, -10));

  // Moving through the Transform moves the anchored position with it.
  badge.transform().setLocalPosition(badge.transform().localPosition() + Vec3(5, 0, 0));
  EXPECT_NEAR(badge.anchoredPosition().x, 15, kTolerance);
}

TEST_F(RectLayout, CanvasScaleFactorBlendsWidthAndHeightInLogSpace) {
  struct Case {
    Vec2 screen;
    float match;
    float expected;
  };
  // The reference is 1080 x 1920, so a 1440-wide screen has ratios 4/3 and 1. Halfway in log space
  // is the square root of 4/3, 1.1547, where a plain average would give 1.1667.
  const Case cases[] = {
      {{1080, 1920}, 0.0f, 1.0f},    {{540, 960}, 0.3f, 0.5f},      {{1440, 1920}, 0.0f, 4.0f / 3.0f},
      {{1440, 1920}, 1.0f, 1.0f},    {{1440, 1920}, 0.5f, 1.1547f}, {{1440, 1920}, 7.0f, 1.0f},  // match clamps
  };
  Canvas& canvas = makeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + " match " + std::to_string(c.match));
    world.input().setScreenSize(c.screen);
    canvas.setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f);
    EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), c.screen.x, 1e-2f);
  }

  canvas.setScaleMode(CanvasScaleMode::ConstantPixelSize);
  canvas.setConstantScaleFactor(2.0f);
  canvas.setConstantScaleFactor(-1.0f);  // refused
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);

  log::Capture log;
  world.input().setScreenSize({0, 0});
  // An empty screen would leave the canvas without a usable size, so the scale falls back to 1
  // even though the constant factor is still 2.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_TRUE(log.contains("scale 1"));
}

TEST_F(RectLayout, ContainsFollowsRotationAndRejectsCollapsedRects) {
  Canvas& canvas = makeCanvas();
  RectTransform& diamond = canvas.rectTransform().addChild("Diamond");  // 100 x 100 at the centre
  diamond.transform().setLocalRotation(rotationFromEuler({0, 0, 45}));
  const Vec2 centre{540, 960};
  EXPECT_TRUE(diamond.contains(centre));
  EXPECT_TRUE(diamond.contains(centre + Vec2(0, 69)));    // along the diagonal, half-diagonal is 70.7
  // This point is about 63.6 from the centre, straight towards a side that is only 50 away.
  EXPECT_FALSE(diamond.contains(centre + Vec2(45, 45)));  // inside the unrotated square, outside the diamond
  EXPECT_NEAR(diamond.screenRect().width, 141.42f, 0.01f);

  // A zero scale flattens the rectangle to a line and cannot be inverted, so even the centre
  // counts as outside.
  diamond.transform().setLocalScale({0, 1, 1});
  EXPECT_FALSE(diamond.contains(centre));
}

}  // namespace
}  // namespace sc::testing
