/*
 * Opens a font file twice, through FreeType for metrics and drawing and through HarfBuzz for
 * shaping, and owns both handles. open creates the object only when both succeed, so the other
 * methods use the handles without null checks. rasterize is const but resizes the FreeType face
 * and overwrites its glyph slot, so calls on one face must not overlap.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdlib>
#include <cstring>

namespace sc {

namespace {

hb_font_t* openShapingFont(const std::string& path, int faceIndex) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  // The face keeps its own reference to the blob, and the font keeps one to the face. Dropping the
  // local references leaves the font as sole owner, so destroying it releases all three.
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(face);
  const auto upem = static_cast<int>(hb_face_get_upem(face));
  hb_face_destroy(face);
  // With the scale equal to the units per em, shaping results come out in design units: at 1000
  // units per em, an advance of 500 is half the font size.
  hb_font_set_scale(font, upem, upem);
  return font;
}

FontMetrics readMetrics(const FT_FaceRec_& face) {
  const float upem = face.units_per_EM > 0 ? static_cast<float>(face.units_per_EM) : 1000.0f;
  FontMetrics m;
  m.ascender = static_cast<float>(face.ascender) / upem;
  // FreeType gives the descender as negative below the baseline, so -200 at 1000 units per em
  // becomes 0.2.
  m.descender = static_cast<float>(-face.descender) / upem;
  m.lineHeight = static_cast<float>(face.height) / upem;
  // Keeps neighbouring lines from overlapping: ascender 1.0 and descender 0.3 raise a line height
  // of 1.2 to 1.3.
  if (m.lineHeight < m.ascender + m.descender) m.lineHeight = m.ascender + m.descender;
  return m;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_LibraryRec_* library, const std::string& path, int faceIndex, int id,
                                         bool bold) {
  FT_Face ftFace = nullptr;
  if (FT_New_Face(library, path.c_str(), faceIndex, &ftFace) != 0) {
    log::warn("text: cannot read font {} (face {})", path, faceIndex);
    return nullptr;
  }
  if (!FT_IS_SCALABLE(ftFace)) {
    log::warn("text: font {} has no outlines; skipped", path);
    FT_Done_Face(ftFace);
    return nullptr;
  }
  hb_font_t* shaping = openShapingFont(path, faceIndex);
  if (!shaping) {
    log::warn("text: cannot read font {} for shaping", path);
    // No FontFace owns the FreeType handle yet, so each early return has to release it.
    FT_Done_Face(ftFace);
    return nullptr;
  }

  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<FontFace> font(new FontFace());
  font->id_ = id;
  font->faceIndex_ = faceIndex;
  font->bold_ = bold;
  font->path_ = path;
  font->metrics_ = readMetrics(*ftFace);
  font->unitsPerEm_ = static_cast<float>(ftFace->units_per_EM > 0 ? ftFace->units_per_EM : 1000);
  font->face_ = ftFace;
  font->shapingFont_ = shaping;
  return font;
}

FontFace::~FontFace() {
  hb_font_destroy(shapingFont_);
  FT_Done_Face(face_);
}

bool FontFace::hasGlyph(char32_t c) const { return FT_Get_Char_Index(face_, c) != 0; }

GlyphBitmap FontFace::rasterize(uint32_t glyphIndex, int pixelSize) const {
  GlyphBitmap out;
  if (pixelSize != currentPixelSize_) {
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
      log::warn("text: font {} cannot be sized to {} px", path_, pixelSize);
      return out;
    }
    // Recorded only after FreeType accepts the size, so a size that failed is tried again next
    // time.
    currentPixelSize_ = pixelSize;
  }
  // Light hinting snaps only vertically, so glyphs keep the unhinted advances shaping gave them.
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0) return out;
  // The slot belongs to the face and the next glyph load overwrites it, hence the copy into out.
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return out;

  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  const int pitch = std::abs(bitmap.pitch);
  for (int row = 0; row < out.height; ++row) {
    // A negative pitch means the rows are stored bottom to top: for a height of 3, output row 0
    // reads source row 2. The pitch may also exceed the width, so rows are copied one by one.
    const int sourceRow = bitmap.pitch >= 0 ? row : out.height - 1 - row;
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width, bitmap.buffer + sourceRow * pitch,
                static_cast<size_t>(out.width));
  }
  return out;
}

}  // namespace sc
