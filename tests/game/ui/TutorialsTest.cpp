// The level's aiming hand and the hand that follows the finger, in a world with a camera looking
// at the water as the game's does.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/FreshStaticState.h"
#include "ui/tutorials/Tutorial.h"
#include "ui/tutorials/showHandCursor.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace tutorial_test {
namespace {

using Brindle::UI::showHandCursor;
using Brindle::UI::Tutorial;

// Runs the aiming hand and the cursor hand in a small world, frame by frame, with queued pointer
// input. The fixture owns the world, a tagged main camera and a level transform; each test hands
// that transform to a Build function, then steps and reads the hand's place, scale or visibility.
// Pointer events are only queued, so a frame has to run between a touch and the check of what it
// did.
constexpr float kFrame = 1.0f / 60.0f;
constexpr sc::Vec3 kProp{0.0f, 0.0f, 0.0f};
constexpr sc::Vec3 kHole{0.0f, 0.0f, 3.5f};

class Tutorials : public sc::test::FreshStaticState {
 protected:
  Tutorials() {
    world.input().setScreenSize({1080.0f, 1920.0f});
    sc::GameObject& camera = world.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<sc::Camera>();
    // From 14 up and 9 back, a 50 degree pitch meets the water near z = -9 + 14 / tan 50 = 2.7,
    // between the prop at 0 and the hole at 3.5.
    camera.transform().setPositionAndRotation({0.0f, 14.0f, -9.0f}, sc::rotationFromEuler({50.0f, 0.0f, 0.0f}));
    level = &world.createObject("Level").transform();
  }
  // Runs before the world member and the base fixture are destroyed, so the shutdown still finds
  // both whole.
  ~Tutorials() override { world.shutdown(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Queues press and release together at mid-width of the 1080 wide screen, then runs two frames
  // for them to be handled.
  void tap() {
    world.input().queuePointerDown({540.0f, 900.0f});
    world.input().queuePointerUp();
    step(2);
  }

  sc::World world;
  sc::Transform* level = nullptr;
};

TEST_F(Tutorials, TheHandShowsAfterTwoSecondsAndSweepsTowardsTheSchoolUntilTheFirstTouch) {
  Tutorial& tutorial = Tutorial::Build(*level, kProp, kHole);
  sc::Transform* hand = tutorial._hand.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(tutorial._targetPosition, kHole + sc::Vec3(0.0f, Tutorial::kRaiseOverHole, 0.0f));
  // 110 frames are 1.83 s; the 12 more below make 122, or 2.03 s, so the hand has barely begun its
  // sweep when it is measured.
  step(110);
  EXPECT_FALSE(tutorial.IsHandShown()) << "not before two seconds";
  step(12);
  ASSERT_TRUE(tutorial.IsHandShown());
  const sc::Vec3 start = kProp + sc::Vec3(0.0f, Tutorial::kRaiseOverProp, 0.0f);
  const float fromStart = glm::distance(hand->position(), start);
  EXPECT_LT(fromStart, 0.2f) << "it starts over the prop";

  // A sweep is 75 frames, easing in: after 40 it is well on its way, then it starts over.
  step(40);
  const float onItsWay = glm::distance(hand->position(), start);
  EXPECT_GT(onItsWay, fromStart + 0.5f);
  EXPECT_LT(glm::distance(hand->position(), tutorial._targetPosition), glm::distance(start, tutorial._targetPosition));
  // 40 + 36 = 76 frames, one more than a sweep, so the hand has started over.
  step(36);
  EXPECT_LT(glm::distance(hand->position(), start), onItsWay) << "back at the start for the next sweep";

  tap();
  EXPECT_FALSE(tutorial._isTutorial);
  // Asks the reference again, because the raw hand pointer taken above must not be read once the
  // object is destroyed.
  EXPECT_EQ(tutorial._hand.get(), nullptr) << "the hand is gone for good";
  step(300);
  EXPECT_FALSE(tutorial.IsHandShown());
}

TEST_F(Tutorials, ATouchInTheFirstTwoSecondsRemovesTheHandBeforeItEverShows) {
  Tutorial& tutorial = Tutorial::Build(*level, kProp, kHole);
  step(30);
  tap();
  EXPECT_EQ(tutorial._hand.get(), nullptr);
  bool everShown = false;
  // Looks after each frame, so even a brief flash counts; the run goes to about 4.5 s, well past
  // the two seconds.
  for (int i = 0; i < 240; ++i) {
    step();
    everShown = everShown || tutorial.IsHandShown();
  }
  EXPECT_FALSE(everShown);
}

TEST_F(Tutorials, TheCursorHandFollowsTheFingerAndShowsOrPressesIn) {
  struct Case {
    bool alwaysShow;
    bool shownBefore, shownWhilePressed, shownAfter;
    float scaleWhilePressed;
  };
  for (const Case& c : {Case{false, false, true, false, 1.0f},
                        Case{true, true, true, true, showHandCursor::kPressedScale}}) {
    showHandCursor& cursor = showHandCursor::Build(*level, c.alwaysShow);
    const sc::SpriteRenderer& sprite = *cursor._handSprite.get();
    const sc::Transform& hand = *cursor._hand.get();
    step();
    EXPECT_EQ(sprite.enabled(), c.shownBefore) << c.alwaysShow;
    world.input().queuePointerDown({200.0f, 400.0f});
    step();
    EXPECT_EQ(sprite.enabled(), c.shownWhilePressed) << c.alwaysShow;
    EXPECT_NEAR(hand.localScale().x, c.scaleWhilePressed, 1e-5f) << c.alwaysShow;
    const sc::Camera& camera = *sc::Camera::findMain(world);
    const sc::Vec3 onScreen = camera.worldToScreenPoint(cursor.worldPosition);
    EXPECT_NEAR(onScreen.x, 200.0f, 0.5f);
    EXPECT_NEAR(onScreen.y, 400.0f, 0.5f);
    // The hand sits _offset away from the point under the finger, so the screen checks use
    // worldPosition and the hand is held only to its distance.
    EXPECT_NEAR(glm::distance(hand.position(), cursor.worldPosition), glm::length(cursor._offset), 1e-4f);
    world.input().queuePointerMove({600.0f, 1000.0f});
    step();
    EXPECT_NEAR(camera.worldToScreenPoint(cursor.worldPosition).x, 600.0f, 0.5f) << "it follows the finger";
    world.input().queuePointerUp();
    step();
    EXPECT_EQ(sprite.enabled(), c.shownAfter) << c.alwaysShow;
    EXPECT_NEAR(hand.localScale().x, 1.0f, 1e-5f) << "the release gives the size back";
    // Removes this case's cursor, so that the next one does not share the pointer with it.
    world.destroy(cursor.gameObject());
    step();
  }
}

}  // namespace
}  // namespace tutorial_test
