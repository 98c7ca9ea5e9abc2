#pragma once
// White noise from a small fixed-seed generator, so that every run of the kit writes the same
// bytes.

#include "tools/soundkit/SampleBuffer.h"

#include <cstdint>

namespace soundkit {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}

  SampleBuffer render(double seconds);

 private:
  double next();

  std::uint32_t state_;
};

}  // namespace soundkit
