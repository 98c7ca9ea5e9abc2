#pragma once
// The built-in player (--autoplay). It plays like a person, through the same input a finger or a
// script gives: it looks at the water, picks the densest cluster of catchables within the rope's
// reach, presses, drags until the target circle sits where that cluster will be when the net comes
// down, releases, waits for the net to land and holds until it is pulled in. Between throws and
// levels it answers the screens and offers by tapping their buttons (ScreenAnswerer), and it
// prints one line per level played (AutoPlayReport) and one account per level played through
// (LevelLedger).
//
// Unless the energy has already run out once, it throws into empty water on the first ordinary
// level from number 3 on until the energy runs out, so that the out-of-energy offer is met as a
// careless player would meet it.
//
// Where nothing on screen leads on for a long while (a screen that is not there), it says so and
// takes the step itself, so that a run goes on regardless.

#include "app/AutoPlayReport.h"
#include "app/CastPlanner.h"
#include "app/LevelLedger.h"
#include "app/MapSailor.h"
#include "app/ScreenAnswerer.h"
#include "app/ShopVisitor.h"
#include "app/TankFeeder.h"
#include "app/TankPetter.h"
#include "app/TankVisitor.h"
#include "app/WalkingAutoPlayer.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Brindle::Gameplay {
class NetTransformController;
class PlayerController;
class TargetSphereController;
}  // namespace Brindle::Gameplay

namespace sc {

class World;

class AutoPlayer {
 public:
  // Reference-window pixels a finger moves in one frame while dragging.
  static constexpr float kDragPixelsPerFrame = 14.0f;
  // Pauses a person makes: before a throw, and after the net has landed before pulling.
  static constexpr double kBeforeThrowSeconds = 0.3;
  static constexpr double kBeforePullSeconds = 0.25;
  // Released when the circle sits this close (world units) to where the cluster will be.
  static constexpr float kAimTolerance = 0.3f;
  static constexpr double kLongestAimSeconds = 2.5;
  static constexpr double kLongestFlightSeconds = 5.0;
  static constexpr double kStuckSeconds = 15.0;
  static constexpr int kFirstCarelessLevel = 3;
  // A yard level waits for a tap anywhere: given after this pause.
  static constexpr double kBeforeYardTapSeconds = 1.0;

  AutoPlayer();

  // Call before each frame: looks at the world as the last frame left it and queues the finger.
  void playFrame(World& world);

  const AutoPlayReport& report() const { return report_; }
  const LevelLedger& ledger() const { return ledger_; }

 private:
  enum class Phase { Waiting, Aiming, Flying, Landed, Pulling };

  void playLevel(World& world, Brindle::Gameplay::PlayerController& fisherman);
  // Walks the fisherman of a walking variant while he walks; true then.
  bool walks(World& world, Brindle::Gameplay::PlayerController& fisherman);
  void beginAim(World& world, Brindle::Gameplay::PlayerController& fisherman,
                Brindle::Gameplay::NetTransformController& net);
  void steerAim(World& world, Brindle::Gameplay::PlayerController& fisherman,
                Brindle::Gameplay::NetTransformController& net);
  void liftFinger(World& world, Phase next);
  void startPull(World& world, const Brindle::Gameplay::PlayerController& fisherman, Vec2 spot);
  void learnPullCost(const Brindle::Gameplay::PlayerController& fisherman);
  void enter(Phase phase, double now);

  // Watches every catchable in free water and how fast it swims.
  void observe(World& world);
  // Where a catchable will be once the net is down.
  Vec3 expectedPosition(const Brindle::Gameplay::TargetSphereController& target, float lead) const;
  CastReach reachOf(World& world, const Brindle::Gameplay::PlayerController& fisherman,
                    const Brindle::Gameplay::NetTransformController& net) const;
  std::vector<CastCandidate> candidates(Brindle::Gameplay::PlayerController& fisherman, float lead,
                                        std::vector<Brindle::Gameplay::TargetSphereController*>* objects) const;
  void chooseCluster(Brindle::Gameplay::PlayerController& fisherman, const CastPlanner& planner,
                     const CastReach& reach, float lead);
  void followCluster(const CastReach& reach, float lead);
  std::optional<Vec2> freePressPoint(World& world) const;
  void nudgeOn(World& world);

  AutoPlayReport report_;
  LevelLedger ledger_;
  ScreenAnswerer screens_;
  MapSailor sailor_;
  TankFeeder feeder_;
  TankPetter petter_;
  TankVisitor tank_;
  ShopVisitor shop_;
  WalkingAutoPlayer walker_;
  std::vector<ScopedConnection> connections_;

  Phase phase_ = Phase::Waiting;
  double phaseSince_ = 0.0;
  double lastActivity_ = 0.0;
  bool fingerDown_ = false;
  Vec2 pointer_{0.0f};
  Vec2 pressPoint_{0.0f};
  float waterHeight_ = 0.0f;

  struct Sighting {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
  };
  // Keyed by handle: a fish caught and a new one made in its place may share an address, never
  // a handle.
  struct HandleHash {
    std::size_t operator()(Handle handle) const noexcept {
      return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(handle.index) << 32 | handle.generation);
    }
  };
  using Sightings = std::unordered_map<Handle, Sighting, HandleHash>;
  Sightings sightings_;
  // The same catchables in the world's order, so that every run weighs them alike.
  std::vector<Brindle::Gameplay::TargetSphereController*> inSight_;

  // The landing point aimed for and the catchables it was chosen for.
  Vec3 goal_{0.0f};
  std::vector<Ref<Brindle::Gameplay::TargetSphereController>> cluster_;
  Ref<Brindle::Gameplay::NetTransformController> net_;
  // How far the net lands from where the circle stood at release, learnt throw by throw.
  Vec3 releaseCircle_{0.0f};
  Vec2 landingBias_{0.0f};
  // What pulling the net back costs per unit of water, learnt pull by pull.
  float pullEnergyPerUnit_ = 0.5f;
  float energyAtPull_ = 0.0f;
  float pullDistance_ = 0.0f;

  bool carelessThisAttempt_ = false;
  bool wasCareless_ = false;
};

}  // namespace sc
