/*
 * Draws a floating joystick from the fisherman's own drag state; it reads his movement and never
 * steers him. Each update asks walkDragUnderWay whether a drag is on, shows or hides the ring when
 * that changes, and places the knob by the pointer's offset from the first touch. Screen points
 * pass through toLayer, so offsets and _radius are in the same units.
 */
#include "variants/JoystickController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "fisherman/PlayerController.h"
#include "variants/ScreenPlacement.h"

namespace Brindle::Gameplay {

void JoystickController::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int) { _playerMovement = PlayerController::Instance(); });
  listen(GameController::OnLevelComplete, [this] { hide(); });
  listen(GameController::OnLevelFail, [this] { hide(); });
  listen(GameController::OnLevelRestarted, [this] { hide(); });
}

void JoystickController::OnStart() {
  // The instance is taken here as well as on level load, so the graphic works if no load event
  // comes after creation.
  _playerMovement = PlayerController::Instance();
  hide();
}

bool JoystickController::walkDragUnderWay() const {
  const PlayerController* fisherman = _playerMovement.get();
  // A startClickPosition of exactly zero counts as no touch.
  return fisherman && fisherman->isMoving && fisherman->startClickPosition != sc::Vec2(0.0f) &&
         GameController::IsDuringGameplay() && world().input().pointerHeld();
}

void JoystickController::OnUpdate() {
  if (!walkDragUnderWay()) {
    if (isActive) hide();
    return;
  }
  if (!isActive) HandleOnJoystickOn(true);
  sc::RectTransform* handle = _joystickHandle.get();
  if (!handle) return;
  // walkDragUnderWay has just found the fisherman present, so he is used without another check.
  const sc::Vec2 touch = toLayer(_playerMovement->startClickPosition);
  sc::Vec2 offset = toLayer(world().input().pointerPosition()) - touch;
  const float length = glm::length(offset);
  // The knob is held on the ring's edge with its direction kept: with a radius of 80, an offset
  // 160 long is multiplied by 0.5. An offset of zero length never reaches the division.
  if (length > _radius) offset *= _radius / length;
  handle->setAnchoredPosition(offset);
}

void JoystickController::HandleOnJoystickOn(bool enable) {
  isActive = enable;
  sc::RectTransform* ring = _joystickParent.get();
  if (!ring) return;
  if (enable) {
    const PlayerController* fisherman = _playerMovement.get();
    const bool dragging = fisherman && fisherman->startClickPosition != sc::Vec2(0.0f);
    ring->setAnchoredPosition(toLayer(dragging ? fisherman->startClickPosition : world().input().pointerPosition()));
    if (sc::RectTransform* handle = _joystickHandle.get()) handle->setAnchoredPosition(sc::Vec2(0.0f));
  }
  ring->gameObject().setActive(enable);
}

sc::Vec2 JoystickController::toLayer(sc::Vec2 screenPoint) const {
  const sc::RectTransform* layer = _canvasRect.get();
  return layer ? Variants::screenToLayer(*layer, screenPoint) : screenPoint;
}

}  // namespace Brindle::Gameplay
