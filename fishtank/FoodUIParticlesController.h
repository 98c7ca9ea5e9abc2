#pragma once
// Food falling into the tank: one effect for ordinary food, another for fancy food, poured at
// the feed point whenever a meal is thrown in.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class ParticleEffect;
}

namespace Kestrel::FishTank {
class FeedingController;
}

namespace Brindle::UI {

class FoodUIParticlesController : public sc::Behaviour {
 public:
  sc::Ref<sc::ParticleEffect> m_DefaultFoodFx;
  sc::Ref<sc::ParticleEffect> m_FancyFoodFx;
  sc::Ref<Kestrel::FishTank::FeedingController> m_FeedingController;

 protected:
  void OnCreate() override;

 private:
  void Pour(sc::ParticleEffect* effect);
};

}  // namespace Brindle::UI
