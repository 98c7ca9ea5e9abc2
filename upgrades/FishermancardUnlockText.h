#pragma once
// The line under the progression strip that names what the level just reached brings.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace Brindle::UI {

class FishermancardUnlockText : public sc::Behaviour {
 public:
  static constexpr const char* kShowState = "NewZoneText_Anim";

  sc::Ref<sc::Animator> m_Animator;
  sc::Ref<sc::Text> m_Text;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;

  void Show(const std::string& text);
  void Hide();
};

}  // namespace Brindle::UI
