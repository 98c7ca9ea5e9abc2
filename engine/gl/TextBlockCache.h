#pragma once
// Laid-out text for the interface, kept per Text component: a text is shaped and broken into
// lines again only when what it says or how it is set changes (string, size, box, alignment,
// wrapping, best fit, rich text, language), not when it moves or changes colour. Blocks are laid out in a
// box at the origin, in pixels of the final picture, and placed when drawn.
//
// Glyphs are kept in one atlas. Glyphs of texts long gone pile up in it, so once it has grown
// past kMostPages pages it starts afresh at the next frame and every text is laid out again.
//
// Alignment: left-aligned text starts at the reading edge, so a Hebrew or Arabic paragraph in a
// left-aligned box sits at the right (the designs are made in a left-to-right language, where
// "left" says "where the text begins"); centred and right-aligned text is placed as written.

#include "engine/core/Ref.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace sc {

class TextBlockCache {
 public:
  static constexpr std::size_t kMostPages = 4;

  explicit TextBlockCache(const FontLibrary& fonts, int pageSize = GlyphAtlas::kDefaultPageSize);

  // The layout of `text` in a box of boxSize pixels, with pixelsPerUnit picture pixels for each
  // unit of its font size.
  const TextBlock& blockFor(const Text& text, Vec2 boxSize, float pixelsPerUnit);

  // Glyph colours in a block stand for the element's colour unless a colour tag set them; this
  // gives the colour to draw a glyph with. A tag's alpha is faded by the element's.
  static Color glyphColor(const Color& laidOut, const Color& element);

  // BCP 47; picks the Chinese, Japanese or Korean forms of shared characters.
  const std::string& language() const { return language_; }
  void setLanguage(std::string language) { language_ = std::move(language); }

  // At the start of a frame: forgets the blocks of destroyed texts, and the whole atlas once it
  // has grown too big.
  void beginFrame();
  GlyphAtlas& atlas() { return atlas_; }
  const GlyphAtlas& atlas() const { return atlas_; }
  std::size_t size() const { return entries_.size(); }
  // How many layouts were made since the cache was built.
  std::size_t layoutsMade() const { return layoutsMade_; }

 private:
  struct Settings {
    std::string text;
    float fontSize = 0.0f;
    Vec2 box{0.0f};
    UiAlignment alignment = UiAlignment::Center;
    bool wraps = true;
    bool richText = true;
    bool bestFit = false;
    float minFontSize = 0.0f;
    std::string language;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  struct Entry {
    Ref<const Text> owner;
    Settings settings;
    TextBlock block;
  };

  static bool unchanged(const Settings& kept, const Text& text, float pixelsPerUnit, Vec2 box,
                        const std::string& language);
  TextBlock layout(const Settings& settings);

  GlyphAtlas atlas_;
  TextLayout layout_;
  std::string language_;
  std::unordered_map<const Text*, Entry> entries_;
  std::size_t layoutsMade_ = 0;
};

}  // namespace sc
