#pragma once
// A sound in memory: 16-bit samples, mono or stereo (interleaved left, right), at its own sample
// rate. Clips never change once made, so sources and caches share them freely.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sc {

class AudioClip {
 public:
  static constexpr int kMinimumSampleRate = 4000;
  static constexpr int kMaximumSampleRate = 192000;

  // Null (and a log line) for no samples, a channel count other than 1 or 2, a sample count that
  // does not fill whole frames, or a rate outside the limits above.
  static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<std::int16_t> samples,
                                                      int channels, int sampleRate);
  // Any PCM or ADPCM WAV file, turned into 16-bit samples at the file's own rate; more than two
  // channels are mixed down to stereo. The name defaults to the file's stem. Null (and a log line)
  // when the file is missing, unreadable or holds no sound.
  static std::shared_ptr<const AudioClip> loadWav(const std::filesystem::path& file, std::string name = {});

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  double duration() const { return static_cast<double>(frameCount()) / sampleRate_; }

 private:
  AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

  std::string name_;
  std::vector<std::int16_t> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace sc
