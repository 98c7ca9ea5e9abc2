#pragma once
// A place of the generated levels: when it starts it scatters between 5 and 19 props over a
// disc around m_PropAreaCenter, each turned and sized at random.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace Brindle::Gameplay {

class Zoning : public sc::Behaviour {
 public:
  static constexpr int kMinProps = 5;
  static constexpr int kMaxPropsExclusive = 20;

  // Template names of the props.
  std::vector<std::string> m_Props;
  float m_Radius = 3.0f;
  sc::Vec3 m_PropAreaCenter{0.0f};

 protected:
  void OnStart() override;
};

}  // namespace Brindle::Gameplay
