/*
 * Keeps a laid-out block for each Text and redoes it only when a setting that affects layout has
 * changed. blockFor() compares the text with the settings kept from last time and calls layout()
 * on a difference, which also puts the glyphs in the shared atlas. Colour stays out of the
 * comparison: blocks carry a marker colour that glyphColor() swaps for the element's when drawing.
 * beginFrame() must run before the frame's blocks are fetched, as it may drop them.
 */
#include "engine/gl/TextBlockCache.h"

namespace sc {

namespace {

// Laid out in this colour, glyphs that no tag coloured are told apart from tagged ones.
constexpr Color kElementColor{-1.0f, -1.0f, -1.0f, 1.0f};

// Relies on the enum running row by row, three to a row: value 5 gives 5 % 3 = 2, Right, and in
// verticalOf 5 / 3 = 1, Middle.
HorizontalAlignment horizontalOf(UiAlignment alignment) {
  switch (static_cast<int>(alignment) % 3) {
    case 0:
      return HorizontalAlignment::Start;
    case 1:
      return HorizontalAlignment::Center;
    default:
      return HorizontalAlignment::Right;
  }
}

VerticalAlignment verticalOf(UiAlignment alignment) {
  switch (static_cast<int>(alignment) / 3) {
    case 0:
      return VerticalAlignment::Top;
    case 1:
      return VerticalAlignment::Middle;
    default:
      return VerticalAlignment::Bottom;
  }
}

}  // namespace

TextBlockCache::TextBlockCache(const FontLibrary& fonts, int pageSize) : atlas_(pageSize), layout_(fonts, atlas_) {}

Color TextBlockCache::glyphColor(const Color& laidOut, const Color& element) {
  // A negative red is the marker for an untagged glyph. A tagged one keeps its own colour, and
  // alphas multiply: 0.5 in an element at 0.5 draws at 0.25.
  if (laidOut.r < 0.0f) return element;
  return {laidOut.r, laidOut.g, laidOut.b, laidOut.a * element.a};
}

bool TextBlockCache::unchanged(const Settings& kept, const Text& text, float pixelsPerUnit, Vec2 box,
                               const std::string& language) {
  // Exact float comparison works because blockFor() computed the kept sizes with the same
  // multiplication.
  return kept.fontSize == static_cast<float>(text.fontSize()) * pixelsPerUnit && kept.box == box && kept.alignment == text.alignment() &&
         kept.wraps == text.wraps() && kept.richText == text.richText() && kept.bestFit == text.bestFit() &&
         kept.minFontSize == static_cast<float>(text.minFontSize()) * pixelsPerUnit &&
         kept.language == language && kept.text == text.text();
}

const TextBlock& TextBlockCache::blockFor(const Text& text, Vec2 boxSize, float pixelsPerUnit) {
  const float fontSize = static_cast<float>(text.fontSize()) * pixelsPerUnit;
  // Creates an empty entry for a text seen for the first time; its owner does not match, so it
  // falls through to the layout below.
  Entry& entry = entries_[&text];
  // A new text may live where a destroyed one did; its handle tells them apart.
  if (entry.owner.get() == &text && unchanged(entry.settings, text, pixelsPerUnit, boxSize, language_)) return entry.block;
  entry.owner = &text;
  entry.settings = {text.text(),     fontSize,      boxSize,
                    text.alignment(), text.wraps(), text.richText(),
                    text.bestFit(),   static_cast<float>(text.minFontSize()) * pixelsPerUnit, language_};
  entry.block = layout(entry.settings);
  return entry.block;
}

TextBlock TextBlockCache::layout(const Settings& settings) {
  ++layoutsMade_;
  TextSettings how;
  how.fontSize = settings.fontSize;
  how.color = kElementColor;
  how.horizontal = horizontalOf(settings.alignment);
  how.vertical = verticalOf(settings.alignment);
  how.wrap = settings.wraps;
  how.richText = settings.richText;
  how.bestFit = settings.bestFit;
  how.minSize = settings.minFontSize;
  how.language = settings.language;
  return layout_.layout(settings.text, {0.0f, 0.0f, settings.box.x, settings.box.y}, how);
}

void TextBlockCache::beginFrame() {
  // Blocks refer to glyphs in the atlas, so both are cleared together. Doing it only here, once a
  // fifth page exists, keeps blocks already handed out during a frame intact.
  if (atlas_.pageCount() > kMostPages) {
    atlas_.clear();
    entries_.clear();
    return;
  }
  std::erase_if(entries_, [](const auto& item) { return item.second.owner.get() != item.first; });
}

}  // namespace sc
