/*
 * Steers the boat by drag and runs the countdown to a level while it stays in an island's zone.
 * Each frame the pointer becomes a ground direction, and each physics step bends the body's
 * velocity and heading toward it. Zone contacts start or stop a fill tween; when that completes,
 * the level is remembered, listeners are told, and a delayed call hides the map and changes the
 * level. Init hands over the map, controller and camera these steps rely on.
 */
#include "map/MapBoat.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "map/MapController.h"
#include "ui/widgets/WorldLabel.h"

#include <cmath>

namespace Brindle::Gameplay {

namespace {

// Counter-clockwise positive, seen from above, in degrees.
float signedGroundAngle(sc::Vec3 from, sc::Vec3 to) {
  // Facing along +z with a wish along +x gives cross -1 and dot 0, so -90 degrees.
  const float cross = from.x * to.z - from.z * to.x;
  const float dot = from.x * to.x + from.z * to.z;
  return glm::degrees(std::atan2(cross, dot));
}

bool isZero(sc::Vec3 v) { return v.x == 0.0f && v.z == 0.0f; }

}  // namespace

void MapBoat::Init(MapController& mapController, sc::Ref<GameController> gameController, sc::Camera* camera) {
  _map = mapController;
  _gameController = std::move(gameController);
  _camera = sc::Ref<sc::Camera>(camera);
  if (sc::GameObject* ring = _loadingCircle.get()) {
    if (auto* follower = ring->getComponent<Brindle::UI::WorldLabel>()) follower->camera = _camera;
    ring->setActive(false);
  }
}

sc::Vec3 MapBoat::GetJoystickDirection() {
  const sc::Input& input = world().input();
  // A press on a button of the screen is for the button, not the boat.
  if (input.pointerPressed()) {
    // Decided once per press: a drag that began on a button stays ignored even when it slides out
    // over the sea.
    touchOnSea_ = !world().system<sc::UiEventSystem>().isPointerOverBlockingElement();
    tapStartPos = input.pointerPosition();
  }
  if (input.pointerReleased() || !input.pointerHeld() || !touchOnSea_) {
    isMoving_ = false;
    return sc::Vec3(0.0f);
  }
  // A still finger on the sea already counts as moving, with a zero direction.
  isMoving_ = true;
  const sc::Vec2 offset = input.pointerPosition() - tapStartPos;
  const float length = glm::length(offset);
  if (length <= 0.0f) return sc::Vec3(0.0f);
  const sc::Vec2 d = offset / length;
  sc::Vec3 ahead = sc::kForward;
  if (const sc::Camera* view = _camera.get()) {
    // The view is flattened to the ground, so a drag up the screen means away from the viewer
    // however steeply the camera looks down; with nothing left after flattening, kForward stands
    // in.
    const sc::Vec3 flat(view->transform().forward().x, 0.0f, view->transform().forward().z);
    if (glm::length(flat) > 0.0f) ahead = glm::normalize(flat);
  }
  // Half of MapJoystickRadius gives strength 0.5; past the full radius it stays at 1.
  const float strength = sc::clamp01(length / _sagaMapSettings.MapJoystickRadius);
  return sc::fromToRotation(sc::kForward, ahead) * sc::Vec3(d.x, 0.0f, d.y) * strength;
}

void MapBoat::OnUpdate() { joystickDirection_ = GetJoystickDirection(); }

void MapBoat::OnFixedUpdate() {
  sc::RigidBody* body = _rigidbody.get();
  if (!body) return;
  if (_isMovingEnabled && !body->isKinematic()) steer(*body);
  // Done in every step, steered or not, so that a bump does not keep the boat spinning.
  body->setAngularVelocity(sc::Vec3(0.0f));
}

void MapBoat::steer(sc::RigidBody& body) {
  if (!isMoving_) return;
  if (MapController* map = _map.get()) map->HasBoatMoved = true;
  const sc::Vec3 wanted(joystickDirection_.x * _sagaMapSettings.MapBoatSpeed, 0.0f,
                        joystickDirection_.z * _sagaMapSettings.MapBoatSpeed);
  if (isZero(wanted)) return;
  const sc::Vec3 velocity = body.velocity();
  const sc::Vec3 reference = isZero(velocity) ? body.rotation() * sc::kForward : velocity;
  const float error = signedGroundAngle(reference, wanted);
  // Negated because a positive turn about kUp takes +z toward +x, the opposite sense to
  // signedGroundAngle: an error of -90 with a MapBoatRotationSpeed of 0.1 turns the boat 9 degrees
  // toward +x.
  const float turn = sc::lerp(0.0f, -error, _sagaMapSettings.MapBoatRotationSpeed);
  const sc::Vec3 flatReference = glm::normalize(sc::Vec3(reference.x, 0.0f, reference.z));
  const sc::Quat heading = sc::lookRotation(sc::rotationAboutAxis(turn, sc::kUp) * flatReference);
  const sc::Vec3 forward = heading * sc::kForward;
  // Speed follows the drag at once; only the direction lags behind.
  body.setVelocity(forward * glm::length(wanted) + sc::Vec3(0.0f, reference.y, 0.0f));
  body.moveRotation(heading);
}

void MapBoat::StartLevelInitLoading(int levelNumber) {
  const MapController* map = _map.get();
  if (!map || !map->HasBoatMoved || levelNumber == _lastLoadedLevelInSession) {
    // A refused entry forgets the last level, so the next one counts: after playing 7, the first
    // contact with its zone only clears the memory, and sailing out and in again starts the ring.
    _lastLoadedLevelInSession = -1;
    return;
  }
  _loadingCircleTween.kill();
  loadingLevel_ = levelNumber;
  _showLoadingCircle = true;
  sc::Image* fill = _loadingCircleFillImage.get();
  if (sc::GameObject* ring = _loadingCircle.get()) ring->setActive(true);
  if (fill) fill->setFillAmount(0.0f);
  const sc::Ref<sc::Image> fillRef = sc::Ref<sc::Image>(fill);
  const sc::Ref<MapBoat> self(this);
  _loadingCircleTween = world()
                            .system<sc::TweenSystem>()
                            .tweenBetween(*this, 0.0f, 1.0f, _sagaMapSettings.LoadingLevelStartDuration,
                                          [fillRef](float amount) {
                                            if (fillRef) fillRef->setFillAmount(amount);
                                          })
                            .setEase(sc::Ease::Linear)
                            .onComplete(*this, [self, levelNumber] {
                              if (self) self->levelLoaded(levelNumber);
                            });
}

void MapBoat::levelLoaded(int levelNumber) {
  MapController* map = _map.get();
  if (map) map->IsInGameplay = true;
  _lastLoadedLevelInSession = levelNumber;
  EndLevelInitLoading();
  OnNewSagaMapLevelRequested.raise();
  const sc::Ref<MapController> mapRef = _map;
  const sc::Ref<GameController> game = _gameController;
  // Owned by the controller: the map is switched off by Hide, and the change must still come.
  sc::Behaviour* owner = game.get();
  if (!owner) return;
  world().system<sc::TweenSystem>().delayedCall(
      *owner, kLevelChangeDelay,
      [mapRef, game, levelNumber] {
        // Hide puts the gameplay camera and light back, so it comes before the level change.
        if (MapController* shown = mapRef.get()) shown->Hide();
        if (GameController* controller = game.get()) controller->ChangeLevel(levelNumber);
      },
      true);
}

void MapBoat::EndLevelInitLoading() {
  // Killing the tween before it completes is what keeps the level from starting.
  _loadingCircleTween.kill();
  _showLoadingCircle = false;
  loadingLevel_ = 0;
  if (sc::GameObject* ring = _loadingCircle.get()) ring->setActive(false);
}

void MapBoat::OnDisable() {
  isMoving_ = false;
  // A finger still down when the boat is enabled again is ignored until a new press.
  touchOnSea_ = false;
  joystickDirection_ = sc::Vec3(0.0f);
}

namespace {
[[maybe_unused]] const bool kMapBoatStaticsOwned =
    sc::StaticState::registerReset("MapBoat", &MapBoat::ResetStaticState);
}  // namespace

}  // namespace Brindle::Gameplay
