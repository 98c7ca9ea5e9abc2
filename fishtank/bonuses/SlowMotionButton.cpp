/*
 * Drives the slow-motion indicator from two sources: level events decide whether it is visible and
 * whether the hint appears, while the bonus's IsActive, polled in OnUpdate, decides whether the
 * effect plays. OnStart fetches the bonus and sets the resting look, which ListenLevelStarted
 * refreshes at each level start. Hiding only sets the canvas group's alpha to 0, so the object
 * stays switched on and keeps hearing the event that shows it again.
 */
#include "fishtank/bonuses/SlowMotionButton.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "fishtank/bonuses/SlowMotionBonus.h"

namespace Kestrel::FishTank {

using Brindle::Gameplay::GameController;

// The cohort is asked again at every level start: the level number moves on within one scene.
void SlowMotionButton::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing twice.
  dropListeners();
  listen(GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  for (sc::Event<>* ended : {&GameController::OnLevelComplete, &GameController::OnLevelFail,
                             &GameController::OnLevelRestarted})
    listen(*ended, [this] { setVisible(false); });
}

void SlowMotionButton::OnDisable() { dropListeners(); }

void SlowMotionButton::OnStart() {
  _slowMotionBonus = SlowMotionBonus::Instance();
  if (!SlowMotionBonus::IsCohortActive()) {
    setVisible(false);
    return;
  }
  // With no bonus in the scene the pointer is null and the indicator shows as locked.
  const SlowMotionBonus* bonus = _slowMotionBonus.get();
  setInstructionShown(false);
  showUnlockState(bonus && bonus->CanBeUsed());
  setEffectPlaying(false);
  setVisible(true);
}

void SlowMotionButton::ListenLevelStarted() {
  if (!SlowMotionBonus::IsCohortActive()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  const SlowMotionBonus* bonus = _slowMotionBonus.get();
  const bool unlocked = bonus && bonus->CanBeUsed();
  showUnlockState(unlocked);
  // A hide still pending from the last start would cut the new hint short: restarted 2 seconds
  // into the 3, the hint would vanish after 1.
  instructionHide_.kill();
  setInstructionShown(!unlocked);
  if (unlocked) return;
  // The delayed call finds the button again through a Ref and does nothing if that gives null.
  sc::Ref<SlowMotionButton> self(this);
  instructionHide_ = world().system<sc::TweenSystem>().delayedCall(*this, kInstructionSeconds, [self] {
    if (SlowMotionButton* button = self.get()) button->setInstructionShown(false);
  });
}

void SlowMotionButton::OnUpdate() {
  const SlowMotionBonus* bonus = _slowMotionBonus.get();
  setEffectPlaying(bonus && bonus->IsActive);
}

void SlowMotionButton::showUnlockState(bool unlocked) {
  if (sc::GameObject* active = m_activeImage.get()) active->setActive(unlocked);
  if (sc::GameObject* inactive = m_inactiveImage.get()) inactive->setActive(!unlocked);
}

void SlowMotionButton::setInstructionShown(bool shown) {
  if (sc::GameObject* text = m_instructionText.get()) text->setActive(shown);
}

void SlowMotionButton::setVisible(bool visible) {
  if (sc::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(visible ? 1.0f : 0.0f);
}

void SlowMotionButton::setEffectPlaying(bool playing) {
  // OnUpdate calls this every frame, so play and stop are issued only when the state changes.
  if (IsFXActive == playing) return;
  IsFXActive = playing;
  sc::ParticleEffect* effect = m_activePS.get();
  if (!effect) return;
  if (playing)
    effect->play();
  else
    effect->stop();
}

}  // namespace Kestrel::FishTank
