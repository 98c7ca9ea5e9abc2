/*
 * Plays voices on SDL_mixer channels of the same number. open() starts SDL audio, then the mixer,
 * and claims the process-wide mixerTaken; the destructor undoes this in reverse. play() gets a
 * chunk in the device's format from converted_, making it on first use, and notes in voiceChunks_
 * which chunk the voice was given. dropUnusedChunks() relies on those notes to keep resampled
 * chunks that are still sounding.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <string_view>

namespace sc {

namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a tap's sound feels immediate.
constexpr int kDeviceBufferFrames = 1024;

// The mixer's channels belong to the whole process.
bool mixerTaken = false;

bool startAudioDriver(bool silent) {
  // Override: a user's SDL_AUDIODRIVER must not turn a silent run into a loud one.
  if (silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The driver is chosen during the init above, so the hint can be lifted at once and does not
  // bind a later start.
  if (silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return started;
}

std::string_view currentAudioDriver() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver ? driver : "";
}

// Maps 0..1 to the mixer's 0..128 in whole steps: 0.5 gives 64, while 0.3 gives 38, which volume()
// reads back as about 0.297.
int toMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(bool silent) {
  const std::string_view device = silent ? "the silent audio driver" : "the sound card";
  if (mixerTaken) {
    log::warn("audio: the mixer is already in use in this program, so {} stays closed", device);
    return nullptr;
  }
  if (!startAudioDriver(silent)) {
    log::info("audio: cannot start {}: {}", device, SDL_GetError());
    return nullptr;
  }
  const bool onDummyDriver = currentAudioDriver() == "dummy";
  // If audio was already running, SDL_InitSubSystem only adds to its use count and keeps the
  // current driver. The quit below gives that one use back.
  if (silent && !onDummyDriver) {
    log::warn("audio: sound already runs on the '{}' driver, so {} cannot start", currentAudioDriver(), device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(kDeviceFrequency, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
    log::info("audio: cannot open {}: {}", device, Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  DeviceFormat format;
  // Conversions aim at the format the mixer reports, which need not match the one requested.
  Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
  mixerTaken = true;
  // Even a run that was not silent can land on the dummy driver, for instance through
  // SDL_AUDIODRIVER, and is then reported as SilentMixer.
  const AudioOutput output = onDummyDriver ? AudioOutput::SilentMixer : AudioOutput::SoundCard;
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(output, format));
}

// Mix_AllocateChannels(-1) changes nothing and returns the current channel count.
MixerAudioBackend::MixerAudioBackend(AudioOutput output, DeviceFormat device)
    : output_(output), device_(device), channelCount_(Mix_AllocateChannels(-1)) {
  voiceChunks_.resize(static_cast<std::size_t>(channelCount_), nullptr);
}

MixerAudioBackend::~MixerAudioBackend() {
  // Order matters: channels stop before the chunks they read are freed, and the chunks go before
  // the mixer closes. Left to member destruction, they would be freed after it.
  Mix_HaltChannel(-1);
  converted_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerTaken = false;
}

void MixerAudioBackend::reserveVoices(int count) {
  // Allocating fewer channels would make the mixer drop the ones above the count.
  if (count <= channelCount_) return;
  channelCount_ = Mix_AllocateChannels(count);
  voiceChunks_.resize(static_cast<std::size_t>(channelCount_), nullptr);
}

void MixerAudioBackend::play(int voice, const VoiceStart& start) {
  // Must come before chunkFor(): a new resampled chunk is not on any voice yet, so dropping
  // afterwards would free it just before it is played.
  dropUnusedChunks();
  Mix_Chunk* chunk = chunkFor(start.clip, start.pitch);
  if (!chunk) {
    stop(voice);
    return;
  }
  // Set before playback begins, so the sound does not start at the voice's previous volume.
  Mix_Volume(voice, toMixerVolume(start.volume));
  // The mixer counts repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(voice, chunk, start.loops ? -1 : 0) < 0) {
    log::warn("audio: cannot play '{}': {}", start.clip->name(), Mix_GetError());
    stop(voice);
    return;
  }
  voiceChunks_[static_cast<std::size_t>(voice)] = chunk;
}

void MixerAudioBackend::stop(int voice) {
  Mix_HaltChannel(voice);
  voiceChunks_[static_cast<std::size_t>(voice)] = nullptr;
}

bool MixerAudioBackend::isPlaying(int voice) const { return Mix_Playing(voice) != 0; }

void MixerAudioBackend::setVolume(int voice, float volume) { Mix_Volume(voice, toMixerVolume(volume)); }

float MixerAudioBackend::volume(int voice) const {
  return static_cast<float>(Mix_Volume(voice, -1)) / static_cast<float>(MIX_MAX_VOLUME);
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
  for (const Converted& c : converted_) {
    // Compares ownership, not addresses, so a new clip placed where a dead one lay is not mistaken
    // for it.
    const bool sameClip = !c.clip.owner_before(clip) && !clip.owner_before(c.clip);
    if (sameClip && c.pitch == pitch) return c.chunk.get();
  }
  ChunkPtr chunk = convert(*clip, pitch);
  if (!chunk) return nullptr;
  Mix_Chunk* raw = chunk.get();
  converted_.push_back({clip, pitch, std::move(chunk)});
  return raw;
}

// Pitch is baked in by misstating the source rate. A 22050 Hz clip at pitch 2 is declared as 44100
// Hz; on a 44100 Hz device its frames then pass at twice their own rate, in half the time.
MixerAudioBackend::ChunkPtr MixerAudioBackend::convert(const AudioClip& clip, float pitch) const {
  // Claiming the clip was recorded at a higher rate makes the resampler squeeze it: a higher pitch.
  const int sourceRate = static_cast<int>(std::lround(clip.sampleRate() * static_cast<double>(pitch)));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), sourceRate, device_.format,
                        static_cast<Uint8>(device_.channels), device_.frequency) < 0) {
    log::warn("audio: cannot convert '{}' for the device: {}", clip.name(), SDL_GetError());
    return nullptr;
  }
  const std::size_t length = clip.samples().size() * sizeof(std::int16_t);
  // SDL's allocator is used because the mixer frees the buffer with the chunk. len_mult leaves
  // room for data that grows during the in-place conversion.
  auto* buffer = static_cast<Uint8*>(SDL_malloc(length * static_cast<std::size_t>(cvt.len_mult)));
  std::memcpy(buffer, clip.samples().data(), length);
  cvt.buf = buffer;
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    log::warn("audio: cannot convert '{}' for the device: {}", clip.name(), SDL_GetError());
    SDL_free(buffer);
    return nullptr;
  }
  const auto convertedLength = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
  // Gives back the spare room; if the realloc fails, the old block is still valid and stays in
  // use.
  if (auto* fitted = static_cast<Uint8*>(SDL_realloc(buffer, convertedLength))) buffer = fitted;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, convertedLength);
  if (!chunk) {
    log::warn("audio: cannot hand '{}' to the mixer: {}", clip.name(), Mix_GetError());
    SDL_free(buffer);
    return nullptr;
  }
  // The chunk owns its samples from here on: freeing it frees them.
  chunk->allocated = 1;
  return ChunkPtr(chunk);
}

void MixerAudioBackend::dropUnusedChunks() {
  std::erase_if(converted_, [this](Converted& c) {
    // Conversions at pitch 1 last as long as their clip. Others last only while they sound, so a
    // pitch that keeps changing does not pile up chunks.
    if (!c.clip.expired() && (c.pitch == 1.0f || isPlayingChunk(c.chunk.get()))) return false;
    // Clears pointers that would dangle, and that could match a later chunk allocated at the same
    // address.
    for (Mix_Chunk*& onVoice : voiceChunks_)
      if (onVoice == c.chunk.get()) onVoice = nullptr;
    return true;
  });
}

bool MixerAudioBackend::isPlayingChunk(const Mix_Chunk* chunk) const {
  // A voice that played to its end still lists its chunk, so the mixer is asked as well.
  for (std::size_t voice = 0; voice < voiceChunks_.size(); ++voice)
    if (voiceChunks_[voice] == chunk && Mix_Playing(static_cast<int>(voice))) return true;
  return false;
}

}  // namespace sc
