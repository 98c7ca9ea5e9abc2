#pragma once
// The backend over SDL_mixer: one mixer channel per voice. Clips are converted once to the
// device's format (and, for a pitch other than 1, resampled so that they play faster or slower)
// and kept until their clip is gone. Only one mixer backend can exist at a time in a program,
// because the mixer's channels are shared by the whole process.

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace sc {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Opens the sound card or, when `silent`, SDL's dummy driver. Null (and a log line) when that
  // device cannot be opened or another mixer backend is open.
  static std::unique_ptr<MixerAudioBackend> open(bool silent);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  AudioOutput output() const override { return output_; }
  void reserveVoices(int count) override;
  void play(int voice, const VoiceStart& start) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;
  float volume(int voice) const override;

 private:
  struct DeviceFormat {
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
  };
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    float pitch;
    ChunkPtr chunk;
  };

  MixerAudioBackend(AudioOutput output, DeviceFormat device);

  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
  ChunkPtr convert(const AudioClip& clip, float pitch) const;
  // Frees the conversions of clips that are gone, and resampled ones no voice is playing.
  void dropUnusedChunks();
  bool isPlayingChunk(const Mix_Chunk* chunk) const;

  AudioOutput output_;
  DeviceFormat device_;
  int channelCount_ = 0;
  std::vector<Converted> converted_;
  std::vector<Mix_Chunk*> voiceChunks_;
};

}  // namespace sc
