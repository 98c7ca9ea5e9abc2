// The main screen's fish tank button as the game interface builds it: when it shows, the time
// left until the fish are hungry, the wobble and "IS WOBBLING" once they are, the first visit's
// hand on level 3, and its slide while a level is played.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/FreshStaticState.h"
#include "ui/screens/FishTankButtonBuilder.h"
#include "ui/screens/FishTankButtonController.h"
#include "ui/screens/UIController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tank_button_test {

using namespace std::chrono;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::Runtime;
using Brindle::UI::FishTankButtonController;

// Follows the fish tank button through loaded levels, with a clock that starts at a chosen noon
// instead of the real time. Each test first sets the stored feeding time, the visited mark or the
// tank setting, then builds the button and raises level events, stepping the world so that texts
// and slides catch up. The button works from the static level number and the store, so both must
// be in place before a load is raised. The screens object it is built with stays inactive
// throughout.
constexpr float kFrame = 1.0f / 60.0f;
const sys_seconds kNoon = sys_days{year{2026} / December / 31} + hours{12};

class TankButtonTest : public sc::test::FreshStaticState {
 protected:
  TankButtonTest() : binding(world, assets) {
    assets.load(SHOALCAST_SOURCE_DIR "/assets");
    // Fixing the start makes the time left the same on each run; steps then move the clock on from
    // there.
    world.clock().setFixedStart(kNoon, hours{0});
    Brindle::Gameplay::RemoteConfigLoader::FishTankConfig.IsEnabled = true;
  }
  ~TankButtonTest() override { world.shutdown(); }

  FishTankButtonController& build() {
    sc::ConstructionScope scope(world);
    sc::Canvas& canvas = world.createObject("GameCanvas").addComponent<sc::Canvas>();
    // Only its tap would reach the screen controller; it stays asleep here.
    sc::GameObject& screensObject = world.createObject("Screens");
    screensObject.setActive(false);
    auto& screens = screensObject.addComponent<Brindle::UI::UIController>();
    Brindle::UI::buildFishTankButton(canvas.rectTransform(), screens, assets);
    // The argument includes inactive objects, which is needed because the controller switches its
    // own object off when there is no tank.
    return *world.findObjectOfType<FishTankButtonController>(true);
  }
  // The button goes by the static level number, so the event's index can stay 0 for each level.
  // Half a second of steps lets a slide finish before anything is measured.
  void load(int levelNumber) {
    GameController::_currentUILevel = levelNumber;
    GameController::OnLevelLoaded.raise(0);
    runSeconds(0.5f);
  }
  void runSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world.step(kFrame);
  }
  // Finds hidden objects too, so that tests can check that something is off. The name must exist,
  // as the result is used without a check.
  sc::GameObject& object(const char* name) { return *world.findObject(name, true); }
  std::string text() { return object("MainFishTankButton").transform().find("Time")->gameObject().getComponentInChildren<sc::Text>()->text(); }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding;
};

TEST_F(TankButtonTest, CountsDownToTheMealThenWobblesAndCallsForFood) {
  // The stored time is written month first, and 14:05 is two hours and five minutes after the
  // fixed noon. The visited mark keeps the first visit's hand out of this test.
  Runtime::store().setText("NEXT_FEED_TIME", "12/31/2026 14:05:00");
  Runtime::store().setInt("ENTERED_FISH_TANK", 1);
  FishTankButtonController& button = build();
  load(4);
  EXPECT_TRUE(object("MainFishTankButton").activeInHierarchy());
  EXPECT_TRUE(button.IsShown());
  EXPECT_EQ(text(), "02:05:00");  // half a second in
  EXPECT_FALSE(button.IsWobbling());
  EXPECT_FALSE(Runtime::store().hasKey("IS WOBBLING"));

  // The clock is moved to 14:06, one minute past the meal, and the button must notice during
  // ordinary steps, without another level load.
  world.clock().setFixedStart(kNoon + hours{2} + minutes{6}, hours{0});
  runSeconds(0.1f);
  EXPECT_TRUE(button.IsWobbling());
  EXPECT_EQ(text(), "FEED NOW!");
  EXPECT_EQ(Runtime::store().getInt("IS WOBBLING"), 1);
}

TEST_F(TankButtonTest, NeverFedFishAreDueAndLevelThreeShowsTheFirstVisitsHandInsteadOfTheBadge) {
  FishTankButtonController& button = build();
  // Nothing is stored at this point: a missing feeding time counts as due, and a missing visited
  // mark makes it the first visit.
  load(3);
  EXPECT_TRUE(button.IsWobbling());
  EXPECT_EQ(text(), "FEED NOW!");
  EXPECT_TRUE(object("TutorialIncremental").activeSelf());
  EXPECT_FALSE(object("Notification").activeSelf());

  // Only the visited mark changes before the same level is loaded again, so the swap from the hand
  // to the badge comes from that alone.
  Runtime::store().setInt("ENTERED_FISH_TANK", 1);
  load(3);
  EXPECT_FALSE(object("TutorialIncremental").activeSelf());
  EXPECT_TRUE(object("Notification").activeSelf());
}

TEST_F(TankButtonTest, HiddenBeforeLevelThreeAndSlidOutWhileALevelIsPlayed) {
  build();
  load(2);
  EXPECT_FALSE(object("MainFishTankButton").activeSelf());

  load(5);
  sc::RectTransform& slider = *object("MainFishTankButton").getComponent<sc::RectTransform>();
  const float resting = slider.anchoredPosition().x;
  // With a resting x of 0, the slid-out place would be 0 as well, and the check on the slide would
  // pass without any movement.
  ASSERT_NE(resting, 0.0f);
  GameController::OnLevelStarted.raise();
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(slider.anchoredPosition().x, resting * FishTankButtonController::kSlidOutFactor);
  // Showing the aquarium brings the button back to its resting place without a new level load.
  Brindle::UI::UIController::OnShowAquarium.raise();
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(slider.anchoredPosition().x, resting);
}

TEST_F(TankButtonTest, WithoutTheTankThereIsNoButton) {
  // Overrides the fixture's setting before the button is built. The level is one at which the
  // button would otherwise show, so the tank setting alone keeps it away.
  Brindle::Gameplay::RemoteConfigLoader::FishTankConfig.IsEnabled = false;
  build();
  load(5);
  EXPECT_FALSE(object("FishTankButtonController").activeSelf());
}

}  // namespace tank_button_test
