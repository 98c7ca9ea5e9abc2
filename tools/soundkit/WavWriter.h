#pragma once
// Writes 16-bit mono PCM WAV files: the canonical 44-byte header and the samples, little-endian,
// nothing else (no dates or tool names), so the same samples always give the same bytes.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundkit {

class WavWriter {
 public:
  static std::vector<std::uint8_t> encode(const std::vector<std::int16_t>& samples, int sampleRate);
  // False when the file cannot be written.
  static bool write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace soundkit
