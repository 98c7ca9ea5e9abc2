#pragma once
// Embedding levels of one paragraph, after the implicit rules of the bidirectional algorithm:
// right-to-left letters, numbers inside them, and neutrals resolved from their neighbours.
// Explicit embedding and isolate controls are not interpreted (translations do not use them);
// they are treated as invisible.

#include "engine/text/TextDirection.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sc {

class BidiParagraph {
 public:
  BidiParagraph(std::u32string_view text, TextDirection direction);

  bool rightToLeft() const { return baseLevel_ == 1; }
  uint8_t baseLevel() const { return baseLevel_; }
  // One level per code point: even runs read left to right, odd ones right to left.
  const std::vector<uint8_t>& levels() const { return levels_; }

  // Direction of the first character with a strong direction; left to right when there is none.
  static bool startsRightToLeft(std::u32string_view text);
  // For runs in logical order with these levels, the run indices from left to right on screen.
  static std::vector<size_t> visualOrder(std::span<const uint8_t> runLevels);

 private:
  uint8_t baseLevel_ = 0;
  std::vector<uint8_t> levels_;
};

}  // namespace sc
