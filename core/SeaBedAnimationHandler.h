#pragma once
// The fishing level's sea bed follows the level: its sand settles flat when a level is won and
// rises into its ridges when the next one starts. A bed that comes into view past the first
// level starts flat at once, as the last level left it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Animator;
}

namespace Brindle::Gameplay {

class SeaBedAnimationHandler : public sc::Behaviour {
 public:
  static constexpr const char* kFlat = "Flat";
  static constexpr const char* kInstaFlat = "InstaFlat";

  // The bed's animator; the one on this object when left empty.
  sc::Ref<sc::Animator> m_Animator;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  sc::Animator* animator();
  void FlattenPastTheFirstLevel();
};

}  // namespace Brindle::Gameplay
