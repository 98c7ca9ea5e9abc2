#pragma once
// UTF-8 <-> code points. Text arrives as UTF-8 from designer data and translations; shaping and
// line breaking work on code points, and results point back into the original bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sc::utf8 {

struct Decoded {
  std::u32string text;
  std::vector<uint32_t> byteOffsets;  // where each code point starts in the input
};

// Malformed or truncated sequences, overlong forms and surrogates decode as U+FFFD, one per bad
// byte, so a broken translation still shows where it is broken.
Decoded decode(std::string_view bytes);

void append(std::string& out, char32_t codePoint);
std::string encode(std::u32string_view text);

}  // namespace sc::utf8
