#pragma once
// A resonant two-pole filter (a state-variable filter in its trapezoidal form, which stays stable
// however fast the cutoff moves). The cutoff is a function of time, so one filter can sweep.

#include "tools/soundkit/SampleBuffer.h"

#include <functional>

namespace soundkit {

enum class FilterMode { LowPass, BandPass, HighPass };

class Filter {
 public:
  using Cutoff = std::function<double(double seconds)>;

  Filter(FilterMode mode, double hz, double q = 0.707);
  Filter(FilterMode mode, Cutoff cutoff, double q = 0.707);
  // A cutoff gliding exponentially from `fromHz` to `toHz` over `seconds`, then staying put.
  static Cutoff sweep(double fromHz, double toHz, double seconds);

  void apply(SampleBuffer& buffer) const;
  // Filters a buffer that will be played as a loop: a first pass leaves the filter in the state
  // the end of the buffer brings it to, and the second pass starts from there, so the loop point
  // joins up. The cutoff must repeat with the buffer.
  void applyLooped(SampleBuffer& buffer) const;

 private:
  struct State {
    double band = 0.0;
    double low = 0.0;
  };
  void run(SampleBuffer& buffer, State& state, bool write) const;

  FilterMode mode_;
  Cutoff cutoff_;
  double damping_;
};

}  // namespace soundkit
