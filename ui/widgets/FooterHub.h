#pragma once
// Holds both footers, the classic one and the one with the fish tank's happiness, and keeps only
// the one this player's configuration asks for.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class GameObject;
}

namespace Brindle::UI {

class FooterHub : public sc::Behaviour {
 public:
  sc::Ref<sc::GameObject> m_Footer;
  sc::Ref<sc::GameObject> m_FooterNew;

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::UI
