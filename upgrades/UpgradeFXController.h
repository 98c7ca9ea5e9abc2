#pragma once
// The particle burst of one upgrade track: it plays once whenever a level of its track is bought.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class ParticleEffect;
}

namespace Brindle {

class UpgradeFXController : public sc::Behaviour {
 public:
  sc::Ref<sc::ParticleEffect> _particleSystem;
  int upgradeType = 0;  // a track number: UpgradeType, or kFisherTrack

 protected:
  void OnCreate() override;
};

}  // namespace Brindle
