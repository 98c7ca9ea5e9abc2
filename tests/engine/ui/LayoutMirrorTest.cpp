/*
 * Flips UI subtrees left to right and checks the geometry together with the settings that have a
 * side: text alignment, fill origin, slider direction and row padding. The first test mirrors a
 * header twice, expecting reflected rects and then the original state. The second mirrors a row
 * whose children are placed by a layout group, so it needs a frame before the rects are read,
 * whereas the header's rects are read straight after the call.
 */
#include "UiTestWorld.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutMirror.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sc::testing {
namespace {

class LayoutMirror : public UiTestWorld {};

// Compares each component on its own, so a failure shows which one is off and for which element.
void expectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-2f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-2f) << what;
}

TEST_F(LayoutMirror, EveryElementMovesToTheOtherSideAndASecondMirrorGivesTheLayoutBack) {
  Canvas& canvas = makeCanvas();
  // A header: a counter at the top-left, a stretched band with an inset label, a button at the
  // top-right anchored by its own corner.
  RectTransform& header = makeElement(canvas.rectTransform(), "Header", {0, 1700, 1080, 220});
  RectTransform& counter = makeElement(header, "Counter", {36, 60, 330, 104});
  RectTransform& band = header.addChild("Band");
  band.setAnchors({0.0f, 0.0f}, {0.6f, 1.0f});
  band.setOffsetMin({40.0f, 10.0f});
  band.setOffsetMax({-20.0f, -10.0f});
  RectTransform& button = header.addChild("Button");
  button.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  button.setPivot({1.0f, 1.0f});
  button.setSizeDelta({124.0f, 124.0f});
  button.setAnchoredPosition({-36.0f, -36.0f});
  Text& label = counter.gameObject().addComponent<Text>();
  label.setAlignment(UiAlignment::TopLeft);
  Image& fill = band.gameObject().addComponent<Image>();
  fill.setType(ImageType::Filled);
  fill.setFillMethod(FillMethod::Horizontal);
  Slider& slider = button.gameObject().addComponent<Slider>();
  slider.setDirection(SliderDirection::LeftToRight);

  const Rect counterBefore = counter.canvasRect();
  const Rect bandBefore = band.canvasRect();
  const Rect buttonBefore = button.canvasRect();
  // Reflects a rect across the 1080 unit width: the counter at x 36, 330 wide, lands at 1080 - 36
  // - 330 = 714. The header starts at x 0 and fills that width, so reflecting within the header
  // gives the same numbers; a narrower or shifted header would need another formula.
  const auto mirroredOf = [](const Rect& r) { return Rect{1080.0f - r.x - r.width, r.y, r.width, r.height}; };

  mirrorHorizontally(header);
  expectRect(counter.canvasRect(), mirroredOf(counterBefore), "counter");
  expectRect(band.canvasRect(), mirroredOf(bandBefore), "band");
  expectRect(button.canvasRect(), mirroredOf(buttonBefore), "button");
  EXPECT_EQ(label.alignment(), UiAlignment::TopRight);
  EXPECT_EQ(fill.fillOrigin(), 1) << "the fill grows from the right";
  EXPECT_EQ(slider.direction(), SliderDirection::RightToLeft);

  // The second call must undo the anchors, pivots and offsets as well as the sided settings, or an
  // element would drift with each switch.
  mirrorHorizontally(header);
  expectRect(counter.canvasRect(), counterBefore, "counter back");
  expectRect(band.canvasRect(), bandBefore, "band back");
  expectRect(button.canvasRect(), buttonBefore, "button back");
  EXPECT_EQ(label.alignment(), UiAlignment::TopLeft);
  EXPECT_EQ(fill.fillOrigin(), 0);
  EXPECT_EQ(slider.direction(), SliderDirection::LeftToRight);
}

TEST_F(LayoutMirror, ARowLinesUpFromTheRightWithItsPaddingSwapped) {
  Canvas& canvas = makeCanvas();
  RectTransform& row = makeElement(canvas.rectTransform(), "Row", {40, 600, 1000, 200});
  HorizontalLayoutGroup& group = row.gameObject().addComponent<HorizontalLayoutGroup>();
  // Left and right padding differ on purpose, so that a mirror which forgot to swap them would
  // show.
  group.setPadding({10, 30, 0, 0});
  group.setSpacing(10);
  RectTransform& first = makeElement(row, "First", {0, 0, 100, 50});
  RectTransform& second = makeElement(row, "Second", {0, 0, 200, 50});
  frame();
  EXPECT_NEAR(first.canvasRect().x, 50.0f, 1e-2f);
  EXPECT_NEAR(second.canvasRect().x, 160.0f, 1e-2f);

  mirrorHorizontally(row);
  frame();
  // The old left padding of 10 now counts from the row's right edge at 1040, so First ends at
  // 1030; with the padding unswapped it would end at 1010. Second ends one width and one gap
  // earlier, at 920.
  EXPECT_NEAR(first.canvasRect().x + first.canvasRect().width, 1040.0f - 10.0f, 1e-2f) << "first at the right";
  EXPECT_NEAR(second.canvasRect().x + second.canvasRect().width, 1040.0f - 10.0f - 100.0f - 10.0f, 1e-2f);
}

}  // namespace
}  // namespace sc::testing
