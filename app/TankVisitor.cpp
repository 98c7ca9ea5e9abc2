/*
 * Decides when to visit the fish tank and what to do there, one tap at a time. play takes a live
 * BoidManager as the sign of being in the tank. inGameScene looks for a reason to go and resets
 * the visit's flags; inTank then answers any popup, puts in caught species, shops and leaves, in
 * that order. Tapping a fish or a hotspot and answering what opens fall in different frames, so
 * capacityWanted_, shopped_ and full_ carry the intent from one to the other.
 */
#include "app/TankVisitor.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/UiEventSystem.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FTPC_Upgrade.h"
#include "fishtank/FishButtonAnimation.h"
#include "fishtank/FishInventory.h"
#include "fishtank/FishTank.h"
#include "fishtank/FishTankDecoration.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/TankFishSelector.h"
#include "fishtank/TankFishSelectorButton.h"
#include "goals/StatusMoneyController.h"
#include "services/PylonHandler.h"
#include "ui/widgets/FeatureScenes.h"

#include <algorithm>

namespace sc {

namespace {

using Brindle::Gameplay::GameController;
using namespace Kestrel::FishTank;

constexpr const char* kFooterTankButton = "FishTankButton";
// The between-levels screen, once every upgrade that could be paid for was bought.
constexpr const char* kPlayButton = "PlayButton";
constexpr const char* kUpgradeButtons[] = {"UpgradeButton_Net", "UpgradeButton_Energy", "UpgradeButton_Rope",
                                           "UpgradeButton_Fisher", "UpgradeButton_Speed"};

bool tappable(World& world, const char* button) { return world.system<UiEventSystem>().findTappable(button).has_value(); }

// Upgrades come before the tank: one upgrade button that can still be tapped is enough to hold the
// visit back.
bool readyToPlay(World& world) {
  if (!tappable(world, kPlayButton)) return false;
  return std::none_of(std::begin(kUpgradeButtons), std::end(kUpgradeButtons),
                      [&world](const char* upgrade) { return tappable(world, upgrade); });
}

int money(World& world) {
  const auto* counter = world.findObjectOfType<Brindle::UI::StatusMoneyController>();
  return counter ? counter->MoneyAmount() : 0;
}

// Counts species caught, whether or not they are in the tank, so the number can be compared with
// the one kept at the last visit.
int caughtSpecies() {
  const FishInventory* inventory = FishInventory::Instance();
  if (!inventory) return 0;
  return static_cast<int>(std::count_if(inventory->Fishes().begin(), inventory->Fishes().end(),
                                        [](const auto& species) { return species->SaveInfo().IsCaught; }));
}

}  // namespace

// True also while the pause runs, when nothing is pressed. inTank checks the pause itself, so the
// steps below it can take true as a queued tap.
bool TankVisitor::tap(World& world, const std::string& button, const std::string& logLine) {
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

bool TankVisitor::play(World& world) {
  const double now = world.time().unscaledTime;
  if (BoidManager::Instance()) return inTank(world, now);
  visitSince_ = -1.0;
  return inGameScene(world);
}

bool TankVisitor::inGameScene(World& world) {
  if (GameController::IsDuringGameplay() || !Brindle::UI::FeatureScenes::FishTankEnabled(world)) return false;
  const int level = GameController::_currentUILevel;
  // At most one visit a level, whatever the reason.
  if (level == lastVisitLevel_) return false;
  const bool introduced = Brindle::Gameplay::Runtime::store().hasKey(Brindle::Data::PrefsKeys::EnteredFishTank);
  // The stored key tells whether the tank was ever entered; until it is there, only the
  // introducing level leads to a visit.
  const bool intro = level == TankFishSelector::kFirstVisitLevel && !introduced;
  const int caught = caughtSpecies();
  const bool newSpecies = introduced && caught > caughtAtLastVisit_;
  // After a visit at level 3 the next one for shopping alone comes at level 7 at the earliest.
  const bool shopping = introduced && level - lastVisitLevel_ >= kLevelsBetweenShoppingVisits && money(world) >= 1000;
  if (!intro && !newSpecies && !shopping) return false;
  // The level that introduces the tank waits on its aquarium screen; any other visit is made
  // just before the next level would be played.
  if (!intro && !readyToPlay(world)) return false;
  if (!tappable(world, kFooterTankButton)) return false;
  if (!tap(world, kFooterTankButton, "Autoplay: opened the fish tank")) return false;
  lastVisitLevel_ = level;
  // The count as of this visit: only a species caught after it is a reason to come back.
  caughtAtLastVisit_ = caught;
  shopped_ = false;
  capacityWanted_ = false;
  full_ = false;
  return true;
}

bool TankVisitor::inTank(World& world, double now) {
  if (visitSince_ < 0.0) visitSince_ = now;
  // Returning true here keeps everything else still during a pause or a fish animation.
  if (now - lastTap_ < kBetweenTapsSeconds || FishButtonAnimation::IsAnimationInProgress) return true;
  // An open popup is dealt with even when the visit's time is up, since the exit is only tried
  // without one.
  if (answerPopup(world)) return true;
  if (now - visitSince_ < kLongestVisitSeconds) {
    if (throwInCaughtSpecies(world)) return true;
    if (shop(world)) return true;
  }
  tap(world, "TankExitButton", "Autoplay: left the fish tank");
  return true;
}

// Buys what the popup offers if it was wanted and can be paid for, else closes it. The flags are
// set before the tap, so the same popup is closed when it is looked at again.
bool TankVisitor::answerPopup(World& world) {
  const FishTankPopup* popup = FishTankPopup::Instance();
  if (!popup || !popup->IsShown()) return false;
  const int level = FTD_WaterCleaner::StoredUpgradeLevel();
  const bool byVideo = FTPC_Upgrade::NextIsByVideo(level) && Kestrel::Distribution::PylonHandler::IsRewardedAvailable();
  if (capacityWanted_ && level < FTPC_Upgrade::m_MaxUpgrade && world.system<UiEventSystem>().findTappable("TankUpgradeBuyButton")) {
    const BoidManager* manager = BoidManager::Instance();
    const FishTankDecoration* slot = nullptr;
    FTD_WaterCleaner* cleaner = nullptr;
    // GetDecorationOfType fills in cleaner; without one in the tank, slot stays null and the price
    // is asked for with that.
    if (manager && manager->FishTank() && manager->FishTank()->GetDecorationOfType(cleaner)) slot = cleaner;
    const int price = FTPC_Upgrade::PriceAfter(level, slot);
    // Room for a species waiting to go in is worth its price; anything else waits for money to spare.
    if (byVideo || money(world) >= (full_ ? 1 : kSpareFactor) * price) {
      capacityWanted_ = false;
      shopped_ = true;
      return tap(world, "TankUpgradeBuyButton", "Autoplay: raised the fish tank's capacity to " + std::to_string(level + 1));
    }
  }
  // shopped_ limits a visit to one purchase, and a capacity raise counts as that purchase.
  if (world.system<UiEventSystem>().findTappable("DecorationBuyButton") && !shopped_) {
    shopped_ = true;
    return tap(world, "DecorationBuyButton", "Autoplay: bought a decoration for the fish tank");
  }
  capacityWanted_ = false;
  return tap(world, "TankPopupCloseButton");
}

// Handles the first species in the strip's order that is caught but not in the tank. Each call
// makes one move, a swipe or a tap, and later frames take up the next.
bool TankVisitor::throwInCaughtSpecies(World& world) {
  const auto* selector = world.findObjectOfType<TankFishSelector>();
  const FishInventory* inventory = FishInventory::Instance();
  if (!selector || !inventory) return false;
  const auto& buttons = selector->m_FishButtons;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const TankFishSelectorButton* button = buttons[i].get();
    if (!button || !button->m_Data) continue;
    const auto record = button->m_Data->SaveInfo();
    if (!record.IsCaught || record.IsInTank) continue;
    // A person swipes the strip to the fish first.
    if (sc::SnappingScrollView* strip = selector->m_scroll.get(); strip && strip->currentPage() != static_cast<int>(i)) {
      strip->goToPage(static_cast<int>(i), false);
      // The swipe counts as a tap, so the pause passes before the fish is pressed.
      lastTap_ = world.time().unscaledTime;
      return true;
    }
    const BoidManager* manager = BoidManager::Instance();
    FTD_WaterCleaner* cleaner = nullptr;
    // The cleaner's level is the number of species the tank holds: at level 3 with 3 species
    // inside it is full.
    const bool full = manager && manager->FishTank() && manager->FishTank()->GetDecorationOfType(cleaner) &&
                      manager->NbSpeciesInTank() >= cleaner->UpgradeLevel();
    if (full) {
      // One look at the capacity page: when it cannot be raised, the rest wait for another visit.
      if (full_) return false;
      // From here a raise needs only its plain price, and answerPopup knows to buy it.
      full_ = true;
      capacityWanted_ = true;
    }
    return tap(world, TankFishSelectorButton::ButtonName(*button->m_Data),
               full ? std::string("Autoplay: the fish tank is full; looking at its capacity")
                    : "Autoplay: put the " + button->m_Data->assetName + " into the fish tank");
  }
  return false;
}

// Looks for the first slot with something affordable and taps its hotspot; the purchase itself is
// made by answerPopup once the popup is open.
bool TankVisitor::shop(World& world) {
  if (shopped_) return false;
  const BoidManager* manager = BoidManager::Instance();
  const Kestrel::FishTank::FishTank* tank = manager ? manager->FishTank() : nullptr;
  if (!tank) return false;
  const int held = money(world);
  for (const sc::Ref<FishTankDecoration>& ref : tank->FishTankDecorations) {
    const FishTankDecoration* slot = ref.get();
    if (!slot) continue;
    if (const auto* cleaner = dynamic_cast<const FTD_WaterCleaner*>(slot)) {
      const int level = cleaner->UpgradeLevel();
      // A raise by video costs no money, so it is no use for spare money and is left to the case
      // of a full tank.
      if (level >= FTPC_Upgrade::m_MaxUpgrade || FTPC_Upgrade::NextIsByVideo(level)) continue;
      if (held < kSpareFactor * FTPC_Upgrade::PriceAfter(level, slot)) continue;
      capacityWanted_ = true;
    } else {
      // The first option not yet owned is the one the grid's first buy button offers.
      const auto first = std::find_if(slot->m_Decorations.begin(), slot->m_Decorations.end(),
                                      [](const auto& option) { return !option->SaveInfo.IsUnlocked; });
      // Only that first option counts: when it needs a video or is too dear, the slot is skipped,
      // even if a later option would be cheaper.
      if (first == slot->m_Decorations.end() || (*first)->m_IsRV || held < kSpareFactor * (*first)->m_Price) continue;
    }
    if (tap(world, "TankHotspot_" + slot->gameObject().name())) return true;
    // The hotspot could not be tapped, so the wish must not carry over to another slot's popup.
    capacityWanted_ = false;
  }
  // Nothing to buy was found; the slots are not searched again this visit.
  shopped_ = true;
  return false;
}

}  // namespace sc
