/*
 * Checks that a safe-area element turns the screen's safe rectangle into anchors, as fractions of
 * the screen, and updates them when that rectangle or the screen changes.
 */
#include "UiTestWorld.h"

#include "engine/core/Log.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenSafeArea.h"

namespace sc::testing {
namespace {

class SafeAreaFit : public UiTestWorld {
 protected:
  SafeAreaFit() {
    Canvas& canvas = makeCanvas();
    rect = &canvas.rectTransform().addChild("SafeArea");
    rect->setAnchors({0, 0}, {1, 1});
    // With no size beyond its anchors, the element's rectangle shows exactly where they lie.
    rect->setSizeDelta({0, 0});
  }
  SafeArea& addSafeArea() { return rect->gameObject().addComponent<SafeArea>(); }

  RectTransform* rect;
};

TEST_F(SafeAreaFit, AnchorsFollowTheSafeRectangle) {
  SafeArea& area = addSafeArea();
  EXPECT_EQ(rect->anchorMin(), Vec2(0, 0));
  EXPECT_EQ(rect->anchorMax(), Vec2(1, 1));

  // A notch of 120 pixels at the top, a home bar of 60 at the bottom.
  world.system<ScreenSafeArea>().setRect({0, 60, 1080, 1740});
  frame();
  EXPECT_EQ(rect->canvasRect(), (Rect{0, 60, 1080, 1740}));
  // Only the top inset is dropped; the bottom one stays at 60 / 1920.
  area.setIgnoreNotch(true);
  EXPECT_EQ(rect->anchorMax(), Vec2(1, 1));
  EXPECT_FLOAT_EQ(rect->anchorMin().y, 60.0f / 1920.0f);

  world.input().setScreenSize({540, 960});  // the safe rectangle is clipped to the new screen
  frame();
  // Clipping leaves 540 x 900 starting at y = 60, so the same 60 pixels are now a larger fraction.
  EXPECT_EQ(rect->anchorMin(), Vec2(0, 60.0f / 960.0f));
  EXPECT_EQ(rect->anchorMax(), Vec2(1, 1));
}

TEST_F(SafeAreaFit, AnUnusableRectangleMeansTheWholeScreen) {
  log::Capture log;
  world.system<ScreenSafeArea>().setRect({0, 0, 1080, -5});
  EXPECT_TRUE(log.contains("not usable"));
  addSafeArea();
  EXPECT_EQ(rect->canvasRect(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace sc::testing
