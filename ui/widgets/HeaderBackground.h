#pragma once
// The band behind the header: there while the player is between levels, gone while a level is
// played so that the water shows to the top of the screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class CanvasGroup;
}

namespace Brindle::UI {

class HeaderBackground : public sc::Behaviour {
 public:
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;

 protected:
  void OnCreate() override;

 private:
  void setShown(bool shown);
};

}  // namespace Brindle::UI
