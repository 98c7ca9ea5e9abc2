/*
 * Drives the fisherman with queued pointer events, one playFrame call per frame. During play it
 * first refreshes the sightings of the catchables, then lets the walker act, and otherwise steps a
 * phase machine from Waiting through Aiming, Flying and Landed to Pulling. An aim takes its goal
 * from CastPlanner, shifts it as the chosen cluster drifts and lets go when the target circle
 * fits. The landing and the pull then correct the learnt bias and pull cost that later throws use.
 * With no finger down, the helpers for tank, shop, map and screens get their turn, and long
 * idleness ends in a direct call to the game.
 */
#include "app/AutoPlayer.h"

#include "app/ScriptPlayer.h"
#include "app/SlowMotionLead.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiEventSystem.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "flock/EnergyBarrelController.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"

#include <array>

namespace sc {

using Brindle::Gameplay::EnergyBarrelController;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::NetTransformController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RubbishController;
using Brindle::Gameplay::TargetSphereController;

namespace {

// What a catchable is worth to the player now: the level's open targets above all, any other fish
// for its money, a barrel when the energy runs low; a fish too big for the net would hold the
// fisherman up, so the net is kept off it.
constexpr float kOpenTargetWorth = 3.0f;
constexpr float kFishWorth = 0.3f;
constexpr float kRubbishWorth = 0.1f;
constexpr float kBarrelWorthWhenLow = 3.0f;
constexpr float kBarrelWorth = 0.5f;
// The worths are summed over one catch, so a single oversized fish spoils a modest one: an open
// target, a plain fish and a fish too big come to 3 + 0.3 - 4 = -0.7 and are passed over, while
// two open targets still carry it at 6 - 4 = 2.
constexpr float kTooBigWorth = -4.0f;
// The circle counts as full when its scale is this close (squared) to the full scale.
constexpr float kFullCircleTolerance = 0.05f;
// How much of each frame's measured motion of a fish goes into its estimated velocity.
constexpr float kVelocitySmoothing = 0.3f;
// Fish turn as they swim: about half of their straight run ahead is where they are found.
constexpr float kLeadShare = 0.5f;
// How much of each throw's landing error goes into the learnt bias.
constexpr float kBiasLearning = 0.5f;
// Time from the circle settling to the release.
constexpr float kReleaseSeconds = 0.05f;

// Spots of the reference window over open water where a press starts an aim, in order of choice.
constexpr std::array<Vec2, 5> kPressSpots{Vec2{270.0f, 260.0f}, Vec2{150.0f, 260.0f}, Vec2{390.0f, 260.0f},
                                          Vec2{270.0f, 420.0f}, Vec2{270.0f, 160.0f}};

// Looks the name up among the target fish first and the rubbish second, then takes off what is
// already caught. A name in neither list gives 0, and an overfilled target goes negative (3
// wanted, 5 caught gives -2), so callers test for more than zero.
int stillToCatch(PlayerController& fisherman, const std::string& name) {
  const Brindle::Gameplay::FishCounterData* target = fisherman.TargetFishes().find(name);
  if (!target) target = fisherman.RubbishData().find(name);
  if (!target) return 0;
  const auto caught = fisherman.CatchedFishes().find(name);
  return target->amount - (caught == fisherman.CatchedFishes().end() ? 0 : caught->second);
}

// The order of the tests matters: whether the net can hold the thing comes first, so that an open
// target the net cannot take yet is still kept off.
float worthOf(const TargetSphereController& target, PlayerController& fisherman) {
  const bool rubbish = dynamic_cast<const RubbishController*>(&target) != nullptr;
  // A discoverable catchable that is still undiscovered counts as one the net cannot hold,
  // whatever its level.
  const bool held = target.MinNetLevelToCatch() <= static_cast<float>(fisherman.CurrentNetUpgradeLevel()) &&
                    !(target.IsDiscoverable() && target.IsUndiscovered());
  if (!held) return rubbish ? 0.0f : kTooBigWorth;
  if (dynamic_cast<const EnergyBarrelController*>(&target)) {
    // Low means less than two throws' worth of energy: if a throw uses 5, a barrel is worth 3
    // below 10 and 0.5 from 10 up.
    const bool low = fisherman.currentEnergy() < 2.0f * fisherman.InitialPlayerData().ThrowEnergyUse;
    return low ? kBarrelWorthWhenLow : kBarrelWorth;
  }
  if (stillToCatch(fisherman, target.gameObject().name()) > 0) return kOpenTargetWorth;
  return rubbish ? kRubbishWorth : kFishWorth;
}

Vec2 horizontal(Vec3 v) { return {v.x, v.z}; }

// Keeps the direction and shortens only what is too long; a zero vector passes through undivided.
Vec2 clampLength(Vec2 v, float longest) {
  const float length = glm::length(v);
  return length > longest ? v * (longest / length) : v;
}

}  // namespace

// Both handlers capture this, so the connections are kept as a member. The first decides at each
// level start whether to waste the throws, the second records that the wasteful attempt has ended
// in failure.
AutoPlayer::AutoPlayer() {
  connections_.emplace_back(GameController::OnLevelStarted.subscribe([this] {
    PlayerController* fisherman = PlayerController::Instance();
    const Brindle::Gameplay::LevelData* level = GameController::ThisLevel();
    carelessThisAttempt_ = !wasCareless_ && !screens_.outOfEnergyAnswered() &&
                           GameController::_currentUILevel >= kFirstCarelessLevel && level &&
                           !level->IsBonus() && fisherman && !fisherman->TargetFishes().empty();
    if (carelessThisAttempt_)
      log::info("Autoplay: level {}: throwing into empty water until the energy runs out",
                GameController::_currentUILevel);
  }));
  // Only a failure sets wasCareless_. If the careless level ends any other way, the next level
  // start that qualifies tries again.
  connections_.emplace_back(GameController::OnLevelFail.subscribe([this] {
    if (!carelessThisAttempt_) return;
    carelessThisAttempt_ = false;
    wasCareless_ = true;
  }));
}

// One frame's decisions in order of precedence: walking, the throw, then whatever lies outside the
// water. At most one of the later helpers acts in a frame, because each one that does returns at
// once.
void AutoPlayer::playFrame(World& world) {
  ledger_.observe(world);
  PlayerController* fisherman = PlayerController::Instance();
  // This must come before walks and playLevel, which both read the sightings and inSight_ of the
  // current frame.
  if (GameController::IsDuringGameplay()) observe(world);
  // While he walks there is nothing else to do: no screen is up and the finger is the joystick's.
  const bool walking = fisherman && GameController::IsDuringGameplay() && walks(world, *fisherman);
  if (walking)
    lastActivity_ = world.time().unscaledTime;
  else if (fisherman && GameController::IsDuringGameplay())
    playLevel(world, *fisherman);
  else if (fingerDown_)
    liftFinger(world, Phase::Waiting);
  else if (phase_ != Phase::Waiting)
    enter(Phase::Waiting, world.time().unscaledTime);
  // Outside play the walker is told to let go as well, since its finger is not tracked by
  // fingerDown_.
  if (!GameController::IsDuringGameplay()) walker_.liftFinger(world);
  // Standing at the upgrade table he buys, as between levels.
  screens_.setAtUpgradeTable(walking && walker_.atUpgradeTable());
  // A finger held for an aim or a pull must not be mixed with taps on buttons, so everything below
  // waits until it is lifted. A walking fisherman skips the rest too, except at the upgrade table.
  if (fingerDown_ || (walking && !walker_.atUpgradeTable())) return;
  const double now = world.time().unscaledTime;
  // The chain stops at the first helper that reports it did something, so the order here is their
  // priority.
  if (feeder_.feed(world) || petter_.pet(world) || tank_.play(world) || shop_.play(world) || sailor_.sail(world)) {
    lastActivity_ = now;
    return;
  }
  // Resetting phaseSince_ restarts the pause of the phase under way: 0.3 s before a throw when
  // Waiting, 0.25 s before a pull when Landed.
  if (screens_.answer(world, report_)) {
    // A moment passes after a tap before the finger goes back to the water.
    lastActivity_ = phaseSince_ = now;
    return;
  }
  // A paused game (a target-complete celebration and its advertisement) is the game at work,
  // not a stuck screen: several of them can follow one pull.
  if (world.time().timeScale <= 0.0f) lastActivity_ = now;
  // The tap needs one second without activity and the nudge below needs fifteen, so a yard level
  // gets its tap long before the run counts as stuck.
  if (now - lastActivity_ > kBeforeYardTapSeconds && walker_.startYardLevel(world, freePressPoint(world))) {
    lastActivity_ = now;
    return;
  }
  if (now - lastActivity_ > kStuckSeconds) nudgeOn(world);
}

// Even when he stands still the walker is called, with no targets and no press point, and the
// false result hands the frame to playLevel.
bool AutoPlayer::walks(World& world, PlayerController& fisherman) {
  if (!fisherman.isMoving) {
    walker_.playFrame(world, fisherman, {}, std::nullopt);
    return false;
  }
  // The aim that sent him walking lets go first.
  if (fingerDown_) {
    // True is returned although the walker has not run: the release takes this frame, and the
    // walker's own press can follow in a later one.
    liftFinger(world, Phase::Waiting);
    return true;
  }
  std::vector<Vec3> openTargets;
  for (const TargetSphereController* target : inSight_)
    if (stillToCatch(fisherman, target->gameObject().name()) > 0) openTargets.push_back(target->transform().position());
  return walker_.playFrame(world, fisherman, openTargets, freePressPoint(world));
}

// Every change of phase goes through here, so that phaseSince_ always belongs to the current
// phase. The time is unscaled, like all times compared with it.
void AutoPlayer::enter(Phase phase, double now) {
  phase_ = phase;
  phaseSince_ = now;
}

// Queues the release, clears fingerDown_ and changes phase together; leaving fingerDown_ set would
// block the helpers in playFrame.
void AutoPlayer::liftFinger(World& world, Phase next) {
  world.input().queuePointerUp();
  fingerDown_ = false;
  enter(next, world.time().unscaledTime);
}

// Builds the sightings afresh and swaps them in at the end, so a catchable that is caught,
// disabled or gone drops out by itself. The pointers in inSight_ are meant for this frame; what
// must last longer is held by handle or Ref.
void AutoPlayer::observe(World& world) {
  const float delta = world.time().deltaTime;
  Sightings seen;
  inSight_.clear();
  for (TargetSphereController* target : world.findObjectsOfType<TargetSphereController>()) {
    if (!target->IsInFreeWater() || !target->isActiveAndEnabled()) continue;
    Sighting now{target->transform().position(), Vec3(0.0f)};
    // A first sighting has no earlier position and keeps zero velocity; a frame without time
    // cannot be divided by. Otherwise the estimate moves 30% of the way to the measured speed: for
    // a fish steadily at 2 it reads 0.6, then 1.02.
    if (const auto before = sightings_.find(target->handle()); before != sightings_.end() && delta > 0.0f) {
      const Vec3 measured = (now.position - before->second.position) / delta;
      now.velocity = before->second.velocity + (measured - before->second.velocity) * kVelocitySmoothing;
      // Bobbing up and down is not carried ahead; the prediction stays at the depth last seen.
      now.velocity.y = 0.0f;
    }
    seen.emplace(target->handle(), now);
    inSight_.push_back(target);
  }
  sightings_ = std::move(seen);
}

// With a velocity of 1 along x and a lead of 2 s the result is 1 unit ahead, not 2. A target
// without a sighting is expected where it is now.
Vec3 AutoPlayer::expectedPosition(const TargetSphereController& target, float lead) const {
  const auto sighting = sightings_.find(target.handle());
  if (sighting == sightings_.end()) return target.transform().position();
  return sighting->second.position + sighting->second.velocity * (lead * kLeadShare);
}

// Advances the throw by at most one phase per call. net_ remembers the net the phase began with;
// when the fisherman holds another or none, the phases after Waiting fall back to Waiting instead
// of acting on the wrong net.
void AutoPlayer::playLevel(World& world, PlayerController& fisherman) {
  NetTransformController* net = fisherman.CurrentNet();
  const double now = world.time().unscaledTime;
  const double inPhase = now - phaseSince_;
  const bool sameNet = net && net == net_.get();
  switch (phase_) {
    case Phase::Waiting:
      // A net already in the water, for instance after the phase was reset by an interruption, is
      // taken over and pulled in rather than aimed again.
      if (net && net->IsInWater()) {
        net_ = net;
        enter(Phase::Landed, now);
      } else if (net && !fisherman.IsBlockedInput() && !net->IsThrowed() && inPhase >= kBeforeThrowSeconds) {
        beginAim(world, fisherman, *net);
      }
      return;
    case Phase::Aiming:
      if (sameNet && !fisherman.IsBlockedInput())
        steerAim(world, fisherman, *net);
      else
        liftFinger(world, Phase::Waiting);
      return;
    case Phase::Flying:
      // A throw refused (the circle was not full) leaves the net in hand.
      if (!sameNet || (!net->IsThrowed() && !net->IsInWater()) || inPhase > kLongestFlightSeconds) {
        enter(Phase::Waiting, now);
      } else if (net->IsInWater()) {
        // Both points are compared on the water plane only. The bias moves half way to each new
        // error: from 0, two landings 0.4 too far make it 0.2 and then 0.3.
        const Vec2 error = horizontal(net->transform().position()) - horizontal(releaseCircle_);
        landingBias_ += (error - landingBias_) * kBiasLearning;
        enter(Phase::Landed, now);
      }
      return;
    case Phase::Landed:
      if (!sameNet || !net->IsInWater()) {
        enter(Phase::Waiting, now);
      } else if (!fisherman.IsBlockedInput() && inPhase >= kBeforePullSeconds) {
        // If interface elements cover all the press spots, the phase stays Landed and the next
        // frame tries again.
        if (std::optional<Vec2> spot = freePressPoint(world)) startPull(world, fisherman, *spot);
      }
      return;
    case Phase::Pulling:
      // Held until the net is back and a new one is in hand.
      if (!sameNet || !net->IsInWater() || fisherman.IsBlockedInput()) {
        // The cost is learnt before the phase is left, while energyAtPull_ and pullDistance_ still
        // describe this pull.
        learnPullCost(fisherman);
        liftFinger(world, Phase::Waiting);
      } else {
        lastActivity_ = now;
      }
      return;
  }
}

// Needs a live net_, which the Landed phase has just checked. Energy and distance are noted at the
// press, because the pull changes both.
void AutoPlayer::startPull(World& world, const PlayerController& fisherman, Vec2 spot) {
  pointer_ = spot;
  world.input().queuePointerDown(pointer_);
  fingerDown_ = true;
  energyAtPull_ = fisherman.currentEnergy();
  pullDistance_ = glm::length(horizontal(net_->transform().position()) - horizontal(fisherman.NetStartPosition()));
  lastActivity_ = world.time().unscaledTime;
  enter(Phase::Pulling, lastActivity_);
}

void AutoPlayer::learnPullCost(const PlayerController& fisherman) {
  const float spent = energyAtPull_ - fisherman.currentEnergy();
  // Very short pulls would give wild quotients, and energy that did not fall says nothing about
  // the cost. Otherwise the estimate moves half way: 6 spent over 10 units takes 0.5 to 0.55.
  if (pullDistance_ < 1.0f || spent <= 0.0f) return;
  pullEnergyPerUnit_ += (spent / pullDistance_ - pullEnergyPerUnit_) * kBiasLearning;
}

// Gathers the current state of net, rope, water and camera for the planner. It is rebuilt for
// every aiming frame, and its view test holds a plain camera pointer, so a CastReach should not be
// kept beyond the frame.
CastReach AutoPlayer::reachOf(World& world, const PlayerController& fisherman,
                              const NetTransformController& net) const {
  CastReach reach;
  reach.netStart = net.transform().position();
  reach.ropeLength = fisherman.CurrentRopeLength();
  // World gravity points down the y axis, while the planner wants a positive strength.
  reach.gravity = -world.system<PhysicsWorld>().gravity().y;
  reach.waterHeight = waterHeight_;
  // The shore is the water box's edge towards smaller z: a centre at 10 and a depth of 16 put it
  // at 2.
  if (const GameObject* water = world.findWithTag("Water"))
    if (const BoxCollider* box = water->getComponent<BoxCollider>())
      reach.shoreLine = water->transform().position().z - 0.5f * box->size().z;
  reach.catchOffset = net.sphereCastOffset;
  reach.catchRadius = net.spherecastRadius * fisherman.CurrentNetSize();
  reach.hideSideways = fisherman.horizontalHideRange;
  reach.hideForward = fisherman.verticalHideRange;
  reach.throwEnergy = fisherman.InitialPlayerData().ThrowEnergyUse;
  reach.pullEnergyPerUnit = pullEnergyPerUnit_;
  // The walking variants follow the fisherman with the camera and leave the aim where it is.
  const bool walking = Brindle::Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled ||
                       Brindle::Gameplay::RemoteConfigLoader::DynamicControlConfig.IsEnabled;
  if (const Camera* camera = walking ? nullptr : Camera::findMain(world))
    reach.inView = [camera, view = fisherman.aimView](Vec3 landing) { return view.Contains(*camera, landing); };
  return reach;
}

// When objects is given, it is filled in step with the result, so that index i means the same
// catchable in both; chooseCluster relies on this.
std::vector<CastCandidate> AutoPlayer::candidates(PlayerController& fisherman, float lead,
                                                  std::vector<TargetSphereController*>* objects) const {
  std::vector<CastCandidate> found;
  for (TargetSphereController* target : inSight_) {
    found.push_back({expectedPosition(*target, lead), worthOf(*target, fisherman)});
    if (objects) objects->push_back(target);
  }
  return found;
}

void AutoPlayer::chooseCluster(PlayerController& fisherman, const CastPlanner& planner, const CastReach& reach,
                               float lead) {
  // Cleared first because the careless throw and the throw straight out leave it empty, and
  // followCluster then keeps their goal fixed.
  cluster_.clear();
  std::vector<TargetSphereController*> objects;
  const std::vector<CastCandidate> found = candidates(fisherman, lead, &objects);
  if (carelessThisAttempt_) {
    goal_ = planner.emptiestLanding(found);
    return;
  }
  const std::optional<Vec3> best = planner.bestLanding(found);
  if (!best) {
    // Nothing worth having in reach: a throw straight out, where the schools swim by.
    goal_ = planner.landingOf({0.0f, reach.ropeLength * 0.6f});
    return;
  }
  goal_ = *best;
  // Membership uses the full catch radius, wider than the margin the planner counts with, so a
  // fish near the rim can be followed without having added to the choice. Those worth nothing or
  // less are left out.
  const Vec3 sphereCentre{best->x + reach.catchOffset.x, reach.waterHeight + reach.catchOffset.y,
                          best->z + reach.catchOffset.z};
  for (std::size_t i = 0; i < found.size(); ++i)
    if (found[i].worth > 0.0f && glm::distance(found[i].position, sphereCentre) <= reach.catchRadius)
      cluster_.emplace_back(objects[i]);
}

// Moves the goal to the plain average of the members' expected positions, less the catch offset,
// so that the catch sphere and not the net's origin is centred on them.
void AutoPlayer::followCluster(const CastReach& reach, float lead) {
  Vec3 sum(0.0f);
  int count = 0;
  for (const Ref<TargetSphereController>& member : cluster_) {
    const TargetSphereController* target = member.get();
    if (!target || !sightings_.contains(member.handle())) continue;
    sum += expectedPosition(*target, lead);
    ++count;
  }
  // With no member left the last goal stands, which also avoids dividing by zero.
  if (count == 0) return;
  const Vec3 centre = sum / static_cast<float>(count);
  goal_ = {centre.x - reach.catchOffset.x, reach.waterHeight, centre.z - reach.catchOffset.z};
}

// Chooses the goal before pressing. Without a free spot nothing changes, and the phase stays
// Waiting for another try.
void AutoPlayer::beginAim(World& world, PlayerController& fisherman, NetTransformController& net) {
  const std::optional<Vec2> spot = freePressPoint(world);
  if (!spot) return;
  const CastReach reach = reachOf(world, fisherman, net);
  // The aim takes a moment before the throw: the circle shows after the minimum aim time.
  const float lead = fisherman.minAimTimeToThrow + SlowMotionLead::flightLeadNow(fisherman.CurrentThrowDuration());
  chooseCluster(fisherman, CastPlanner(reach), reach, lead);
  pressPoint_ = pointer_ = *spot;
  world.input().queuePointerDown(pointer_);
  fingerDown_ = true;
  net_ = net;
  lastActivity_ = world.time().unscaledTime;
  enter(Phase::Aiming, lastActivity_);
}

// Runs each frame of an aim: updates the goal, compares the circle with it, then either lets go or
// drags one step further.
void AutoPlayer::steerAim(World& world, PlayerController& fisherman, NetTransformController& net) {
  const CastReach reach = reachOf(world, fisherman, net);
  const CastPlanner planner(reach);
  const double inPhase = world.time().unscaledTime - phaseSince_;
  // The lead shrinks as the aim goes on: with a minimum aim time of 0.5 s, 0.35 s are left after
  // 0.2 s, and from 0.5 s on just the 0.05 s for the release.
  const float aimLeft = std::max(0.0f, fisherman.minAimTimeToThrow - static_cast<float>(inPhase)) + kReleaseSeconds;
  followCluster(reach, aimLeft + SlowMotionLead::flightLeadNow(fisherman.CurrentThrowDuration()));
  // The circle is put where the net, as it has been landing, comes down on the goal.
  Vec3 aimed = goal_ - Vec3(landingBias_.x, 0.0f, landingBias_.y);
  // The bias correction may push the point ashore or past the rope; the uncorrected goal is used
  // then.
  if (!planner.reachable(aimed)) aimed = goal_;
  const Vec2 wantedAim = planner.aimFor(aimed);
  const MeshRenderer* circle = fisherman.destinationCircle.get();
  const bool circleShown = circle && circle->enabled() && inPhase >= fisherman.minAimTimeToThrow;

  if (inPhase > kLongestAimSeconds + 1.0 && !circleShown) {
    // The arc finds no water: try afresh.
    liftFinger(world, Phase::Waiting);
    return;
  }
  // In both cases the step is in screen pixels, an aim difference divided by the input
  // sensitivity: 3 units at 0.02 per pixel make 150 pixels.
  Vec2 step;
  if (!circleShown) {
    // Before the circle shows, drag by feel towards where the throw should go.
    step = pressPoint_ + wantedAim / fisherman.inputSensitivity - pointer_;
  } else {
    const Vec3 seen = circle->transform().position();
    // The circle lies on the water, so its height serves as the water height for this and later
    // plans.
    waterHeight_ = seen.y;
    const Vec3 scaleOff = circle->transform().localScale() - fisherman.fullCircleScale();
    const bool full = glm::dot(scaleOff, scaleOff) < kFullCircleTolerance;
    const bool onTarget = glm::distance(horizontal(seen), horizontal(aimed)) < kAimTolerance;
    // A circle that is not full would have the throw refused, so fullness is required even after
    // 2.5 s, when being on target no longer is. From 3.5 s the aim is dropped.
    if (full && (onTarget || inPhase > kLongestAimSeconds)) {
      releaseCircle_ = seen;
      liftFinger(world, Phase::Flying);
      return;
    }
    if (inPhase > kLongestAimSeconds + 1.0) {
      liftFinger(world, Phase::Waiting);
      return;
    }
    // Corrects from where the circle really is, not from how far the finger has moved, so errors
    // of the first blind drag do not remain.
    step = (wantedAim - planner.aimFor(seen)) / fisherman.inputSensitivity;
  }
  const Vec2 screen = world.input().screenSize();
  // The limit follows the screen height: at twice the reference height, 14 pixels become 28.
  step = clampLength(step, kDragPixelsPerFrame * screen.y / ScriptPlayer::kReferenceScreen.y);
  if (glm::length(step) < 0.01f) return;
  pointer_ = glm::clamp(pointer_ + step, Vec2(1.0f), screen - Vec2(1.0f));
  world.input().queuePointerMove(pointer_);
}

// Returns the first spot, in screen coordinates, that no interface element covers, or nothing when
// all are covered.
std::optional<Vec2> AutoPlayer::freePressPoint(World& world) const {
  const UiEventSystem& ui = world.system<UiEventSystem>();
  const Vec2 screen = world.input().screenSize();
  for (Vec2 spot : kPressSpots) {
    const Vec2 point = ScriptPlayer::toScreen(spot, screen);
    if (!ui.elementAt(point)) return point;
  }
  return std::nullopt;
}

// The idle clock is reset before anything else, so the next nudge is at least another 15 s away
// even if this one finds nothing to do. The branches follow the state of the attempt, and an
// unblocked fisherman in an open attempt is left alone.
void AutoPlayer::nudgeOn(World& world) {
  lastActivity_ = world.time().unscaledTime;
  GameController* controller = world.findObjectOfType<GameController>();
  if (!controller) return;
  if (report_.attemptUnderWay() && report_.attemptWon()) {
    log::line("Autoplay: nothing on screen leads on from the won level; going on to the next level");
    controller->NextLevel();
  } else if (report_.attemptUnderWay() && report_.attemptFailed()) {
    log::line("Autoplay: nothing on screen leads on from the failed level; restarting it");
    controller->Restart();
  } else if (!report_.attemptUnderWay()) {
    log::line("Autoplay: nothing on screen starts the level; starting it");
    GameController::StartLevel();
  } else if (PlayerController* fisherman = PlayerController::Instance(); fisherman && fisherman->IsBlockedInput()) {
    log::line("Autoplay: nothing on screen frees the fisherman; freeing him");
    fisherman->UnlockInput();
    GameController::IsDuringGameplay(true);
  }
}

}  // namespace sc
