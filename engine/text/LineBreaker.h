#pragma once
// Greedy line breaking of one paragraph. Lines break after white space, between ideographs, kana
// and hangul, and after a hyphen inside a word; closing punctuation never starts a line and opening
// punctuation never ends one. A word longer than the line (a Thai sentence has no spaces between
// its words) is broken between grapheme clusters.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sc {

struct LineRange {
  size_t begin = 0;
  size_t end = 0;  // white space at the end of the line left out
  float width = 0.0f;
};

class LineBreaker {
 public:
  // advances: the width each code point adds (a cluster's whole width on its first code point).
  // clusterStarts: non-zero where a grapheme cluster starts, so a line may break there.
  LineBreaker(std::u32string_view text, std::span<const float> advances, std::span<const uint8_t> clusterStarts);

  // maxWidth <= 0 keeps the paragraph on one line.
  std::vector<LineRange> breakLines(float maxWidth) const;

 private:
  size_t fitClusters(size_t lineBegin, size_t overflowAt) const;
  LineRange makeLine(size_t begin, size_t end) const;

  std::u32string_view text_;
  std::span<const float> advances_;
  std::span<const uint8_t> clusterStarts_;
  std::vector<uint8_t> breakBefore_;
};

}  // namespace sc
