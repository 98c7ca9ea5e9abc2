/*
 * Feeds the tank's fish by tapping through two scenes. feed takes the presence of a feed button as
 * the sign of being in the tank; elsewhere it looks for a reason to open it. Both halves ask
 * hungryAndAffordable, so a visit starts and a meal is given on the same terms. One meal a visit
 * and one opening a level keep it from repeating itself.
 */
#include "app/TankFeeder.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"
#include "fishtank/FeedingSchedule.h"
#include "fishtank/FishTankFeedButton.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/FishTankPopupContent.h"
#include "goals/StatusMoneyController.h"

namespace sc {

namespace {

using Brindle::Gameplay::GameController;
using Kestrel::FishTank::FishTankFeedButton;
using Kestrel::FishTank::FishTankPopup;

constexpr const char* kMainTankButton = "MainFishTankButton_Badge";
constexpr const char* kPlayButton = "PlayButton";

bool tappable(World& world, const char* button) { return world.system<UiEventSystem>().findTappable(button).has_value(); }

// Without a counter the money is 0, so a meal with a price counts as too dear.
int money(World& world) {
  const auto* counter = world.findObjectOfType<Brindle::UI::StatusMoneyController>();
  return counter ? counter->MoneyAmount() : 0;
}

// Fish that were never fed wait for their first visit: it starts their time.
bool hungryAndAffordable(World& world, const Brindle::UI::FeedingDataScriptableObject& food) {
  const Brindle::UI::FeedingSchedule schedule(world.clock(), food);
  return schedule.HasNextFeedTime() && schedule.IsDue() && money(world) >= food.DefaultFoodPrice();
}

}  // namespace

// Returns true during the pause too, without pressing anything; false means the button cannot be
// tapped.
bool TankFeeder::tap(World& world, const char* button, const std::string& logLine) {
  const double now = world.time().unscaledTime;
  if (now - lastTap_ < kBetweenTapsSeconds) return true;
  const std::optional<Vec2> centre = world.system<UiEventSystem>().findTappable(button);
  if (!centre) return false;
  world.input().queuePointerDown(*centre);
  world.input().queuePointerUp();
  lastTap_ = now;
  if (!logLine.empty()) log::info("{} (at {:.2f} s)", logLine, now);
  return true;
}

bool TankFeeder::feed(World& world) {
  if (world.findObjectOfType<FishTankFeedButton>()) return inTank(world);
  fedThisVisit_ = false;
  return inGameScene(world);
}

bool TankFeeder::inTank(World& world) {
  const FishTankFeedButton* feedButton = world.findObjectOfType<FishTankFeedButton>();
  const FishTankPopup* popup = FishTankPopup::Instance();
  if (!feedButton || !popup) return false;
  // The popup shows other content as well, so its type decides whether this is the food choice.
  const bool choosingFood = popup->IsShown() && dynamic_cast<const Kestrel::FishTank::FTPC_Feeding*>(popup->m_PopupContent.get());
  const bool wanted = !fedThisVisit_ && hungryAndAffordable(world, feedButton->m_FeedingData);
  if (choosingFood) {
    if (!wanted) return tap(world, "TankPopupCloseButton");
    const double before = lastTap_;
    if (!tap(world, "DefaultFeedButton", "Autoplay: fed the fish in the tank")) return false;
    // tap also returns true while it only waits. A changed lastTap_ proves that the press was
    // queued, and only then does the meal count as given.
    if (lastTap_ != before) fedThisVisit_ = true;
    return true;
  }
  // A popup with other content is left alone, and false lets others act on it.
  if (!wanted || popup->IsShown()) return false;
  return tap(world, "TankFeedButton");
}

bool TankFeeder::inGameScene(World& world) {
  if (GameController::IsDuringGameplay()) return false;
  const int level = GameController::_currentUILevel;
  // Both buttons must be tappable, which keeps the visit to the main screen before a level starts.
  if (level == lastFeedingVisitLevel_ || !tappable(world, kPlayButton) || !tappable(world, kMainTankButton)) return false;
  // Loaded on first need and kept for later visits.
  if (!food_) food_ = Brindle::UI::FeedingDataScriptableObject::Load(Brindle::Gameplay::Runtime::assets());
  if (!hungryAndAffordable(world, *food_)) return false;
  if (!tap(world, kMainTankButton, "Autoplay: opened the fish tank to feed the fish")) return false;
  lastFeedingVisitLevel_ = level;
  return true;
}

}  // namespace sc
