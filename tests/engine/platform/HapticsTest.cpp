/*
 * Checks that a haptic pattern becomes a log line when no controller can play it, and that SDL's
 * controller support starts late and is stopped again. The tests depend on SDL's process-wide
 * state: the first needs SDL not running, so the last has to shut down what it starts.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace sc {
namespace {

TEST(Haptics, EnabledPlayLogsOneLinePerPatternAndDisabledDoesNothing) {
  World world;
  Haptics& haptics = world.system<Haptics>();
  ASSERT_EQ(SDL_WasInit(0), 0u) << "tests run without SDL";
  log::Capture capture;
  haptics.play(HapticPattern::LightImpact);
  haptics.play(HapticPattern::LightImpact);
  haptics.play(HapticPattern::RigidImpact);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Haptic: LightImpact", "Haptic: LightImpact", "Haptic: RigidImpact"}));

  haptics.setEnabled(false);
  haptics.play(HapticPattern::Success);
  EXPECT_EQ(capture.lines().size(), 3u);
  EXPECT_EQ(SDL_WasInit(0), 0u) << "headless play starts nothing";
}

TEST(Haptics, EveryPatternHasItsOwnName) {
  // Listed in the order of the enum's values, because the index is cast straight to HapticPattern.
  const std::vector<std::string> names{"Selection",   "Success",      "Warning",     "Failure",   "LightImpact",
                                       "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(hapticPatternName(static_cast<HapticPattern>(i)), names[i]);
}

TEST(Haptics, StartsControllerSupportOnlyWhenSdlRunsAndStopsItAfterwards) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
  {
    // The inner scope ends the world before SDL_Quit runs.
    World world;
    // Held by a pointer so it can be destroyed while SDL still runs and its clean-up can be
    // checked.
    auto haptics = std::make_unique<Haptics>(world);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "nothing is started before a pattern plays";
    log::Capture capture;
    haptics->play(HapticPattern::Failure);
    // Depends on the machine: with a joystick attached the log line is not required.
    EXPECT_TRUE(capture.count("Haptic: Failure") == 1 || SDL_NumJoysticks() > 0) << "no controller: the line instead";
    haptics.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace sc
