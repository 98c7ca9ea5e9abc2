#pragma once
// The play button of the between-levels screen. Every press is announced; the screen controller
// starts the level.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
}

namespace Brindle::UI {

class MainPlayButton : public sc::Behaviour {
 public:
  static inline sc::Event<> OnMainPlayButtonClicked;

  sc::Ref<sc::Button> m_MainPlayButton;

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::UI
