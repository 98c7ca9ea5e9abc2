/*
 * Turns finger or pad input into an aim, a throw, a pull or, in walking mode, a step, and carries
 * the catch through to the end of the level. OnUpdate feeds the press, held and release handlers,
 * which act according to the state of currentNet. When the net reports that it is about to leave
 * the water, the catch is counted, ChangeNet puts a fresh net in hand and CheckWinCondition judges
 * the level. Net swaps are routines, so currentNet is empty for a while and must be tested after
 * each wait. isBlockedInput and the level flags keep late input and late checks from acting on the
 * wrong state.
 */
#include "fisherman/PlayerController.h"

#include "core/AssistOptions.h"
#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/physics/ClothBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RopeBody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/IKHandsControl.h"
#include "fisherman/NetTransformController.h"
#include "flock/EnergyBarrelController.h"
#include "flock/FishFlockController.h"
#include "flock/FlockPredator.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"
#include "services/PylonHandler.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Gameplay {

namespace {

// Compared with a squared length: for a circle short of full size by the same d on three axes, 3 *
// d * d must stay under 0.1, so d may be about 0.18.
constexpr float kCircleScaleTolerance = 0.1f;
constexpr float kNetSwapDelay = 0.1f;
constexpr float kClothDampingInHand = 0.75f;
constexpr float kClothDampingInWater = 0.999f;
constexpr float kClothDampingAfterPull = 0.99f;
constexpr float kVictoryTurnDegrees = -160.0f;
constexpr float kTurnDuration = 1.0f;
// Fish keep clear of the net in hand a little and flee the net in the water.
constexpr float kFleeRadiusInHand = 1.0f;
constexpr float kFleeRadiusNetInWater = 6.0f;
// Walking may neither lift nor tip the body; casting freezes it.
constexpr int kWalkingConstraints = sc::RigidBody::kLockPositionY | sc::RigidBody::kLockRotation;
constexpr int kCastingConstraints = sc::RigidBody::kLockAll;

// One frame's share of the way to the target. The clamp makes a long frame arrive instead of
// overshooting: a fraction of 0.1 takes 0 to 0.12 on the way to 1.2, while a fraction of 1.5 gives
// 1.2 exactly.
sc::Vec3 moveFraction(sc::Vec3 from, sc::Vec3 to, float fraction) { return from + (to - from) * sc::clamp01(fraction); }

}  // namespace

// ------------------------------------------------------------------ derived values

float PlayerController::CurrentThrowDuration() const {
  // The upgrade value is added, so a negative one shortens the flight: 1.0 with -0.3 gives 0.7
  // seconds. The floor keeps the duration above zero however far the upgrades go.
  return std::max(0.01f, initialPlayerData.initialThrowDuration + speedUpgradeValue);
}

// The skin's model when there is one, otherwise this object, so callers never get null.
sc::Transform* PlayerController::characterTransform() const {
  sc::Transform* model = playerCharacter.get();
  return model ? model : &transform();
}

sc::Vec3 PlayerController::NetStartPosition() const {
  const sc::Transform& model = *characterTransform();
  return model.position() - model.right() * 0.4f + model.forward() * 0.1f + model.up() * 0.5f;
}

NetTransformController* PlayerController::CurrentNet() const { return currentNet.get(); }

// The size the aiming circle grows towards and against which a release is measured. With a net
// size of 1.5 it is 1.8 times the scale the scene gave the circle.
sc::Vec3 PlayerController::fullCircleScale() const { return destinationCircleStartScale * CurrentNetSize() * 1.2f; }

// ------------------------------------------------------------------ life

void PlayerController::OnCreate() {
  economyMultiplierFactor = initialPlayerData.economyMultiplier;
  energy_.startWithBaseEnergy();
  // The listeners capture this, so each connection is kept in connections_ and cut in
  // OnDestroySpecific; otherwise the static events would call into a destroyed fisherman.
  connections_.push_back(GameController::OnLevelLoaded.subscribe([this](int index) { ListenLevelLoaded(index); }));
  connections_.push_back(GameController::OnLevelStarted.subscribe([this] { ListenLevelStarted(); }));
  connections_.push_back(GameController::OnLevelRestarted.subscribe([this] { ListenLevelRestarted(); }));
  connections_.push_back(GameController::OnLevelComplete.subscribe([this] { ListenLevelCompleted(); }));
  connections_.push_back(GameController::OnNetUpgraded.subscribe(
      [this](int level, float value, bool withFx) { ListenNetUpgraded(level, value, withFx); }));
  // Rope and speed upgrades just store their numbers; unlike a net upgrade they leave the net in
  // hand as it is.
  connections_.push_back(GameController::OnRopeUpgraded.subscribe([this](int level, float value, bool) {
    ropeUpgradeValue = value;
    currentRopeUpgradeLevel = level;
  }));
  connections_.push_back(GameController::OnSpeedUpgraded.subscribe([this](int level, float value, bool) {
    speedUpgradeValue = value;
    currentSpeedUpgradeLevel = level;
  }));
  connections_.push_back(GameController::OnEnergyUpgraded.subscribe(
      [this](float value, float all, bool withFx) { ListenEnergyUpgraded(value, all, withFx); }));
  if (sc::MeshRenderer* circle = destinationCircle.get()) {
    // Read before anything rescales the circle, because fullCircleScale multiplies this value and
    // a later reading would compound the net size.
    destinationCircleStartScale = circle->transform().localScale();
    circle->setEnabled(false);
  }
  if (sc::Transform* marker = aimObject.get()) marker->setLocalScale(sc::Vec3(0.0f));
  if (!body) body = gameObject().getComponent<sc::RigidBody>();
}

void PlayerController::OnStart() {
  // Dresses the figure without particles or dance. It runs before the first net is made, since the
  // net's start position is taken from the model.
  SetPlayerSkin(false);
  // A scene without the upgrade tracks still needs a net in hand.
  if (!currentNet) replaceNet(false, false);
}

void PlayerController::OnDestroySpecific() {
  for (sc::Connection& connection : connections_) connection.disconnect();
  connections_.clear();
  unsubscribeFromNet();
  interstitialConnection_.disconnect();
}

// ------------------------------------------------------------------ input

void PlayerController::OnUpdate() {
  NetTransformController* net = currentNet.get();
  if (!net || !GameController::IsDuringGameplay() || isBlockedInput) {
    // Forgetting the pad's finger here means that no release follows the pause, so a half-finished
    // aim does not throw by itself.
    padAim_ = PadAim();  // a finger held over a pause is not held after it
    return;
  }
  applyWalkingSetUp();
  sc::Input& input = world().input();
  const bool touched = input.pointerPressed() || input.pointerHeld() || input.pointerReleased();
  // Touch goes first, unless the pad already has its finger down; then the pad finishes its
  // gesture, so the two never mix. The three tests run in order, so a tap that begins and ends
  // within one frame still gets both its press and its release.
  if (touched && !padAim_.fingerDown()) {
    if (input.pointerPressed()) handlePress(input.pointerPosition());
    if (input.pointerHeld()) handleHeld(input.pointerPosition());
    if (input.pointerReleased()) handleRelease();
  } else if (!isMoving) {
    followPad(input);
  }
  // currentNet is asked again instead of using net, because the handlers above raise events whose
  // listeners may replace it.
  if (FishFlock::FlockPredator* predator = flockPredator.get(); predator && currentNet)
    predator->transform().setPosition(currentNet->transform().position());
}

// The stick or the arrows, and the button or space, stand in for the finger; the walking variants
// keep the finger for their joystick.
void PlayerController::followPad(const sc::Input& input) {
  // OnUpdate has checked that currentNet is there; this method and the handlers rely on it.
  const NetTransformController& net = *currentNet;
  const PadAim::Controls controls{input.aimStick(), input.fingerButtonPressed(), input.fingerButtonHeld()};
  const PadAim::Finger finger =
      padAim_.follow(controls, !net.IsThrowed() && !net.IsInWater(), world().time().deltaTime, input.screenSize());
  if (finger.pressed) handlePress(finger.position);
  if (finger.held) handleHeld(finger.position);
  if (finger.released) handleRelease();
}

// What a press means depends on the net: in the water it starts a pull, in hand it starts an aim,
// and in flight it does nothing.
void PlayerController::handlePress(sc::Vec2 pointer) {
  NetTransformController& net = *currentNet;
  if (isMoving) {
    startWalkDrag(pointer);
  } else if (net.IsInWater()) {
    // With hold-free pulling a tap already pulls the net all the way: another one changes nothing.
    if (!net.IsPulling()) startPulling();
  } else if (!net.IsThrowed()) {
    startClickPosition = pointer;
    aim_.begin(inputOffset, world().time().time);
  }
}

void PlayerController::handleHeld(sc::Vec2 pointer) {
  NetTransformController& net = *currentNet;
  sc::MeshRenderer* circle = destinationCircle.get();
  const bool inHand = !net.IsThrowed() && !net.IsInWater();
  if (isMoving) {
    // Aiming and walking share aim_, so in walking mode an aim in progress means that the drag has
    // begun; otherwise this frame begins it.
    if (aimInProgress())
      walkStep(pointer);
    else
      startWalkDrag(pointer);
  } else if (inHand && aimInProgress() && aim_.heldFor(world().time().time, minAimTimeToThrow)) {
    // The aim moves after the finger has been down for minAimTimeToThrow, the same test a release
    // must pass, so a short tap neither aims nor throws.
    predictAim(pointer);
  } else if (net.IsInWater() && circle && flockPredator) {
    // The predator sits at the net, so the circle follows the net across the water while keeping
    // its own height.
    sc::Transform& circleTransform = circle->transform();
    const sc::Vec3 predator = flockPredator->transform().position();
    circleTransform.setPosition({predator.x, circleTransform.position().y, predator.z});
  }
  // Eased, not set: at 60 frames a second the follower covers 2/60, about 3 percent, of the
  // remaining gap each frame.
  if (sc::Transform* follower = targetFollower.get(); follower && circle)
    follower->setPosition(
        moveFraction(follower->position(), circle->transform().position(), 2.0f * world().time().deltaTime));
}

// Ends whichever gesture was running. The circle is hidden first but its scale is still needed to
// decide about the throw, so it is put back to full size as the last step.
void PlayerController::handleRelease() {
  NetTransformController& net = *currentNet;
  sc::MeshRenderer* circle = destinationCircle.get();
  if (circle) circle->setEnabled(false);
  aim_.setOffset(sc::Vec3(0.0f));
  const sc::Vec3 full = fullCircleScale();
  if (isMoving) {
    endWalkDrag();
  } else if (net.IsInWater()) {
    // With hold-free pulling, lifting the finger leaves the pull running.
    if (!AssistOptions::HoldFreePulling()) stopPulling();
  } else if (aimInProgress() && aim_.heldFor(world().time().time, minAimTimeToThrow)) {
    // Without a circle the difference is zero and the release throws. A circle shrunk by the hide
    // zone, or by an arc that meets no water, fails the test and the aim is abandoned.
    const sc::Vec3 difference = (circle ? circle->transform().localScale() : full) - full;
    if (glm::dot(difference, difference) < kCircleScaleTolerance)
      throwNet();
    else
      OnNetAbortAiming.raise();
  }
  if (circle) circle->transform().setLocalScale(full);
}

void PlayerController::predictAim(sc::Vec2 pointer) {
  // startClickPosition is moved to the pointer each time, so aim_ receives the movement since the
  // last call and not the whole drag.
  aim_.follow(pointer - startClickPosition, inputSensitivity, CurrentRopeLength(), aimsBehind());
  startClickPosition = pointer;

  if (!aimsBehind()) {  // the fisherman on the beach; a walking camera follows its own aim
    // Drawn back into the view: the drag is followed again from the kept offset.
    const sc::Vec3 offset = aim_.offset();
    const sc::Vec2 kept = keepLandingInView({offset.x, offset.y});
    if (kept != sc::Vec2(offset.x, offset.y)) {
      aim_.setOffset({kept.x, kept.y, 0.0f});
      // An empty drag makes aim_ work out its velocity again from the offset just corrected, so
      // the arc below matches the clamped aim.
      aim_.follow(sc::Vec2(0.0f), inputSensitivity, CurrentRopeLength(), aimsBehind());
    }
  }

  sc::TrajectoryPredictor* predictor = trajectoryPredictor.get();
  sc::MeshRenderer* circle = destinationCircle.get();
  if (!predictor || !circle) return;
  // Predicted again even after the clamp, whose trials leave their own arcs in the predictor. The
  // points of this last arc are the ones throwNet hands to the net.
  const bool hit = predictor->predict(currentNet->transform().position(), aim_.launchVelocity(),
                                      world().system<sc::PhysicsWorld>().gravity());
  if (givesUpAim(hit)) return;
  placeCircle(hit);
}

// The circle sits where the arc meets the water and grows to full size, or shrinks away in the
// hide zone. An arc that reaches no water shrinks it too: a net thrown there would never land.
void PlayerController::placeCircle(bool hit) {
  // Both the circle and the predictor must exist; predictAim tests them before calling.
  sc::MeshRenderer* circle = destinationCircle.get();
  sc::Transform& circleTransform = circle->transform();
  if (hit) {
    circleTransform.setPosition(trajectoryPredictor->hit()->point);
    // The switch from hidden to shown marks the start of an aim, so the event comes once per aim
    // and not on each frame.
    if (!circle->enabled()) {
      circle->setEnabled(true);
      OnNetStartAiming.raise();
    }
  }
  const float fraction = world().time().deltaTime * resizeSpeed;
  const bool inHideZone = !hit || aim_.offsetInside(horizontalHideRange, verticalHideRange);
  const sc::Vec3 before = circleTransform.localScale();
  // Shrinking takes several frames, so a finger that brushes the hide zone and leaves it quickly
  // can still throw once the circle has regrown.
  circleTransform.setLocalScale(moveFraction(before, inHideZone ? sc::Vec3(0.0f) : fullCircleScale(), fraction));
  circleResized(before.x, circleTransform.localScale().x);
}

// Returns the aim unchanged when there is no predictor, camera or net to test a landing with.
sc::Vec2 PlayerController::keepLandingInView(sc::Vec2 horizontal) {
  sc::TrajectoryPredictor* predictor = trajectoryPredictor.get();
  const sc::Camera* camera = sc::Camera::findMain(world());
  if (!predictor || !camera || !currentNet) return horizontal;
  const sc::Vec3 start = currentNet->transform().position();
  const sc::Vec3 gravity = world().system<sc::PhysicsWorld>().gravity();
  return aimView.Clamp(horizontal, *camera, [&](sc::Vec2 aim) -> std::optional<sc::Vec3> {
    // The upward speed equals the length of the aim, which gives a 45 degree arc: an aim of (3, 4)
    // launches at (3, 5, 4). A backward aim loses its forward part but keeps the full upward
    // speed. An arc that hits nothing is reported as no landing.
    if (!predictor->predict(start, {aim.x, glm::length(aim), std::max(aim.y, 0.0f)}, gravity)) return std::nullopt;
    return predictor->hit()->point;
  });
}

void PlayerController::throwNet() {
  OnNetThrown.raise();
  // Copied while the predictor still holds the arc of the last aim; with no predictor the net gets
  // an empty path.
  const std::vector<sc::Vec3> points =
      trajectoryPredictor ? trajectoryPredictor->points() : std::vector<sc::Vec3>{};
  currentNet->ThrowNet(aim_.launchVelocity(), points, CurrentThrowDuration());
  // Paid after the net has left the hand. If the energy does not cover it, DecreaseEnergy raises
  // the level's failure from within this call.
  DecreaseEnergy(initialPlayerData.ThrowEnergyUse);
  if (sc::Animator* animator = _animator.get()) animator->setTrigger("Throw");
  // Cleared after ThrowNet has read it, so the next aim does not start from this throw's velocity.
  aim_.clearVelocity();
  startClickPosition = sc::Vec2(0.0f);
  if (sc::Transform* marker = aimObject.get()) marker->setLocalScale(sc::Vec3(0.0f));
}

void PlayerController::startPulling() {
  currentNet->StartPullTheNet();
  energy_.startPull();
  // Set again on every pull, because stopPulling leaves the cloth at the value for after a pull.
  setClothDamping(kClothDampingInWater);
  if (sc::Animator* animator = _animator.get()) animator->setBool("Pulling", true);
}

// The net stays in the water where it is, and a new press takes the pull up again.
void PlayerController::stopPulling() {
  currentNet->StopPullTheNet();
  setClothDamping(kClothDampingAfterPull);
  if (sc::Animator* animator = _animator.get()) animator->setBool("Pulling", false);
}

void PlayerController::setClothDamping(float damping) {
  // Does nothing while no net is in hand or when the net has no cloth.
  if (NetTransformController* net = currentNet.get())
    if (sc::ClothBody* cloth = net->cloth.get()) cloth->setDamping(damping);
}

// ------------------------------------------------------------------ the net in hand

NetTransformController* PlayerController::SpawnNewNet() {
  // Makes a net at the hand but does not yet make it the current one. It starts invisible and with
  // undamped cloth; ChangeNet shows it and sets the damping once any delay has passed.
  sc::GameObject* object =
      world().instantiate(netTransformControllerPrefab, NetStartPosition(), sc::identityRotation(), clothSolver.get());
  NetTransformController* net = object ? object->getComponent<NetTransformController>() : nullptr;
  if (!net) {
    sc::log::error("the net template \"{}\" gives no net", netTransformControllerPrefab);
    // An object without the net component is removed again, so a wrong template leaves nothing
    // behind in the world.
    if (object) world().destroy(*object);
    return nullptr;
  }
  object->transform().setLocalScale(sc::Vec3(CurrentNetSize()));
  // The full size depends on the net's size, so the circle is scaled anew with each net.
  if (sc::MeshRenderer* circle = destinationCircle.get()) circle->transform().setLocalScale(fullCircleScale());
  if (sc::MeshRenderer* mesh = net->meshRenderer.get()) mesh->setEnabled(false);
  if (sc::ClothBody* cloth = net->cloth.get()) cloth->setDamping(0.0f);
  return net;
}

// Retires the old net and brings in a new one. With the delay there are two waits of 0.1 seconds,
// one before the old net is destroyed and one before the new net is shown, 0.2 in all. isCatched
// tells whether the old net held anything, and so whether input stays blocked at the end.
sc::Routine PlayerController::ChangeNet(bool isCatched, bool withDelay) {
  if (NetTransformController* old = currentNet.get()) {
    isBlockedInput = true;
    // Cut before the old net is wound up, so nothing it does from here on counts as another catch.
    unsubscribeFromNet();
    old->PrepareToDestroy();
    if (withDelay) co_await sc::waitSeconds(kNetSwapDelay);
    // Asked again through the reference, since the net may have been destroyed during the wait.
    if (NetTransformController* still = currentNet.get()) world().destroy(still->gameObject());
    currentNet = nullptr;
  }
  NetTransformController* fresh = SpawnNewNet();
  if (!fresh) co_return;
  sc::Ref<NetTransformController> freshRef = fresh;
  if (withDelay) co_await sc::waitSeconds(kNetSwapDelay);
  // The same holds for the new net: the raw pointer must not be used after a wait until the
  // reference has confirmed it.
  fresh = freshRef.get();
  if (!fresh) co_return;
  if (sc::ClothBody* cloth = fresh->cloth.get()) cloth->setDamping(kClothDampingInHand);
  if (FishFlock::FlockPredator* predator = flockPredator.get()) predator->fleeRadius = kFleeRadiusInHand;
  // From here OnUpdate handles input again, provided it is not blocked; until now the empty
  // currentNet made it return early.
  currentNet = fresh;
  subscribeToNet(*fresh);
  if (sc::MeshRenderer* mesh = fresh->meshRenderer.get()) mesh->setEnabled(true);
  if (sc::Animator* animator = _animator.get()) animator->setBool("Pulling", false);
  // After a catch the input stays blocked until the win check finds that the level goes on, or
  // until a level is loaded.
  if (!isCatched) isBlockedInput = false;
  OnNetChanged.raise();
}

void PlayerController::replaceNet(bool isCatched, bool withDelay) {
  // A swap still waiting is stopped first, so two swaps never run side by side and fight over
  // currentNet.
  stopAllRoutines();
  startRoutine(ChangeNet(isCatched, withDelay));
}

void PlayerController::subscribeToNet(NetTransformController& net) {
  // The first event belongs to this net, the second is shared by the whole game. Both listeners
  // disconnect themselves when called, so each fires at most once per net.
  netPulledConnection_ = net.OnBeforeNetPulledFromWater.subscribe([this] { ListenBeforeNetPulledFromWater(); });
  netEnteredWaterConnection_ = GameController::OnNetEnteredWater.subscribe([this] { ListenNetEnteredWater(); });
}

void PlayerController::unsubscribeFromNet() {
  netPulledConnection_.disconnect();
  netEnteredWaterConnection_.disconnect();
}

void PlayerController::ListenNetEnteredWater() {
  netEnteredWaterConnection_.disconnect();
  setClothDamping(kClothDampingInWater);
  // The radius grows from 1 to 6 when the net lands, and ChangeNet brings it back with the next
  // net.
  if (FishFlock::FlockPredator* predator = flockPredator.get()) predator->fleeRadius = kFleeRadiusNetInWater;
}

void PlayerController::ListenNetUpgraded(int level, float value, bool withFx) {
  // Stored before the swap, so that the new net and the circle are sized with the new values.
  currentNetUpgradeLevel = level;
  netUpgradeValue = value;
  replaceNet(false, false);
  if (withFx)
    if (sc::ParticleEffect* particles = netUpgradeParticles.get()) particles->play();
}

void PlayerController::ListenLevelRestarted() {
  if (NetTransformController* net = currentNet.get()) net->StopPullTheNet();
  replaceNet(false, false);
  // Put back by hand because OnUpdate leaves the predator where it is while there is no current
  // net.
  if (FishFlock::FlockPredator* predator = flockPredator.get()) predator->transform().setPosition(NetStartPosition());
  startClickPosition = sc::Vec2(0.0f);
}

void PlayerController::EnterCastMode() {
  sc::log::error("enter cast ?");
  if (sc::GameObject* camera = moveCamera.get()) camera->setActive(false);
  if (sc::Animator* animator = _animator.get()) animator->setBool("Walking", false);
  // Rope, cloth solver and net are brought to the fisherman's final spot before casting begins.
  // The body is frozen later, when OnUpdate next calls applyWalkingSetUp.
  bringRopeAndNetAlong();
  isMoving = false;
}

void PlayerController::EnterWalkMode() {
  sc::log::error("exit cast ?");
  // Only the flag and the camera change here; constraints and hidden objects follow with the next
  // OnUpdate that gets past its checks.
  isMoving = true;
  if (sc::GameObject* camera = moveCamera.get()) camera->setActive(true);
  targetShown = false;
}

// ------------------------------------------------------------------ walking

void PlayerController::applyWalkingSetUp() {
  // moveTrigger remembers the mode last applied, so the work below is done on a change of mode and
  // not on every frame.
  if (isMoving == moveTrigger) return;
  moveTrigger = isMoving;
  if (sc::RigidBody* rigidbody = body.get())
    rigidbody->setConstraints(isMoving ? kWalkingConstraints : kCastingConstraints);
  for (const sc::Ref<sc::GameObject>& hidden : moveDisable)
    if (sc::GameObject* object = hidden.get()) object->setActive(!isMoving);
}

void PlayerController::startWalkDrag(sc::Vec2 pointer) {
  // In walking mode this point stays put as the centre of the joystick, whereas an aim moves it
  // along with the finger.
  startClickPosition = pointer;
  if (sc::GameObject* camera = moveCamera.get()) camera->setActive(true);
}

void PlayerController::walkStep(sc::Vec2 pointer) {
  // The walking animation follows the answer in both directions, so a finger back in the dead zone
  // stops the figure while still held down.
  const WalkDrag::Step step = walk_.follow(startClickPosition, pointer, deadZoneSize, joystickRadius);
  sc::Animator* animator = _animator.get();
  if (animator) animator->setBool("Walking", step.walking);
  if (!step.walking) return;
  sc::Transform& self = transform();
  const float heading = walk_.heading(self.forward());
  // With a moveSpeed of 5, a speed factor of 0.5 and a frame of 0.02 seconds the step is 0.05
  // units.
  const sc::Vec3 position = self.position() + step.direction * world().time().deltaTime * step.speedFactor * moveSpeed;
  const sc::Vec3 angles = sc::eulerFromRotation(self.rotation());
  // The heading is replaced; the tilt around the other two axes is kept.
  const sc::Quat rotation = sc::rotationFromEuler(angles.x, heading, angles.z);
  // A kinematic body goes where its Transform is put, from this frame on.
  if (sc::RigidBody* rigidbody = body.get(); rigidbody && !rigidbody->isKinematic()) {
    // A body driven by the physics is moved through it, so that collisions are respected; writing
    // the Transform directly would bypass them.
    rigidbody->movePosition(position);
    rigidbody->moveRotation(rotation);
  } else {
    self.setPosition(position);
    self.setRotation(rotation);
  }
  bringRopeAndNetAlong();
}

void PlayerController::endWalkDrag() {
  if (sc::Animator* animator = _animator.get()) animator->setBool("Walking", false);
  startClickPosition = sc::Vec2(0.0f);
  // handleRelease has just set the offset to zero; walking leaves the starting offset in its
  // place.
  aim_.setOffset(inputOffset);
}

void PlayerController::bringRopeAndNetAlong() {
  if (sc::RopeBody* ropeBody = rope.get(); ropeBody && ropeTarget)
    ropeBody->transform().setPosition(ropeTarget->position());
  // A net in flight or in the water is left alone; one in hand is moved along with the solver.
  if (sc::Transform* solver = clothSolver.get()) solver->setPosition(NetStartPosition());
  // The net in hand is carried too: its cloth lives in the world, not under the solver.
  if (NetTransformController* net = currentNet.get(); net && !net->IsThrowed() && !net->IsInWater())
    net->transform().setPosition(NetStartPosition());
}

void PlayerController::ListenLevelStarted() {
  levelStartHeard_ = true;
  // The instance is remembered, not its number, so a restart that loads the same level again
  // counts as a different one.
  startedLevel_ = GameController::ThisLevel();
  levelWon_ = false;
  levelCompleted_ = false;
}

// ------------------------------------------------------------------ skin

void PlayerController::SetPlayerSkin(bool withFX) {
  const sc::KeyValueStore& store = Runtime::store();
  // Without a skin list the fisherman wears the model the scene gave him.
  if (!skinVisuals.empty() && store.hasKey(Data::PrefsKeys::SkinIndex)) {
    // The stored index may not fit the present list, so it is checked against both ends before
    // use.
    const int index = store.getInt(Data::PrefsKeys::SkinIndex);
    if (index < 0 || index >= static_cast<int>(skinVisuals.size())) {
      sc::log::warn("warning: no skin {} among the fisherman's {} skins; the fisherman keeps his look", index,
                    skinVisuals.size());
    } else if (sc::GameObject* visual = world().instantiate(skinVisuals[static_cast<std::size_t>(index)],
                                                            playerVisualHolder.get())) {
      // The old figure is destroyed after the new one has been made, so a template that yields
      // nothing leaves the fisherman with his old look.
      if (sc::Transform* old = playerCharacter.get()) world().destroy(old->gameObject());
      playerCharacter = visual->transform();
      _animator = visual->getComponent<sc::Animator>();
      // The rope and the net hang from the new figure's hands.
      const std::string hand = IKHandsControl::JointPath(sc::art::FishermanJoint::HandR);
      const std::string otherHand = IKHandsControl::JointPath(sc::art::FishermanJoint::HandL);
      // A skin without this joint keeps the previous target.
      if (sc::Transform* point = visual->transform().find(hand + "/RopeTarget")) ropeTarget = point;
      if (sc::Transform* point = visual->transform().find(otherHand + "/NetTarget")) netTarget = point;
    }
  }
  if (!withFX) return;
  if (sc::ParticleEffect* particles = netUpgradeParticles.get()) {
    particles->transform().setPosition(transform().position());
    particles->play();
  }
  // A dance still running is stopped, or its end would switch off the animation in the middle of
  // the new one.
  danceRoutine_.stop();
  danceRoutine_ = startRoutine(dance());
}

sc::Routine PlayerController::dance() {
  if (sc::Animator* animator = _animator.get()) animator->setBool("LevelCompleted", true);
  co_await sc::waitSeconds(danceDuration);
  // The animator is read again after the wait, because a new skin may have replaced the figure
  // meanwhile.
  if (sc::Animator* animator = _animator.get()) animator->setBool("LevelCompleted", false);
}

// ------------------------------------------------------------------ energy

void PlayerController::raiseEnergyFraction(float fraction, bool animated) {
  OnCurrentEnergyChange.raise(fraction, animated);
}

void PlayerController::DecreaseEnergy(float amount) {
  // When the energy cannot cover the amount, the pull stops, the display drops to zero and the
  // level fails.
  if (!energy_.spend(amount)) {
    if (NetTransformController* net = currentNet.get()) net->StopPullTheNet();
    raiseEnergyFraction(0.0f, false);
    GameController::OnLevelFail.raise();
    return;
  }
  raiseEnergyFraction(energy_.fraction(), true);
}

void PlayerController::DecreaseEnergyByPulling() {
  // Pays for this frame's share of the pull. The change is raised without animation, since small
  // steps follow one another.
  if (energy_.payForPull(world().time().deltaTime)) raiseEnergyFraction(energy_.fraction(), false);
}

void PlayerController::CheckIfHasEnergyForNextThrow() {
  // Energy that is left but too little for a throw still ends the attempt.
  if (energy_.canAffordThrow()) return;
  const LevelData* level = GameController::ThisLevel();
  endAttemptForLackOfEnergy(level && level->IsBonus());
}

void PlayerController::endAttemptForLackOfEnergy(bool bonus) {
  if (NetTransformController* net = currentNet.get()) net->StopPullTheNet();
  // Shown as empty even if a remainder too small for a throw is left. A bonus level cannot be
  // lost: running dry completes it.
  raiseEnergyFraction(0.0f, false);
  if (bonus)
    GameController::OnLevelComplete.raise();
  else
    GameController::OnLevelFail.raise();
}

void PlayerController::AddEnergy(float value) {
  energy_.add(value);
  // Reported as animated, so listeners can show the gain, unlike an upgrade, which is reported as
  // a plain change.
  raiseEnergyFraction(energy_.fraction(), true);
  if (sc::ParticleEffect* particles = rewardedEnergyParticles.get()) particles->play();
}

void PlayerController::ListenEnergyUpgraded(float value, float allUpgradesSummary, bool) {
  energy_.upgrade(value, allUpgradesSummary);
  raiseEnergyFraction(energy_.fraction(), false);
}

// ------------------------------------------------------------------ targets and level end

void PlayerController::ListenLevelLoaded(int) {
  currentWalkTrigger = 0;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // The victory turn of the previous level may still be running, and two tweens on the same
  // rotation would fight each other.
  tweens.killAllOf(transform());
  tweens.rotateTo(transform(), sc::identityRotation(), kTurnDuration);
  if (sc::Animator* animator = _animator.get()) animator->setBool("LevelCompleted", false);
  // A win check still waiting belongs to the catch of the previous level and must not judge the
  // new targets.
  winCheck_.kill();
  BuildTargets(levelTargetSources());
  if (GameController::ThisLevel() && catchBook_.AsksForNothing())
    sc::log::warn("warning: the level asks for no fish it can be won by; it plays on until the energy is spent");
  energy_.refill();
  raiseEnergyFraction(energy_.fraction(), false);
  // Lifts the block that the winning catch of the level before left in place.
  isBlockedInput = false;
}

// Lists one source for each kind in each school, so a kind found in two schools appears twice;
// catchBook_ receives the list as it is.
std::vector<TargetSource> PlayerController::levelTargetSources() {
  std::vector<TargetSource> sources;
  const LevelData* level = GameController::ThisLevel();
  if (!level) return sources;
  const bool experienced = RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled;
  const int loop = GameController::CalculateLoopIterationId(GameController::_currentUILevel);
  for (const FishFlock::FishFlockController* school :
       level->gameObject().getComponentsInChildren<FishFlock::FishFlockController>(true)) {
    const FishFlock::FlockGfxProfile* profile = school->gfxProfile.get();
    if (!profile) continue;
    // Has one entry per kind in the order of fishDatas, so the same index serves both lists.
    const std::vector<int> fishOfEachType = profile->FishOfEachType(profile->fishesCount);
    for (std::size_t type = 0; type < profile->fishDatas.size(); ++type) {
      const FishFlock::FishVisualData& entry = profile->fishDatas[type];
      // The catchable's settings live on its template: read them from a copy made for the purpose.
      sc::GameObject* probe = world().instantiate(entry.targetSphereController);
      const TargetSphereController* target = probe ? probe->getComponent<TargetSphereController>() : nullptr;
      if (!target) {
        sc::log::warn("warning: the school entry \"{}\" names no catchable template", entry.targetSphereController);
        if (probe) world().destroyImmediately(*probe);
        continue;
      }
      TargetSource source;
      // The copy's name is the key under which reportCatch later counts a caught object, so the
      // names of spawned catchables have to match it.
      source.name = probe->name();
      source.isRubbish = dynamic_cast<const RubbishController*>(target) != nullptr;
      source.isRare = target->IsRare();
      source.targetAmount = entry.targetAmount;
      source.fishOfThisKind = fishOfEachType[type];
      const bool speciesIcon = experienced && target->m_FishData;
      source.icon = speciesIcon ? target->m_FishData->Icon() : target->GetLevelLoopSprite(loop);
      // A species not yet visible in the game is marked hidden and shows the level's picture
      // instead of its own icon.
      if (experienced && !source.isRubbish && target->m_FishData && !target->m_FishData->SaveInfo().IsVisibleInGame) {
        source.isVisible = false;
        source.icon = target->GetLevelLoopSprite(loop);
      }
      sources.push_back(std::move(source));
      // Destroyed at once, so that no probe lives on in the world as a catchable.
      world().destroyImmediately(*probe);
    }
  }
  return sources;
}

void PlayerController::BuildTargets(const std::vector<TargetSource>& sources) {
  CatchBook::TargetRules rules;
  // The loop number is worked out twice, as rare fish have a count of their own.
  rules.loop = GameController::CalculateLoopIterationId(GameController::_currentUILevel, false);
  rules.rareLoop = GameController::CalculateLoopIterationId(GameController::_currentUILevel, true);
  rules.loopMultiplier = initialPlayerData.LevelLoopFishTargetMultiplier;
  rules.firstSchoolSetsTheTarget = firstSchoolSetsTheTarget();
  catchBook_.build(sources, rules);
}

void PlayerController::ListenBeforeNetPulledFromWater() {
  netPulledConnection_.disconnect();
  // The catch is read before the swap starts, because ChangeNet destroys the net that holds the
  // list. Barrels count as a catch here too.
  const bool isCatched = currentNet && !currentNet->CatchedSphereControllers().empty();
  const CatchReport report = reportCatch();
  // With a tally on screen, the check waits for as long as the tally says it needs; without one,
  // settleCatch checks after the swap.
  if (tallyCatch) scheduleWinCheck(tallyCatch(report));
  stopAllRoutines();
  startRoutine(settleCatch(isCatched));
}

CatchReport PlayerController::reportCatch() {
  CatchReport report;
  report.fishermanPosition = characterTransform()->position();
  NetTransformController* net = currentNet.get();
  const std::vector<sc::Ref<TargetSphereController>> caught =
      net ? net->CatchedSphereControllers() : std::vector<sc::Ref<TargetSphereController>>{};
  // Counted in a pass of its own, from the last object to the first, and covering barrels as well,
  // which the item list below leaves out.
  for (auto it = caught.rbegin(); it != caught.rend(); ++it)
    if (const TargetSphereController* target = it->get()) catchBook_.countCaught(target->gameObject().name());
  std::vector<sc::Ref<sc::GameObject>> barrels;
  for (const sc::Ref<TargetSphereController>& held : caught) {
    const TargetSphereController* target = held.get();
    if (!target) continue;
    if (dynamic_cast<const EnergyBarrelController*>(target)) {
      barrels.emplace_back(target->gameObject());
      continue;
    }
    CaughtItem item;
    item.name = target->gameObject().name();
    item.isRubbish = dynamic_cast<const RubbishController*>(target) != nullptr;
    // Rubbish and fish are kept in separate books; an object in neither is still reported, without
    // an icon.
    const FishCounterData* kind = item.isRubbish ? catchBook_.rubbish().find(item.name) : catchBook_.targets().find(item.name);
    if (kind) item.icon = kind->icon;
    item.isRare = target->IsRare();
    item.price = target->SellPrice();
    report.items.push_back(std::move(item));
  }
  if (barrels.empty()) return report;
  // Barrels are destroyed here and lead to a single offer however many there were: three fish and
  // two barrels give three items and one offer.
  for (auto it = barrels.rbegin(); it != barrels.rend(); ++it)
    if (sc::GameObject* barrel = it->get()) world().destroy(*barrel);
  offerEnergyForBarrel();
  return report;
}

void PlayerController::offerEnergyForBarrel() {
  // The answer may come much later, so the callback holds a reference that is tested, not a bare
  // pointer. Energy is added on success alone.
  sc::Ref<PlayerController> self(this);
  Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
      [self](bool success) {
        if (PlayerController* player = self.get(); player && success)
          player->AddEnergy(player->initialPlayerData.EnergyForRV());
      },
      "Energy barrel");
}

// A new pull's tally replaces the check of the one before.
void PlayerController::scheduleWinCheck(float seconds) {
  winCheck_.kill();
  sc::Ref<PlayerController> self(this);
  winCheck_ = world().system<sc::TweenSystem>().delayedCall(*this, seconds, [self] {
    if (PlayerController* player = self.get()) player->CheckWinCondition();
  });
}

sc::Routine PlayerController::settleCatch(bool isCatched) {
  // Waiting for the swap means that the check finds the new net in hand, not the old one still out
  // on its throw.
  co_await ChangeNet(isCatched, true);
  if (!tallyCatch) CheckWinCondition();
}

void PlayerController::CheckWinCondition() {
  // A check that comes after the win, or for a level no longer loaded, stops here.
  if (!levelInPlay()) return;
  const LevelData* level = GameController::ThisLevel();
  const bool bonus = level && level->IsBonus();
  // The book also learns whether a net is still out and whether another throw can be paid for,
  // since missing targets alone do not decide a failure.
  const CatchBook::Verdict verdict = catchBook_.judge(bonus, netOutOnThrow(), energy_.canAffordThrow());
  announceVerdict(verdict);
  switch (verdict.outcome) {
    case CatchBook::Outcome::GoOn:
      return;
    case CatchBook::Outcome::Failed:
    case CatchBook::Outcome::BonusOver:
      endAttemptForLackOfEnergy(verdict.outcome == CatchBook::Outcome::BonusOver);
      return;
    case CatchBook::Outcome::Won:
      // Set before the end is requested, so another check during the interstitial cannot request
      // it a second time.
      levelWon_ = true;
      requestLevelEnd();
      return;
  }
}

void PlayerController::announceVerdict(const CatchBook::Verdict& verdict) {
  for (const int position : verdict.unlocked) GameController::OnFishUnlocked.raise(position);
  // With targets still open, this gives back the input that ChangeNet kept blocked after a catch.
  if (verdict.anyOpen) isBlockedInput = false;
}

// Level number 1 completes at once; later ones store the progress and show the end-of-level
// interstitial first. Input stays blocked meanwhile.
void PlayerController::requestLevelEnd() {
  if (GameController::_currentUILevel == 1) {
    CompleteLevel();
    return;
  }
  GameController::OnSavePrefsRequested.raise();
  // An earlier wait is dropped, and the new one is set up before the request goes out, so an
  // answer given during the raise itself is still heard.
  interstitialConnection_.disconnect();
  interstitialConnection_ = Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.subscribe(
      [this] { ListenInterstitialCompletedAfterLevelComplete(); });
  Kestrel::Distribution::PylonHandler::OnInterstitialRequested.raise("End of level");
}

void PlayerController::ListenInterstitialCompletedAfterLevelComplete() {
  // Disconnected before completing, so later interstitials do not end a level.
  interstitialConnection_.disconnect();
  CompleteLevel();
}

bool PlayerController::netOutOnThrow() const {
  const NetTransformController* net = currentNet.get();
  return net && (net->IsThrowed() || net->IsInWater());
}

// The level instance whose start was heard, as long as it is the one loaded: a check left over
// from an earlier instance (restarted, or the level before) judges nothing.
bool PlayerController::startedLevelIsLoaded() const {
  return levelStartHeard_ && startedLevel_.get() == GameController::ThisLevel();
}

bool PlayerController::levelInPlay() const { return startedLevelIsLoaded() && !levelWon_; }

void PlayerController::CompleteLevel() {
  // Asks for the loaded level and not levelInPlay, because levelWon_ is already true on the normal
  // path. The hand-in test keeps a second call from starting another while one is waiting.
  if (!startedLevelIsLoaded() || levelCompleted_ || recyclerHandIn_.isActive()) return;
  settleBeforeCompletion();
  // Without this hook, or with nothing to recycle, the level completes in the same call.
  const std::vector<sc::Ref<RubbishController>> recycled =
      takeRecycledRubbish ? takeRecycledRubbish() : std::vector<sc::Ref<RubbishController>>{};
  if (recycled.empty()) {
    GameController::OnLevelComplete.raise();
    return;
  }
  if (showRecyclerRubbish) showRecyclerRubbish(recycled);
  sc::Ref<PlayerController> self(this);
  recyclerHandIn_ = world().system<sc::TweenSystem>().delayedCall(*this, kRecyclerHandInSeconds, [self] {
    // Tested again after the delay: by then the level may have been replaced, or completed by
    // another path.
    if (PlayerController* player = self.get(); player && player->startedLevelIsLoaded() && !player->levelCompleted_)
      GameController::OnLevelComplete.raise();
  });
}

void PlayerController::ListenLevelCompleted() {
  // A bonus level that runs out of energy completes without passing the winning branch, so the
  // flag is set here too and later checks stay silent.
  levelWon_ = true;
  levelCompleted_ = true;
  if (sc::Animator* animator = _animator.get()) animator->setBool("LevelCompleted", true);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  tweens.killAllOf(transform());
  // An absolute turn to -160 degrees about the vertical axis, whatever the heading was;
  // ListenLevelLoaded turns him back.
  tweens.rotateTo(transform(), sc::rotationAboutAxis(kVictoryTurnDegrees, {0.0f, 1.0f, 0.0f}), kTurnDuration);
}

// Back as a new process finds them (sc::StaticState).
namespace {
// Initialising this constant is what registers the reset, so it has to stay although nothing reads
// it.
[[maybe_unused]] const bool kPlayerControllerStaticsOwned = sc::StaticState::registerReset("PlayerController", [] {
  PlayerController::OnCurrentEnergyChange.clear();
  PlayerController::OnNetStartAiming.clear();
  PlayerController::OnNetAbortAiming.clear();
  PlayerController::OnNetThrown.clear();
  PlayerController::OnNetChanged.clear();
  // One is the neutral factor; OnCreate overwrites it from the player data when the next fisherman
  // is made.
  PlayerController::economyMultiplierFactor = 1;
});
}  // namespace

}  // namespace Brindle::Gameplay
