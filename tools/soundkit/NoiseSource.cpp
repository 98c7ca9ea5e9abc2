#include "tools/soundkit/NoiseSource.h"

namespace soundkit {

SampleBuffer NoiseSource::render(double seconds) {
  SampleBuffer out(seconds);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = next();
  return out;
}

double NoiseSource::next() {
  // xorshift32: never reaches zero from a non-zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

}  // namespace soundkit
