#pragma once
// Where the sounds of a world go. A backend plays at most one clip per voice; the audio system
// gives every live source a voice of its own, so sources never steal each other's sound.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace sc {

enum class AudioOutput {
  SoundCard,    // the machine's sound device, through the mixer
  SilentMixer,  // the same mixer on SDL's dummy driver: it runs in real time, nobody hears it
  None,         // no mixer at all: play state is kept in unscaled game time
};

std::string_view audioOutputName(AudioOutput output);

struct VoiceStart {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loops = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual AudioOutput output() const = 0;
  // Makes voices 0 to count - 1 usable; never takes voices away.
  virtual void reserveVoices(int count) = 0;
  // Plays the clip from its start, cutting off whatever the voice was playing.
  virtual void play(int voice, const VoiceStart& start) = 0;
  virtual void stop(int voice) = 0;
  virtual bool isPlaying(int voice) const = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual float volume(int voice) const = 0;
  // Called once a frame with the unscaled frame time, for backends that keep their own clock.
  virtual void advance(double seconds) {}
};

}  // namespace sc
