/*
 * Plays the skin popup and the changing room one frame at a time. play picks the scene by whether
 * a ShopUIController exists. In the game scene answerPopup comes first and leaves behind the
 * offered skin and the wish for a visit; a later frame turns that wish into a tap on the shop
 * door. In the room the offered skin is claimed if need be, one skin is put on and the back button
 * ends the visit. Both halves share lastTap_, which spaces out every tap.
 */
#include "app/ShopVisitor.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEventSystem.h"
#include "map/MapController.h"
#include "services/PylonHandler.h"
#include "ui/shop/ShopUIController.h"
#include "ui/shop/SkinButton.h"
#include "ui/skins/ShopButtonController.h"
#include "ui/skins/SkinRules.h"
#include "ui/skins/SkinUnlockPopupController.h"

namespace sc {

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Shop::ShopUIController;
using Brindle::Shop::SkinButton;
using Brindle::UI::ShopButtonController;
using Brindle::UI::SkinRules;
using Brindle::UI::SkinUnlockPopupController;

bool sagaMapShown(World& world) {
  const auto* map = world.findObjectOfType<Brindle::Gameplay::MapController>();
  return map && map->gameObject().activeInHierarchy();
}

bool tappable(World& world, const std::string& button) { return world.system<UiEventSystem>().findTappable(button).has_value(); }

}  // namespace

// False means only that the button cannot be tapped now. True covers both a queued tap and a pause
// still running, so a caller that changes state on true must rule out the pause first.
bool ShopVisitor::tap(World& world, const std::string& button, const std::string& logLine) {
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

bool ShopVisitor::play(World& world) {
  const double now = world.time().unscaledTime;
  if (world.findObjectOfType<ShopUIController>()) return inChangingRoom(world, now);
  // Any frame outside the room clears the visit's start, so the next visit gets its full time.
  visitSince_ = -1.0;
  return inGameScene(world);
}

bool ShopVisitor::inGameScene(World& world) {
  if (answerPopup(world)) return true;
  if (!visitWanted_ || GameController::IsDuringGameplay()) return false;
  // The door slides in with the between-levels screen; until then the others play on. Over the
  // saga map the finger is the boat's, so the door waits for the map to close.
  const ShopButtonController* door = world.findObjectOfType<ShopButtonController>();
  if (!door || !door->IsShown() || sagaMapShown(world)) return false;
  // Checked before tap: during the pause tap returns true without pressing, and the wish for a
  // visit would be dropped with the door still shut.
  if (world.time().unscaledTime - lastTap_ < kBetweenTapsSeconds) return true;
  if (!tap(world, "ShopButton", "Autoplay: opened the changing room")) return false;
  visitWanted_ = false;
  equipped_ = false;
  return true;
}

bool ShopVisitor::answerPopup(World& world) {
  const SkinUnlockPopupController* popup = world.findObjectOfType<SkinUnlockPopupController>();
  if (!popup || !popup->IsShown()) {
    popupSeen_ = false;
    return false;
  }
  if (!popupSeen_) {
    popupSeen_ = true;
    lastTap_ = world.time().unscaledTime;  // a look at the skin before the tap
  }
  if (popup->IsVideoRequested() || world.time().unscaledTime - lastTap_ < kBetweenTapsSeconds) return true;
  // A different skin gets its own try at a video. The same index offered again keeps videoTried_
  // and is passed on.
  if (popup->lastUnlockedSkinIndex != offeredSkin_) {
    offeredSkin_ = popup->lastUnlockedSkinIndex;
    videoTried_ = false;
  }
  // Set whether the skin is taken or passed, since the room offers another chance to claim it.
  visitWanted_ = true;
  // One video: had it played to the end the popup would be gone, so a second look passes.
  if (!videoTried_ && Kestrel::Distribution::PylonHandler::IsRewardedAvailable() &&
      tap(world, "SkinGetItButton", "Autoplay: took skin " + std::to_string(offeredSkin_) + " with a video")) {
    videoTried_ = true;
    return true;
  }
  // Also reached when the video button could not be tapped. The result is ignored because the
  // popup holds up other play as long as it shows.
  tap(world, "SkinLoseItButton", "Autoplay: passed on skin " + std::to_string(offeredSkin_));
  return true;
}

bool ShopVisitor::inChangingRoom(World& world, double now) {
  if (visitSince_ < 0.0) {
    visitSince_ = now;
    lastTap_ = now;  // a look around before the first tap
  }
  if (now - lastTap_ < kBetweenTapsSeconds) return true;
  const ShopUIController* shop = world.findObjectOfType<ShopUIController>();
  const int skins = shop ? static_cast<int>(shop->skinsData.SkinDatas().size()) : 0;
  const KeyValueStore& store = Brindle::Gameplay::Runtime::store();
  if (!equipped_ && now - visitSince_ < kLongestVisitSeconds) {
    const bool offeredClaimed = offeredSkin_ > 0 && SkinRules::IsClaimed(store, offeredSkin_);
    // equipped_ stays false after this tap, so the claim is looked up again after the pause; once
    // the store has it, the visit moves on to equipping.
    if (offeredSkin_ > 0 && !offeredClaimed && Kestrel::Distribution::PylonHandler::IsRewardedAvailable() &&
        tap(world, SkinButton::GetItButtonName(offeredSkin_), "Autoplay: claimed skin " + std::to_string(offeredSkin_) + " in the changing room"))
      return true;
    // Set before the search, so a skin is chosen once a visit and later frames go straight to the
    // back button.
    equipped_ = true;
    // The newest skin owned goes on, unless the popup has put it on already.
    int newest = 0;
    // Counts down and stops at the first claimed skin: with 5 skins and 1 and 3 claimed it looks
    // at 4, then 3, and newest is 3. Skin 0 is left out, so 0 means none was found.
    for (int i = skins - 1; i > 0 && newest == 0; --i)
      if (SkinRules::IsClaimed(store, i)) newest = i;
    const std::string equip = SkinButton::EquipButtonName(newest);
    if (newest > 0 && SkinRules::EquippedIndex(store) != newest && tappable(world, equip)) {
      tap(world, equip, "Autoplay: put on skin " + std::to_string(newest));
      return true;
    }
  }
  tap(world, "ShopBackButton", "Autoplay: left the changing room");
  return true;
}

}  // namespace sc
