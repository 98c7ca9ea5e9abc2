/*
 * Renders a tone sample by sample: a running phase, counted in cycles, advances by the current
 * frequency and is turned into a level by the chosen waveform.
 */
#include "tools/soundkit/Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundkit {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSquareDrive = 3.0;

}  // namespace

Oscillator::Oscillator(Waveform waveform, double startHz, double endHz)
    : waveform_(waveform), startHz_(startHz), endHz_(endHz) {}

Oscillator& Oscillator::vibrato(double semitones, double rateHz) {
  vibratoSemitones_ = semitones;
  vibratoHz_ = rateHz;
  return *this;
}

SampleBuffer Oscillator::render(double seconds) const {
  SampleBuffer out(seconds);
  const double ratio = endHz_ / startHz_;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Grows from 1 to ratio by equal musical steps: from 300 to 1200 Hz the ratio is 4, so halfway
    // through the pitch is 600 Hz. The start frequency must not be zero.
    const double glide = std::pow(ratio, t / seconds);
    const double wobble = std::exp2(vibratoSemitones_ * std::sin(kTwoPi * vibratoHz_ * t) / 12.0);
    out[i] = shape(phase);
    // Summing small steps keeps the wave continuous while the pitch moves.
    phase += startHz_ * glide * wobble / kSampleRate;
    phase -= std::floor(phase);
  }
  return out;
}

double Oscillator::shape(double phase) const {
  const double sine = std::sin(kTwoPi * phase);
  switch (waveform_) {
    case Waveform::Sine: return sine;
    // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
    case Waveform::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::SoftSquare: return std::tanh(kSquareDrive * sine) / std::tanh(kSquareDrive);
  }
  return sine;
}

}  // namespace soundkit
