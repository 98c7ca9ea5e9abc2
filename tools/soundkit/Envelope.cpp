/*
 * Scales a buffer sample by sample with a gain computed from time alone. The release is measured
 * back from the buffer's end, so apply() passes the full length to level().
 */
#include "tools/soundkit/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundkit {

namespace {

// ln(1000): an exponential that has fallen by this many time constants is 60 dB down.
constexpr double kSixtyDecibels = 6.907755278982137;
constexpr double kPluckRelease = 0.01;

}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

Envelope Envelope::pluck(double attack, double decay) { return Envelope(attack, decay, 0.0, kPluckRelease); }

// Sustain 1 cancels the decay term; the decay of 1.0 merely has to be non-zero, as it is a
// divisor.
Envelope Envelope::swell(double attack, double release) { return Envelope(attack, 1.0, 1.0, release); }

void Envelope::apply(SampleBuffer& buffer) const {
  const double length = buffer.seconds();
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] *= level(static_cast<double>(i) / kSampleRate, length);
}

double Envelope::level(double t, double length) const {
  double level = 1.0;
  // An attack of 0 skips this branch for t from 0 up, which avoids dividing by zero.
  if (t < attack_)
    level = t / attack_;
  else
    level = sustain_ + (1.0 - sustain_) * std::exp(-kSixtyDecibels * (t - attack_) / decay_);
  const double untilEnd = length - t;
  // A half cosine falls from 1 to 0, passing 0.5 midway, and multiplies whatever level was
  // reached.
  if (untilEnd < release_)
    level *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(untilEnd, 0.0) / release_);
  return level;
}

}  // namespace soundkit
