#include "UiTestWorld.h"

#include "engine/ui/Slider.h"

#include <limits>
#include <vector>

namespace sc::testing {
namespace {

class SliderTouches : public UiTestWorld {
 protected:
  SliderTouches() {
    Canvas& canvas = makeCanvas();
    // A bar from x = 140 to 940 with a fill area and a handle area inset by nothing.
    RectTransform& bar = makeImage(canvas.rectTransform(), "Energy", {140, 900, 800, 60});
    slider = &bar.gameObject().addComponent<Slider>();
    RectTransform& fillArea = makeElement(bar, "FillArea", {0, 0, 800, 60});
    fill = &makeImage(fillArea, "Fill", {0, 0, 0, 0});
    fill->setAnchors({0, 0}, {1, 1});
    slider->setFillRect(fill);
    slider->setRange(0, 100);
    connection = slider->onValueChanged.subscribe([this](float v) { reported.push_back(v); });
  }

  Slider* slider;
  RectTransform* fill;
  std::vector<float> reported;
  ScopedConnection connection;
};

TEST_F(SliderTouches, DragMapsThePointerAlongTheTrackAndClamps) {
  press({340, 930});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->value(), 25.0f);
  moveTo({740, 930});
  EXPECT_FLOAT_EQ(slider->value(), 75.0f);
  moveTo({1060, 400});  // far past the end, and off the bar
  EXPECT_FLOAT_EQ(slider->value(), 100.0f);
  moveTo({0, 930});
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  release();
  EXPECT_EQ(reported, (std::vector<float>{25.0f, 75.0f, 100.0f, 0.0f}));

  slider->setDirection(SliderDirection::RightToLeft);
  tap({340, 930});
  EXPECT_FLOAT_EQ(slider->value(), 75.0f);
  EXPECT_NEAR(fill->canvasRect().x, 140 + 200, 1e-3f);  // the fill grows from the right edge

  slider->setInteractable(false);
  tap({840, 930});
  EXPECT_FLOAT_EQ(slider->value(), 75.0f);
}

TEST_F(SliderTouches, ValueIsClampedRoundedAndShownByTheFill) {
  slider->setValue(250.0f);
  EXPECT_FLOAT_EQ(slider->value(), 100.0f);
  slider->setValue(40.0f);
  EXPECT_NEAR(fill->canvasRect().width, 320.0f, 1e-3f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);

  slider->setWholeNumbers(true);
  slider->setValue(12.5f);  // halves go to the even neighbour
  EXPECT_FLOAT_EQ(slider->value(), 12.0f);
  slider->setRange(20, 30);  // the value follows the new range
  EXPECT_FLOAT_EQ(slider->value(), 20.0f);

  reported.clear();
  slider->setValueWithoutNotify(25.0f);
  slider->setValue(25.0f);  // unchanged: no event
  slider->setValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(reported.empty());
  EXPECT_FLOAT_EQ(slider->value(), 25.0f);
}

}  // namespace
}  // namespace sc::testing
