/*
 * Draws small interface scenes and compares chosen pixels with the colours they should have. Each
 * test builds its elements, calls frame() to step the world and read the picture back, then probes
 * that stored picture, so a later change to an element shows only after another frame(). Probe
 * positions count from the lower-left corner of the surface and sit on both sides of the edges
 * under test. The expected values allow a small difference per channel for rounding.
 */
#include "UiTestScreen.h"

#include "engine/core/Log.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/gl/UiRoundedPanel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SnappingScrollView.h"

namespace sc::testing {
namespace {

// Colours read back from the picture, in whole steps up to 255. The Color constants below are what
// elements are given, in the range 0 to 1.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};

constexpr Color kRedColor{1, 0, 0};
constexpr Color kGreenColor{0, 1, 0};
constexpr Color kBlueColor{0, 0, 1};

using UiDrawing = UiTestScreen;

TEST_F(UiDrawing, PanelBarAndRadialFillsColourTheirShare) {
  RectTransform& root = makeCanvas().rectTransform();
  makePanel(root, {10, 370, 100, 100}, kRedColor);

  Image& bar = makePanel(root, {10, 300, 200, 40}, kGreenColor);
  bar.setType(ImageType::Filled);
  bar.setFillMethod(FillMethod::Horizontal);
  // Half of 200 ends the bar at x = 110, which the probes at 105 and 115 bracket.
  bar.setFillAmount(0.5f);

  // A quarter turn clockwise from the bottom edge: the lower-left quadrant.
  Image& dial = makePanel(root, {60, 60, 160, 160}, kBlueColor);
  dial.setType(ImageType::Filled);
  dial.setFillMethod(FillMethod::Radial360);
  dial.setFillOrigin(0);
  dial.setFillAmount(0.25f);
  frame();

  // The dial is centred on (140, 140). Blue is probed on the diagonal of its lower-left quadrant
  // and on either side of it, and the other three quadrants must stay black.
  expectPixels({{60, 420, kRed},
                {5, 420, kBlack},
                {115, 420, kBlack},
                {50, 320, kGreen},
                {105, 320, kGreen},
                {115, 320, kBlack},
                {200, 320, kBlack},
                {100, 100, kBlue},
                {130, 75, kBlue},
                {75, 130, kBlue},
                {180, 100, kBlack},
                {100, 180, kBlack},
                {180, 180, kBlack}});
}

TEST_F(UiDrawing, CanvasGroupAlphaAndTintFadeWhatIsBelow) {
  RectTransform& root = makeCanvas().rectTransform();
  makePanel(root, {0, 0, 100, 100}, Color::white());
  RectTransform& faded = makeElement(root, "Faded", {100, 0, 170, 100});
  faded.gameObject().addComponent<CanvasGroup>().setAlpha(0.5f);
  makePanel(faded, {0, 0, 80, 100}, Color::white());
  // The element starts at x = 180 on screen, 100 from its parent plus its own 80. Its tint
  // multiplies the white and adds its own alpha to the group's: 0.5 x 0.5 leaves a quarter of red.
  makePanel(faded, {80, 0, 90, 100}, Color::white()).setStateTint({1, 0, 0, 0.5f});
  frame();

  // Half of white over black is 127.5, read as 128; a quarter of red is about 64. The first panel
  // is not under the group and keeps full white.
  expectPixels({{50, 50, kWhite}, {140, 50, {128, 128, 128}}, {230, 50, {64, 0, 0}}});

  faded.gameObject().getComponent<CanvasGroup>()->setAlpha(0.0f);
  frame();
  expectPixels({{50, 50, kWhite}, {140, 50, kBlack}, {230, 50, kBlack}});
}

TEST_F(UiDrawing, LaterSiblingsChildrenAndHigherCanvasesDrawOnTop) {
  // The canvas with the higher order is created first, so drawing in order of creation would put
  // the wrong one on top.
  RectTransform& back = makeCanvas(1).rectTransform();
  makePanel(back, {0, 0, 60, 60}, {1, 1, 0});
  RectTransform& front = makeCanvas(0).rectTransform();
  makePanel(front, {0, 0, 60, 60}, kRedColor);  // under the yellow one: its canvas sorts lower

  Image& first = makePanel(front, {100, 100, 100, 100}, kRedColor);
  // Placed in its parent's units, so it covers 110 to 140 on screen in both directions.
  makePanel(*first.rectTransform(), {10, 10, 30, 30}, kGreenColor);
  makePanel(front, {150, 150, 100, 100}, kBlueColor);
  frame();

  // Red and blue overlap from 150 to 200, where the later sibling wins; (160, 120) lies in red
  // alone and (230, 230) in blue alone.
  expectPixels({{30, 30, kYellow}, {120, 120, kGreen}, {170, 170, kBlue}, {160, 120, kRed}, {230, 230, kBlue}});

  // Moving red to the end of its siblings flips the overlap to red, while blue stays visible
  // outside it.
  first.transform().setAsLastSibling();
  frame();
  expectPixels({{170, 170, kRed}, {230, 230, kBlue}});
}

TEST_F(UiDrawing, ScrollViewMasksClipTheirContentAndNestedMasksIntersect) {
  RectTransform& root = makeCanvas().rectTransform();
  RectTransform& outer = makeElement(root, "Outer", {50, 100, 100, 200});
  // The view shows x 50 to 150 and y 100 to 300. The red panel inside it spans x 10 to 250, so
  // both of its ends have to be cut.
  outer.gameObject().addComponent<SnappingScrollView>();
  makePanel(outer, {-40, 0, 240, 100}, kRedColor);  // wider than the view on both sides

  // On screen this is x 100 to 200 and y 220 to 280; cut by the outer view, only x 100 to 150 may
  // show.
  RectTransform& inner = makeElement(outer, "Inner", {50, 120, 100, 60});  // reaches past the outer right edge
  inner.gameObject().addComponent<SnappingScrollView>();
  makePanel(inner, {-60, -20, 220, 100}, kBlueColor);
  frame();

  // At y = 250, x = 160 is inside the inner view but outside the outer one, so it is black only if
  // the two masks intersect. The probe at (120, 290) is the reverse: inside the outer view, above
  // the inner one.
  expectPixels({{60, 150, kRed},
                {140, 150, kRed},
                {30, 150, kBlack},
                {170, 150, kBlack},
                {120, 250, kBlue},
                {140, 250, kBlue},
                {90, 250, kBlack},
                {160, 250, kBlack},
                {120, 290, kBlack}});

  // Without the outer mask, red shows beyond the view on both sides and the inner view reaches its
  // own right edge at 200, so (160, 250) turns blue.
  outer.gameObject().getComponent<SnappingScrollView>()->setClipsContent(false);
  frame();
  expectPixels({{30, 150, kRed}, {170, 150, kRed}, {160, 250, kBlue}});
}

TEST_F(UiDrawing, ReferenceCanvasScalesOntoTheLetterboxedHighDensityPicture) {
  // Made directly because makeCanvas() would switch the canvas to units of screen pixels and
  // bypass the scaling under test.
  Canvas& canvas = world.createObject("Canvas").addComponent<Canvas>();  // 1080 x 1920 reference
  makePanel(canvas.rectTransform(), {400, 800, 400, 400}, kGreenColor);

  struct Case {
    int surfaceWidth, surfaceHeight;
    Vec2 screen;
    PixelRect expected;  // the panel on the surface
  };
  // A picture 270 wide is a quarter of 1080, so 400 and 800 become 100 and 200. With a 135 point
  // screen the canvas scales by an eighth and the two surface pixels per point bring it back to
  // the same place.
  const Case cases[] = {
      {270, 480, {270, 480}, {100, 200, 100, 100}},
      {370, 480, {270, 480}, {150, 200, 100, 100}},  // 50 pixels of black bar each side
      {270, 480, {135, 240}, {100, 200, 100, 100}},  // two surface pixels per screen point
  };
  for (const Case& c : cases) {
    // The surface and the screen size must both be set before frame(), as they decide the scale
    // and the offset of the picture drawn there.
    ASSERT_TRUE(resizeSurface(c.surfaceWidth, c.surfaceHeight));
    world.input().setScreenSize(c.screen);
    frame();
    const PixelRect& e = c.expected;
    // The probe messages name only a pixel, so this adds which case failed.
    SCOPED_TRACE(::testing::Message() << "surface " << c.surfaceWidth << "x" << c.surfaceHeight << ", screen "
                                      << c.screen.x << "x" << c.screen.y);
    // Probes stay two pixels away from the edge pixels on either side, which tolerates rounding
    // there yet catches a wrong scale or offset.
    expectPixels({{e.x + 2, e.y + 2, kGreen},
                  {e.x + e.width - 3, e.y + e.height - 3, kGreen},
                  {e.x - 2, e.y + 50, kBlack},
                  {e.x + e.width + 1, e.y + 50, kBlack},
                  {e.x + 50, e.y - 2, kBlack},
                  {e.x + 50, e.y + e.height + 1, kBlack}});
  }
}

TEST_F(UiDrawing, SlicedSpritesKeepTheirBorderAndTintMultiplies) {
  // 8 x 8: a red ring two pixels wide around a blue centre.
  TextureImage frameImage{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool ring = x < 2 || y < 2 || x >= 6 || y >= 6;
      std::uint8_t* p = &frameImage.rgba[(y * 8 + x) * 4];
      // Green is never written, because the vector starts out filled with zeros.
      p[0] = ring ? 255 : 0;
      p[2] = ring ? 0 : 255;
      p[3] = 255;
    }
  world.system<TextureLibrary>().add("frame", frameImage, true);

  RectTransform& root = makeCanvas().rectTransform();
  Image& sliced = makePanel(root, {20, 20, 200, 100}, Color::white());
  // The two pixel border is kept at two units on screen while the middle stretches: 21 is still
  // red and 23 already blue.
  sliced.setSprite({"frame", {8, 8}, {2, 2, 2, 2}});
  sliced.setType(ImageType::Sliced);
  Image& tinted = makePanel(root, {20, 200, 80, 80}, {0.5f, 0.5f, 0.5f});
  // Without a sliced type or a border the whole picture stretches tenfold, so the ring becomes 20
  // wide. Half grey halves each channel, 255 to 128.
  tinted.setSprite({"frame", {8, 8}, {}});

  // Capturing starts before frame(), so a message logged while drawing is caught. A sprite whose
  // picture is unknown still draws as a plain white panel.
  log::Capture log;
  Image& missing = makePanel(root, {150, 200, 50, 50}, Color::white());
  missing.setSprite({"no-such-picture", {}, {}});
  frame();

  expectPixels({{21, 21, kRed},
                {218, 118, kRed},
                {120, 21, kRed},
                {21, 70, kRed},
                {23, 23, kBlue},
                {120, 70, kBlue},
                {216, 116, kBlue},
                {60, 240, {0, 0, 128}},
                {22, 202, {128, 0, 0}},
                {175, 225, kWhite}});
  EXPECT_TRUE(log.contains("no-such-picture"));
}

TEST_F(UiDrawing, RoundedPanelsCutTheirCornersAndDrawTheirBorder) {
  RectTransform& root = makeCanvas().rectTransform();
  Image& panel = makePanel(root, {50, 50, 100, 100}, kBlueColor);
  UiRoundedPanel& look = panel.gameObject().addComponent<UiRoundedPanel>();
  look.setCornerRadius(30);
  look.setBorderWidth(6);
  look.setBorderColor({1, 1, 0});
  frame();

  // The corner arc is centred 30 in from both sides, at (80, 80). Pixel (52, 52) is about 39 away
  // and cut off, (60, 60) about 28 away and within the border ring of 24 to 30, (65, 65) about 21
  // away and already fill.
  expectPixels({{52, 52, kBlack},
                {147, 147, kBlack},
                {60, 60, kYellow},
                {65, 65, kBlue},
                {100, 52, kYellow},
                {52, 100, kYellow},
                {100, 60, kBlue},
                {100, 100, kBlue}});
}

}  // namespace
}  // namespace sc::testing
