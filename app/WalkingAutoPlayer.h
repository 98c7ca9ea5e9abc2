#pragma once
// How the built-in player walks in the walking variants. It drags the floating joystick towards
// where the fisherman should be: in the idle-arcade yard to the fishing table while the bucket
// has room and to the shop table when it is full (standing there until it is sold), and, with
// the bucket sold, to the upgrade table while the money buys an upgrade there (standing there
// while the screen answers buy them); on the dynamic-control beach to the fishing spot with the
// most of the level's open targets within the rope's reach. A fishing
// place he already stands on takes him only once he has stepped off it, so he steps off first.
// Before the yard's first tap has started a level, it taps.

#include "engine/math/Types.h"

#include <optional>
#include <vector>

namespace Brindle::Gameplay {
class PlayerController;
}

namespace sc {

class World;

class WalkingAutoPlayer {
 public:
  // Screen pixels the finger is held from where it touched: beyond the joystick's radius.
  static constexpr float kDragPixels = 120.0f;
  // How far he steps off a place before walking back onto it.
  static constexpr float kStepOffDistance = 1.6f;
  static constexpr int kFramesToTakeAPress = 4;
  // Game seconds at the upgrade table without a purchase before he gives up on it until the
  // money changes (a track the panel will not sell).
  static constexpr double kUpgradePatienceSeconds = 6.0;
  static constexpr double kArrivalGapSeconds = 0.5;

  // True while the fisherman walks: this frame's finger is queued here, and the caller leaves the
  // finger alone (the screens may still be answered while the finger is up). `openTargets` are
  // where the level's open targets swim.
  bool playFrame(World& world, Brindle::Gameplay::PlayerController& fisherman, const std::vector<Vec3>& openTargets,
                 std::optional<Vec2> pressPoint);
  // Taps to start a yard level that waits for a tap; true when it tapped.
  bool startYardLevel(World& world, std::optional<Vec2> pressPoint);
  bool fingerDown() const { return fingerDown_; }
  // He stands at the upgrade table to buy: its panel is open mid-level.
  bool atUpgradeTable() const { return atUpgradeTable_; }
  void liftFinger(World& world);

 private:
  struct Destination {
    Vec3 position{0.0f};
    float reach = 0.0f;  // he is there within this distance
    bool waitThere = false;
    bool upgradeTable = false;
  };
  std::optional<Destination> yardDestination(World& world, Brindle::Gameplay::PlayerController& fisherman);
  std::optional<Destination> beachDestination(World& world, Brindle::Gameplay::PlayerController& fisherman,
                                              const std::vector<Vec3>& openTargets);
  // Whether the money held buys a level of a track on the upgrade panel, unless he gave up on
  // this much money before.
  bool upgradeAffordable(World& world) const;
  // At the upgrade table: gives up when nothing has been bought for a while.
  void waitAtUpgradeTable(World& world);
  // Says once, on arriving at the shop table, how many fish it brings.
  void announceShopVisit(const World& world, const Brindle::Gameplay::PlayerController& fisherman);
  void walkTowards(World& world, const Brindle::Gameplay::PlayerController& fisherman, Vec3 to, Vec2 pressPoint);

  bool fingerDown_ = false;
  int framesSincePress_ = 0;
  bool announced_ = false;
  const void* lastSpot_ = nullptr;  // the spot last walked to, only compared
  std::optional<Vec3> stepOff_;  // a point off the place he stands on, to walk to first
  bool atUpgradeTable_ = false;
  double lastAtUpgradeTable_ = -1.0e9;
  double waitingSince_ = 0.0;  // since he arrived or last bought
  int moneyAtUpgradeTable_ = -1;
  std::optional<int> gaveUpUpgradingAt_;  // the money held when he last gave up on the table
};

}  // namespace sc
