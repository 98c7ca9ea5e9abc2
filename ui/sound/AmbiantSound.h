#pragma once
// The background loop of a scene. It plays the audio source on its object, made with the ambient
// loop when the object has none, once the scene starts, if sound is on; with sound off it keeps
// the source stopped. Turning sound off later silences it through the audio output's mute.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Brindle::UI {

class AmbiantSound final : public sc::Behaviour {
 public:
  static constexpr float kDefaultVolume = 0.35f;

  sc::Ref<sc::AudioSource> m_AudioSource;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Brindle::UI
