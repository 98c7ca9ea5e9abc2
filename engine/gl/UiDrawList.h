#pragma once
// The interface of one frame as triangles, cut into batches that each become one draw call: a
// batch has one fill, one sprite texture or glyph page and one clip rectangle.
//
// What is drawn later covers what was drawn before, and batching keeps that: new triangles join
// an earlier batch of their kind only when nothing drawn after that batch overlaps them, so that
// they would not have covered anything in between. That lets the cards of a list, say, share a
// handful of batches (all panels, all icons, all labels) instead of a few batches each.
//
// Each fill has a program of its own rather than one program choosing per fragment: a software
// rasteriser (llvmpipe) runs every branch of a shader for every fragment, so one program for all
// fills costs what all of them together cost, on every pixel.

#include "engine/gl/Letterbox.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sc {

// How a fragment gets its colour.
enum class UiFill : std::uint8_t {
  Flat,    // the vertex colour
  Sprite,  // sprite texture times the vertex colour
  Glyph,   // the vertex colour with the glyph page's coverage as alpha
  Panel,   // the vertex colour inside a rounded rectangle, with its border and soft edge
};
inline constexpr int kUiFillCount = 4;

struct UiVertex {
  Vec2 position{0.0f};  // screen pixels, origin bottom-left
  Vec2 uv{0.0f};
  std::uint32_t color = 0xffffffffu;  // RGBA, one byte each, red first in memory
  std::uint32_t borderColor = 0;
  // Panels only, in the element's local units: the point from the panel's centre, its half size,
  // and (corner radius, border width, softness).
  Vec2 local{0.0f};
  Vec2 halfSize{0.0f};
  Vec3 shape{0.0f};

  static std::uint32_t pack(const Color& color);
};
static_assert(sizeof(UiVertex) == 52);

// How triangles are filled and what they sample: a sprite texture (Sprite) or a glyph page (Glyph).
struct UiBrush {
  UiFill fill = UiFill::Flat;
  unsigned texture = 0;
  bool sharp = false;  // nearest-neighbour sampling of the sprite texture
  int glyphPage = -1;

  friend bool operator==(const UiBrush&, const UiBrush&) = default;
};

struct UiBatch {
  UiBrush brush;
  std::optional<PixelRect> clip;  // none: the whole picture
  // The runs of vertices() the batch draws, for one multi-draw.
  std::vector<std::int32_t> firsts;
  std::vector<std::int32_t> counts;
  // Screen bounds of each group of triangles added, and of all of them.
  std::vector<Rect> areas;
  Rect bounds;

  std::size_t vertexCount() const;
};

class UiDrawList {
 public:
  void clear();
  // Adds triangles (three vertices each; a trailing partial triangle is dropped) over everything
  // added before, clipped to `clip`.
  void add(const UiBrush& brush, const std::optional<PixelRect>& clip, std::span<const UiVertex> triangles);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }

 private:
  // The batch the triangles may join, or null for a new one.
  UiBatch* joinable(const UiBrush& brush, const std::optional<PixelRect>& clip, const Rect& area);

  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
};

}  // namespace sc
