/*
 * Turns marked-up UTF-8 into code points with a style and a source byte offset for each. The
 * decoded text goes either straight to the result with one base style, or through a single
 * left-to-right pass that takes tags out as it meets them. Open tags live in a colour stack and a
 * bold counter, and each character kept gets the style those two give at that moment.
 */
#include "engine/text/StyledText.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <optional>

namespace sc {

namespace {

// Greatest distance from '<' to '>'. The longest valid tag, a colour with alpha, needs 16.
constexpr size_t kLongestTag = 24;

std::optional<int> hexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHexColor(std::u32string_view value) {
  // Checked first so that value[0] exists and the digits after it come in whole pairs.
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  // Alpha stays 1 when only six digits are given.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, channel = 0; i < value.size(); i += 2, ++channel) {
    const auto high = hexDigit(value[i]);
    const auto low = hexDigit(value[i + 1]);
    if (!high || !low) return std::nullopt;
    channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

class TagParser {
 public:
  TagParser(const utf8::Decoded& source, const CharStyle& base) : source_(source), base_(base) {}

  StyledText run() {
    const std::u32string& text = source_.text;
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '<') {
        const size_t close = text.find('>', i + 1);
        // On failure only the '<' is emitted and scanning resumes right after it, so in "a < <b>x"
        // the second '<' still opens a tag.
        if (close != std::u32string::npos && close - i <= kLongestTag && applyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      emit(i);
      ++i;
    }
    return std::move(out_);
  }

 private:
  CharStyle current() const {
    CharStyle style = base_;
    if (!colors_.empty()) style.color = colors_.back();
    style.bold = base_.bold || boldDepth_ > 0;
    return style;
  }

  // The three arrays grow together and stay the same length. Offsets skip over tags: in "<b>A" the
  // A gets offset 3.
  void emit(size_t i) {
    out_.text.push_back(source_.text[i]);
    out_.styles.push_back(current());
    out_.sourceOffsets.push_back(source_.byteOffsets[i]);
  }

  // True when the tag was understood and consumed.
  bool applyTag(std::u32string_view tag) {
    if (tag == U"b") {
      // A depth, not a flag: in "<b><b>x</b>y</b>" the y is still bold.
      ++boldDepth_;
      return true;
    }
    if (tag == U"/b") {
      if (boldDepth_ > 0) --boldDepth_;
      return true;
    }
    if (tag == U"/color") {
      if (!colors_.empty()) colors_.pop_back();
      return true;
    }
    constexpr std::u32string_view kColor = U"color=";
    if (tag.substr(0, kColor.size()) != kColor) return false;
    const auto color = parseHexColor(tag.substr(kColor.size()));
    if (!color) {
      log::warn("text: colour tag <{}> is not #RRGGBB or #RRGGBBAA; shown as written", utf8::encode(tag));
      return false;
    }
    colors_.push_back(*color);
    return true;
  }

  const utf8::Decoded& source_;
  CharStyle base_;
  std::vector<Color> colors_;
  int boldDepth_ = 0;
  StyledText out_;
};

}  // namespace

StyledText StyledText::parse(std::string_view utf8Text, const CharStyle& base, bool richText) {
  utf8::Decoded decoded = utf8::decode(utf8Text);
  if (!richText) {
    StyledText out;
    // Needs the text's size, so it comes before the move below.
    out.styles.assign(decoded.text.size(), base);
    out.text = std::move(decoded.text);
    out.sourceOffsets = std::move(decoded.byteOffsets);
    return out;
  }
  return TagParser(decoded, base).run();
}

}  // namespace sc
