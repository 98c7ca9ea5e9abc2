// Feeding the tank's fish through the real tank scene: when the food choice opens by itself, what
// each food costs and gives, the fish coming to eat, the feeding time under a wrong clock, and the
// happiness bar with its bonus markers.

#include "TankSceneFixture.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fishtank/FeedingController.h"
#include "fishtank/FeedingSchedule.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/FishTankPopupContent.h"
#include "fishtank/HappinessBarState.h"
#include "fishtank/HappinessController.h"
#include "fishtank/HappinessData.h"
#include "fishtank/HappinessUIController.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/Spawner.h"
#include "services/PylonHandler.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tank_feeding_test {

using namespace std::chrono;
using namespace Kestrel::FishTank;
using Brindle::Gameplay::Runtime;

// Noon UTC, two in the afternoon on the player's clock.
const sys_seconds kNoon = sys_days{year{2026} / December / 31} + hours{12};
constexpr seconds kLocalOffset = hours{2};

// Feeding tests run on a fixed clock, with happiness set up from the game's own data and 1000
// money in the store. Whether a requested video counts as watched is up to the test, through
// videoWatched.
class TankFeeding : public tank_test::TankSceneFixture {
 protected:
  TankFeeding() {
    world.clock().setFixedStart(kNoon, kLocalOffset);
    sc::GameObject& holder = world.createObject("HappinessController");
    const HappinessData data = HappinessData::Load(assets);
    happiness = &holder.addComponent<HappinessController>();
    happiness->Configure(data);
    holder.addComponent<HappyBonusManager>().m_Bonuses = data.Bonuses;
    // The main scene is loaded again in several tests. Without this the holder would go with the
    // old scene and the happiness pointer would dangle.
    world.keepAcrossLoads(holder);
    Runtime::store().setInt("Money_Amount", 1000);
    videos = Kestrel::Distribution::PylonHandler::OnRewardedRequested.subscribe(
        [this](const std::function<void(bool)>& watched, const std::string& placement) {
          placements.push_back(placement);
          // Reads the flag when the video is requested, so a test can refuse one video and grant
          // the next without subscribing again.
          watched(videoWatched);
        });
  }

  // Moves the time in UTC and keeps the two-hour offset, so local times in the tests are always
  // two hours later than the value passed in.
  void setClock(sys_seconds utc) { world.clock().setFixedStart(utc, kLocalOffset); }
  std::string nextFeedTime() { return Runtime::store().getText("NEXT_FEED_TIME"); }
  // The local time that many hours from now, as the store writes it.
  std::string localIn(hours from) {
    // Whole seconds only, since the stored text has no fractions and would otherwise not compare
    // equal.
    return Brindle::Data::DateTimeText::Format(floor<seconds>(world.clock().nowLocal()) + from);
  }
  // False when there is no popup, when it is hidden and when it shows another page. The shown
  // check matters because a closed popup may still hold its last content.
  bool feedingShown() {
    const FishTankPopup* popup = FishTankPopup::Instance();
    return popup && popup->IsShown() && dynamic_cast<FTPC_Feeding*>(popup->m_PopupContent.get());
  }
  void reopenTank() {
    world.loadScene(std::string(Brindle::Gameplay::SceneLoad::kMainScene));
    step();
    enterTank();
  }
  // Into the tank, and past the popup's pop-in should it open.
  void enterTank() {
    openTank();
    stepSeconds(0.4f);
  }
  // A failed assertion in here ends only this helper, not the test that called it, so the test's
  // own checks still run.
  void openFoodChoice() {
    ASSERT_TRUE(tap("TankFeedButton"));
    stepSeconds(0.4f);
    ASSERT_TRUE(feedingShown());
  }
  Spawner& spawner() { return *manager().m_Spawner.get(); }
  // The point the fish steer towards, held by the spawner. Feeding moves it, which is how the
  // tests see the fish being called.
  sc::Vec3 sharedTarget() { return spawner().m_Target->position(); }

  HappinessController* happiness = nullptr;
  bool videoWatched = true;
  std::vector<std::string> placements;
  sc::ScopedConnection videos;
};

TEST_F(TankFeeding, TheFirstVisitStartsTheTimeAndALaterOneAfterItOpensTheFoodChoice) {
  openTank();
  EXPECT_FALSE(feedingShown());
  // Half an hour from two in the afternoon, local time.
  EXPECT_EQ(nextFeedTime(), "12/31/2026 14:30:00");

  // 14:20 local, ten minutes before the stored time.
  setClock(kNoon + minutes{20});
  reopenTank();
  EXPECT_FALSE(feedingShown()) << "not hungry yet";

  // 14:31 local, one minute past the stored 14:30, so the choice opens on entering without a tap.
  setClock(kNoon + minutes{31});
  reopenTank();
  EXPECT_TRUE(feedingShown());
  EXPECT_EQ(FishTankPopup::Instance()->m_PopUpTitle->text(), "");
}

TEST_F(TankFeeding, OrdinaryFoodCostsItsPriceAndFeedsForHoursFancyFoodNeedsAWatchedVideo) {
  // Five hours before the fixed local time of 14:00, so the fish are hungry and the food choice
  // opens by itself.
  Runtime::store().setText("NEXT_FEED_TIME", "12/31/2026 09:00:00");
  happiness->HappinessLevel(10);
  Runtime::store().setInt("Money_Amount", 30);  // short of the price of 50
  enterTank();
  ASSERT_TRUE(feedingShown());
  ASSERT_TRUE(tap("DefaultFeedButton"));
  EXPECT_TRUE(feedingShown()) << "too little money: the tap is ignored";
  EXPECT_EQ(Runtime::store().getInt("Money_Amount"), 30);

  Runtime::store().setInt("Money_Amount", 1000);
  // The refused tap left the feeding time alone, so the fish are still hungry and the choice opens
  // again.
  reopenTank();
  // Worked out before the tap, so that the expected time and the meal count from the same moment.
  const std::string threeHoursOn = localIn(hours{3});
  ASSERT_TRUE(tap("DefaultFeedButton"));
  EXPECT_FALSE(feedingShown());
  EXPECT_EQ(Runtime::store().getInt("Money_Amount"), 950);
  EXPECT_EQ(nextFeedTime(), threeHoursOn);
  // Compares down to the minute only, because the clock has moved on by some seconds while the
  // tank was opening.
  EXPECT_EQ(threeHoursOn.substr(0, 16), "12/31/2026 17:00");  // three hours from two o'clock
  // Ordinary food adds 20 to the 10 set above.
  EXPECT_EQ(happiness->HappinessLevel(), 30);

  // An unwatched video must leave everything as it was: the choice stays open and the feeding time
  // does not move.
  videoWatched = false;
  openFoodChoice();
  ASSERT_TRUE(tap("FancyFeedButton"));
  EXPECT_TRUE(feedingShown());
  EXPECT_EQ(nextFeedTime(), threeHoursOn);

  videoWatched = true;
  // A meal counts from now and is not added to the time left. About 17:00 was stored, and six
  // hours from two o'clock gives about 20:00, not 23:00.
  const std::string sixHoursOn = localIn(hours{6});
  ASSERT_TRUE(tap("FancyFeedButton"));
  EXPECT_FALSE(feedingShown());
  EXPECT_EQ(nextFeedTime(), sixHoursOn);
  EXPECT_EQ(happiness->HappinessLevel(), 99);
  // Both requests are listed, the refused one and the watched one.
  EXPECT_EQ(placements, (std::vector<std::string>{"Fancy food", "Fancy food"}));
  EXPECT_EQ(Runtime::store().getInt("Money_Amount"), 950);
}

TEST_F(TankFeeding, TwoMealsFiveSecondsApartHoldTheFishAtTheFeedPointUntilTenSecondsAfterTheSecond) {
  // A caught fish is needed for the tank to have a boid to watch.
  setCaught("Koi", true);
  Runtime::store().setText("NEXT_FEED_TIME", "12/31/2026 09:00:00");
  enterTank();
  // Noted before feeding, as the place the target has to return to.
  const sc::Vec3 home = sharedTarget();
  const sc::Vec3 feedPoint = manager().gameObject().getComponent<FeedingController>()->FeedPoint();
  // The two points must lie well apart, or the comparisons below could not tell feeding from
  // resting.
  ASSERT_GT(glm::length(feedPoint - home), 1.0f);
  ASSERT_FALSE(manager().Boids().empty());
  const Boid& fish = *manager().Boids().front().get();

  ASSERT_TRUE(tap("DefaultFeedButton"));
  EXPECT_EQ(sharedTarget(), feedPoint);
  // While food is out the pull towards the target is raised to the fish's top speed. Afterwards it
  // must drop back to the weight in its settings.
  EXPECT_EQ(fish.TargetWeight(), fish.settings.maxSpeed);
  stepSeconds(5.0f);
  openFoodChoice();
  ASSERT_TRUE(tap("DefaultFeedButton"));
  // About 15 seconds after the first meal but only 9.6 after the second. Had the first meal's ten
  // seconds still counted, the target would be home by now.
  stepSeconds(9.6f);
  EXPECT_EQ(sharedTarget(), feedPoint) << "the second meal started the time again";
  EXPECT_EQ(fish.TargetWeight(), fish.settings.maxSpeed);
  // Brings the wait to about 10.1 seconds after the second meal, just past the end.
  stepSeconds(0.5f);
  EXPECT_EQ(sharedTarget(), home);
  EXPECT_EQ(fish.TargetWeight(), fish.settings.targetWeight);
}

TEST_F(TankFeeding, AWrongClockNeverKeepsTheFishFromGettingHungry) {
  const Brindle::UI::FeedingDataScriptableObject data = Brindle::UI::FeedingDataScriptableObject::Load(assets);
  // The schedule is used directly, without a tank scene. It reads the clock and the store at each
  // question, so changing either below takes effect at once.
  const Brindle::UI::FeedingSchedule schedule(world.clock(), data);
  EXPECT_TRUE(schedule.IsDue()) << "never fed: due";

  schedule.FeedFor(data.DefaultFoodSatietyDuration());
  EXPECT_FALSE(schedule.IsDue());
  // Set back a day: the wait is at most the longest meal, not a day longer.
  setClock(kNoon - days{1});
  // After a meal at 14:00 lasting three hours, 17:00 is stored. Seen from a day earlier that is 27
  // hours off, so the wait is cut to the longest meal. Durations are in hours, hence the 3600.
  EXPECT_EQ(schedule.NextFeedTime() - schedule.Now(), seconds{static_cast<int>(data.LongestSatietyDuration() * 3600)});
  // A year ahead: hungry.
  setClock(kNoon + days{365});
  EXPECT_TRUE(schedule.IsDue());

  setClock(kNoon);
  Runtime::store().setText("NEXT_FEED_TIME", "gibberish");
  EXPECT_EQ(schedule.NextFeedTime(), schedule.Now()) << "unreadable: now";
  // An unreadable time counts as this very moment, and that is already due: the feeding time
  // itself belongs to the hungry side.
  EXPECT_TRUE(schedule.IsDue());
}

TEST_F(TankFeeding, TheHappinessBarShowsTheLevelAndTheBonusesItUnlocked) {
  // Must be on before the tank is opened, since the bar is absent when the feature is off.
  Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled = true;
  happiness->HappinessLevel(30);
  openTank();
  // Gives the slider time to reach its value before it is read.
  stepSeconds(1.2f);
  auto* bar = world.findObjectOfType<HappinessUIController>();
  ASSERT_NE(bar, nullptr);
  // The level runs to 100 and the slider to 1, so 30 shows as 0.30.
  EXPECT_NEAR(bar->m_Slider->value(), 0.30f, 1e-3f);
  ASSERT_EQ(bar->m_BarStates.size(), 4u);
  std::vector<bool> unlocked;
  for (const auto& marker : bar->m_BarStates) unlocked.push_back(marker->m_IsUnlocked);
  EXPECT_EQ(unlocked, (std::vector<bool>{true, true, false, false}));

  // 30 plus 20 makes 50, which is enough for the third marker, still locked at 30.
  happiness->AddHappiness(20);
  stepSeconds(1.2f);
  EXPECT_NEAR(bar->m_Slider->value(), 0.50f, 1e-3f);
  EXPECT_TRUE(bar->m_BarStates[2]->m_IsUnlocked);
}

TEST_F(TankFeeding, WithHappinessOffTheBarAndItsPageStayAway) {
  // Level 0 is set at the start so that the second visit, with the feature on, finds an empty bar.
  happiness->HappinessLevel(0);
  openTank();
  EXPECT_EQ(world.findObjectOfType<HappinessUIController>(), nullptr);
  EXPECT_FALSE(tappable("InfoCircle"));

  Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled = true;
  reopenTank();
  // An empty bar explains itself on entering the tank.
  const FishTankPopup* popup = FishTankPopup::Instance();
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(dynamic_cast<FTPC_Info*>(popup->m_PopupContent.get()));
  EXPECT_EQ(popup->m_PopUpTitle->text(), "Fish Happiness");
  ASSERT_TRUE(tap("TankPopupCloseButton"));
  EXPECT_FALSE(popup->IsShown());
  // The info button opens the same page on request that the empty bar opened by itself.
  ASSERT_TRUE(tap("InfoCircle"));
  EXPECT_TRUE(dynamic_cast<FTPC_Info*>(popup->m_PopupContent.get()));
}

}  // namespace tank_feeding_test
