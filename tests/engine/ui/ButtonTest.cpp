/*
 * Drives a button with simulated touches and checks when it counts a click and which state and
 * tint it shows. The fixture puts one button on a canvas and counts its click events; the tests
 * press, move and release at points on or off it.
 */
#include "UiTestWorld.h"

#include "engine/ui/Button.h"

#include <vector>

namespace sc::testing {
namespace {

class ButtonTouches : public UiTestWorld {
 protected:
  ButtonTouches() {
    canvas = &makeCanvas();
    // Covers x 100 to 500 and y 100 to 300, so {300, 200} is its centre.
    RectTransform& rect = makeImage(canvas->rectTransform(), "Play", {100, 100, 400, 200});
    button = &rect.gameObject().addComponent<Button>();
    connection = button->onClick.subscribe([this] { ++clicks; });
  }

  Canvas* canvas;
  Button* button;
  int clicks = 0;
  ScopedConnection connection;
};

TEST_F(ButtonTouches, ClicksOnlyWhenPressedAndReleasedOverIt) {
  const Vec2 on{300, 200}, off{800, 1000};
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // press at the first point, move through the rest, release
    int clicks;
  };
  const Case cases[] = {
      {"tap", {on}, 1},
      {"slid off before release", {on, off}, 0},
      {"pressed elsewhere, released on it", {off, on}, 0},
      {"slid off and back", {on, off, on}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button, so the count starts over for each.
    clicks = 0;
    press(c.path.front());
    for (std::size_t i = 1; i < c.path.size(); ++i) moveTo(c.path[i]);
    release();
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ButtonTouches, DoesNotClickWhenNotInteractableOrCovered) {
  button->setInteractable(false);
  tap({300, 200});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->state(), ButtonState::Disabled);

  button->setInteractable(true);
  // Added after the button under the same parent and covering the full canvas, so it lies on top
  // and takes the tap.
  makeImage(canvas->rectTransform(), "Curtain", {0, 0, 1080, 1920});
  tap({300, 200});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTouches, StateTintsItsImage) {
  Image& image = *button->targetImage();
  press({300, 200});
  EXPECT_EQ(button->state(), ButtonState::Pressed);
  for (int i = 0; i < 10; ++i) frame();  // longer than the fade
  EXPECT_EQ(image.stateTint(), button->colors().pressed);
  EXPECT_FLOAT_EQ(image.displayColor().r, button->colors().pressed.r);

  moveTo({800, 1000});
  // Sliding off while still pressed already returns the button to normal, before the release.
  EXPECT_EQ(button->state(), ButtonState::Normal);
  release();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(image.stateTint(), button->colors().normal);
}

}  // namespace
}  // namespace sc::testing
