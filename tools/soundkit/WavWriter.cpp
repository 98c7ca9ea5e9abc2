/*
 * Builds the whole file in memory, header fields first and samples after, then writes the bytes to
 * disk in one call.
 */
#include "tools/soundkit/WavWriter.h"

#include <fstream>
#include <string_view>

namespace soundkit {

namespace {

// Splits values by shifting, so the output doesn't depend on the machine's byte order. It keeps a
// reference, so the vector must outlive it.
class LittleEndian {
 public:
  explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}

  void text(std::string_view fourCharacters) {
    for (char c : fourCharacters) out_.push_back(static_cast<std::uint8_t>(c));
  }
  void u16(std::uint16_t value) {
    out_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  // The low half goes first: 0x12345678 becomes 78 56 34 12.
  void u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value & 0xFFFF));
    u16(static_cast<std::uint16_t>(value >> 16));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;

}  // namespace

std::vector<std::uint8_t> WavWriter::encode(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  // One channel of 16 bits makes 2 bytes per sample frame.
  const std::uint16_t blockAlign = kChannels * kBitsPerSample / 8;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  LittleEndian out(bytes);
  out.text("RIFF");
  // This size leaves out the tag and the size field themselves: 44 header bytes less 8 is 36.
  out.u32(36 + dataBytes);
  out.text("WAVE");
  out.text("fmt ");
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
  out.u32(16);
  out.u16(kPcmFormat);
  out.u16(kChannels);
  out.u32(static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 22050 * 2 is 44100.
  out.u32(static_cast<std::uint32_t>(sampleRate) * blockAlign);
  out.u16(blockAlign);
  out.u16(kBitsPerSample);
  out.text("data");
  out.u32(dataBytes);
  // The cast keeps the bit pattern, so -1 is stored as FF FF.
  for (std::int16_t s : samples) out.u16(static_cast<std::uint16_t>(s));
  return bytes;
}

bool WavWriter::write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::vector<std::uint8_t> bytes = encode(samples, sampleRate);
  // Binary mode prevents newline translation, which would corrupt samples on Windows.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends here as false, since the stream stays in its failed state.
  return static_cast<bool>(out);
}

}  // namespace soundkit
