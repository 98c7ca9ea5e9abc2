/*
 * Holds the settings of one sound and passes requests on to the world's AudioSystem. The link is
 * system_, set by attach() when the source goes live and cleared by detach(): while it is null,
 * play() only warns, stop() does nothing and isPlaying() is false. Settings can still change then,
 * and attach() sends the volume on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

float clampOrLowest(float value, float lowest, float highest) {
  return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

}  // namespace

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = clampOrLowest(volume, 0.0f, 1.0f);
  if (system_) system_->refreshVolume(*this);
}

void AudioSource::setPitch(float pitch) { pitch_ = clampOrLowest(pitch, kMinimumPitch, kMaximumPitch); }

void AudioSource::play() {
  if (!clip_) {
    log::warn("audio: the source on '{}' has no clip to play", gameObject().name());
    return;
  }
  if (!system_) {
    log::warn("audio: the source on '{}' cannot play '{}' while it is inactive", gameObject().name(), clip_->name());
    return;
  }
  system_->start(*this);
}

void AudioSource::stop() {
  if (system_) system_->halt(*this);
}

bool AudioSource::isPlaying() const { return system_ && system_->isPlaying(*this); }

void AudioSource::onLiveChanged(bool live) {
  if (live) {
    world().system<AudioSystem>().attach(*this);
    // Runs after attach(), since play() needs a voice. The flag is set even if there is no clip,
    // so going live again never starts one.
    if (playsOnCreate_ && !playedOnCreate_) {
      playedOnCreate_ = true;
      play();
    }
  } else if (system_) {
    system_->detach(*this);
  }
}

}  // namespace sc
