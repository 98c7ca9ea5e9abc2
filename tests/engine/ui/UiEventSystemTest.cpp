/*
 * Checks which interface element a touch reaches and what happens there. Each test builds canvases
 * and elements in a fresh world, then either asks the event system for the element at a point or
 * queues pointer input and steps a frame so that the input is routed. Where elements overlap, the
 * probe point shows which candidate wins. Canvas units match screen pixels here and the origin is
 * the lower-left corner, so an image at 300 with size 600 covers 300 to 900.
 */
#include "UiTestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

#include <vector>

namespace sc::testing {
namespace {

// A game component that wants taps, recording what reached it.
class TapRecorder final : public Component, public PointerHandler {
 public:
  void onPointerDown(const PointerEvent&) override { calls.push_back("down"); }
  void onPointerUp(const PointerEvent&) override { calls.push_back("up"); }
  void onPointerClick(const PointerEvent&) override { calls.push_back("click"); }
  // Kept in order of arrival and compared as a whole list, so a missing, extra or misplaced call
  // fails the test. Clear it between gestures.
  std::vector<std::string> calls;
};

class UiRouting : public UiTestWorld {
 protected:
  // Turns a miss into an empty string, so hits and misses are checked with the same comparison. An
  // element probed for must therefore have a name.
  std::string hitName(Vec2 at) {
    GameObject* hit = events().elementAt(at);
    return hit ? hit->name() : "";
  }
};

TEST_F(UiRouting, TopmostIsTheLastDrawnAcrossSiblingsChildrenAndCanvases) {
  Canvas& low = makeCanvas("Low", 0);
  RectTransform& back = makeImage(low.rectTransform(), "Back", {0, 0, 600, 600});
  makeImage(low.rectTransform(), "Front", {300, 300, 600, 600});
  makeImage(back, "BackChild", {0, 0, 100, 100});
  Canvas& high = makeCanvas("High", 5);
  makeImage(high.rectTransform(), "Popup", {800, 800, 200, 200});
  // Created later but sorted lower: under everything of "High" and "Low".
  Canvas& lowest = makeCanvas("Lowest", -1);
  makeImage(lowest.rectTransform(), "Backdrop", {0, 0, 1080, 1920});

  EXPECT_EQ(hitName({350, 350}), "Front");      // later sibling over the earlier one
  EXPECT_EQ(hitName({50, 50}), "BackChild");    // a child over its parent
  EXPECT_EQ(hitName({200, 200}), "Back");
  // Popup covers 800 to 1000 and Front reaches 900, so both lie under this point and sort order 5
  // beats 0.
  EXPECT_EQ(hitName({850, 850}), "Popup");      // the higher canvas over "Front"
  EXPECT_EQ(hitName({1000, 1800}), "Backdrop");

  // Puts High below even Lowest at -1, so Popup now loses to Front although neither element
  // changed.
  high.setSortOrder(-2);
  EXPECT_EQ(hitName({850, 850}), "Front");
  // Deactivating Back takes BackChild out with it, which leaves only Backdrop under (50, 50).
  back.gameObject().setActive(false);
  EXPECT_EQ(hitName({50, 50}), "Backdrop");
  lowest.setEnabled(false);
  EXPECT_EQ(hitName({1000, 1800}), "");
}

TEST_F(UiRouting, OnlyRaycastTargetsCatchTouches) {
  Canvas& canvas = makeCanvas();
  RectTransform& button = makeImage(canvas.rectTransform(), "Button", {0, 0, 400, 400});
  RectTransform& label = makeElement(button, "Label", {0, 0, 400, 400});
  Text& text = label.gameObject().addComponent<Text>();
  EXPECT_EQ(hitName({10, 10}), "Button");  // a text lets touches through unless asked
  text.setRaycastTarget(true);
  EXPECT_EQ(hitName({10, 10}), "Label");
  button.gameObject().getComponent<Image>()->setRaycastTarget(false);
  // A disabled text catches nothing even though its raycast flag is still set, and the button
  // behind it has given up its own flag.
  text.setEnabled(false);
  EXPECT_EQ(hitName({10, 10}), "");
}

TEST_F(UiRouting, CanvasGroupsLetTouchesThroughAndMultiplyAlpha) {
  Canvas& canvas = makeCanvas();
  makeImage(canvas.rectTransform(), "Behind", {0, 0, 500, 500});
  RectTransform& panel = makeImage(canvas.rectTransform(), "Panel", {0, 0, 500, 500});
  RectTransform& inner = makeImage(panel, "Inner", {0, 0, 100, 100});
  CanvasGroup& panelGroup = panel.gameObject().addComponent<CanvasGroup>();
  CanvasGroup& innerGroup = inner.gameObject().addComponent<CanvasGroup>();
  panelGroup.setAlpha(0.5f);
  innerGroup.setAlpha(0.4f);
  inner.gameObject().getComponent<Image>()->setColor({1, 1, 1, 0.5f});
  // 0.5 from the panel * 0.4 from the inner group * 0.5 from the image's own colour = 0.1.
  // effectAt covers the groups alone, so it gives 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(inner.gameObject().getComponent<Image>()->displayColor().a, 0.1f);
  EXPECT_FLOAT_EQ(CanvasGroup::effectAt(inner.gameObject()).alpha, 0.2f);

  panelGroup.setBlocksRaycasts(false);
  EXPECT_EQ(hitName({300, 300}), "Behind");
  // Inner's own group still blocks, but one group above it that doesn't is enough to let the touch
  // through.
  EXPECT_EQ(hitName({50, 50}), "Behind");
  innerGroup.setIgnoreParentGroups(true);  // cuts the chain: blocks again, alpha is its own
  EXPECT_EQ(hitName({50, 50}), "Inner");
  EXPECT_FLOAT_EQ(CanvasGroup::effectAt(inner.gameObject()).alpha, 0.4f);

  panelGroup.setShown(false);
  // The chain has to be joined again, or hiding the panel would not reach Inner.
  innerGroup.setIgnoreParentGroups(false);
  const CanvasGroupEffect hidden = CanvasGroup::effectAt(inner.gameObject());
  EXPECT_EQ(hidden.alpha, 0.0f);
  EXPECT_FALSE(hidden.interactable);
  EXPECT_FALSE(hidden.blocksRaycasts);
  panelGroup.setEnabled(false);  // a disabled group has no effect
  EXPECT_EQ(hitName({50, 50}), "Inner");
}

TEST_F(UiRouting, PointerOverBlockingElementIsDecidedWhenInputIsRouted) {
  Canvas& canvas = makeCanvas();
  RectTransform& bar = makeImage(canvas.rectTransform(), "Bar", {0, 1720, 1080, 200});
  CanvasGroup& group = bar.gameObject().addComponent<CanvasGroup>();
  EXPECT_FALSE(events().isPointerOverBlockingElement());

  // This press is never released: the moves below drag one held pointer out of the bar, whose
  // lower edge is at 1720, and back in.
  press({540, 1800});
  EXPECT_TRUE(events().isPointerOverBlockingElement());
  moveTo({540, 900});  // the water below the bar
  EXPECT_FALSE(events().isPointerOverBlockingElement());
  moveTo({540, 1800});
  group.setAlpha(0.0f);  // invisible still blocks
  // The pointer stays where it is, but a frame must pass for the changed group to count, since the
  // answer is settled during routing.
  frame();
  EXPECT_TRUE(events().isPointerOverBlockingElement());
  group.setBlocksRaycasts(false);
  frame();
  EXPECT_FALSE(events().isPointerOverBlockingElement());
}

TEST_F(UiRouting, GameComponentsReceiveTapsFromTheirChildrenUnlessGroupsForbid) {
  Canvas& canvas = makeCanvas();
  RectTransform& card = makeImage(canvas.rectTransform(), "Card", {100, 100, 300, 300});
  makeImage(card, "Icon", {10, 10, 50, 50});
  TapRecorder& recorder = card.gameObject().addComponent<TapRecorder>();

  tap({120, 120});  // on the icon: found by looking up from it
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down", "up", "click"}));

  recorder.calls.clear();
  press({120, 120});
  moveTo({700, 700});  // released elsewhere: no click
  release();
  // The up still goes to the card that took the press, although the pointer is at (700, 700) by
  // then.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down", "up"}));

  recorder.calls.clear();
  card.gameObject().addComponent<CanvasGroup>().setInteractable(false);
  tap({120, 120});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"up"}));  // only the ending, never a click
  EXPECT_TRUE(events().elementAt({120, 120}));                  // it still blocks the touch
}

TEST_F(UiRouting, FindTappableSkipsWhatATapCouldNotReach) {
  Canvas& canvas = makeCanvas();
  // Five candidates share the searched name and each is ruled out for a different reason, so an
  // empty result needs all five checks to work.
  RectTransform& hidden = makeImage(canvas.rectTransform(), "PlayButton", {0, 0, 100, 100});
  hidden.gameObject().setActive(false);
  RectTransform& locked = makeImage(canvas.rectTransform(), "PlayButton", {100, 0, 100, 100});
  locked.gameObject().addComponent<Button>().setInteractable(false);
  RectTransform& faded = makeImage(canvas.rectTransform(), "PlayButton", {200, 0, 100, 100});
  faded.gameObject().addComponent<CanvasGroup>().setShown(false);
  RectTransform& collapsed = makeImage(canvas.rectTransform(), "PlayButton", {300, 0, 100, 100});
  collapsed.transform().setLocalScale(Vec3(0.0f));
  makeImage(canvas.rectTransform(), "PlayButton", {2000, 0, 100, 100});  // off the screen
  EXPECT_FALSE(events().findTappable("PlayButton"));

  // A button whose picture is its child is tapped at the picture's centre.
  RectTransform& live = makeElement(canvas.rectTransform(), "PlayButton", {400, 500, 300, 300});
  Button& button = live.gameObject().addComponent<Button>();
  makeImage(live, "Art", {0, 0, 200, 100});
  // Art covers 400 to 600 across and 500 to 600 up, which puts its centre at (500, 550). The
  // centre of the button's own rectangle, (550, 650), lies above the picture, where a tap would
  // hit nothing.
  const std::optional<Vec2> centre = events().findTappable("PlayButton");
  ASSERT_TRUE(centre);
  EXPECT_EQ(*centre, Vec2(500, 550));
  EXPECT_FALSE(events().findTappable("NoSuchButton"));

  int clicks = 0;
  auto connection = button.onClick.subscribe([&] { ++clicks; });
  // Shows that the returned point really works: the touch lands on Art and the click reaches the
  // button on its parent.
  tap(*centre);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sc::testing
