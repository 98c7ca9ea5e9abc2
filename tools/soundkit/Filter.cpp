/*
 * Runs samples through a two-pole filter whose coefficients are recomputed per sample from the
 * cutoff at that time. Both public passes share run(), which carries its memory in a State owned
 * by the caller.
 */
#include "tools/soundkit/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundkit {

namespace {

// Kept clear of the Nyquist frequency, where the filter's tuning runs away.
constexpr double kHighestCutoff = 0.45 * kSampleRate;

}  // namespace

Filter::Filter(FilterMode mode, double hz, double q) : Filter(mode, [hz](double) { return hz; }, q) {}

// Damping is the inverse of q, so q must not be zero; a higher q resonates more.
Filter::Filter(FilterMode mode, Cutoff cutoff, double q) : mode_(mode), cutoff_(std::move(cutoff)), damping_(1.0 / q) {}

Filter::Cutoff Filter::sweep(double fromHz, double toHz, double seconds) {
  // Equal times give equal ratios: 200 to 800 Hz over one second passes 400 Hz halfway. Both
  // frequencies must be positive.
  return [=](double t) { return fromHz * std::pow(toHz / fromHz, std::min(t / seconds, 1.0)); };
}

void Filter::apply(SampleBuffer& buffer) const {
  State state;
  run(buffer, state, true);
}

void Filter::applyLooped(SampleBuffer& buffer) const {
  State state;
  // Nothing is written here, so the second pass still reads the unfiltered input.
  run(buffer, state, false);
  run(buffer, state, true);
}

void Filter::run(SampleBuffer& buffer, State& state, bool write) const {
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const double hz = std::clamp(cutoff_(static_cast<double>(i) / kSampleRate), 10.0, kHighestCutoff);
    const double g = std::tan(std::numbers::pi * hz / kSampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double input = buffer[i];
    const double v3 = input - state.low;
    const double band = a1 * state.band + a2 * v3;
    const double low = state.low + a2 * state.band + a3 * v3;
    // The trapezoidal update: the new state is twice the output minus the old state. It also runs
    // when nothing is written.
    state.band = 2.0 * band - state.band;
    state.low = 2.0 * low - state.low;
    if (!write) continue;
    switch (mode_) {
      case FilterMode::LowPass: buffer[i] = low; break;
      case FilterMode::BandPass: buffer[i] = band; break;
      case FilterMode::HighPass: buffer[i] = input - damping_ * band - low; break;
    }
  }
}

}  // namespace soundkit
