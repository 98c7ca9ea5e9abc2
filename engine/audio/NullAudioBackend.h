#pragma once
// The backend without a mixer: nothing is heard, but a clip that does not loop stops playing once
// its length (shortened or stretched by the pitch) has passed in unscaled game time, as it would
// on a sound card, so the game's view of what is playing stays the same.

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace sc {

class NullAudioBackend final : public AudioBackend {
 public:
  AudioOutput output() const override { return AudioOutput::None; }
  void reserveVoices(int count) override;
  void play(int voice, const VoiceStart& start) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;
  float volume(int voice) const override;
  void advance(double seconds) override;

 private:
  struct Voice {
    bool playing = false;
    bool loops = false;
    double remainingSeconds = 0.0;
    float volume = 1.0f;
  };

  std::vector<Voice> voices_;
};

}  // namespace sc
