#pragma once
// The arrow past a finished stage's open barrier: its glow on the water pulses while it is shown,
// and the boat sailing into it leaps onto the next stage. It switches itself off on that first
// entry, so the leap cannot start twice.

#include "core/LayersUtility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class SpriteRenderer;
}

namespace Brindle::Gameplay {

class MapStage;

class NextStageEnterTrigger : public sc::Behaviour {
 public:
  static constexpr float kFadedAlpha = 0.1f;
  static constexpr float kFadeSeconds = 1.0f;

  sc::Ref<MapStage> _mapStage;
  sc::Ref<sc::SpriteRenderer> _spriteRenderer;
  int _boatLayerId = LayersUtility::mapBoatLayerId;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(sc::Collider& other) override;

 private:
  void completeFades();
};

}  // namespace Brindle::Gameplay
