/*
 * Carries a fishing net through a throw: closed, flying, in the water, pulled home.
 * RegisterTemplate builds the net, Initialize closes its rim, and ThrowNet opens the rim and sends
 * the net along a path. EnterWater, reached from the water trigger or at the path's end, gathers
 * the catch through takeCatch. After StartPullTheNet, pullStep drags the net back frame by frame
 * until PullNetFromWater lets the catch go. The flags isThrowed, isInWater and isPulling decide
 * which step may run, and cathchedSphereControllers and cachedFishMass carry the catch from
 * landing to arrival.
 */
#include "fisherman/NetTransformController.h"

#include "core/DateTimeText.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/GearLooks.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Rotation.h"
#include "engine/physics/ClothBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/OverNetTexts.h"
#include "fisherman/GearByLevel.h"
#include "fisherman/PlayerController.h"
#include "flock/FishFlockController.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brindle::Gameplay {

namespace {

constexpr float kClosedPerimeterScale = 0.15f;
// How far behind the net, on the side away from the goal, the content collider is dragged.
constexpr float kContentTrailDistance = 0.8f;
// Compared with a squared length, so the net counts as home within about 0.32 units of the goal.
constexpr float kArrivalDistanceSquared = 0.1f;
constexpr float kMaxSpin = 100000.0f;

constexpr int kPerimeterPoints = 8;
constexpr float kNetBodyRadius = 0.3f;
constexpr float kContentRadius = 0.6f;
constexpr float kNetLookRadius = 1.0f;

constexpr sc::Vec3 kOneUnitUp{0.0f, 1.0f, 0.0f};
// The net's look changes every this many net levels (a band of the art kit's gear looks).
constexpr int kNetLevelsPerBand = 6;

std::string translated(std::string_view key) { return Kestrel::Distribution::Localization::GetTranslation(key); }

}  // namespace

// Registers two templates, the net and its content trigger. The net refers to the content by name
// and instantiates it in Initialize.
void NetTransformController::RegisterTemplate(sc::World& world, const std::string& name) {
  const std::string contentName = name + "Content";
  world.templates().add(contentName, [contentName](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& content = w.createObject(contentName, parent);
    content.addComponent<sc::SphereCollider>(kContentRadius).setTrigger(true);
    return content;
  });
  // Every net of a level band wears the same material.
  const std::vector<std::shared_ptr<sc::Material>> looks = gearMaterialsByLevel(sc::art::netBandMaterial, kNetLevelsPerBand);
  // The captures are copies because this function's locals are gone by the time a net is
  // instantiated.
  world.templates().add(name, [name, contentName, looks](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    // Initialize, run from OnCreate, reads the body, prefab name, materials and rim points
    // assigned below, so they must be in place before it runs.
    sc::ConstructionScope scope(w);
    sc::GameObject& root = w.createObject(name, parent);
    root.addComponent<sc::SphereCollider>(kNetBodyRadius);
    sc::RigidBody& body = root.addComponent<sc::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    NetTransformController& net = root.addComponent<NetTransformController>();
    net.myRigidbody = body;
    net.cachedFishColliderPrefab = contentName;
    net.upgradeNetMaterials = looks;
    sc::GameObject& look = sc::art::buildNet(w, &root.transform(), sc::art::NetLayout{kNetLookRadius, 4, 16});
    net.meshRenderer = look.getComponent<sc::MeshRenderer>();
    for (int i = 0; i < kPerimeterPoints; ++i) {
      sc::GameObject& point = w.createObject("Perimeter" + std::to_string(i), &root.transform());
      // Eight points stand 45 degrees apart on a unit circle: i = 2 gives a quarter turn, about
      // (0, 0, 1).
      const float angle = 6.2831853f * static_cast<float>(i) / kPerimeterPoints;
      point.transform().setLocalPosition({std::cos(angle), 0.0f, std::sin(angle)});
      net.perimeters.push_back(point.transform());
    }
    return root;
  });
}

bool NetTransformController::CanHold(float minNetLevelToCatch, int netLevel, bool idleArcade, bool isDiscoverable,
                                     bool isUndiscovered) {
  // A requirement of 2.5 fails at net level 2 and passes at level 3. In idle arcade mode the level
  // does not matter, except that a requirement of exactly 3 must still be met.
  const bool levelReached = minNetLevelToCatch <= static_cast<float>(netLevel) || (idleArcade && minNetLevelToCatch != 3.0f);
  // A discoverable target that is still undiscovered is refused whatever the net level.
  return levelReached && !(isDiscoverable && isUndiscovered);
}

void NetTransformController::OnCreate() { Initialize(); }

void NetTransformController::Initialize() {
  // Has to come first: the material and the closed rim below are chosen from the player's net
  // level and size.
  playerController = PlayerController::Instance();
  if (!cachedFishColliderPrefab.empty()) {
    // The content hangs from the net's parent, not from the net, so it does not follow the net by
    // itself. pullStep moves it and PrepareToDestroy destroys it.
    sc::GameObject* content = world().instantiate(cachedFishColliderPrefab, transform().parent());
    if (content) {
      // Stays off until a landing has caught something.
      content->setActive(false);
      cachedFishCollider = content;
    }
  }
  ChangeNetMaterialDependsOnLevel();
  if (sc::RigidBody* body = myRigidbody.get()) body->setMaxAngularVelocity(kMaxSpin);
  MovePerimeterPointsDown(0.0f);
}

void NetTransformController::ChangeNetMaterialDependsOnLevel() {
  sc::MeshRenderer* mesh = meshRenderer.get();
  if (!mesh || upgradeNetMaterials.empty()) return;
  const int last = static_cast<int>(upgradeNetMaterials.size()) - 1;
  const int level = playerController ? playerController->CurrentNetUpgradeLevel() : 0;
  // A level outside the list, below zero too, takes the nearest entry.
  mesh->setMaterial(upgradeNetMaterials[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

// Closes the net: the rim points gather below its centre, at a depth equal to the net size, over
// the whole duration, and shrink in the first half of it. A duration of zero or less sets the
// closed shape at once, as Initialize needs.
void NetTransformController::MovePerimeterPointsDown(float duration) {
  const float netSize = playerController ? playerController->CurrentNetSize() : 1.0f;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  if (sc::MeshRenderer* mesh = meshRenderer.get()) {
    // Opening tweens from a throw may still be running and would pull against the closing ones.
    tweens.killAllOf(mesh->transform());
    if (duration <= 0.0f)
      mesh->transform().setLocalScale(sc::Vec3(kClosedPerimeterScale));
    else
      tweens.scaleTo(mesh->transform(), sc::Vec3(kClosedPerimeterScale), duration * 0.5f);
  }
  for (const sc::Ref<sc::Transform>& ref : perimeters) {
    sc::Transform* point = ref.get();
    if (!point) continue;
    tweens.killAllOf(*point);
    const sc::Vec3 closed = sc::Vec3(0.0f, -1.0f, 0.0f) * netSize;
    if (duration <= 0.0f) {
      point->setLocalScale(sc::Vec3(kClosedPerimeterScale));
      point->setLocalPosition(closed);
      continue;
    }
    tweens.scaleTo(*point, sc::Vec3(kClosedPerimeterScale), duration * 0.5f);
    tweens.moveLocalTo(*point, closed, duration);
  }
}

void NetTransformController::ThrowNet(sc::Vec3, const std::vector<sc::Vec3>& points, float flyDuration) {
  // A net already thrown ignores further calls, so its tweens and random draws are not started
  // twice.
  if (isThrowed) return;
  isThrowed = true;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::RandomSource& random = world().random();
  const float netSize = playerController ? playerController->CurrentNetSize() : 1.0f;
  // Each call draws a new delay, so the rim points do not open in step. The scaling delay grows
  // with the net: at size 5 it is half the drawn value. The draws use the world's random source,
  // so changing their number shifts what later draws return.
  const auto delayIn = [&](float scale) {
    return random.range(beforePerimeterScaleDelayRange.x, beforePerimeterScaleDelayRange.y) * scale;
  };
  for (const sc::Ref<sc::Transform>& ref : perimeters) {
    sc::Transform* point = ref.get();
    if (!point) continue;
    tweens.killAllOf(*point);
    tweens.scaleTo(*point, sc::Vec3(1.0f), perimeterPointsScaleDuration)
        .setEase(scaleCurve)
        .setDelay(delayIn(netSize / 10.0f));
    tweens.moveLocalTo(*point, sc::Vec3(0.0f), perimeterPointsLocalMoveUpDuration)
        .setEase(localMoveUpCurve)
        .setDelay(delayIn(1.0f));
  }
  // The drawn net opens with its rim.
  if (sc::MeshRenderer* mesh = meshRenderer.get())
    tweens.scaleTo(mesh->transform(), sc::Vec3(1.0f), perimeterPointsScaleDuration)
        .setEase(scaleCurve)
        .setDelay(delayIn(netSize / 10.0f));
  // Without points the rim still opens but the net does not travel.
  if (!points.empty()) tweens.followPath(transform(), points, flyDuration).onComplete(*this, [this] { landWhereItIs(); });
  // The body stays kinematic so the path alone moves the net; the spin is applied per frame.
  spinSpeed_ = random.value() > 0.5f ? netAfterThrowAngularVelocity : -netAfterThrowAngularVelocity;
}

void NetTransformController::OnTriggerEnter(sc::Collider& other) {
  // A net that touches the water before it is thrown does not land.
  if (isThrowed && other.gameObject().hasTag("Water")) EnterWater();
}

// A net whose flight begins inside the water's volume (a walker's net hanging past the water's
// edge) meets no edge of it on the way, and would fly on for ever with the level waiting: at the
// end of its flight it lands where it is, in the water it is in.
void NetTransformController::landWhereItIs() {
  // The trigger may have landed the net already, in which case nothing is left to do.
  if (!isThrowed || isInWater) return;
  // The water's box is a trigger, so the query has to include triggers. The sphere is the same one
  // takeCatch uses.
  for (const sc::Collider* touched : world().system<sc::PhysicsWorld>().overlapSphere(
           landingSphereCentre(), landingSphereRadius(), sc::kAllLayers, sc::QueryTriggers::Collide)) {
    if (touched->gameObject().hasTag("Water")) {
      EnterWater();
      return;
    }
  }
}

sc::Vec3 NetTransformController::landingSphereCentre() const { return transform().position() + sphereCastOffset; }

// The reach grows in proportion to the net size; without a player the size counts as 1.
float NetTransformController::landingSphereRadius() const {
  return spherecastRadius * (playerController ? playerController->CurrentNetSize() : 1.0f);
}

// Lands the net once: the trigger and the end of the path can both lead here, and isInWater turns
// the second call away. OnNetHitWater goes out before the catch is taken, OnNetEnteredWater after
// it, so listeners of the second find the catch complete.
void NetTransformController::EnterWater() {
  if (isInWater) return;
  OnNetHitWater.raise();
  netContentOffsetPosition = transform().position();
  // takeCatch only adds to the mass, so it has to start from zero.
  cachedFishMass = 0.0f;
  isInWater = true;
  spinSpeed_ = 0.0f;
  // Ends the path tween, which would otherwise carry the net on past the place where it landed.
  world().system<sc::TweenSystem>().killAllOf(transform());
  newFishesNames.clear();
  if (sc::RigidBody* body = myRigidbody.get()) {
    body->setAngularVelocity(sc::Vec3(0.0f));
    body->setKinematic(true);
  }
  if (sc::ClothBody* body = cloth.get()) {
    for (int i = 0; i < body->attachmentCount(); ++i) body->setAttachmentEnabled(i, false);
  }
  // Fills the list that decides below whether the content collider is needed.
  takeCatch();
  if (playerController && playerController->IsLastThrowEnergy())
    ShowOverNetText(translated(Kestrel::Distribution::LocKeys::LastChance), transform(), kOneUnitUp, sc::Color::white());
  if (!cathchedSphereControllers.empty()) placeContentCollider();
  GameController::OnNetEnteredWater.raise();
}

// Tests each collider in the landing sphere against the net level. Held targets join the catch and
// add to its mass; fish also get a text over them, with a price when held or a reason when not.
void NetTransformController::takeCatch() {
  PlayerController* player = playerController.get();
  const int netLevel = player ? player->CurrentNetUpgradeLevel() : 0;
  const bool idleArcade = RemoteConfigLoader::IdleArcadeConfig.IsEnabled;
  const bool experienced = RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled;
  const sc::Vec3 netStart = player ? player->NetStartPosition() : transform().position();
  const std::vector<sc::Collider*> found = world().system<sc::PhysicsWorld>().overlapSphere(
      landingSphereCentre(), landingSphereRadius(), targetLayerMask, sc::QueryTriggers::Collide);
  for (std::size_t i = 0; i < found.size(); ++i) {
    // The collider may sit on a child of the target, so the search goes up through the parents.
    TargetSphereController* target = found[i]->gameObject().getComponentInParent<TargetSphereController>();
    if (!target) continue;
    const float required = target->MinNetLevelToCatch();
    const bool held = CanHold(required, netLevel, idleArcade, target->IsDiscoverable(), target->IsUndiscovered());
    if (held) {
      if (i == 0) OnCaughtFish.raise();
      detachFromSchools(*target);
      target->EnterNet(*this, netStart);
      cathchedSphereControllers.emplace_back(*target);
      // Requirements of 0, 2 and 3 add 1 + 2 + 3 = 6, as each target weighs at least 1. pullStep
      // looks up the pull speed by this sum.
      cachedFishMass += std::max(required, 1.0f);
    }
    // Rubbish can be caught like fish but gets no text, whether it is held or not.
    if (dynamic_cast<RubbishController*>(target)) continue;
    if (held) {
      ShowOverNetText(fmt::format("+{}", target->SellPrice()), target->transform(), sc::Vec3(0.0f),
                      target->FishMainColor(), OverNetTexts::Kind::Price);
      greetNewSpecies(*target);
    } else if (experienced && target->IsUndiscovered()) {
      ShowOverNetText(translated(Kestrel::Distribution::LocKeys::UnknownFish), target->transform(), kOneUnitUp, sc::Color::white());
      OnUnknownFish.raise();
    } else {
      ShowOverNetText(translated(Kestrel::Distribution::LocKeys::TooBig), target->transform(), sc::Vec3(0.0f), sc::Color::white());
      // Rounded up to the lowest whole net level that is enough: a requirement of 2.5 is announced
      // as 3.
      OnTooBigFish.raise(static_cast<int>(std::ceil(required)), netLevel);
      if (player) player->IsBlockedInput(true);
    }
  }
}

// Shows the new-fish text for a species the player has not caught, and marks its saved record as
// caught. Two fish of one new species in the same landing give one text, because newFishesNames
// remembers the name until the next landing.
void NetTransformController::greetNewSpecies(TargetSphereController& target) {
  const std::string& name = target.gameObject().name();
  PlayerController* player = playerController.get();
  if (player && player->CatchedFishes().count(name) > 0) return;
  if (std::find(newFishesNames.begin(), newFishesNames.end(), name) != newFishesNames.end()) return;
  newFishesNames.push_back(name);
  ShowOverNetText(translated(Kestrel::Distribution::LocKeys::NewFish), target.transform(), kOneUnitUp, sc::Color::white());
  // Without fish data the text has still been shown, but there is no record to save.
  if (!target.m_FishData) return;
  Kestrel::FishTank::PersistentFishData record = target.m_FishData->SaveInfo();
  // Keeps the date of the first catch from being overwritten.
  if (record.IsCaught) return;
  record.CatchDate = Data::DateTimeText::Format(
      std::chrono::floor<std::chrono::seconds>(world().clock().nowUtc()));
  record.IsCaught = true;
  // The record is a local copy, so the changes count only once they are written back.
  target.m_FishData->SaveInfo(record);
}

void NetTransformController::detachFromSchools(const TargetSphereController& target) const {
  const LevelData* level = GameController::ThisLevel();
  if (!level) return;
  // The target is offered to every school under the level, since nothing here says which one it
  // swims in.
  for (FishFlock::FishFlockController* school :
       level->gameObject().getComponentsInChildren<FishFlock::FishFlockController>())
    school->DetachFishFromFlock(target.transform());
}

void NetTransformController::ShowOverNetText(const std::string& text, const sc::Transform& target, sc::Vec3 offset,
                                             sc::Color colour, OverNetTexts::Kind kind) {
  // Without an OverNetTexts instance the text is dropped. The position is worked out at the call,
  // from where the target is at that moment.
  if (OverNetTexts* texts = OverNetTexts::Instance())
    texts->Show(text, target.position() + offset, colour, cathcedTextMoveUpDuration, kind);
}

void NetTransformController::placeContentCollider() {
  sc::GameObject* content = cachedFishCollider.get();
  if (!content) return;
  // Moved before it is switched on, so the trigger does not come alive at its old place.
  content->transform().setPosition(transform().position());
  content->setActive(true);
}

void NetTransformController::StartPullTheNet() {
  // pullStep evaluates pullCurve at the seconds passed since this moment.
  pullStartTime = world().time().time;
  isPulling = true;
}

void NetTransformController::OnUpdate() {
  if (isThrowed && !isInWater) spinInFlight();
  if (isPulling) pullStep();
}

void NetTransformController::spinInFlight() {
  // The spin speed is in radians per second: 2 over a frame of 0.02 seconds is 0.04 radians, about
  // 2.3 degrees.
  const float degrees = spinSpeed_ * world().time().deltaTime * 57.29578f;
  transform().setRotation(sc::rotationAboutAxis(degrees, sc::Vec3(0.0f, 1.0f, 0.0f)) * transform().rotation());
}

// Moves the net one frame nearer home, drags the content behind it, charges the energy and checks
// for arrival. Without a player there is no goal, and the net stays where it is.
void NetTransformController::pullStep() {
  PlayerController* player = playerController.get();
  if (!player) return;
  // An empty net is looked up at mass 1, the same as the lightest catch.
  const float speedFactor = player->initialPlayerData.DragSpeedPerKgOfFish.evaluate(std::max(cachedFishMass, 1.0f));
  const sc::Vec3 start = player->NetStartPosition();
  // The goal lies at height 0 below the player's net start, so the arrival distance does not
  // include the height of that start.
  const sc::Vec3 goal{start.x, 0.0f, start.z};
  const float elapsed = static_cast<float>(world().time().time - pullStartTime);
  const float step = speedFactor * world().time().deltaTime * pullSpeed * pullCurve.evaluate(elapsed);
  // moveTowards stops at the goal, so a long frame cannot carry the net past it.
  const sc::Vec3 position = sc::moveTowards(transform().position(), goal, step);
  transform().setPosition(position);

  if (sc::GameObject* content = cachedFishCollider.get()) {
    const sc::Vec3 contentPosition = content->transform().position();
    // The content rests until the net is 0.8 away, then is set 0.8 behind it. With the goal at z =
    // 0, the content at 6.0 and the net at 5.1, it moves to 5.9.
    if (glm::distance(contentPosition, position) >= kContentTrailDistance) {
      sc::Vec3 away{position.x - goal.x, 0.0f, position.z - goal.z};
      // Right at the goal the direction has no length and normalizing would divide by zero; the
      // content then sits on the net.
      if (glm::length(away) > 0.0f) away = glm::normalize(away);
      netContentOffsetPosition = position + away * kContentTrailDistance;
      content->transform().setPosition(netContentOffsetPosition);
    }
  }

  // Charged before the arrival test, so the frame that brings the net home is paid for too.
  player->DecreaseEnergyByPulling();
  const sc::Vec3 left = position - goal;
  if (glm::dot(left, left) < kArrivalDistanceSquared) PullNetFromWater();
}

void NetTransformController::PullNetFromWater() {
  // Raised while the caught targets are still listed, so listeners can read the catch. By the time
  // OnNetPulledFrowWater goes out the list is empty.
  OnBeforeNetPulledFromWater.raise();
  isPulling = false;
  while (!cathchedSphereControllers.empty()) {
    // The targets are switched off, not destroyed, and a reference whose target is gone is passed
    // over.
    if (TargetSphereController* held = cathchedSphereControllers.back().get()) held->gameObject().setActive(false);
    cathchedSphereControllers.pop_back();
  }
  GameController::OnNetPulledFrowWater.raise();
}

// Drops the catch without raising the pull events. The content has to be destroyed here because it
// is not a child of the net and would outlive it.
void NetTransformController::PrepareToDestroy() {
  for (const sc::Ref<TargetSphereController>& ref : cathchedSphereControllers)
    if (TargetSphereController* held = ref.get()) held->gameObject().setActive(false);
  cathchedSphereControllers.clear();
  if (sc::GameObject* content = cachedFishCollider.get()) world().destroy(*content);
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The events are static and outlive each net, so an event added to the class needs its own line
// here, or its listeners stay subscribed after a reset.
[[maybe_unused]] const bool kNetTransformControllerStaticsOwned = sc::StaticState::registerReset("NetTransformController", [] {
  NetTransformController::OnNetHitWater.clear();
  NetTransformController::OnCaughtFish.clear();
  NetTransformController::OnTooBigFish.clear();
  NetTransformController::OnUnknownFish.clear();
});
}  // namespace

}  // namespace Brindle::Gameplay
