#pragma once
// A mono signal at the kit's sample rate, in floating point while it is being built. Sounds are
// made by mixing smaller buffers into a larger one and only become 16-bit at the end.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundkit {

inline constexpr int kSampleRate = 22050;

class SampleBuffer {
 public:
  SampleBuffer() = default;
  explicit SampleBuffer(double seconds);

  static std::size_t frames(double seconds);

  std::size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  double& operator[](std::size_t i) { return samples_[i]; }
  double operator[](std::size_t i) const { return samples_[i]; }

  // Adds `other` times `gain`, starting `atSeconds` in; this buffer grows to hold it.
  void mix(const SampleBuffer& other, double atSeconds, double gain = 1.0);
  void multiply(const SampleBuffer& other);
  void scale(double gain);
  double peak() const;
  // The RMS level of the loudest 50 ms, which is how loud a short sound seems.
  double loudness() const;
  // Scales to the given loudness, or less if that would push a sample past `peakLimit`.
  void setLoudness(double target, double peakLimit);
  // Short linear ramps at both ends so a sound never starts or stops with a click.
  void fadeEnds(double seconds);

  std::vector<std::int16_t> toPcm16() const;

 private:
  std::vector<double> samples_;
};

}  // namespace soundkit
