/*
 * Caches rasterised glyphs by face id, glyph index and pixel size, and copies their pixels into
 * square pages. glyph answers from the map or has the face rasterise a bitmap, which store places
 * and copies. pages_ and packers_ grow together, one packer per page, and only the last page takes
 * new glyphs. After clear, page numbers restart at 0, so AtlasGlyph values handed out before it
 * must not be used any more.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>

namespace sc {

namespace {

// An empty column and row after each glyph keeps filtered sampling from bleeding into neighbours.
constexpr int kPadding = 1;
constexpr int kSmallestPageSize = 64;
constexpr int kLargestPageSize = 8192;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(key.face));
  h = h * 0x9E3779B97F4A7C15ull ^ key.glyph;
  // Multiplying between the fields makes their order count, so swapping glyph and size gives a
  // different hash. The final shift folds high bits into the low ones.
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(key.pixelSize);
  return static_cast<size_t>(h ^ (h >> 29));
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::clamp(pageSize, kSmallestPageSize, kLargestPageSize)) {
  if (pageSize_ != pageSize) log::warn("text: atlas page size {} out of range; using {}", pageSize, pageSize_);
}

AtlasGlyph GlyphAtlas::glyph(const FontFace& face, uint32_t glyphIndex, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  // Built from the clamped size, so requests for 600 and 512 px share one entry. Faces are told
  // apart by id alone, so those drawn through one atlas need distinct ids.
  const Key key{face.id(), glyphIndex, pixelSize};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const GlyphBitmap bitmap = face.rasterize(glyphIndex, pixelSize);
  AtlasGlyph placed = store(bitmap);
  if (placed.empty() && bitmap.width > 0 && bitmap.height > 0)
    log::warn("text: glyph {} of {} at {} px does not fit an atlas page", glyphIndex, face.path(), pixelSize);
  // Empty results are stored as well: a space is not rasterised again, and a glyph too large for
  // the page is reported once rather than on every request.
  glyphs_.emplace(key, placed);
  return placed;
}

AtlasGlyph GlyphAtlas::store(const GlyphBitmap& bitmap) {
  AtlasGlyph placed;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  if (bitmap.width <= 0 || bitmap.height <= 0) return placed;
  const int paddedWidth = bitmap.width + kPadding;
  const int paddedHeight = bitmap.height + kPadding;
  // Padding counts towards the limit, so a 64-pixel page takes glyphs up to 63 pixels wide.
  // Rejecting larger ones here guarantees that a fresh page accepts the glyph and that the second
  // place call below returns a position.
  if (paddedWidth > pageSize_ || paddedHeight > pageSize_) return placed;

  std::optional<Vec2i> at;
  if (!packers_.empty()) at = packers_.back().place(paddedWidth, paddedHeight);
  if (!at) {
    addPage();
    at = packers_.back().place(paddedWidth, paddedHeight);
  }
  AtlasPage& page = pages_.back();
  placed.page = static_cast<int>(pages_.size() - 1);
  placed.x = at->x;
  placed.y = at->y;
  placed.width = bitmap.width;
  placed.height = bitmap.height;
  for (int row = 0; row < bitmap.height; ++row) {
    // Source and target rows have different strides. The padding is never written and keeps the
    // zeros from addPage.
    std::memcpy(page.pixels.data() + static_cast<size_t>(placed.y + row) * page.width + placed.x,
                bitmap.pixels.data() + static_cast<size_t>(row) * bitmap.width, static_cast<size_t>(bitmap.width));
  }
  page.dirty = true;
  return placed;
}

void GlyphAtlas::addPage() {
  AtlasPage page;
  page.width = pageSize_;
  page.height = pageSize_;
  page.pixels.assign(static_cast<size_t>(pageSize_) * pageSize_, 0);
  pages_.push_back(std::move(page));
  packers_.emplace_back(pageSize_, pageSize_);
}

const AtlasPage& GlyphAtlas::page(size_t index) const {
  // Static because the function returns a reference, which has to outlive the call.
  static const AtlasPage kNoPage;
  if (index >= pages_.size()) {
    log::error("text: atlas page {} asked for; there are {}", index, pages_.size());
    return kNoPage;
  }
  return pages_[index];
}

void GlyphAtlas::markUploaded(size_t index) {
  if (index < pages_.size()) pages_[index].dirty = false;
}

void GlyphAtlas::clear() {
  glyphs_.clear();
  pages_.clear();
  packers_.clear();
}

}  // namespace sc
