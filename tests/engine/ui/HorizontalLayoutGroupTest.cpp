/*
 * Builds rows of children with fixed sizes, lets frames run the layout pass, and compares the
 * resulting canvas rects with positions worked out by hand. One test goes through the combinations
 * of alignment, size control and expansion on a fresh row each time. The other keeps a single row
 * and changes a child's size, a child's position and the row's height after it has settled. Rects
 * are read only after a frame, because that is when the group places its children.
 */
#include "UiTestWorld.h"

#include "engine/ui/HorizontalLayoutGroup.h"

#include <functional>
#include <vector>

namespace sc::testing {
namespace {

class RowLayout : public UiTestWorld {};

TEST_F(RowLayout, PlacesActiveChildrenByPaddingSpacingAlignmentAndSizeControl) {
  struct Case {
    const char* name;
    std::function<void(HorizontalLayoutGroup&)> configure;
    std::vector<Rect> expected;  // canvas units; the row's top edge is at y = 800
  };
  const float third = 1.0f / 3.0f;
  // The padding is left 10, right 20, top 5 and bottom 15, so the children share x 50 to 1020 and
  // y 615 to 795. Left as they are, A gets y = 800 - 5 - 50 = 745 and B starts at 50 + 100 + 10 =
  // 160.
  const Case cases[] = {
      {"as they are, top-left",
       [](HorizontalLayoutGroup&) {},
       {{50, 745, 100, 50}, {160, 715, 200, 80}, {370, 735, 150, 60}}},
      {"centred",
       [](HorizontalLayoutGroup& g) { g.setChildAlignment(UiAlignment::Center); },
       {{300, 680, 100, 50}, {410, 665, 200, 80}, {620, 675, 150, 60}}},
      {"sizes controlled and expanded",
       [](HorizontalLayoutGroup& g) {
         // The preferred widths 0, 120 and 0 plus two gaps of 10 leave 970 - 140 = 830, and each
         // child gains a third of that, 276.67.
         g.setControlChildSize(true, true);
         g.setChildForceExpand(true, true);
       },
       {{50, 615, 276 + 2 * third, 180},
        {336 + 2 * third, 615, 396 + 2 * third, 180},
        {743 + third, 615, 276 + 2 * third, 180}}},
      {"slots expanded, children bottom-right in them",
       [](HorizontalLayoutGroup& g) {
         // The children keep their widths, so 970 - 470 = 500 is shared out and each slot grows by
         // 166.67. A's slot ends at 50 + 266.67 = 316.67, which puts A at 216.67.
         g.setChildForceExpand(true, false);
         g.setChildAlignment(UiAlignment::BottomRight);
       },
       {{216 + 2 * third, 615, 100, 50}, {493 + third, 615, 200, 80}, {870, 615, 150, 60}}},
      {"sizes controlled, preferred sizes",
       [](HorizontalLayoutGroup& g) { g.setControlChildSize(true, true); },
       {{50, 795, 0, 0}, {60, 755, 120, 40}, {190, 795, 0, 0}}},
  };

  Canvas& canvas = makeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& row = makeElement(canvas.rectTransform(), "Row", {40, 600, 1000, 200});
    HorizontalLayoutGroup& group = row.gameObject().addComponent<HorizontalLayoutGroup>();
    group.setPadding({10, 20, 5, 15});
    group.setSpacing(10);
    c.configure(group);
    std::vector<RectTransform*> children{&makeElement(row, "A", {0, 0, 100, 50}), &makeImage(row, "B", {0, 0, 200, 80}),
                                         &makeElement(row, "C", {0, 0, 150, 60})};
    // The sprite's 120 by 40 is B's preferred size; A and C have no content, so they shrink to
    // zero when sizes are controlled without expansion.
    children[1]->gameObject().getComponent<Image>()->setSprite({"fish", {120, 40}, {}});
    // An inactive child must take neither width nor a gap; counted, its 500 units would upset the
    // centred and expanded cases.
    makeElement(row, "Hidden", {0, 0, 500, 500}).gameObject().setActive(false);

    frame();  // laid out before input routing
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Rect actual = children[i]->canvasRect();
      const Rect& expected = c.expected[i];
      EXPECT_NEAR(actual.x, expected.x, 1e-2f) << children[i]->gameObject().name();
      EXPECT_NEAR(actual.y, expected.y, 1e-2f) << children[i]->gameObject().name();
      EXPECT_NEAR(actual.width, expected.width, 1e-2f) << children[i]->gameObject().name();
      EXPECT_NEAR(actual.height, expected.height, 1e-2f) << children[i]->gameObject().name();
    }
    frame();  // a second pass changes nothing
    EXPECT_NEAR(children[2]->canvasRect().x, c.expected[2].x, 1e-2f);
    world.destroyImmediately(row.gameObject());
  }
}

// A row laid out once is laid out every frame again: what changes after it settles must still move it.
TEST_F(RowLayout, ASettledRowFollowsWhatChangesAfterwards) {
  Canvas& canvas = makeCanvas();
  RectTransform& row = makeElement(canvas.rectTransform(), "Row", {40, 600, 1000, 200});
  HorizontalLayoutGroup& group = row.gameObject().addComponent<HorizontalLayoutGroup>();
  group.setPadding({10, 20, 5, 15});
  group.setSpacing(10);
  RectTransform& a = makeElement(row, "A", {0, 0, 100, 50});
  RectTransform& b = makeElement(row, "B", {0, 0, 200, 80});
  RectTransform& c = makeElement(row, "C", {0, 0, 150, 60});
  frame();
  frame();
  EXPECT_NEAR(c.canvasRect().x, 370.0f, 1e-2f);

  a.setSizeDelta({130, 50});
  frame();
  // B starts at 50 + 130 + 10 = 190 and C at 190 + 200 + 10 = 400, 30 further right than before.
  EXPECT_NEAR(b.canvasRect().x, 190.0f, 1e-2f);
  EXPECT_NEAR(c.canvasRect().x, 400.0f, 1e-2f);

  c.setAnchoredPosition({0, 0});  // moved by hand: the row puts it back
  frame();
  EXPECT_NEAR(c.canvasRect().x, 400.0f, 1e-2f);
  EXPECT_NEAR(c.canvasRect().y, 735.0f, 1e-2f);

  row.setSizeDelta({1000, 300});  // the row's top edge rises by 100
  frame();
  // Top alignment follows the new edge at y = 900: 900 - 5 - 50 = 845 for A, and 900 - 5 - 60 =
  // 835 for C.
  EXPECT_NEAR(a.canvasRect().y, 845.0f, 1e-2f);
  EXPECT_NEAR(c.canvasRect().y, 835.0f, 1e-2f);
  // The hit test sees the children where the row put them.
  a.gameObject().addComponent<Image>();
  frame();
  const Rect onScreen = a.screenRect();
  EXPECT_EQ(events().elementAt(onScreen.center()), &a.gameObject());
}

}  // namespace
}  // namespace sc::testing
