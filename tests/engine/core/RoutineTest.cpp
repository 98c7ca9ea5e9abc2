/*
 * Checks on which frame a coroutine resumes after each kind of wait, and what ends it early. A
 * routine runs at once up to its first co_await, and world.step then resumes it when its wait is
 * over. Runner marks each point it reaches with the current frame number, so the tests can compare
 * frames instead of measuring time.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

// With this step, frame n falls at about n * 0.1 s, both in real time and in game time at scale 1.
constexpr float kFrame = 0.1f;

class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  // Gives the frame of the first entry with this name, or -1 if there is none. The "@" is part of
  // the match, so "child" finds "child@8" and not "child-end@9".
  int frameOf(const std::string& what) const {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].starts_with(what + "@")) return std::stoi(log[i].substr(what.size() + 1));
    return -1;
  }
  void mark(const std::string& what) { log.push_back(what + "@" + std::to_string(world().time().frameCount)); }

  Routine waits() {
    mark("begin");
    co_await nextFrame();
    mark("next");
    co_await waitSeconds(0.35f);
    mark("scaled");
    co_await waitRealSeconds(0.2f);
    mark("real");
    co_await child();
    mark("after-child");
  }
  Routine child() {
    mark("child");
    co_await nextFrame();
    mark("child-end");
  }
  // Never finishes by itself, so any end the tests see was caused from outside.
  Routine forever() {
    for (;;) {
      mark("tick");
      co_await nextFrame();
    }
  }
};

TEST(Routine, WaitsResumeAtTheRightFrames) {
  World world;
  auto& runner = world.createObject("runner").addComponent<Runner>();
  world.step(kFrame);  // frame 1
  runner.startRoutine(runner.waits());
  EXPECT_EQ(runner.frameOf("begin"), 1) << "runs at once up to its first wait";
  for (int i = 0; i < 12; ++i) world.step(kFrame);

  EXPECT_EQ(runner.frameOf("next"), 2);
  EXPECT_EQ(runner.frameOf("scaled"), 6);  // 0.2 + 0.35 -> time 0.6 is reached at frame 6
  // Two more frames of 0.1 s cover the 0.2 s wait.
  EXPECT_EQ(runner.frameOf("real"), 8);
  EXPECT_EQ(runner.frameOf("child"), 8) << "a child runs at once";
  EXPECT_EQ(runner.frameOf("child-end"), 9);
  // The parent resumes one frame after its child has ended.
  EXPECT_EQ(runner.frameOf("after-child"), 10);
}

TEST(Routine, ScaledWaitsFollowTimeScaleRealOnesDoNot) {
  World world;
  auto& runner = world.createObject("runner").addComponent<Runner>();
  world.setTimeScale(0.0f);
  // The captures live in the lambda object and not in the coroutine, so the lambda must stay a
  // named local while its routine runs.
  auto scaled = [&]() -> Routine {
    co_await waitSeconds(0.1f);
    runner.mark("scaled");
  };
  auto real = [&]() -> Routine {
    co_await waitRealSeconds(0.1f);
    runner.mark("real");
  };
  runner.startRoutine(scaled());
  runner.startRoutine(real());
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  EXPECT_EQ(runner.frameOf("scaled"), -1);
  EXPECT_EQ(runner.frameOf("real"), 1);
  world.setTimeScale(1.0f);
  world.step(kFrame);
  // Five steps at scale 0 add frames but no game time; the sixth adds the 0.1 s that the wait
  // needs.
  EXPECT_EQ(runner.frameOf("scaled"), 6);
}

TEST(Routine, StopsOnRequestOnDeactivationAndWithItsObject) {
  World world;
  GameObject& object = world.createObject("runner");
  auto& runner = object.addComponent<Runner>();
  RoutineHandle handle = runner.startRoutine(runner.forever());
  world.step(kFrame);
  EXPECT_TRUE(handle.running());
  handle.stop();
  world.step(kFrame);
  EXPECT_FALSE(handle.running());
  const auto ticks = runner.log.size();
  world.step(kFrame);
  EXPECT_EQ(runner.log.size(), ticks);

  handle = runner.startRoutine(runner.forever());
  // Deactivating the object ends its routines; reactivating it below lets the next one be started.
  object.setActive(false);
  world.step(kFrame);
  EXPECT_FALSE(handle.running());
  object.setActive(true);

  handle = runner.startRoutine(runner.forever());
  world.destroy(object);
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(Routine, PredicateWaits) {
  World world;
  auto& runner = world.createObject("runner").addComponent<Runner>();
  bool landed = false;
  auto body = [&]() -> Routine {
    co_await waitUntil([&] { return landed; });
    runner.mark("landed");
    co_await waitWhile([&] { return landed; });
    runner.mark("lifted");
  };
  runner.startRoutine(body());
  world.step(kFrame);
  landed = true;
  // The condition is checked once a frame: frame 2 sees landed as true, frame 3 keeps waiting, and
  // frame 4 sees it false again.
  world.step(kFrame);
  world.step(kFrame);
  landed = false;
  world.step(kFrame);
  EXPECT_EQ(runner.frameOf("landed"), 2);
  EXPECT_EQ(runner.frameOf("lifted"), 4);
}

}  // namespace
}  // namespace sc
