/*
 * Finds or makes the object's audio source on creation, then starts or stops it once the scene
 * starts.
 */
#include "ui/sound/AmbiantSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/sound/SFXController.h"
#include "ui/sound/SoundNames.h"

#include <string>

namespace Brindle::UI {

void AmbiantSound::OnCreate() {
  sc::AudioSource* source = gameObject().getComponent<sc::AudioSource>();
  if (!source) {
    source = &gameObject().addComponent<sc::AudioSource>(
        world().system<sc::AudioSystem>().clip(std::string(SoundNames::AmbientLoop)));
    // Only a source made here gets the default volume; one set up in the scene keeps its own,
    // though both are made to loop.
    source->setVolume(kDefaultVolume);
  }
  source->setLoops(true);
  m_AudioSource = sc::Ref<sc::AudioSource>(*source);
}

void AmbiantSound::OnStart() {
  sc::AudioSource* source = m_AudioSource.get();
  if (!source) return;
  if (SFXController::s_IsSoundActive)
    source->play();
  else
    source->stop();
}

}  // namespace Brindle::UI
