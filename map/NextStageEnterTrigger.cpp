/*
 * Pulses a sprite's alpha from enabling to disabling, and on the boat's touch hands the arrow's
 * position to the stage and switches its object off.
 */
#include "map/NextStageEnterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "map/MapStage.h"

namespace Brindle::Gameplay {

void NextStageEnterTrigger::completeFades() {
  if (sc::SpriteRenderer* sprite = _spriteRenderer.get()) world().system<sc::TweenSystem>().killAllOf(*sprite, true);
}

// The fade loops without end, so old fades on the sprite are ended first; otherwise each enabling
// would stack another.
void NextStageEnterTrigger::OnEnable() {
  completeFades();
  sc::SpriteRenderer* sprite = _spriteRenderer.get();
  if (!sprite) return;
  // The tween may outlast the sprite, so both callbacks test this reference.
  const sc::Ref<sc::SpriteRenderer> glow = *sprite;
  world()
      .system<sc::TweenSystem>()
      .fadeTo(
          *sprite, [glow] { return glow ? glow->color() : sc::Color::white(); },
          [glow](sc::Color c) {
            if (glow) glow->setColor(c);
          },
          kFadedAlpha, kFadeSeconds)
      .setLoops(-1, sc::LoopMode::Yoyo);
}

void NextStageEnterTrigger::OnDisable() { completeFades(); }

void NextStageEnterTrigger::OnTriggerEnter(sc::Collider& other) {
  if (other.gameObject().layer() != _boatLayerId) return;
  if (MapStage* stage = _mapStage.get()) stage->JumpToNextStage(transform().position());
  gameObject().setActive(false);
}

}  // namespace Brindle::Gameplay
