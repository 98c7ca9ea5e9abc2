/*
 * Imitates playback with one countdown per voice. play() sets the time left, advance() takes the
 * frame time off it, and isPlaying() turns false when it runs out. Voice numbers must have been
 * reserved first, as they index voices_ unchecked.
 */
#include "engine/audio/NullAudioBackend.h"

namespace sc {

void NullAudioBackend::reserveVoices(int count) {
  if (count > static_cast<int>(voices_.size())) voices_.resize(static_cast<std::size_t>(count));
}

void NullAudioBackend::play(int voice, const VoiceStart& start) {
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  v.playing = true;
  v.loops = start.loops;
  // A 3-second clip at pitch 2 lasts 1.5 seconds.
  v.remainingSeconds = start.clip->duration() / start.pitch;
  v.volume = start.volume;
}

void NullAudioBackend::stop(int voice) { voices_[static_cast<std::size_t>(voice)].playing = false; }

bool NullAudioBackend::isPlaying(int voice) const { return voices_[static_cast<std::size_t>(voice)].playing; }

void NullAudioBackend::setVolume(int voice, float volume) { voices_[static_cast<std::size_t>(voice)].volume = volume; }

float NullAudioBackend::volume(int voice) const { return voices_[static_cast<std::size_t>(voice)].volume; }

void NullAudioBackend::advance(double seconds) {
  for (Voice& v : voices_) {
    // A looping voice has no end to count towards; only stop() or another play() changes it.
    if (!v.playing || v.loops) continue;
    v.remainingSeconds -= seconds;
    // A hair of tolerance so that a clip of exactly N frames ends on the N-th frame.
    if (v.remainingSeconds <= 1e-6) v.playing = false;
  }
}

}  // namespace sc
