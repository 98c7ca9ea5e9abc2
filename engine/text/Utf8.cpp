/*
 * Converts between UTF-8 bytes and code points, replacing whatever is invalid instead of failing.
 * decode steps through the input with decodeOne and records where each code point began, so text
 * and byteOffsets stay the same length. encode is a loop over append, which applies the same
 * limits on surrogates and range in the other direction.
 */
#include "engine/text/Utf8.h"

namespace sc::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Step {
  char32_t codePoint;
  size_t length;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Needs at < bytes.size(). The length returned is at least 1, which guarantees that the loop in
// decode moves on.
Step decodeOne(std::string_view bytes, size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return {lead, 1};

  size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, and is
  // rejected as overlong.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  // Consumes just the lead byte, so the bytes after it are examined again: E2 82 at the end of the
  // input gives two replacement characters.
  if (at + length > bytes.size()) return {kReplacement, 1};
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + i]);
    if (!isContinuation(byte)) return {kReplacement, 1};
    value = (value << 6) | (byte & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < minimum || value > 0x10FFFF || surrogate) return {kReplacement, 1};
  return {value, length};
}

}  // namespace

Decoded decode(std::string_view bytes) {
  Decoded out;
  // Each code point takes at least one byte, so the byte count is an upper bound and neither
  // container reallocates.
  out.text.reserve(bytes.size());
  out.byteOffsets.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const Step step = decodeOne(bytes, at);
    out.text.push_back(step.codePoint);
    out.byteOffsets.push_back(static_cast<uint32_t>(at));
    at += step.length;
  }
  return out;
}

void append(std::string& out, char32_t c) {
  // The replacement is then encoded like other characters, so the output stays valid UTF-8. As an
  // example of the split, 0x20AC takes the three-byte branch and becomes E2 82 AC.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) append(out, c);
  return out;
}

}  // namespace sc::utf8
