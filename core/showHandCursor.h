#pragma once
// A hand sprite that follows the pointer, for recordings and tutorials. With _alwaysShow the hand
// stays visible and presses squeeze it; otherwise it shows only while the pointer is held.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindle::Gameplay {

class showHandCursor : public sc::Behaviour {
 public:
  static constexpr float kPressSqueeze = 0.9f;

  bool _alwaysShow = false;
  sc::Ref<sc::Transform> _hand;
  sc::Ref<sc::SpriteRenderer> _handSprite;
  sc::Vec3 _offset{0.0f};
  sc::Vec3 worldPosition{0.0f};

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void squeeze(float factor);
};

}  // namespace Brindle::Gameplay
