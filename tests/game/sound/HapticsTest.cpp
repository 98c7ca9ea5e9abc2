// Haptics as the game plays them: off on a fresh install until switched on, the light impact's
// cool-down, and the developer switch that hooks and unhooks every event. Without a game
// controller each pattern played is a "Haptic: <pattern>" line of the log.

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/AssetDatabase.h"
#include "fishtank/FishTankDecorationData.h"
#include "goals/CoinMultiplierController.h"
#include "tests/game/sound/TankSlotStandIn.h"
#include "tests/support/FreshStaticState.h"
#include "ui/sound/HapticsController.h"

#include <gtest/gtest.h>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::UI::HapticsController;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kHapticActive = Brindle::Data::PrefsKeys::HapticActive;

class HapticsTest : public sc::test::FreshStaticState {
 protected:
  // A second of world time passes first, so no pattern is played near time zero, where a cool-down
  // might still be counted from the start.
  HapticsTest() { runSeconds(1.0f); }
  // Shutting down here, before the members are destroyed, lets the world's objects go while the
  // binding, the assets and the log capture still exist.
  ~HapticsTest() override { world.shutdown(); }

  HapticsController& createController() {
    return world.createObject("HapticsController").addComponent<HapticsController>();
  }
  // A controller on a player's device that has haptics switched on.
  HapticsController& createSwitchedOn() {
    // Stored before the component is added, because the controller applies the choice while it is
    // being created, with no frame needed.
    store().setInt(kHapticActive, 1);
    return createController();
  }
  void runSeconds(float seconds) {
    // The added half rounds to the nearest frame, so a quotient just under 3 still gives 3 frames:
    // 0.05 s is 3 frames, and 0.11 s is 6.6, hence 7 frames or about 0.117 s.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) world.step(kFrame);
  }
  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }
  sc::Haptics& haptics() { return world.system<sc::Haptics>(); }
  int played(const char* pattern) const { return log.count(std::string("Haptic: ") + pattern); }
  int playedAny() const { return log.count("Haptic: "); }

  // The binding refers to the world and the assets, so it has to be declared after both.
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  sc::log::Capture log;
};

TEST_F(HapticsTest, AFreshInstallStoresHapticsOffAndPlaysNoneUntilSwitchedOn) {
  ASSERT_FALSE(store().hasKey(kHapticActive));
  createController();
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(store().getInt(kHapticActive, -1), 0);
  GameController::OnLevelComplete.raise();
  GameController::OnNetEnteredWater.raise();
  GameController::OnUIPunchScale.raise();
  EXPECT_EQ(playedAny(), 0);

  // What the settings' haptics toggle does.
  store().setInt(kHapticActive, 1);
  // No new controller is created here: the one made while haptics were off has its events hooked
  // already, and its patterns sound as soon as haptics are enabled.
  haptics().setEnabled(true);
  GameController::OnLevelComplete.raise();
  EXPECT_EQ(played("Success"), 1);
}

TEST_F(HapticsTest, ALaterRunSwitchesHapticsAsStored) {
  for (const int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    store().setInt(kHapticActive, stored);
    haptics().setEnabled(true);  // as a new run finds the haptics
    sc::GameObject& object = createController().gameObject();
    EXPECT_EQ(haptics().enabled(), stored == 1);
    EXPECT_EQ(store().getInt(kHapticActive, -1), stored) << "a stored choice is kept";
    // Without this the next pass would run with two controllers listening.
    world.destroyImmediately(object);
  }
}

TEST_F(HapticsTest, EachEventPlaysItsPattern) {
  createSwitchedOn();
  GameController::OnLevelComplete.raise();
  GameController::OnUIPunchScale.raise();
  GameController::OnUpgradeButtonClick.raise();
  Brindle::Gameplay::CoinMultiplierController::OnMultiplyChanged.raise(3);
  // Twelve frames let the cool-down run out, so that the net's light impact is not swallowed by
  // the patterns just played.
  runSeconds(0.2f);
  GameController::OnNetEnteredWater.raise();
  runSeconds(0.2f);
  auto& slot = world.createObject("Slot").addComponent<sound_test_support::TankSlotStandIn>();
  Kestrel::FishTank::FishTankDecorationData option;
  Kestrel::FishTank::FishTankDecorationData::OnDecorationDataChanged.raise(option, slot, 0);
  // The four counts add up to six, one for each event raised above.
  EXPECT_EQ(played("Success"), 1);
  EXPECT_EQ(played("RigidImpact"), 2);
  EXPECT_EQ(played("Failure"), 1);
  EXPECT_EQ(played("LightImpact"), 2);
}

TEST_F(HapticsTest, ALightImpactWaitsOutTheCoolDownOfTheLastLightOrHeavierPattern) {
  createSwitchedOn();
  GameController::OnNetEnteredWater.raise();
  runSeconds(0.05f);
  GameController::OnNetEnteredWater.raise();
  EXPECT_EQ(played("LightImpact"), 1) << "two light impacts 0.05 s apart";

  runSeconds(0.1f);
  GameController::OnUIPunchScale.raise();
  // The last light impact played is now 0.05 + 0.1 + 0.05 = 0.2 s old, so only the rigid impact of
  // 0.05 s ago can hold back the next one.
  runSeconds(0.05f);
  GameController::OnNetEnteredWater.raise();
  GameController::OnUIPunchScale.raise();
  EXPECT_EQ(played("LightImpact"), 1) << "a light impact 0.05 s after a heavier one";
  EXPECT_EQ(played("RigidImpact"), 2) << "the other patterns have no cool-down";

  // Seven frames, about 0.117 s after the last rigid impact, are enough for a light one to play
  // again.
  runSeconds(0.11f);
  GameController::OnNetEnteredWater.raise();
  EXPECT_EQ(played("LightImpact"), 2);
}

TEST_F(HapticsTest, TheDeveloperSwitchUnhooksAndHooksEveryEvent) {
  HapticsController& controller = createSwitchedOn();
  // Unhooking spares the controller's own subscription to this event; otherwise raising it with
  // true further down could not hook the others again.
  HapticsController::HapticsEnabledStateChanged.raise(false);
  EXPECT_FALSE(controller.hooked());
  GameController::OnLevelComplete.raise();
  EXPECT_EQ(playedAny(), 0);
  HapticsController::HapticsEnabledStateChanged.raise(true);
  HapticsController::HapticsEnabledStateChanged.raise(true);
  GameController::OnLevelComplete.raise();
  EXPECT_EQ(played("Success"), 1) << "hooked once, however often it is switched on";
}

}  // namespace
