#pragma once
// Every sound of the game, as a recipe over the kit's oscillators, noise, filters and envelopes.
// A recipe's name is the sound's name and its file's stem. Rendering is deterministic: the same
// recipe always gives the same samples.

#include "tools/soundkit/SampleBuffer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace soundkit {

struct SoundRecipe {
  std::string name;
  std::function<SampleBuffer()> build;
  // Loudness of the finished sound (RMS of its loudest 50 ms, of full scale).
  double loudness = 0.22;
  // A loop keeps its ends as they are (they join each other); other sounds fade in and out.
  bool loops = false;
};

class SoundBook {
 public:
  static const std::vector<SoundRecipe>& recipes();
  static std::vector<std::int16_t> render(const SoundRecipe& recipe);
};

}  // namespace soundkit
