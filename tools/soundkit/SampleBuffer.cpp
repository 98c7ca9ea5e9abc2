/*
 * Holds samples as doubles that may pass full scale while sounds are mixed and shaped. Times in
 * seconds become sample counts through one shared rounding function, so offsets, lengths and ramps
 * agree. Levelling measures first and then scales, and only the conversion to 16 bits clamps.
 */
#include "tools/soundkit/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundkit {

SampleBuffer::SampleBuffer(double seconds) : samples_(frames(seconds), 0.0) {}

std::size_t SampleBuffer::frames(double seconds) {
  // Negative times count as zero; 0.004 s is 88.2 samples, rounded to 88.
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

void SampleBuffer::mix(const SampleBuffer& other, double atSeconds, double gain) {
  const std::size_t offset = frames(atSeconds);
  if (samples_.size() < offset + other.size()) samples_.resize(offset + other.size(), 0.0);
  for (std::size_t i = 0; i < other.size(); ++i) samples_[offset + i] += other[i] * gain;
}

void SampleBuffer::multiply(const SampleBuffer& other) {
  // Samples beyond the end of the other buffer are silenced, not left alone.
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= i < other.size() ? other[i] : 0.0;
}

void SampleBuffer::scale(double gain) {
  for (double& s : samples_) s *= gain;
}

double SampleBuffer::peak() const {
  double loudest = 0.0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  return loudest;
}

double SampleBuffer::loudness() const {
  // A sound shorter than 50 ms is measured as one window.
  const std::size_t window = std::min(frames(0.05), samples_.size());
  // Windows overlap by about nine tenths; the minimum of 1 keeps the loop moving when the window
  // is under ten samples.
  const std::size_t hop = std::max<std::size_t>(window / 10, 1);
  double loudest = 0.0;
  for (std::size_t start = 0; start + window <= samples_.size(); start += hop) {
    double energy = 0.0;
    for (std::size_t i = start; i < start + window; ++i) energy += samples_[i] * samples_[i];
    loudest = std::max(loudest, std::sqrt(energy / static_cast<double>(window)));
  }
  return loudest;
}

void SampleBuffer::setLoudness(double target, double peakLimit) {
  const double current = loudness();
  const double loudest = peak();
  // Silence has no level to scale from, and dividing by it would fail.
  if (current <= 0.0 || loudest <= 0.0) return;
  // The smaller gain wins: raising 0.11 to 0.22 asks for 2, but a peak of 0.5 under a limit of 0.8
  // allows only 1.6.
  scale(std::min(target / current, peakLimit / loudest));
}

void SampleBuffer::fadeEnds(double seconds) {
  // Stopping at half the length keeps the two ramps from overlapping.
  const std::size_t ramp = std::min(frames(seconds), samples_.size() / 2);
  for (std::size_t i = 0; i < ramp; ++i) {
    const double gain = static_cast<double>(i) / static_cast<double>(ramp);
    samples_[i] *= gain;
    samples_[samples_.size() - 1 - i] *= gain;
  }
}

std::vector<std::int16_t> SampleBuffer::toPcm16() const {
  std::vector<std::int16_t> pcm(samples_.size());
  // Clamping comes before the conversion because a value past full scale would not fit in 16 bits;
  // -1 becomes -32767.
  for (std::size_t i = 0; i < samples_.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0, 1.0) * 32767.0));
  return pcm;
}

}  // namespace soundkit
