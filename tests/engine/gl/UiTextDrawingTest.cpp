/*
 * Draws text labels and judges them by where bright pixels fall, rather than by exact glyph
 * shapes. The fixture adds a label builder and an ink counter to the shared screen fixture; tests
 * change a label, call frame() and then count, because counting reads the last picture kept. Two
 * tests also look into the renderer's text cache, for the chosen font size and for the number of
 * layouts made.
 */
#include "UiTestScreen.h"

#include "engine/ui/Text.h"

#include <string>

namespace sc::testing {
namespace {

class UiTextDrawing : public UiTestScreen {
 protected:
  static constexpr Rect kBox{20, 200, 230, 80};

  Text& makeText(std::string content, UiAlignment alignment = UiAlignment::Center, Rect area = kBox) {
    // The canvas is made with the first label and shared by later ones in the same test. A new
    // fixture object per test starts again with a null root.
    if (!root) root = &makeCanvas().rectTransform();
    Text& text = makeElement(*root, "Label", area).gameObject().addComponent<Text>();
    text.setText(std::move(content));
    text.setFontSize(28);
    text.setAlignment(alignment);
    return text;
  }

  // Columns are counted from the surface's left edge, not the box's. With no ink inside, left is
  // the picture width and right is 0.
  struct Ink {
    int inside = 0;
    int outside = 0;
    int left = 0, right = 0;  // ink columns, inside
  };

  // Pixels brighter than the black background, inside the box and more than `margin` outside it.
  Ink inkAround(Rect box, int margin = 3) const {
    Ink ink;
    ink.left = pictureWidth();
    for (int y = 0; y < pictureHeight(); ++y)
      for (int x = 0; x < pictureWidth(); ++x) {
        const Rgb c = pixel(x, y);
        // Faint pixels, such as the softest glyph edges, count as background.
        if (c.r + c.g + c.b < 60) continue;
        // The pixel's centre decides which side of the box it belongs to.
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        if (box.contains({cx, cy})) {
          ++ink.inside;
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
        } else if (cx < box.x - margin || cx > box.x + box.width + margin || cy < box.y - margin ||
                   cy > box.y + box.height + margin) {
          // Ink in the band up to `margin` wide around the box is counted in neither total, so a
          // slight overhang of a glyph is tolerated.
          ++ink.outside;
        }
      }
    return ink;
  }

  RectTransform* root = nullptr;
};

TEST_F(UiTextDrawing, EveryScriptDrawsInkInsideItsBox) {
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"en", "Catch the big fish!"}, {"ar", "اصطد السمكة الكبيرة"}, {"ja", "大きな魚を釣ろう"},
      {"he", "תפוס את הדג"},         {"th", "จับปลาตัวใหญ่"},
  };
  // One label is reused for all the languages, so each pass also needs the new text to replace the
  // previous one on screen.
  Text& text = makeText("");
  for (const Case& c : cases) {
    text.setText(c.text);
    frame();
    const Ink ink = inkAround(kBox);
    EXPECT_GT(ink.inside, 300) << c.language;
    EXPECT_EQ(ink.outside, 0) << c.language;
  }
}

TEST_F(UiTextDrawing, LeftAlignedTextStartsAtTheReadingEdge) {
  Text& english = makeText("Fish", UiAlignment::Left, {20, 300, 230, 60});
  Text& hebrew = makeText("דג", UiAlignment::Left, {20, 100, 230, 60});
  frame();
  const Ink left = inkAround({20, 300, 230, 60});
  const Ink right = inkAround({20, 100, 230, 60});
  // The boxes run from x 20 to 250 with their middle at 135. English must start within 10 pixels
  // of the left edge, and Hebrew, with the same Left setting, must end within 10 of the right
  // edge.
  EXPECT_LT(left.left, 30);
  EXPECT_LT(left.right, 135);
  EXPECT_GT(right.left, 135);
  EXPECT_GT(right.right, 240);

  // Right alignment is physical in every language, as a translation asks for it.
  english.setAlignment(UiAlignment::Right);
  hebrew.setAlignment(UiAlignment::Right);
  frame();
  EXPECT_GT(inkAround({20, 300, 230, 60}).left, 135);
  EXPECT_GT(inkAround({20, 100, 230, 60}).left, 135);
}

TEST_F(UiTextDrawing, ColourTagsColourTheirGlyphsOverTheTextColour) {
  Text& text = makeText("<color=#ff0000>WWW</color> WWW", UiAlignment::Center, {20, 200, 230, 60});
  text.setColor({0, 1, 0});
  frame();
  int red = 0, green = 0, redOnRight = 0;
  for (int y = 200; y < 260; ++y)
    for (int x = 20; x < 250; ++x) {
      const Rgb c = pixel(x, y);
      // Glyph edges blended with black can fall below both thresholds, so only solid pixels are
      // counted.
      const bool isRed = c.r > 150 && c.g < 40;
      const bool isGreen = c.g > 150 && c.r < 40;
      red += isRed;
      green += isGreen;
      // The red word comes first in a centred line, so none of it may pass the middle of the box.
      if (isRed && x > 135) ++redOnRight;
      // Strong red and green in one pixel would mean that the tag was mixed with the text colour.
      // Had the two been multiplied, red would come out black and its count would stay at 0.
      EXPECT_FALSE(c.r > 40 && c.g > 40) << "at " << x << ", " << y << ": " << c;
    }
  EXPECT_GT(red, 100);
  EXPECT_GT(green, 100);
  EXPECT_EQ(redOnRight, 0);
}

TEST_F(UiTextDrawing, BestFitShrinksALongWordOntoOneLineInsideItsBox) {
  constexpr Rect kButton{20, 200, 160, 60};
  Text& text = makeText("Überspringen", UiAlignment::Center, kButton);
  text.setFontSize(40);
  frame();
  // Shows first that the word spills at size 40, so the later check for no ink outside really
  // depends on the fitting.
  EXPECT_GT(inkAround(kButton).outside, 0) << "too long at full size";

  text.setWraps(false);
  text.setBestFit(true, 12);
  frame();
  const Ink ink = inkAround(kButton);
  EXPECT_GT(ink.inside, 200);
  EXPECT_EQ(ink.outside, 0);
  // Asks for the block with the button's size and a scale of 1, as the canvas uses screen pixels.
  // One line and a size below 40 show that the word shrank instead of wrapping.
  const TextBlock& block = renderer->texts().blockFor(text, {kButton.width, kButton.height}, 1.0f);
  EXPECT_EQ(block.lines.size(), 1u);
  EXPECT_LT(block.fontSize, 40.0f);
}

TEST_F(UiTextDrawing, TextIsLaidOutAgainOnlyWhenItChanges) {
  Text& text = makeText("Level 7", UiAlignment::Center);
  frame();
  const TextBlockCache& cache = renderer->texts();
  const std::size_t first = cache.layoutsMade();
  EXPECT_EQ(first, 1u);

  frame();
  // Moving and recolouring affect only how the finished layout is drawn, so the count must not
  // rise.
  text.transform().setLocalPosition(text.transform().localPosition() + Vec3(10, 5, 0));
  text.setColor({1, 0, 0});
  frame();
  EXPECT_EQ(cache.layoutsMade(), first);
  // The label's box shifted by (10, 5).
  EXPECT_GT(inkAround({30, 205, 230, 80}).inside, 100) << "drawn where it moved";

  // Each change gets its own frame, so text, font size and box size must each cause one layout,
  // three in all.
  text.setText("Level 8");
  frame();
  text.setFontSize(20);
  frame();
  text.rectTransform()->setSize({200, 80});
  frame();
  EXPECT_EQ(cache.layoutsMade(), first + 3);

  world.destroy(text.gameObject());
  frame();
  frame();
  EXPECT_EQ(cache.size(), 0u);
  // The tiny box puts nearly the whole picture outside it; just the 4 by 4 pixels in the
  // lower-left corner go uncounted there.
  EXPECT_EQ(inkAround({0, 0, 1, 1}).outside, 0) << "nothing left on screen";
}

}  // namespace
}  // namespace sc::testing
