#pragma once
// The slow-motion indicator over a level, for the happiness cohort: a bright icon when the tank
// has unlocked the bonus, a dimmed one with a short hint on how to unlock it otherwise, and an
// effect that plays while the fish are slowed. Hidden between levels and below the cohort's
// first level.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace sc {
class CanvasGroup;
class GameObject;
class Image;
class ParticleEffect;
}  // namespace sc

namespace Kestrel::FishTank {

class SlowMotionBonus;

class SlowMotionButton : public sc::Behaviour {
 public:
  static constexpr float kInstructionSeconds = 3.0f;

  // --- scene layout ---
  sc::Ref<sc::CanvasGroup> m_canvasGroup;
  sc::Ref<sc::GameObject> m_instructionText;
  sc::Ref<sc::Image> m_icon;
  sc::Ref<sc::GameObject> m_activeImage;
  sc::Ref<sc::GameObject> m_inactiveImage;
  sc::Ref<sc::ParticleEffect> m_activePS;

  bool IsFXActive = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ListenLevelStarted();
  void showUnlockState(bool unlocked);
  void setInstructionShown(bool shown);
  void setVisible(bool visible);
  void setEffectPlaying(bool playing);

  sc::Ref<SlowMotionBonus> _slowMotionBonus;
  sc::TweenHandle instructionHide_;
};

}  // namespace Kestrel::FishTank
