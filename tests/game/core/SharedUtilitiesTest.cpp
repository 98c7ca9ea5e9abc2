/*
 * Exercises small helpers shared across the game: singleton lookup, camera corners, number
 * conversion, shuffling, panel display, layers, colours, timed motion and the hand cursor. Tests
 * that need objects run in the fixture's world, where they build components, step frames and then
 * read transforms, sprites or the captured log. The pure conversions and the shuffle run without a
 * world. Some inputs are static or stored state, such as the colour index and the reduced motion
 * setting, so they are written before the event or activation that reads them.
 */
#include "core/ColorsController.h"
#include "core/GameController.h"
#include "core/LayersUtility.h"
#include "core/Motion.h"
#include "core/Runtime.h"
#include "core/SingletonMB.h"
#include "core/UsefulExtensions.h"
#include "core/showHandCursor.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/core/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

using namespace Brindle::Gameplay;
using game_test::GameFlowFixture;

// Minimal singleton whose destroy hook counts its calls, so a test can see that the base class
// reaches the hook of a derived class.
class Lighthouse : public Kestrel::Pattern::SingletonMB<Lighthouse> {
 public:
  // Static, so the count outlives each instance; a test must reset it before counting.
  static inline int specificCalls = 0;

 protected:
  void OnDestroySpecific() override { ++specificCalls; }
};

class SharedUtilitiesTest : public GameFlowFixture {};

TEST_F(SharedUtilitiesTest, SingletonFindsTheOneObjectAndWarnsAboutASecond) {
  EXPECT_EQ(Lighthouse::Instance(), nullptr) << "the base never creates one";
  Lighthouse& first = world.createObject("First").addComponent<Lighthouse>();
  EXPECT_EQ(Lighthouse::Instance(), &first);

  sc::log::Capture log;
  // The second object appears while the first is cached, so the lookup below returns the cache and
  // has no reason to search or warn.
  world.createObject("Second").addComponent<Lighthouse>();
  EXPECT_EQ(Lighthouse::Instance(), &first) << "the cached one while it lives";
  EXPECT_FALSE(log.contains("[Singleton]")) << "a cached instance is not looked up again";

  Lighthouse::specificCalls = 0;
  world.destroy(first.gameObject());
  // The frame lets the destruction take effect before the hook count and the fresh lookup are
  // checked.
  runFrames(1);
  EXPECT_EQ(Lighthouse::specificCalls, 1);
  Lighthouse* next = Lighthouse::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject().name(), "Second");

  world.createObject("Third").addComponent<Lighthouse>();
  world.destroy(next->gameObject());
  runFrames(1);
  // Third and Fourth are now both alive and the cached Second is gone, so the next lookup has to
  // search and meets two candidates.
  world.createObject("Fourth").addComponent<Lighthouse>();
  EXPECT_EQ(Lighthouse::Instance()->gameObject().name(), "Third");
  // The capture spans both searches: the one that found Second alone added no warning, the one
  // that met Third and Fourth added exactly one.
  EXPECT_EQ(log.count("[Singleton] An instance of "), 1);

  Lighthouse::SetActive(false);
  // The search must include inactive objects, because Third has just been switched off.
  EXPECT_FALSE(world.findObject("Third", true)->activeSelf());
}

TEST_F(SharedUtilitiesTest, ClipPointsAreTheCornersOfANarrowedView) {
  sc::GameObject& eye = world.createObject("Camera");
  eye.transform().setPosition({1.0f, 2.0f, 3.0f});
  sc::Camera& camera = eye.addComponent<sc::Camera>();
  camera.setFieldOfView(60.0f);
  camera.setAspect(0.5f);

  const auto points = UsefulExtensions::GetClipPoints(camera, 10.0f);
  // Half of the 60 degree field is 30 degrees, but the corners are expected at 27, inside the true
  // edge: tan 27° × 10 is about 5.095, where 30° would give 5.774. With aspect 0.5 the half width
  // is about 2.548, so the upper left corner is near (-1.548, 7.095, 13).
  const float h = std::tan(27.0f * 3.14159265f / 180.0f) * 10.0f;
  EXPECT_NEAR(h, 5.095f, 1e-3f);
  const float w = h * 0.5f;
  auto expectNear = [](sc::Vec3 a, sc::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  };
  expectNear(points.UpperLeft, {1.0f - w, 2.0f + h, 13.0f});
  expectNear(points.UpperRight, {1.0f + w, 2.0f + h, 13.0f});
  expectNear(points.LowerLeft, {1.0f - w, 2.0f - h, 13.0f});
  expectNear(points.LowerRight, {1.0f + w, 2.0f - h, 13.0f});
  expectNear(points.TopEdgeCenter(), {1.0f, 2.0f + h, 13.0f});
  expectNear(points.RightEdgeCenter(), {1.0f + w, 2.0f, 13.0f});
  // Size is the full extent, twice the half width. The tolerance is wider here because 2.548 is
  // itself rounded.
  EXPECT_NEAR(points.Size().x, 2.0f * 2.548f, 2e-3f);
  EXPECT_NEAR(points.Size().y, 2.0f * h, 1e-3f);
}

TEST(UsefulExtensionsTest, DoubleToIntTruncatesAndCapsAtTheTop) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Casting NaN or an out-of-range double straight to int is undefined in C++, so these inputs
  // have fixed results: 3e9 and NaN give the maximum, -1e12 the minimum. In range the fraction is
  // dropped towards zero, so -2.7 becomes -2.
  const std::pair<double, int> cases[] = {{3e9, kMax},           {-2.7, -2}, {2.7, 2},  {2147483647.0, kMax},
                                          {2147483646.9, 2147483646}, {std::nan(""), kMax}, {-1e12, std::numeric_limits<int>::min()}};
  for (auto [value, expected] : cases) EXPECT_EQ(UsefulExtensions::DoubleToInt(value), expected) << value;
}

TEST(UsefulExtensionsTest, ShuffleKeepsEveryElement) {
  std::vector<int> one{7};
  // Comparing addresses shows that the shuffle works in place and returns its argument, not a
  // copy.
  EXPECT_EQ(&UsefulExtensions::Shuffle(one), &one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many(50);
  std::iota(many.begin(), many.end(), 0);
  std::vector<int> shuffled = many;
  UsefulExtensions::Shuffle(shuffled);
  // With 50 distinct values, a fair shuffle leaves the order unchanged once in 50! runs, so this
  // check practically cannot fail by chance. Sorting afterwards shows that nothing was lost or
  // doubled.
  EXPECT_NE(shuffled, many);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
  std::vector<int> none;
  EXPECT_TRUE(UsefulExtensions::Shuffle(none).empty());
}

TEST_F(SharedUtilitiesTest, DisplayShowsOrHidesAGroup) {
  sc::CanvasGroup& group = world.createObject("Panel").addComponent<sc::CanvasGroup>();
  UsefulExtensions::Display(&group, false);
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(group.interactable());
  EXPECT_FALSE(group.blocksRaycasts());
  UsefulExtensions::Display(&group, true);
  EXPECT_EQ(group.alpha(), 1.0f);
  EXPECT_TRUE(group.interactable());
  EXPECT_TRUE(group.blocksRaycasts());
  // A null group must be accepted; the call has no expectation beyond returning without a crash.
  UsefulExtensions::Display(nullptr, true);
}

TEST_F(SharedUtilitiesTest, PlayerLayerIsNineteen) {
  sc::GameObject& fisher = world.createObject("Fisher");
  EXPECT_FALSE(LayersUtility::IsInPlayerMainLayer(fisher));
  fisher.setLayer(19);
  EXPECT_TRUE(LayersUtility::IsInPlayerMainLayer(fisher));
  // The mask is the single bit at the layer's id; an id of 3, for example, would give 8.
  EXPECT_EQ(LayersUtility::groundaLayerMask, 1 << LayersUtility::groundaLayerId);
}

TEST_F(SharedUtilitiesTest, ColoursFollowTheGameFlowsIndexOrTheOverride) {
  ColorsController& colors = world.createObject("Colors").addComponent<ColorsController>();
  sc::log::Capture log;
  // The index is set before the event is raised, since the handler reads it then. The event's own
  // argument, 0, does not reach the log.
  GameController::_colorIndex = 2;
  GameController::OnLevelLoaded.raise(0);
  // The index is still 2, so the second logged line, 5, proves that the override wins.
  colors._TEST = true;
  colors._testColors = 5;
  colors.Setolors();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"set colors = 2", "set colors = 5"}));
}

TEST_F(SharedUtilitiesTest, MotionPopsInAndFadesFromTheMomentOfEnabling) {
  sc::GameObject& badge = world.createObject("Badge");
  // Configured while inactive, so that enabling starts the motion with its fields set and with
  // scale 2 as the size to grow to.
  badge.setActive(false);
  badge.transform().setLocalScale(sc::Vec3(2.0f));
  sc::Image& image = badge.addComponent<sc::Image>();
  Motion& motion = badge.addComponent<Motion>();
  motion.scale = true;
  motion.time = 0.5f;
  motion.delay = 0.5f;
  motion.outTime = 0.25f;
  motion.outDelay = 3.0f;
  motion.fadeImage = true;
  motion.image = image;

  badge.setActive(true);
  EXPECT_EQ(badge.transform().localScale(), sc::Vec3(0.0f));
  EXPECT_EQ(image.color().a, 0.0f);
  // At 60 frames a second this ends at 0.5 s, just as the delay runs out. The next 40 frames pass
  // 1.0 s, delay plus time, and the last 140 reach 3.5 s, past outDelay plus outTime at 3.25 s
  // when counted from enabling.
  runFrames(30);
  EXPECT_LT(badge.transform().localScale().x, 0.1f) << "still waiting for its delay";
  runFrames(40);
  EXPECT_NEAR(badge.transform().localScale().x, 2.0f, 1e-3f);
  EXPECT_NEAR(image.color().a, 1.0f, 1e-3f);
  runFrames(140);
  EXPECT_NEAR(badge.transform().localScale().x, 0.0f, 1e-3f) << "scaled out after outDelay";

  badge.setActive(false);
  // Disabling leaves the scale at 1, neither the 0 it had shrunk to nor the 2 it started with.
  EXPECT_EQ(badge.transform().localScale(), sc::Vec3(1.0f));
}

// The wobble shakes its object; with reduced motion it stays still and still goes on its time.
TEST_F(SharedUtilitiesTest, MotionWobblesUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    Runtime::store().setInt("ReducedMotion", reduced ? 1 : 0);
    sc::GameObject& badge = world.createObject("Wobbling");
    badge.setActive(false);
    Motion& motion = badge.addComponent<Motion>();
    motion.whoop = true;
    motion.time = 0.5f;
    motion.outDelay = 2.0f;
    badge.setActive(true);
    // Keeps the largest tilt to either side, because a swing can pass through zero on the very
    // frame that is sampled.
    float turned = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
      runFrames(1);
      turned = std::max(turned, std::abs(sc::eulerFromRotation(badge.transform().localRotation()).z));
    }
    if (reduced)
      EXPECT_EQ(turned, 0.0f);
    else
      EXPECT_GT(turned, 1.0f);
    runFrames(200);
    EXPECT_NEAR(badge.transform().localScale().x, 0.0f, 1e-3f) << "scaled out after outDelay, reduced " << reduced;
    world.destroy(badge);
  }
}

TEST_F(SharedUtilitiesTest, HandCursorFollowsThePointerAndShowsWhileHeld) {
  sc::GameObject& eye = world.createObject("Main Camera");
  eye.setTag("MainCamera");
  sc::Camera& camera = eye.addComponent<sc::Camera>();
  sc::GameObject& hand = world.createObject("Hand");
  sc::SpriteRenderer& sprite = hand.addComponent<sc::SpriteRenderer>("hand");
  sprite.setEnabled(false);
  {
    // The scope holds back the cursor's start until the block closes, so it wakes with its hand
    // and sprite already assigned.
    sc::ConstructionScope scope(world);
    auto& cursor = world.createObject("Cursor").addComponent<showHandCursor>();
    cursor._hand = hand.transform();
    cursor._handSprite = sprite;
    cursor._offset = {0.0f, -0.1f, 0.0f};
  }
  world.input().queuePointerDown({270.0f, 480.0f});
  runFrames(1);
  EXPECT_TRUE(sprite.enabled());
  // The hand belongs at the pointer's world point on the near plane, shifted by the cursor's
  // offset.
  const sc::Vec3 expected = camera.screenToWorldPoint({270.0f, 480.0f, camera.nearClip()}) + sc::Vec3(0.0f, -0.1f, 0.0f);
  EXPECT_NEAR(hand.transform().position().y, expected.y, 1e-4f);
  EXPECT_NEAR(hand.transform().position().z, expected.z, 1e-4f);
  world.input().queuePointerUp();
  runFrames(1);
  EXPECT_FALSE(sprite.enabled());
}

TEST_F(SharedUtilitiesTest, AlwaysShownHandSqueezesOnPress) {
  sc::GameObject& hand = world.createObject("Hand");
  sc::SpriteRenderer& sprite = hand.addComponent<sc::SpriteRenderer>("hand");
  sprite.setEnabled(false);
  {
    sc::ConstructionScope scope(world);
    auto& cursor = world.createObject("Cursor").addComponent<showHandCursor>();
    cursor._alwaysShow = true;
    cursor._hand = hand.transform();
    cursor._handSprite = sprite;
  }
  // No frame has run since the scope closed, so the always shown hand must be switched on as the
  // cursor starts, not by a press.
  EXPECT_TRUE(sprite.enabled());
  world.input().queuePointerDown({10.0f, 10.0f});
  runFrames(1);
  EXPECT_NEAR(hand.transform().localScale().x, 0.9f, 1e-6f);
  world.input().queuePointerUp();
  runFrames(1);
  EXPECT_NEAR(hand.transform().localScale().x, 1.0f, 1e-6f);
  // Releasing restores the size but must not hide the sprite, unlike the hand that shows only
  // while held.
  EXPECT_TRUE(sprite.enabled());
}

}  // namespace
