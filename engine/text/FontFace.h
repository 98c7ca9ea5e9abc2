#pragma once
// One font face from a file: answers which characters it has, shapes through HarfBuzz and
// rasterises glyphs through FreeType. Shaping is done at the face's design size and scaled, so one
// shaping result serves every pixel size.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace sc {

// Vertical metrics as fractions of the font size; descender and lineHeight are positive.
struct FontMetrics {
  float ascender = 0.8f;
  float descender = 0.2f;
  float lineHeight = 1.2f;  // baseline to baseline
};

// 8-bit coverage, rows top to bottom, no padding between rows.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  std::vector<uint8_t> pixels;
};

class FontFace {
 public:
  // Null, with a log line, when the file cannot be read or holds no face at that index.
  static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::string& path, int faceIndex, int id,
                                        bool bold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int id() const { return id_; }
  const std::string& path() const { return path_; }
  int faceIndex() const { return faceIndex_; }
  bool bold() const { return bold_; }
  const FontMetrics& metrics() const { return metrics_; }
  float unitsPerEm() const { return unitsPerEm_; }

  bool hasGlyph(char32_t c) const;
  hb_font_t* shapingFont() const { return shapingFont_; }
  // An empty bitmap for glyphs without ink (spaces) or when FreeType fails.
  GlyphBitmap rasterize(uint32_t glyphIndex, int pixelSize) const;

 private:
  FontFace() = default;

  int id_ = 0;
  int faceIndex_ = 0;
  bool bold_ = false;
  std::string path_;
  FontMetrics metrics_;
  float unitsPerEm_ = 1000.0f;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shapingFont_ = nullptr;
  mutable int currentPixelSize_ = 0;
};

}  // namespace sc
