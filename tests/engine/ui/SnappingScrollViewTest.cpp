#include "UiTestWorld.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/SnappingScrollView.h"

#include <vector>

namespace sc::testing {
namespace {

// An 800-wide viewport in the middle of the screen showing pages of its own size side by side.
class PagedView : public UiTestWorld {
 protected:
  static constexpr float kPage = 800.0f;

  PagedView() {
    Canvas& canvas = makeCanvas();
    RectTransform& viewport = makeImage(canvas.rectTransform(), "Levels", {140, 600, kPage, 800});
    view = &viewport.gameObject().addComponent<SnappingScrollView>();
    content = &makeElement(viewport, "Content", {0, 0, kPage, 800});
    content->gameObject().addComponent<HorizontalLayoutGroup>();
    view->setContent(content);
    world.templates().add("LevelPanel", [](World& w, Transform* parent) -> GameObject& {
      RectTransform& panel = RectTransform::ensureOn(w.createObject("LevelPanel", parent));
      panel.gameObject().addComponent<Image>();
      panel.setSizeDelta({kPage, 800});
      return panel.gameObject();
    });
    for (int i = 0; i < 5; ++i) view->addPage("LevelPanel");
    view->setup();
    connection = view->onPageChanged.subscribe([this](int page) { changes.push_back(page); });
  }

  float contentX() const { return content->anchoredPosition().x; }
  void settle(int frames = 90) {
    for (int i = 0; i < frames; ++i) frame();
  }
  // Drags by dx in steps of `step` pixels per frame, then holds still for `holdFrames`.
  void drag(float dx, float step, int holdFrames) {
    Vec2 at{540, 1000};
    press(at);
    const int steps = static_cast<int>(std::abs(dx) / step);
    for (int i = 0; i < steps; ++i) moveTo(at += Vec2(dx > 0 ? step : -step, 0));
    for (int i = 0; i < holdFrames; ++i) frame();
    release();
  }

  SnappingScrollView* view;
  RectTransform* content;
  std::vector<int> changes;
  ScopedConnection connection;
};

TEST_F(PagedView, SnapsToTheNearestPageAfterADragAndReportsPageChanges) {
  ASSERT_EQ(view->pageCount(), 5);
  EXPECT_EQ(contentX(), 0.0f);

  drag(-560, 80, 30);  // past half a page, then held still: no coasting
  EXPECT_TRUE(view->isMoving());
  settle();
  EXPECT_FLOAT_EQ(contentX(), -kPage);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_FALSE(view->isMoving());

  drag(-240, 80, 30);  // less than half a page: back to page 1
  settle();
  EXPECT_FLOAT_EQ(contentX(), -kPage);

  drag(-160, 80, 0);  // a quick flick coasts on to the next page
  settle();
  EXPECT_FLOAT_EQ(contentX(), -2 * kPage);
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));

  drag(+4000, 200, 0);  // held at the first page, never beyond
  EXPECT_LE(contentX(), 1e-3f);
  settle();
  EXPECT_NEAR(contentX(), 0.0f, 1e-3f);
  EXPECT_EQ(changes.back(), 0);
}

TEST_F(PagedView, GoesToPagesByIndexAnimatedOrAtOnce) {
  view->goToPage(3, true);
  EXPECT_EQ(view->currentPage(), 3);
  frame();
  EXPECT_LT(contentX(), 0.0f);
  EXPECT_GT(contentX(), -3 * kPage);  // on its way
  settle(60);
  EXPECT_FLOAT_EQ(contentX(), -3 * kPage);

  log::Capture log;
  view->goToPage(9, false);
  EXPECT_TRUE(log.contains("no page 9"));
  EXPECT_EQ(view->currentPage(), 4);
  EXPECT_FLOAT_EQ(contentX(), -4 * kPage);
  EXPECT_EQ(changes, (std::vector<int>{3, 4}));

  view->setStartingPage(2);
  view->addPage("LevelPanel");
  view->setup();
  EXPECT_EQ(view->pageCount(), 6);
  EXPECT_FLOAT_EQ(contentX(), -2 * kPage);
  EXPECT_FALSE(view->addPage("NoSuchPanel"));
}

TEST_F(PagedView, ButtonsOnPagesClickOnTapsButNotOnDragsOrOutsideTheMask) {
  std::vector<GameObject*> pages = view->pages();
  int clicks = 0;
  auto connection = pages[0]->addComponent<Button>().onClick.subscribe([&] { ++clicks; });
  pages[1]->addComponent<Button>();

  drag(-240, 80, 30);  // starts on the button: the view takes the touch over
  EXPECT_EQ(clicks, 0);
  settle();
  tap({540, 1000});
  EXPECT_EQ(clicks, 1);

  // Page 1 lies right of the viewport, still on the screen: masked away.
  EXPECT_EQ(events().elementAt({1000, 1000}), nullptr);
  EXPECT_EQ(view->maskRect(), (Rect{140, 600, kPage, 800}));
}

}  // namespace
}  // namespace sc::testing
