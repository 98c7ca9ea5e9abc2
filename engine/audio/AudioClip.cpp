/*
 * Builds unchanging 16-bit clips from samples in memory or from a WAV file. loadWav reads the file
 * through SDL, has toSixteenBit convert the bytes, and passes the result to fromSamples, so both
 * routes go through the same checks on channels, rate and length. A refused input is logged and
 * gives null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <optional>

namespace sc {

namespace {

// Owns the buffer that SDL_LoadWAV allocates, so every return from loadWav frees it.
struct WavData {
  SDL_AudioSpec spec{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;

  ~WavData() { SDL_FreeWAV(bytes); }
};

// One sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
Uint32 bytesPerFrame(const SDL_AudioSpec& spec) { return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels; }

// The file's samples (at least one frame of them) as 16-bit at their own rate, in one or two
// channels.
std::optional<std::vector<std::int16_t>> toSixteenBit(const WavData& wav, int channels) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, AUDIO_S16SYS, channels,
                        wav.spec.freq) < 0)
    return std::nullopt;
  // Cuts a partial last frame: with 4-byte frames, 4103 bytes become 4100.
  const Uint32 length = wav.length - wav.length % bytesPerFrame(wav.spec);
  // Conversion works in place and may need more room than either end.
  const std::size_t room = static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult);
  std::vector<std::int16_t> samples((room + 1) / 2);
  std::memcpy(samples.data(), wav.bytes, length);
  cvt.buf = reinterpret_cast<Uint8*>(samples.data());
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
  // SDL sets len_cvt only when it converts; data already in the wanted format keeps its length in
  // len. Both count bytes, hence the halving.
  samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / 2);
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
  if (channels != 1 && channels != 2) {
    log::error("audio: clip '{}' has {} channels; only mono and stereo are supported", name, channels);
    return nullptr;
  }
  if (sampleRate < kMinimumSampleRate || sampleRate > kMaximumSampleRate) {
    log::error("audio: clip '{}' has an unsupported sample rate of {} Hz", name, sampleRate);
    return nullptr;
  }
  if (samples.empty()) {
    log::error("audio: clip '{}' has no samples", name);
    return nullptr;
  }
  // The channel count is known to be 1 or 2 by now, so the remainder is defined. Five samples in
  // stereo leave half a frame and are refused.
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    log::error("audio: clip '{}' has {} samples, which is not a whole number of {}-channel frames", name,
               samples.size(), channels);
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

std::shared_ptr<const AudioClip> AudioClip::loadWav(const std::filesystem::path& file, std::string name) {
  if (name.empty()) name = file.stem().string();
  std::error_code error;
  // With the error_code overload, a failed file query returns false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) {
    log::error("audio: no sound file for '{}' at '{}'", name, file.string());
    return nullptr;
  }
  WavData wav;
  if (!SDL_LoadWAV(file.string().c_str(), &wav.spec, &wav.bytes, &wav.length)) {
    log::error("audio: '{}' is not a readable WAV file: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  // Must precede the conversion, which expects at least one whole frame.
  if (wav.length < bytesPerFrame(wav.spec)) {
    log::error("audio: '{}' holds no sound", file.string());
    return nullptr;
  }
  // Mono stays mono; six channels, for example, come out as two.
  const int channels = wav.spec.channels == 1 ? 1 : 2;
  auto samples = toSixteenBit(wav, channels);
  if (!samples) {
    log::error("audio: cannot convert the samples of '{}': {}", file.string(), SDL_GetError());
    return nullptr;
  }
  return fromSamples(std::move(name), std::move(*samples), channels, wav.spec.freq);
}

}  // namespace sc
