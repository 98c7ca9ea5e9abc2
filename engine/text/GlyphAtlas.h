#pragma once
// Rasterised glyphs packed into pages of 8-bit coverage, for any renderer to upload and draw.
// A glyph is rasterised the first time it is asked for, at one pixel size, and kept. A page is
// marked dirty when a glyph is written into it; the renderer uploads dirty pages and marks them
// uploaded. Pages are added as the ones there fill up.

#include "engine/text/FontFace.h"
#include "engine/text/ShelfPacker.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace sc {

struct AtlasGlyph {
  int page = 0;
  int x = 0, y = 0;           // top-left pixel in the page; rows go down
  int width = 0, height = 0;  // zero for glyphs without ink
  int left = 0;               // from the pen position to the first column
  int top = 0;                // from the baseline up to the first row

  bool empty() const { return width == 0 || height == 0; }
};

// One byte of coverage per pixel, rows top to bottom.
struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  bool dirty = false;

  std::span<const uint8_t> bytes() const { return pixels; }
};

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;
  static constexpr int kLargestPixelSize = 512;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize);

  // The glyph at pixelSize (clamped to 1..kLargestPixelSize), rasterised and packed on first use.
  // A glyph too big for a page comes back empty, with one log line.
  AtlasGlyph glyph(const FontFace& face, uint32_t glyphIndex, int pixelSize);

  size_t pageCount() const { return pages_.size(); }
  // An empty 0x0 page, with a log line, for an index past the last page.
  const AtlasPage& page(size_t index) const;
  void markUploaded(size_t index);
  int pageSize() const { return pageSize_; }
  size_t glyphCount() const { return glyphs_.size(); }
  // Forgets every glyph and page (say, after the language changed and the old glyphs are unused).
  void clear();

 private:
  struct Key {
    int face;
    uint32_t glyph;
    int pixelSize;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  AtlasGlyph store(const GlyphBitmap& bitmap);
  void addPage();

  int pageSize_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  std::vector<AtlasPage> pages_;
  std::vector<ShelfPacker> packers_;
};

}  // namespace sc
