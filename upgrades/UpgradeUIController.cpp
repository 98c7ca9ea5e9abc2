/*
 * Sells upgrade levels and keeps them in step with the store, the money counter and the rest of
 * the game. OnStart restores the levels, binds the buttons and picks the tutorial step. A click
 * then takes the money path or the video path; both charge first, go through raiseLevel to store
 * and announce the new level, and finish in announcePaidPurchase. The current levels live in the
 * buttons, reached by track number through ButtonOf, which may return null. In idle-arcade mode
 * there is no tutorial, and every track but the fisher's returns to 0 when a level is loaded or
 * restarted.
 */
#include "upgrades/UpgradeUIController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fisherman/EnergyReward.h"
#include "goals/StatusMoneyController.h"
#include "services/PylonHandler.h"
#include "ui/widgets/MainHeaderHub.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "upgrades/UpgradeButtonController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindle::UI {

namespace {

using Gameplay::GameController;

// Plain ints, since the scoped enum does not convert by itself and track numbers serve as array
// indexes and event arguments here.
constexpr int kNet = static_cast<int>(UpgradeType::Net);
constexpr int kRope = static_cast<int>(UpgradeType::Rope);
constexpr int kSpeed = static_cast<int>(UpgradeType::Speed);
constexpr int kEnergy = static_cast<int>(UpgradeType::Energy);

// Indexed by track number.
constexpr const char* kStoreKeys[UpgradeUIController::kTrackCount] = {
    Data::PrefsKeys::NetUpgrade, Data::PrefsKeys::RopeUpgrade, Data::PrefsKeys::SpeedUpgrade,
    Data::PrefsKeys::EnergyUpgrade, Data::PrefsKeys::FisherUpgrade};
constexpr const char* kDiscountPlacements[UpgradeUIController::kTrackCount] = {
    "Net discount RV", "Rope discount RV", "Speed discount RV", "Energy discount RV", "Fisher discount RV"};

bool idleArcade() { return Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled; }

void setShown(sc::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

void setShown(UpgradeButtonController* button, bool shown) {
  if (button) button->gameObject().setActive(shown);
}

// A missing button counts as level 0, so the classic tutorial treats an absent track as one not
// bought yet.
int levelOf(const UpgradeButtonController* button) { return button ? button->CurrentUpgradeLevel() : 0; }

}  // namespace

// ------------------------------------------------------------------ life

void UpgradeUIController::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int index) { ListenLevelLoaded(index); });
  listen(GameController::OnLevelRestarted, [this] { ListenLevelRestarted(); });
  listen(Gameplay::EnergyReward::OnEnergyUpgradeRequested, [this] { OnEnergyUpgradeRequested(); });
  listen(OnRequestUpgrade, [this](int track, bool force) { RequestUpgrade(track, force); });
  listen(OnForceUpgradeNet, [this](int level) { ForceUpgradeNet(level); });
}

// The order matters: the tutorial step is chosen from the levels restored just before. started_ is
// set last, so a level event that arrives earlier cannot reset and announce tracks that have not
// been restored.
void UpgradeUIController::OnStart() {
  if (idleArcade()) {
    // The yard's upgrade table opens this panel; there is no level to start from it.
    if (sc::GameObject* play = playbutton.get()) play->transform().setLocalScale(sc::Vec3(0.0f));
    if (sc::RectTransform* hand = tutorialHand.get()) hand->transform().setLocalScale(sc::Vec3(0.0f));
  }
  restoreLevels();
  bindButtons();
  TryToShowTutorial();
  started_ = true;
}

// Gives null both for a number outside 0 to 4 and for a track this panel has no button for, such
// as the fisher's on the classic panel. Callers have to check.
UpgradeButtonController* UpgradeUIController::ButtonOf(int track) const {
  switch (track) {
    case kNet: return netUpgradeButtonController.get();
    case kRope: return ropeUpgradeButtonController.get();
    case kSpeed: return speedUpgradeButtonController.get();
    case kEnergy: return energyUpgradeButtonController.get();
    case kFisherTrack: return fisherUpgradeButtonController.get();
    default: return nullptr;
  }
}

// Looked up on first use through the header and then kept. As long as nothing is found the result
// is null and the next call tries again.
StatusMoneyController* UpgradeUIController::MoneyController() {
  if (!statusMoneyController)
    if (const MainHeaderHub* money = header.get()) statusMoneyController = money->MoneyController();
  return statusMoneyController.get();
}

// Without a counter the balance reads as 0, so buying and the tutorial go on as if the player had
// no money.
int UpgradeUIController::money() {
  StatusMoneyController* counter = MoneyController();
  return counter ? counter->MoneyAmount() : 0;
}

void UpgradeUIController::setMoney(int value) {
  if (StatusMoneyController* counter = MoneyController())
    counter->MoneyAmount(value);
  else
    sc::log::warn("warning: the upgrade panel found no money counter");
}

// ------------------------------------------------------------------ restore

void UpgradeUIController::restoreLevels() {
  const int held = money();
  for (int track = 0; track < kTrackCount; ++track) {
    UpgradeButtonController* button = ButtonOf(track);
    if (!button) continue;
    // The idle-arcade yard starts every attempt from scratch, except for the fisher's own level.
    const bool fromScratch = idleArcade() && track != kFisherTrack;
    // A negative stored number is raised to 0. In idle-arcade mode the stored value is passed over
    // for the resettable tracks, but it is not overwritten here.
    const int stored = std::max(0, Gameplay::Runtime::store().getInt(kStoreKeys[track], 0));
    button->SetUpgradeLevel(fromScratch ? 0 : stored, held);
  }
  // Restoring announces levels with the effect flag off, so that listeners can tell it from a
  // purchase. The fisher's level goes out through an init event of its own and not through
  // announce.
  if (!idleArcade()) announce(kNet, false);
  announce(kRope, false);
  announce(kSpeed, false);
  announce(kEnergy, false);
  if (UpgradeButtonController* fisher = ButtonOf(kFisherTrack))
    GameController::OnFisherupgradeInit.raise(fisher->CurrentUpgradeLevel(), fisher->GetUpgradeValueSummary(), false);
}

// Puts only the buttons back to 0 and tells the listeners; the store is left alone. The fisher's
// track is missing from the list on purpose, matching the exception in restoreLevels.
void UpgradeUIController::resetIdleArcadeTracks() {
  const int held = money();
  for (int track : {kNet, kRope, kSpeed, kEnergy}) {
    if (UpgradeButtonController* button = ButtonOf(track)) button->SetUpgradeLevel(0, held);
    announce(track, false);
  }
}

// Only one of the two steps has an effect: the tutorial returns at once in idle-arcade mode, and
// the reset runs in that mode alone.
void UpgradeUIController::ListenLevelLoaded(int) {
  TryToShowTutorial();
  if (started_ && idleArcade()) resetIdleArcadeTracks();
}

void UpgradeUIController::ListenLevelRestarted() {
  if (started_ && idleArcade()) resetIdleArcadeTracks();
}

// The handler captures the track number instead of the button, so each click looks the button up
// again and copes with one that is gone.
void UpgradeUIController::bindButtons() {
  for (int track = 0; track < kTrackCount; ++track) {
    UpgradeButtonController* upgrade = ButtonOf(track);
    if (sc::Button* button = upgrade ? upgrade->button.get() : nullptr)
      listen(button->onClick, [this, track] { onTrackClick(track); });
  }
}

// ------------------------------------------------------------------ purchases

void UpgradeUIController::onTrackClick(int track) {
  UpgradeButtonController* button = ButtonOf(track);
  if (!button) return;
  // What the player sees decides the path: while the discount label is showing, the same card
  // button asks for a video instead of taking the full price.
  if (button->IsDiscountLabelShown())
    requestDiscountedPurchase(track);
  else
    buyWithMoney(track);
}

// The button must exist; onTrackClick has checked that. Money is taken before the level rises,
// because Price() speaks of the next level and raiseLevel refreshes the button with the balance
// left. With 100 held and a price of 20, the button is refreshed against 80; raised first, the
// charge would be the following level's price.
void UpgradeUIController::buyWithMoney(int track) {
  UpgradeButtonController& button = *ButtonOf(track);
  const int held = money();
  if (!button.IsUpgradeAvailable(held)) return;  // full, or short of money: nothing is sold
  // What the button shows is what is charged, the first-level rule included, on every track.
  setMoney(held - button.Price());
  raiseLevel(button, track);
  announcePaidPurchase(track);
}

// The answer comes later through the callback, when the panel may be gone. The callback therefore
// holds a Ref and checks it, and a late result is then dropped. Nothing is charged before the
// video has succeeded.
void UpgradeUIController::requestDiscountedPurchase(int track) {
  sc::Ref<UpgradeUIController> self(this);
  Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
      [self, track](bool isSuccess) {
        if (UpgradeUIController* panel = self.get()) panel->finishDiscountedPurchase(track, isSuccess);
      },
      kDiscountPlacements[track]);
}

// Checks everything again, as time has passed since the click. The discount price is read now,
// from the current level: at an index of 0.5, a multiplied price of 45 gives 22. With 21 held
// nothing happens, with 22 the balance ends at 0.
void UpgradeUIController::finishDiscountedPurchase(int track, bool isSuccess) {
  UpgradeButtonController* button = ButtonOf(track);
  if (!isSuccess || !button) return;
  const int held = money();
  const int price = button->DiscountPrice();
  // The balance may have changed while the video played; a purchase never runs into debt.
  if (button->IsFull() || held < price) return;
  // Cleared before raiseLevel, so that the refresh inside it already finds the net button enabled.
  if (track == kNet) button->IsDisabled(false);
  setMoney(held - price);
  raiseLevel(*button, track);
  announcePaidPurchase(track);
}

// The net raises its track event before the general one, and the other tracks do it the other way
// round; listeners to both see that difference. Any paid purchase then ends the tutorial hint by
// hiding the hand and bringing back the play button.
void UpgradeUIController::announcePaidPurchase(int track) {
  if (track == kNet) {
    OnUpgradeButtonClicked.raise(track);
    GameController::OnUpgradeButtonClick.raise();
  } else {
    GameController::OnUpgradeButtonClick.raise();
    OnUpgradeButtonClicked.raise(track);
  }
  setShown(tutorialHand ? &tutorialHand->gameObject() : nullptr, false);
  showPlayButton();
}

void UpgradeUIController::RequestUpgrade(int track, bool force) {
  // Force gives a free level for the net and the fisher only. For the other tracks it is ignored,
  // so a forced rope request acts like a click and costs money or a video.
  if (force && (track == kNet || track == kFisherTrack))
    buyForFree(track);
  else if (ButtonOf(track))
    onTrackClick(track);
}

// Raises the track event but not the general click event, and leaves the hand and the play button
// as they are, unlike a paid purchase.
void UpgradeUIController::buyForFree(int track) {
  UpgradeButtonController* button = ButtonOf(track);
  if (!button || button->IsFull()) return;
  raiseLevel(*button, track);
  OnUpgradeButtonClicked.raise(track);
}

// The shared end of paid and free purchases. It does not check for a full track, so callers must,
// and a paid one must already have charged, since money() is read here for the button. The level
// is stored before it is announced, so listeners that read the store find the new value.
void UpgradeUIController::raiseLevel(UpgradeButtonController& button, int track) {
  button.SetUpgradeLevel(button.CurrentUpgradeLevel() + 1, money());
  Gameplay::Runtime::store().setInt(kStoreKeys[track], button.CurrentUpgradeLevel());
  button.UpdateCostText();
  announce(track, true);
}

void UpgradeUIController::announce(int track, bool withFx) {
  UpgradeButtonController* button = ButtonOf(track);
  if (!button) return;
  const int level = button->CurrentUpgradeLevel();
  const float sum = button->GetUpgradeValueSummary();
  switch (track) {
    case kNet: GameController::OnNetUpgraded.raise(level, sum, withFx); break;
    case kRope: GameController::OnRopeUpgraded.raise(level, sum, withFx); break;
    case kSpeed: GameController::OnSpeedUpgraded.raise(level, sum, withFx); break;
    // Energy differs from the other tracks: it sends the sum so far and the sum over all levels,
    // and no level number.
    case kEnergy: GameController::OnEnergyUpgraded.raise(sum, button->GetAllUpgradesValueSummary(), withFx); break;
    case kFisherTrack: GameController::OnFisherUpgraded.raise(level, sum, withFx); break;
    default: break;
  }
}

// Sets an absolute level instead of adding one, with negatives raised to 0. It is neither charged
// nor stored, so the next restore brings back the saved level.
void UpgradeUIController::ForceUpgradeNet(int level) {
  UpgradeButtonController* net = ButtonOf(kNet);
  if (!net) return;
  net->SetUpgradeLevel(std::max(0, level), money());
  GameController::OnNetUpgraded.raise(net->CurrentUpgradeLevel(), net->GetUpgradeValueSummary(), false);
}

// Free of charge and without an announcement. The new level is kept on the button as well as in
// the store, so repeated requests add up: from level 2, two of them store 3 and then 4.
void UpgradeUIController::OnEnergyUpgradeRequested() {
  UpgradeButtonController* energy = ButtonOf(kEnergy);
  if (!energy) return;
  // Takes effect at the next restore; the button keeps showing what the level started with.
  energy->ForceUpgradeLevel(energy->CurrentUpgradeLevel() + 1);
  Gameplay::Runtime::store().setInt(kStoreKeys[kEnergy], energy->CurrentUpgradeLevel());
}

// ------------------------------------------------------------------ tutorial

bool UpgradeUIController::IsRvDiscountEnabled() const {
  const UpgradeButtonController* net = ButtonOf(kNet);
  return net && net->IsDiscountLabelShown();
}

// Tops the balance up to the minimum and does not add to it: for a minimum of 50, 30 becomes 50
// and 80 stays 80. Running the same tutorial step again therefore gives no further money.
void UpgradeUIController::GiveTutorialMoney(int minimum) {
  if (money() < minimum) setMoney(minimum);
}

// The step follows from the levels held, with no saved progress, so it can be called again at any
// time. The classic panel has a single hint. The experienced one shows the net alone, then net and
// fisher, then everything.
void UpgradeUIController::TryToShowTutorial() {
  if (idleArcade()) return;
  if (!isExperiencedFisherLayout) {
    // Energy is not counted, so a player who has bought only energy still gets the hint.
    const bool nothingBought = levelOf(ButtonOf(kNet)) == 0 && levelOf(ButtonOf(kRope)) == 0 &&
                               levelOf(ButtonOf(kSpeed)) == 0;
    // The hand holds the play button back only while the net it points at can be paid for, so a
    // player short of money is never stuck on this screen.
    const UpgradeButtonController* net = ButtonOf(kNet);
    const bool netAffordable = net && net->IsUpgradeAvailable(money());
    if (GameController::_currentLevel() > 0 && nothingBought && netAffordable) {
      setShown(tutorialHand ? &tutorialHand->gameObject() : nullptr, true);
      setShown(playbutton.get(), false);
    } else {
      setShown(tutorialHand ? &tutorialHand->gameObject() : nullptr, false);
      showPlayButton();
    }
    return;
  }
  UpgradeButtonController* net = ButtonOf(kNet);
  UpgradeButtonController* fisher = ButtonOf(kFisherTrack);
  if (levelOf(net) == 0) {
    GiveTutorialMoney(kTutorialNetMoney);
    setShown(net, true);
    setTracksShown(false, false, false);
    showHand(net ? net->gameObject().getComponent<sc::RectTransform>() : nullptr, netHandPosition, false);
  } else if (levelOf(fisher) == 0) {
    // The net is at level 1 or more by now. Its card stays visible beside the fisher's, while rope
    // and speed wait until the fisher has a level too.
    GiveTutorialMoney(kTutorialFisherMoney);
    setShown(net, true);
    setTracksShown(false, false, true);
    showHand(fisher ? fisher->gameObject().getComponent<sc::RectTransform>() : nullptr, fisherHandPosition, true);
  } else {
    setShown(net, true);
    setTracksShown(true, true, true);
    setShown(tutorialHand ? &tutorialHand->gameObject() : nullptr, false);
    showPlayButton();
  }
}

// Leaves out the net, which callers show themselves, and energy, whose card stays hidden on the
// experienced panel.
void UpgradeUIController::setTracksShown(bool rope, bool speed, bool fisher) {
  setShown(ButtonOf(kRope), rope);
  setShown(ButtonOf(kSpeed), speed);
  setShown(ButtonOf(kFisherTrack), fisher);
}

// Hides the play button even if there is no hand to show. Position is measured from the bottom
// centre of the card the hand is moved under; with no card the hand stays where it is and is only
// shown and turned.
void UpgradeUIController::showHand(sc::RectTransform* under, sc::Vec2 position, bool mirrored) {
  setShown(playbutton.get(), false);
  sc::RectTransform* hand = tutorialHand.get();
  if (!hand) return;
  hand->gameObject().setActive(true);
  // In a layout mirrored for a right-to-left language the hand comes from the other side.
  const bool rightToLeft = RightToLeftLayout::IsMirroredAt(under ? under->gameObject() : gameObject());
  // Side and picture switch together. In a right-to-left layout the fisher's hand, given x = -75
  // and mirrored, ends up at 75 and unmirrored.
  if (rightToLeft) mirrored = !mirrored;
  if (under) {
    // With false the hand keeps its local values under the new parent instead of its place on
    // screen; the offset is then set afresh.
    hand->transform().setParent(&under->transform(), false);
    hand->setAnchoredPosition({rightToLeft ? -position.x : position.x, position.y});
  }
  // Mirrored, not flipped: a second look at the same step must not turn the hand back.
  if (sc::RectTransform* visual = tutorialHandVisual.get()) {
    sc::Vec3 scale = visual->transform().localScale();
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    visual->transform().setLocalScale(scale);
  }
}

void UpgradeUIController::showPlayButton() { setShown(playbutton.get(), true); }

// Back as a new process finds them (sc::StaticState).
namespace {
// The constant exists only so that the registration runs during static initialisation. These
// events are static and outlive any panel, so without the reset old listeners would stay attached.
[[maybe_unused]] const bool kUpgradeUIControllerStaticsOwned = sc::StaticState::registerReset("UpgradeUIController", [] {
  UpgradeUIController::OnRequestUpgrade.clear();
  UpgradeUIController::OnForceUpgradeNet.clear();
  UpgradeUIController::OnUpgradeButtonClicked.clear();
});
[[maybe_unused]] const bool kEnergyRewardStaticsOwned = sc::StaticState::registerReset("EnergyReward", [] {
  Gameplay::EnergyReward::OnEnergyUpgradeRequested.clear();
});
}  // namespace

}  // namespace Brindle::UI
