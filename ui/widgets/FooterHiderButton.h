#pragma once
// The arrow on the footer's hide button; the footer hider turns it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Transform;
}

namespace Brindle::UI {

class FooterHiderButton : public sc::Behaviour {
 public:
  sc::Ref<sc::Transform> m_ArrowTransform;
};

}  // namespace Brindle::UI
