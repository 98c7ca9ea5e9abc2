/*
 * Links live sources to the voices of one backend. A source's voice number is its index in
 * voices_, given by attach() and freed by detach(), and the same number addresses the backend. The
 * backend may not exist yet: most calls then skip it, while start() and output() open it through
 * backend(), and open() brings it up to date with the voices and volumes already in place.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// SoundCard tries all three outputs in turn, SilentMixer skips the first, and None goes straight
// to the last, which cannot be refused.
std::unique_ptr<AudioBackend> openBackend(AudioOutput preferred) {
  if (preferred == AudioOutput::SoundCard)
    if (auto mixer = MixerAudioBackend::open(false)) return mixer;
  if (preferred != AudioOutput::None)
    if (auto mixer = MixerAudioBackend::open(true)) return mixer;
  return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem(World&) {}

AudioSystem::~AudioSystem() {
  // The world destroys its objects before its systems; this only guards against a source that
  // outlives the system some other way.
  for (AudioSource* source : voices_)
    if (source) {
      source->system_ = nullptr;
      source->voice_ = -1;
    }
}

AudioOutput AudioSystem::open(AudioOutput preferred) {
  // The old backend must go first: its destructor releases the process-wide mixer, and until then
  // MixerAudioBackend::open returns null.
  backend_.reset();
  backend_ = openBackend(preferred);
  // A new backend knows nothing of sources attached earlier, so voices are reserved before their
  // volumes are set.
  backend_->reserveVoices(static_cast<int>(voices_.size()));
  for (AudioSource* source : voices_)
    if (source) refreshVolume(*source);
  if (backend_->output() != preferred)
    log::info("audio: {} unavailable; output is {}", audioOutputName(preferred), audioOutputName(backend_->output()));
  return backend_->output();
}

AudioOutput AudioSystem::output() { return backend().output(); }

AudioBackend& AudioSystem::backend() {
  if (!backend_) open(AudioOutput::SoundCard);
  return *backend_;
}

void AudioSystem::setMasterVolume(float volume) {
  masterVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* source : voices_)
    if (source) refreshVolume(*source);
}

void AudioSystem::setMuted(bool muted) {
  muted_ = muted;
  for (AudioSource* source : voices_)
    if (source) refreshVolume(*source);
}

float AudioSystem::outputVolume(const AudioSource& source) const {
  // A source that is not attached here has voice -1, which must not reach the backend.
  return source.system_ == this && backend_ ? backend_->volume(source.voice_) : 0.0f;
}

void AudioSystem::setSoundsFolder(std::filesystem::path folder) {
  if (folder == soundsFolder_) return;
  soundsFolder_ = std::move(folder);
  clips_.clear();
}

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view name) {
  // A null entry counts as known, so a file that failed to load is not tried again until the
  // folder changes.
  if (auto known = clips_.find(name); known != clips_.end()) return known->second;
  auto loaded = AudioClip::loadWav(soundsFolder_ / (std::string(name) + ".wav"), std::string(name));
  clips_.emplace(std::string(name), loaded);
  return loaded;
}

void AudioSystem::afterInput(World& world) {
  if (backend_) backend_->advance(world.time().unscaledDeltaTime);
}

void AudioSystem::attach(AudioSource& source) {
  // Takes the lowest free voice: with {A, null, C} the source gets voice 1; with no gap the list
  // grows by one.
  auto free = std::find(voices_.begin(), voices_.end(), nullptr);
  if (free == voices_.end()) free = voices_.insert(voices_.end(), nullptr);
  *free = &source;
  source.system_ = this;
  source.voice_ = static_cast<int>(free - voices_.begin());
  if (backend_) backend_->reserveVoices(static_cast<int>(voices_.size()));
  refreshVolume(source);
}

void AudioSystem::detach(AudioSource& source) {
  if (backend_) backend_->stop(source.voice_);
  // The slot is emptied, not erased, because erasing would shift the voice numbers of later
  // sources.
  voices_[static_cast<std::size_t>(source.voice_)] = nullptr;
  source.system_ = nullptr;
  source.voice_ = -1;
}

void AudioSystem::start(AudioSource& source) {
  backend().play(source.voice_, VoiceStart{source.clip(), volumeFor(source), source.pitch(), source.loops()});
}

void AudioSystem::halt(AudioSource& source) {
  if (backend_) backend_->stop(source.voice_);
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  return backend_ && backend_->isPlaying(source.voice_);
}

void AudioSystem::refreshVolume(AudioSource& source) {
  if (backend_) backend_->setVolume(source.voice_, volumeFor(source));
}

float AudioSystem::volumeFor(const AudioSource& source) const {
  return muted_ ? 0.0f : source.volume() * masterVolume_;
}

}  // namespace sc
