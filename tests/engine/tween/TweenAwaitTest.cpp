/*
 * Steps a world frame by frame and checks who hears how a tween ended: a suspended routine, an
 * onComplete chain, or nobody once the callback's owner is destroyed. The first test runs the same
 * move and delay both ways and compares the frame stamps they leave. Time passes in steps of 0.25
 * s, so a 0.5 s tween ends on its second step.
 */
#include "engine/core/Behaviour.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

// Runs one routine and writes down, with the frame, what it saw.
class Waiter : public Behaviour {
 public:
  std::vector<std::string> seen;
  void note(const std::string& what) { seen.push_back(what + " @" + std::to_string(world().time().frameCount)); }
};

using TweenAwaitTest = TweenTest;

TEST_F(TweenAwaitTest, ARoutineGoesOnWhereAnOnCompleteChainWouldAndHearsHowTheTweenEnded) {
  Transform& boat = makeObject("boat");
  Waiter& waiter = boat.gameObject().addComponent<Waiter>();
  std::vector<std::string> chain;
  tweens.moveTo(makeObject("other"), Vec3(1.0f), 0.5f).onComplete([&] {
    chain.push_back("moved @" + std::to_string(world.time().frameCount));
    tweens.delayedCall(waiter, 0.5f, [&] { chain.push_back("waited @" + std::to_string(world.time().frameCount)); }, true);
  });
  TweenHandle doomed = tweens.moveTo(makeObject("doomed"), Vec3(5.0f), 10.0f);
  // The lambda captures nothing and takes all it needs as parameters: the closure is a temporary
  // that dies with this statement, while the parameters live on in the coroutine frame.
  waiter.startRoutine([](Waiter& w, TweenSystem& t, TweenHandle doomed) -> Routine {
    const bool moved = co_await t.moveTo(w.transform(), Vec3(1.0f), 0.5f);
    w.note(moved ? "moved" : "cut short");
    const bool waited = co_await t.delay(w, 0.5f).setUnscaledTime();
    w.note(waited ? "waited" : "cut short");
    const bool killed = co_await doomed;
    w.note(killed ? "doomed ended" : "doomed killed");
  }(waiter, tweens, doomed));

  world.setTimeScale(1.0f);
  steps(2);  // the moves end
  world.setTimeScale(0.0f);
  steps(3);  // the unscaled delay runs while the game is held
  // Killed between frames 5 and 6, so the routine notes it on the next step, with false from
  // co_await.
  doomed.kill();
  steps(1);
  EXPECT_EQ(waiter.seen, (std::vector<std::string>{"moved @2", "waited @4", "doomed killed @6"}));
  EXPECT_EQ(chain, (std::vector<std::string>{"moved @2", "waited @4"}));
  EXPECT_EQ(boat.position(), Vec3(1.0f));
}

TEST_F(TweenAwaitTest, AnOwnersCallbacksAreDroppedWithTheOwner) {
  Transform& coin = makeObject("coin");
  GameObject& panel = world.createObject("panel");
  int started = 0;
  int completed = 0;
  // Both callbacks belong to panel, not to the coin that moves, so destroying panel silences
  // onComplete while the tween still runs to its end.
  tweens.moveTo(coin, Vec3(1.0f), 0.5f).onStart(panel, [&] { ++started; }).onComplete(panel, [&] { ++completed; });
  steps(1);
  world.destroy(panel);
  steps(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 0) << "the coin lands, but the panel that asked is gone";
  EXPECT_EQ(coin.position(), Vec3(1.0f));
}

}  // namespace
}  // namespace sc
