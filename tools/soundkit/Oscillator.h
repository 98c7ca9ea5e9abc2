#pragma once
// A tone: a waveform whose pitch glides exponentially from a start to an end frequency over the
// length rendered, with optional vibrato. The square is softened (a saturated sine) so that its
// upper harmonics stay gentle at the kit's low sample rate.

#include "tools/soundkit/SampleBuffer.h"

namespace soundkit {

enum class Waveform { Sine, Triangle, SoftSquare };

class Oscillator {
 public:
  Oscillator(Waveform waveform, double hz) : Oscillator(waveform, hz, hz) {}
  Oscillator(Waveform waveform, double startHz, double endHz);

  Oscillator& vibrato(double semitones, double rateHz);
  SampleBuffer render(double seconds) const;

 private:
  double shape(double phase) const;

  Waveform waveform_;
  double startHz_;
  double endHz_;
  double vibratoSemitones_ = 0.0;
  double vibratoHz_ = 0.0;
};

}  // namespace soundkit
