#pragma once
// The tank's recycler bonus in a fishing level: a magnet at the water's edge that pulls up to two
// pieces of floating rubbish to its two slots while a level is played, and hands them in when the
// level is won. It rests while the net is in the water. It acts only for the happiness cohort
// (its magnet shows only then), and only once the tank's happiness has unlocked it; a locked
// magnet says so at the start of every level.

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "fishtank/RecyclerBonusConfigData.h"

#include <memory>
#include <vector>

namespace sc {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class ParticleEffect;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {
class PlayerController;
class RubbishController;
}

namespace Kestrel::FishTank {

class SlowMotionBonus;

class RecyclerBonus : public Kestrel::Pattern::SingletonMB<RecyclerBonus> {
 public:
  using Rubbish = Brindle::Gameplay::RubbishController;
  static constexpr float kUnlockTextSeconds = 3.0f;

  // --- scene layout ---
  sc::Ref<SlowMotionBonus> m_slowMotionBonus;
  std::shared_ptr<const RecyclerBonusConfigData> m_data;
  sc::Ref<sc::GameObject> m_container;
  sc::Ref<sc::Transform> m_attractorSlot1;
  sc::Ref<Rubbish> m_attractedRubbish1;
  sc::Ref<sc::Transform> m_attractorSlot2;
  sc::Ref<Rubbish> m_attractedRubbish2;
  sc::Ref<sc::ParticleEffect> _activePS;
  sc::Ref<sc::GameObject> m_unlockText;
  sc::Ref<sc::Animator> m_magnetAnimator;
  sc::Ref<sc::Animator> m_lockAnimator;
  float m_delayBeforeMagnetMaterialChange = 1.0f;
  sc::Ref<sc::MeshRenderer> m_magnetRenderer;
  std::shared_ptr<sc::Material> m_magnetEnabledMaterial;
  std::shared_ptr<sc::Material> m_magnetDisabledMaterial;

  bool IsActive = false;
  bool IsPaused = false;

  // What slot 1 and then slot 2 hold, leaving out an empty slot.
  std::vector<sc::Ref<Rubbish>> GetRubbishCaught() const;
  void ClearRubbishCaught();

  bool CanBeUsed() const;
  static bool IsCohortActive();
  void Activate();
  void Deactivate();
  void Pause();
  void Resume();

  // The piece in free water closest to point, leaving out the excluded ones; of two at the same
  // distance the later one in the list. nullptr when there is none.
  static Rubbish* FindClosestRubbish(const std::vector<Rubbish*>& rubbish, sc::Vec3 point,
                                     const std::vector<const Rubbish*>& exclude);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroySpecific() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Rubbish* FindClosestRubbish(sc::Vec3 point) const;
  void goToWork();
  void fillSlot(const sc::Ref<sc::Transform>& slot, sc::Ref<Rubbish>& held);
  void showMagnet();
  void setAnimationSpeed(float speed);
  void setEffectPlaying(bool playing);
  void setMagnetMaterial(const std::shared_ptr<sc::Material>& material);
  void showUnlockTextForAWhile();
  void setUnlockTextShown(bool shown);

  bool effectPlaying_ = true;  // until the start stops it
  bool activating_ = false;    // started up, not yet at work
  sc::Ref<Brindle::Gameplay::PlayerController> handsInTo_;
  std::vector<sc::ScopedConnection> connections_;
  sc::TweenHandle magnetMaterialChange_;
  sc::TweenHandle unlockTextHide_;
};

}  // namespace Kestrel::FishTank
