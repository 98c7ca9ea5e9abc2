/*
 * Plays a curtain as two alpha tweens on one canvas group, both queued at once by Show() when the
 * boat's level request arrives; the second is delayed until the first and the hold are over.
 */
#include "map/ReplayMaskController.h"

#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "map/MapBoat.h"

namespace Brindle::Gameplay {

void ReplayMaskController::OnCreate() {
  if (sc::CanvasGroup* curtain = _animator.get()) curtain->setShown(false);
  listen(MapBoat::OnNewSagaMapLevelRequested, [this] { Show(); });
}

bool ReplayMaskController::IsShown() const {
  const sc::CanvasGroup* curtain = _animator.get();
  return curtain && curtain->alpha() > 0.0f;
}

void ReplayMaskController::Show() {
  sc::CanvasGroup* curtain = _animator.get();
  if (!curtain) return;
  if (sc::Image* picture = _mask.get(); picture && !_sprites.empty())
    picture->setSprite(_sprites[static_cast<std::size_t>(world().random().range(0, static_cast<int>(_sprites.size())))]);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // A fade-out left from an earlier call would otherwise hide the curtain midway through this one.
  tweens.killAllOf(*curtain);
  curtain->setShown(true);
  curtain->setAlpha(0.0f);
  const sc::Ref<sc::CanvasGroup> ref = *curtain;
  const auto alphaOf = [ref] { return ref ? ref->alpha() : 0.0f; };
  const auto setAlpha = [ref](float alpha) {
    if (ref) ref->setAlpha(alpha);
  };
  tweens.tweenValue(*curtain, alphaOf, setAlpha, 1.0f, kFadeInSeconds).setUnscaledTime();
  // Starts at 0.3 + 0.9 = 1.2 seconds and ends at 1.6; unscaled time keeps it moving while the
  // game's clock is stopped.
  tweens.tweenValue(*curtain, alphaOf, setAlpha, 0.0f, kFadeOutSeconds)
      .setDelay(kFadeInSeconds + kHoldSeconds)
      .setUnscaledTime()
      .onComplete(*curtain, [ref] {
        if (ref) ref->setShown(false);
      });
}

}  // namespace Brindle::Gameplay
