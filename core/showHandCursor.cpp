/*
 * Moves a hand sprite to the pointer's place in the world on each update and lets presses show or
 * squeeze it. Release is handled before press, so an update that sees both ends in the pressed
 * state.
 */
#include "core/showHandCursor.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Brindle::Gameplay {

void showHandCursor::OnCreate() {
  if (sc::Camera* camera = sc::Camera::findMain(world()); camera && _hand)
    _hand->setRotation(camera->transform().rotation());
  if (_alwaysShow && _handSprite) _handSprite->setEnabled(true);
}

void showHandCursor::OnUpdate() {
  const sc::Input& input = world().input();
  if (input.pointerReleased()) {
    if (_alwaysShow) {
      // Undoes the press: a scale of 1 went to 0.9, and dividing by 0.9 brings it back.
      squeeze(1.0f / kPressSqueeze);
    } else if (_handSprite) {
      _handSprite->setEnabled(false);
    }
  }
  if (sc::Camera* camera = sc::Camera::findMain(world()); camera && _hand) {
    const sc::Vec2 pointer = input.pointerPosition();
    // The near clip distance serves as the depth, and _offset shifts the hand from there.
    worldPosition = camera->screenToWorldPoint({pointer.x, pointer.y, camera->nearClip()});
    _hand->setPosition(worldPosition + _offset);
  }
  if (input.pointerPressed()) {
    if (_alwaysShow) {
      squeeze(kPressSqueeze);
    } else if (_handSprite) {
      _handSprite->setEnabled(true);
    }
  }
}

void showHandCursor::squeeze(float factor) {
  if (_hand) _hand->setLocalScale(_hand->localScale() * factor);
}

}  // namespace Brindle::Gameplay
