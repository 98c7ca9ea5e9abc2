#pragma once
// The curtain drawn over the screen while a level chosen on the saga map replaces the map: a
// full-screen wash with one of a few pictures, picked at random each time, that fades in, holds
// while the level loads behind it and fades away.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiSprite.h"

#include <vector>

namespace sc {
class CanvasGroup;
class Image;
}  // namespace sc

namespace Brindle::Gameplay {

class ReplayMaskController : public sc::Behaviour {
 public:
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kHoldSeconds = 0.9f;
  static constexpr float kFadeOutSeconds = 0.4f;

  std::vector<sc::UiSprite> _sprites;
  sc::Ref<sc::Image> _mask;
  sc::Ref<sc::CanvasGroup> _animator;  // the curtain's fade

  void Show();
  bool IsShown() const;

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::Gameplay
