/*
 * Keeps a hand sprite at the pointer by turning the screen position into a world point just in
 * front of the camera on each update. Build fills in an inactive object and activates it last, so
 * that OnCreate finds the references. With _alwaysShow the hand stays visible and shrinks on a
 * press; without it the sprite is enabled on press and disabled on release.
 */
#include "ui/tutorials/showHandCursor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/tutorials/Tutorial.h"

#include <string>

namespace Brindle::UI {

namespace {

// With a near plane at 0.3 the hand's depth is 0.33 units.
constexpr float kPastNearPlane = 1.1f;
// The hand's picture at the near plane of the game's cameras (0.3 units away): about a sixth of
// the screen's width.
constexpr sc::Vec2 kHandSize{0.036f, 0.036f};
// The fingertip sits at the picture's upper left.
constexpr sc::Vec3 kFingertipOffset{0.011f, -0.012f, 0.0f};

}  // namespace

showHandCursor& showHandCursor::Build(sc::Transform& parent, bool alwaysShow) {
  sc::World& world = parent.world();
  sc::GameObject& root = world.createObject("HandCursor", &parent);
  root.setActive(false);
  showHandCursor& cursor = root.addComponent<showHandCursor>();
  sc::GameObject& hand = world.createObject("HandCursorHand", &root.transform());
  sc::SpriteRenderer& picture = hand.addComponent<sc::SpriteRenderer>(std::string(Tutorial::kHandSprite));
  picture.setSize(kHandSize);
  picture.setSortingOrder(40);
  cursor._alwaysShow = alwaysShow;
  cursor._hand = hand.transform();
  cursor._handSprite = picture;
  cursor._offset = kFingertipOffset;
  root.setActive(true);
  return cursor;
}

void showHandCursor::OnCreate() {
  if (sc::Transform* hand = _hand.get())
    if (const sc::Camera* camera = sc::Camera::findMain(world())) hand->setRotation(camera->transform().rotation());
  if (sc::SpriteRenderer* sprite = _handSprite.get()) sprite->setEnabled(_alwaysShow);
}

void showHandCursor::ScaleHand(float factor) {
  // Factors multiply the current scale, so a press (0.9) and the release after it (1 / 0.9) cancel
  // out.
  if (sc::Transform* hand = _hand.get()) hand->setLocalScale(hand->localScale() * factor);
}

void showHandCursor::OnUpdate() {
  const sc::Input& input = world().input();
  sc::SpriteRenderer* sprite = _handSprite.get();
  // Release is handled before press, so a frame that reports both ends with the hand shown or
  // pressed.
  if (input.pointerReleased()) {
    if (_alwaysShow)
      ScaleHand(1.0f / kPressedScale);
    else if (sprite)
      sprite->setEnabled(false);
  }
  const sc::Camera* camera = sc::Camera::findMain(world());
  sc::Transform* hand = _hand.get();
  if (camera && hand) {
    const sc::Vec2 pointer = input.pointerPosition();
    // Just past the near plane, which would clip a picture lying on it.
    worldPosition = camera->screenToWorldPoint({pointer.x, pointer.y, camera->nearClip() * kPastNearPlane});
    // The hand moves even while its sprite is off, and before the press below turns it on, so it
    // appears at the finger and not where it last was.
    hand->setPosition(worldPosition + _offset);
  }
  if (input.pointerPressed()) {
    if (!_alwaysShow) {
      if (sprite) sprite->setEnabled(true);
    } else {
      ScaleHand(kPressedScale);
    }
  }
}

}  // namespace Brindle::UI
