/*
 * Sells the two meals and keeps the countdown to the next feeding current, rewriting it on
 * creation and every update. Both meals take the same path: a FeedingSchedule is built on the spot
 * from the world clock and the feeding data, FeedFor records the meal, the popup is closed, and a
 * static event announces the throw. The ordinary meal does all this within the tap, while the
 * fancy one waits for the answer to the rewarded video request.
 */
#include "fishtank/HungryFishPopupPanel.h"

#include "core/Runtime.h"
#include "core/UsefulExtensions.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishtank/FeedingSchedule.h"
#include "fishtank/FishTankPopup.h"
#include "services/PylonHandler.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <fmt/format.h>

#include <chrono>

namespace Brindle::UI {

namespace {

using Kestrel::Distribution::Localization;
namespace LocKeys = Kestrel::Distribution::LocKeys;

// Hidden at once; its content (with the button just tapped) goes on the next frame, not from
// inside that button's own click.
void closeTankPopup() {
  Kestrel::FishTank::FishTankPopup* popup = Kestrel::FishTank::FishTankPopup::Instance();
  if (!popup) return;
  Brindle::Gameplay::UsefulExtensions::Display(popup->m_CanvasGroup.get(), false);
  // The delayed call keeps a Ref and asks it again when it runs, because the popup may be
  // destroyed in between and a raw pointer would then dangle.
  const sc::Ref<Kestrel::FishTank::FishTankPopup> kept(*popup);
  popup->world().system<sc::TweenSystem>().delayedCall(*popup, 0.0f, [kept] {
    if (Kestrel::FishTank::FishTankPopup* shown = kept.get()) shown->Display(false);
  });
}

}  // namespace

void HungryFishPopupPanel::OnCreate() {
  if (Kestrel::FishTank::FishTankPopup* popup = Kestrel::FishTank::FishTankPopup::Instance())
    _statusMoneyController = popup->m_Wallet;
  if (sc::Button* button = defaultFeedButton.get()) listen(button->onClick, [this] { OnDefaultFeedClick(); });
  if (sc::Button* button = fancyFeedButton.get()) listen(button->onClick, [this] { OnFancyFeedClick(); });
  ShowNextFeedTime();
}

void HungryFishPopupPanel::OnUpdate() { ShowNextFeedTime(); }

void HungryFishPopupPanel::ShowNextFeedTime() {
  sc::Text* text = nextFeedTime.get();
  if (!text) return;
  const FeedingSchedule schedule(world().clock(), feedingData);
  if (schedule.IsDue()) {
    text->setText(Localization::GetTranslation(LocKeys::FishHungry));
    return;
  }
  // Counted in seconds: 3725 left gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5,
  // shown as 01:02:05. Hours are not wrapped at a day, so 90000 shows as 25:00:00.
  const long long left = (schedule.NextFeedTime() - schedule.Now()).count();
  text->setText(Localization::GetTranslationWith(
      LocKeys::NextMealIn, fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60)));
}

void HungryFishPopupPanel::OnDefaultFeedClick() {
  // A balance equal to the price is enough; with less, the tap does nothing and the popup stays
  // open.
  if (_statusMoneyController.balance() < feedingData.DefaultFoodPrice()) return;
  FeedingSchedule(world().clock(), feedingData).FeedFor(feedingData.DefaultFoodSatietyDuration());
  _statusMoneyController.TryPay(feedingData.DefaultFoodPrice());
  ClosePanel();
  OnDefaultFoodThrow.raise();
}

void HungryFishPopupPanel::OnFancyFeedClick() {
  // The video may end after the popup (and this panel) have gone: the meal needs neither.
  const FeedingDataScriptableObject data = feedingData;
  Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
      [data](bool watched) {
        // An unfinished video gives no meal. The world comes from Runtime, not from the panel, so
        // it has to be bound when the answer arrives.
        if (!watched || !Gameplay::Runtime::isBound()) return;
        FeedingSchedule(Gameplay::Runtime::world().clock(), data).FeedFor(data.FancyFoodSatietyDuration());
        closeTankPopup();
        OnFancyFoodThrow.raise();
      },
      kFancyFoodPlacement);
}

void HungryFishPopupPanel::ClosePanel() { closeTankPopup(); }

namespace {
[[maybe_unused]] const bool kHungryFishPopupPanelStaticsOwned = sc::StaticState::registerReset("HungryFishPopupPanel", [] {
  HungryFishPopupPanel::OnDefaultFoodThrow.clear();
  HungryFishPopupPanel::OnFancyFoodThrow.clear();
});
}  // namespace

}  // namespace Brindle::UI
