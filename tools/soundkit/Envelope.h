#pragma once
// The loudness of a sound over its length: a linear attack, an exponential fall to the sustain
// level, and a smooth release over the last moments, so that it always ends at silence.

#include "tools/soundkit/SampleBuffer.h"

namespace soundkit {

class Envelope {
 public:
  // Struck and left to ring: falls 60 dB over `decay` seconds.
  static Envelope pluck(double attack, double decay);
  // Rises over `attack`, holds, and fades out over the last `release` seconds.
  static Envelope swell(double attack, double release);

  void apply(SampleBuffer& buffer) const;
  double level(double t, double length) const;

 private:
  Envelope(double attack, double decay, double sustain, double release);

  double attack_;
  double decay_;
  double sustain_;
  double release_;
};

}  // namespace soundkit
