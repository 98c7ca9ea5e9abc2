/*
 * Fades the tint by setting its alpha to one minus the bonus's TimeMultiplierRatio each frame: a
 * ratio of 0.25 gives 0.75, and a missing bonus gives 0.
 */
#include "fishtank/bonuses/SlowMotionUI.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "fishtank/bonuses/SlowMotionBonus.h"

namespace Kestrel::FishTank {

void SlowMotionUI::OnStart() {
  // Asks only the remote switch, not the start level, which may still be reached within this
  // scene.
  if (!Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled) {
    world().destroy(gameObject());
    return;
  }
  if (sc::CanvasGroup* group = m_canvasGroup.get()) {
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
  }
}

void SlowMotionUI::OnUpdate() {
  sc::CanvasGroup* group = m_canvasGroup.get();
  if (!group) return;
  const SlowMotionBonus* bonus = SlowMotionBonus::Instance();
  group->setAlpha(bonus ? 1.0f - bonus->TimeMultiplierRatio : 0.0f);
}

}  // namespace Kestrel::FishTank
