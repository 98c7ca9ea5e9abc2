/*
 * Steers a walking fisherman by dragging a held finger. Each frame playFrame asks yardDestination
 * or beachDestination where to go, then walks there, waits there or steps off to enter again.
 * walkTowards presses in one frame and drags only after the fisherman has taken the touch, so
 * fingerDown_, framesSincePress_ and his startClickPosition must be read together. In the yard the
 * bucket and the money choose between selling, upgrading and fishing; on the beach the open
 * targets choose the spot.
 */
#include "app/WalkingAutoPlayer.h"

#include "core/GameController.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "fisherman/PlayerController.h"
#include "goals/StatusMoneyController.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradeUIController.h"
#include "variants/BucketController.h"
#include "variants/FishSpot.h"
#include "variants/FishingTableController.h"
#include "variants/PlayerMovementController.h"
#include "variants/ShopTableController.h"
#include "variants/UpgradeTableController.h"

#include <fmt/format.h>

#include <cmath>

namespace sc {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;

namespace {

// He aims for well inside a fishing place's distance, and stands within this of a zone's middle.
constexpr float kInsidePlace = 0.6f;
constexpr float kInsideZone = 0.4f;
constexpr float kArrived = 0.3f;
// Open targets count for a spot within this share of the rope's reach.
constexpr float kSpotReachShare = 0.9f;

// Distances and directions are taken on the ground; the result's y is the world's z.
Vec2 flat(Vec3 v) { return {v.x, v.z}; }

template <typename Object>
Object* first(World& world) {
  const std::vector<Object*> found = world.findObjectsOfType<Object>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace

// Does nothing when no finger is down, so each branch can call it without queuing a second
// release.
void WalkingAutoPlayer::liftFinger(World& world) {
  if (!fingerDown_) return;
  world.input().queuePointerUp();
  fingerDown_ = false;
}

// Presses and releases in one go, leaving fingerDown_ false. It acts only for a yard fisherman,
// before the level has started, and never while a walking drag holds the finger.
bool WalkingAutoPlayer::startYardLevel(World& world, std::optional<Vec2> pressPoint) {
  if (!pressPoint || GameController::LevelStarted || GameController::LevelFinished || fingerDown_) return false;
  if (!dynamic_cast<Brindle::IdleArcade::PlayerMovementController*>(PlayerController::Instance())) return false;
  world.input().queuePointerDown(*pressPoint);
  world.input().queuePointerUp();
  return true;
}

bool WalkingAutoPlayer::playFrame(World& world, PlayerController& fisherman, const std::vector<Vec3>& openTargets,
                                  std::optional<Vec2> pressPoint) {
  atUpgradeTable_ = false;
  // Standing still is not this class's business: the finger and any step off are dropped, and
  // false hands the frame back.
  if (!fisherman.isMoving) {
    liftFinger(world);
    stepOff_.reset();
    return false;
  }
  const std::optional<Destination> destination =
      dynamic_cast<Brindle::IdleArcade::PlayerMovementController*>(&fisherman) ? yardDestination(world, fisherman)
                                                                               : beachDestination(world, fisherman, openTargets);
  const Vec3 here = fisherman.transform().position();
  // A press the fisherman did not take (his input was blocked while a new net came) is made again,
  // once the input has had the frames to deliver it (one press or release a frame).
  ++framesSincePress_;
  // A start position of zero means that no touch was taken. The finger is lifted here, and a later
  // walkTowards presses again.
  if (fingerDown_ && fisherman.startClickPosition == Vec2(0.0f) && framesSincePress_ > kFramesToTakeAPress) {
    liftFinger(world);
    return true;
  }
  // With nowhere to go or input blocked, a finger left down would keep on steering.
  if (!destination || !pressPoint || fisherman.IsBlockedInput()) {
    liftFinger(world);
    return true;
  }
  // A step off under way goes before the destination, or he would turn back before he had left the
  // place.
  if (stepOff_) {
    if (glm::length(flat(here - *stepOff_)) > kArrived) {
      walkTowards(world, fisherman, *stepOff_, *pressPoint);
      return true;
    }
    stepOff_.reset();
  }
  if (glm::length(flat(here - destination->position)) > destination->reach) {
    // Walking again ends the stay, so the next arrival at the shop is announced anew.
    announced_ = false;
    walkTowards(world, fisherman, destination->position, *pressPoint);
    return true;
  }
  // Asked before waitThere, because the upgrade table's destination sets both.
  if (destination->upgradeTable) {
    liftFinger(world);
    waitAtUpgradeTable(world);
    return true;
  }
  if (destination->waitThere) {
    liftFinger(world);
    announceShopVisit(world, fisherman);
    return true;
  }
  // On a fishing place that has already taken him once: off it, then back.
  Vec2 away = flat(here) - flat(destination->position);
  // Right at the middle there is no direction to normalize. The way towards the world's origin is
  // used instead, and for a place at the origin itself, straight down -z.
  if (glm::length(away) < 0.01f) away = -flat(destination->position);
  if (glm::length(away) < 0.01f) away = {0.0f, -1.0f};
  away = glm::normalize(away) * kStepOffDistance;
  stepOff_ = Vec3(destination->position.x + away.x, here.y, destination->position.z + away.y);
  return true;
}

void WalkingAutoPlayer::walkTowards(World& world, const PlayerController& fisherman, Vec3 to, Vec2 pressPoint) {
  const Vec2 way = flat(to - fisherman.transform().position());
  // Too close for a direction; normalizing would divide by almost zero.
  if (glm::length(way) < 1e-4f) return;
  if (!fingerDown_) {
    world.input().queuePointerDown(pressPoint);
    fingerDown_ = true;
    framesSincePress_ = 0;
    return;
  }
  // The drag is measured from where the fisherman took the touch; until he has, the finger waits.
  const Vec2 centre = fisherman.startClickPosition;
  // Dragging from zero would send the finger to a point unrelated to the press.
  if (centre == Vec2(0.0f)) return;
  // Screen right is world +x, screen up world +z.
  world.input().queuePointerMove(centre + glm::normalize(way) * kDragPixels);
}

bool WalkingAutoPlayer::upgradeAffordable(World& world) const {
  const auto* counter = world.findObjectOfType<Brindle::UI::StatusMoneyController>(true);
  const auto* panel = world.findObjectOfType<Brindle::UI::UpgradeUIController>(true);
  if (!counter || !panel) return false;
  const int money = counter->MoneyAmount();
  // The money at which he gave up is remembered. The table stays out of the question until that
  // amount changes, else he would walk straight back to it.
  if (gaveUpUpgradingAt_ == money) return false;
  for (int track = 0; track < Brindle::UI::UpgradeUIController::kTrackCount; ++track) {
    const Brindle::UI::UpgradeButtonController* button = panel->ButtonOf(track);
    if (button && !button->IsDisabled() && button->gameObject().activeInHierarchy() && button->IsUpgradeAvailable(money))
      return true;
  }
  return false;
}

// Gives the purchase time to happen. Every change in the money restarts the wait, so he stays
// while upgrades are being bought; when it stands still too long, upgradeAffordable turns false
// and yardDestination sends him elsewhere.
void WalkingAutoPlayer::waitAtUpgradeTable(World& world) {
  const double now = world.time().unscaledTime;
  const auto* counter = world.findObjectOfType<Brindle::UI::StatusMoneyController>(true);
  const int money = counter ? counter->MoneyAmount() : 0;
  // Not there a moment ago: he has just arrived.
  const bool arrived = now - lastAtUpgradeTable_ > kArrivalGapSeconds;
  lastAtUpgradeTable_ = now;
  atUpgradeTable_ = true;
  if (arrived || money != moneyAtUpgradeTable_) {
    moneyAtUpgradeTable_ = money;
    waitingSince_ = now;
  } else if (now - waitingSince_ > kUpgradePatienceSeconds) {
    gaveUpUpgradingAt_ = money;
    log::line(fmt::format("Autoplay: nothing bought at the upgrade table with {} money; walking on", money));
  }
}

void WalkingAutoPlayer::announceShopVisit(const World& world, const PlayerController& fisherman) {
  if (announced_) return;
  announced_ = true;
  const auto* walker = dynamic_cast<const Brindle::IdleArcade::PlayerMovementController*>(&fisherman);
  const Brindle::IdleArcade::BucketController* bucket = walker ? walker->GetBucketController() : nullptr;
  if (bucket)
    log::line(fmt::format("Autoplay: at the shop table with {} fish in the bucket (at {:.2f} s)", bucket->GetFishesCount(),
                          world.time().unscaledTime));
}

std::optional<WalkingAutoPlayer::Destination> WalkingAutoPlayer::yardDestination(World& world, PlayerController& fisherman) {
  // Relies on playFrame, which calls this only after its dynamic_cast to the same type succeeded.
  auto& walker = static_cast<Brindle::IdleArcade::PlayerMovementController&>(fisherman);
  const Brindle::IdleArcade::BucketController* bucket = walker.GetBucketController();
  auto* shop = first<Brindle::IdleArcade::ShopTableController>(world);
  auto* table = first<Brindle::IdleArcade::FishingTableController>(world);
  if (!bucket || !table) return std::nullopt;
  // He sets out only with a full bucket, but once in the shop's zone he stays until the last fish
  // is gone. Without the zone test he would leave as soon as one place was free.
  const bool selling = shop && bucket->HasFish() && (!bucket->HasPlace() || shop->IsInTrigger());
  if (selling && shop->_playerTriggerZone)
    return Destination{shop->_playerTriggerZone->transform().position(), kInsideZone, true};
  auto* upgrades = first<Brindle::IdleArcade::UpgradeTableController>(world);
  // The panel opens only while a level is played; a bucket half full is sold first.
  if (upgrades && upgrades->_playerTriggerZone && GameController::LevelStarted && !GameController::LevelFinished &&
      !bucket->HasFish() && upgradeAffordable(world))
    return Destination{upgrades->_playerTriggerZone->transform().position(), kInsideZone, true, true};
  // The table holds a squared distance: 4 gives 2, and the share of 0.6 brings him within 1.2 of
  // the middle.
  return Destination{table->transform().position(), std::sqrt(table->sqrDistanceToEnterFishing) * kInsidePlace, false};
}

// Picks the spot with the most open targets in reach, and the nearer one on a tie. With 3 targets
// at distance 5, 3 at distance 2 and 2 at distance 1, the second wins.
std::optional<WalkingAutoPlayer::Destination> WalkingAutoPlayer::beachDestination(World& world, PlayerController& fisherman,
                                                                                  const std::vector<Vec3>& openTargets) {
  const float reach = fisherman.CurrentRopeLength() * kSpotReachShare;
  const Vec3 here = fisherman.transform().position();
  const Kestrel::DynamicControl::FishSpot* best = nullptr;
  // Below any real count, so a spot with no target in reach can still be chosen.
  int bestCount = -1;
  float bestDistance = 0.0f;
  for (const Kestrel::DynamicControl::FishSpot* spot : world.findObjectsOfType<Kestrel::DynamicControl::FishSpot>()) {
    const Vec3 at = spot->transform().position();
    int count = 0;
    for (const Vec3& target : openTargets)
      if (glm::length(flat(target - at)) <= reach) ++count;
    const float distance = glm::length(flat(at - here));
    if (count > bestCount || (count == bestCount && distance < bestDistance)) {
      best = spot;
      bestCount = count;
      bestDistance = distance;
    }
  }
  if (!best) return std::nullopt;
  // The choice is made afresh each frame; comparing with the last spot keeps the log to one line a
  // change.
  if (best != lastSpot_) {
    lastSpot_ = best;
    log::line(fmt::format("Autoplay: walking to {} ({} open targets in reach)", best->gameObject().name(), bestCount));
  }
  return Destination{best->transform().position(), std::sqrt(best->sqrDistanceToEnterFishing) * kInsidePlace, false};
}

}  // namespace sc
